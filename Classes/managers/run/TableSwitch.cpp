/*
 * Passes one flag to a fixed list of singleton managers, calling them one after another in the
 * order written.
 */
#include "managers/run/TableSwitch.h"

#include "managers/achievements/AchievementManager.h"
#include "managers/events/TolmEventManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/tasks/NotesTaskManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/skills/SkillManager.h"
#include "state/GameController.h"

void switchManagersToRunTables(bool on) {
    forEachManager<GameController, HeroManager, EquipmentManager, SkillManager, AchievementManager, NotesTaskManager,
                   TolmEventManager, PetManager>([on](auto* manager) { manager->switchToWriteToTemp(on); });
}

// The two lists differ: PetExploreManager, ExploreSupplyManager and FashionManager stand only
// here, NotesTaskManager only above. The lambda is generic, so a class added to a list needs just
// a member of the name called there.
void switchManagersToWriteThrough(bool on) {
    forEachManager<EquipmentManager, SkillManager, HeroManager, GameController, TolmEventManager, PetManager,
                   PetExploreManager, ExploreSupplyManager, FashionManager, AchievementManager>(
        [on](auto* manager) { manager->switchToWriteToDb(on); });
}
