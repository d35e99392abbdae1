/*
 * Gives the hero's source files short ways to reach his attributes, buffs, pet and the floor
 * screen. Each call asks the managers afresh, so answers follow the current record, mode and pet.
 * The functions keep no state between calls, though withGoldBonus spends gold as it computes.
 */
#include "roles/hero/HeroSupport.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "foundation/Screens.h"
#include "foundation/WholeRange.h"
#include "roles/FloorView.h"
#include "widgets/Builders.h"

using namespace engine;

namespace hero_support {

const Attributes& attributes() {
    // Static, so the returned reference stays valid when there is no record yet.
    static const Attributes none;
    if (const HeroData* record = stored().getAttrData()) return *record;
    return none;
}

// A buffed move time replaces the plain step time and is not added to it.
float stepTime() { return std::abs(buffs().moveTime) > kNegligible ? buffs().moveTime : kPlainStepSeconds; }

int withGoldBonus(int blow) {
    // The bonus is read before the gold is paid. A blow of 10 with a bonus of 0.5 becomes 15.
    const float bonus = buffs().getBuffDamageAdditionOne();
    buffs().AtkDeductionOfGold();
    return std::max(whole::of((1 + bonus) * blow), 1);
}

RolePet* warPet() { return rolePet().atWar() ? &rolePet() : nullptr; }

RolePet* awakePet() { return chosenMode() == TOLM_MODE_DREAM ? nullptr : warPet(); }

void refreshItemBar() { floorView().refreshItemUse(); }

void showPetMenu(bool shown) { floorView().setPetMenuVisible(shown); }

void scrollToHero() { floorView().followHero(); }

void showGuideSoon(Node* owner, const char* keyPrefix, int step, std::function<Vec2()> point) {
    // The time in the key keeps this guide apart from an earlier one still pending under the same
    // prefix.
    owner->scheduleOnce(keyPrefix + std::to_string(clock::nowMilliseconds()), 0.01f,
                        [step, point = std::move(point)] { screens().showGuide(step, point()); });
}

}  // namespace hero_support
