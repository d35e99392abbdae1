#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "foundation/Served.h"
#include "map/model/MapTypes.h"

struct CardData;
class EquipmentData;
class EquipmentSuitData;
class Foe;
struct FashionData;
class Hero;
class ItemData;
class MonsterBase;
class Pet;
class PetData;
class RaceData;

using SuitList = std::vector<engine::RefPtr<EquipmentSuitData>>;

/// The feats of the roles that the run counts towards the player's achievements.
enum class Feat {
    /// A boss beaten in a special way; the value names the achievement.
    SpecialBossKill,
    /// The value is the hero's new level.
    Level,
    Death,
    SecretRoom,
    NormalCleared,
    NightmareCleared,
    HellCleared,
    AllCleared,
};

/// How a race's hero looks, when not as the player made him.
enum class RaceLooks { Own, Raccoon, Goblin, Werewolf };

/// What the roles need of the run around them: who is on the floor, which monster stands on a cell, what the player
/// brings from the town, and the run's answer to what happens in a fight. The run serves it from the launch on; without
/// it nobody is on the floor and every event passes unheard, as in a test without a run.
class RoleRun {
public:
    virtual ~RoleRun() = default;

    // Who is on the floor, and the pet's company.

    virtual Hero* hero() const { return nullptr; }
    virtual Pet* warPet() const { return nullptr; }
    virtual bool petFollows() const { return false; }
    virtual void setPetFollows(bool) {}
    /// Forgets the steps the pet was to retrace.
    virtual void forgetPetPath() {}
    virtual void refreshPetAttributes(Pet*) {}
    virtual void updatePetAttributes(int /*petId*/) {}
    /// Fills `record` with the pet's values, as they would be with `trial` worn if that is not null.
    virtual void calculatePet(int /*petId*/, PetData* /*record*/, EquipmentData* /*trial*/) {}
    virtual std::string petSkeleton(int /*petId*/) const { return {}; }
    /// The set bonuses that the hero's worn pieces complete.
    virtual SuitList heroSuitsInForce() const { return {}; }

    /// The monster standing on a cell.
    virtual Foe* monsterAt(engine::Vec2) const { return nullptr; }

    // What the player brings from the town.

    /// The race the hero was sent out as; null before the tavern knows one.
    virtual RaceData* setOffRace() const { return nullptr; }
    virtual RaceData* raceById(int) const { return nullptr; }
    /// What a figure shows of a race record: its looks and the skeleton that draws it; the player's own for null.
    virtual RaceLooks raceLooks(const RaceData*) const { return RaceLooks::Own; }
    virtual std::string raceSkeleton(const RaceData*) const { return {}; }
    /// The talent ids of that race, separated by ";"; empty without one.
    virtual std::string setOffTalents() const { return {}; }
    virtual bool setOffAsRaccoon() const { return false; }
    virtual bool setOffAsWerewolf() const { return false; }
    /// The buffs of a race talent.
    virtual engine::Table raceTalent(const std::string&) const { return {}; }
    virtual bool inTavern() const { return false; }
    virtual std::vector<FashionData*> wornCostumes() const { return {}; }
    virtual std::vector<int> homeBuffIds() const { return {}; }
    /// The cards in their slots, each with its buff values.
    virtual std::vector<std::pair<const CardData*, engine::Table>> slottedCards() const { return {}; }
    /// The buff ids of each deck of cards in force, separated by ";".
    virtual std::vector<std::string> activeDeckBuffs() const { return {}; }
    virtual bool isNight() const { return false; }

    // The run's answer to what happens.

    virtual void count(Feat, int /*value*/ = 0) {}
    /// A monster has died by the hero's hand.
    virtual void monsterKilled(MonsterBase&) {}
    virtual void takeOffFloor(MonsterBase&) {}
    /// Whether an event waits to put something where a monster died; it then waits that long.
    virtual bool delayTransmission(float /*seconds*/) { return false; }
    /// The card that a dead monster drops into the player's collection; 0 for none.
    [[nodiscard]] virtual int dropCard(MonsterBase&) { return 0; }
    virtual void heroLevelledUp() {}
    /// The goods id of what the explorer brings from a prize pool; 0 for nothing.
    virtual int rollExplorerFind(int /*pool*/) { return 0; }
    /// The hero has started down the stairs.
    virtual void heroTakesStairs() {}
    /// He leaves the floor for the next.
    virtual void heroLeftFloor() {}
    /// The hero is back in the town alive, by `item` if that is not null.
    virtual void heroReturned(ItemData* /*item*/) {}
};

inline RoleRun& roleRun() { return Served<RoleRun>::get(); }
/// The run serves itself here; null goes back to none.
inline void serveRoleRun(RoleRun* run) { Served<RoleRun>::serve(run); }
