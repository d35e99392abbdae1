// The toggles of the developers' test panels, in the key-value store, each under its setter's name.

#include "foundation/DataController.h"
#include "foundation/Setting.h"

namespace {

// Each constant ties a key to its toggle and holds no changing value itself, so every get and set
// goes through to the store. The string is what finds a saved toggle again: with another spelling,
// the value stored under the old key is no longer read.
constexpr Setting<bool> kHeroATKMax{"setHeroATKMax", false, Flush::Now};
constexpr Setting<bool> kHeroInvincible{"setHeroInvincible", false, Flush::Now};
constexpr Setting<bool> kMonsterInvincible{"setMonsterInvincible", false, Flush::Now};
// Keys must differ from one another, because two constants with the same string would share one
// stored value.
constexpr Setting<bool> kBackRoomEntrance{"setBackRoomEntrance", false, Flush::Now};
constexpr Setting<bool> kMapFullOpen{"setMapFullOpen", false, Flush::Now};
constexpr Setting<bool> kShowMapCoordinate{"setShowMapCoordinate", false, Flush::Now};
constexpr Setting<bool> kShowRareMonster{"setShowRareMonster", false, Flush::Now};

}  // namespace

// Getter and setter go through the same constant, so they cannot drift apart to different keys. A
// new toggle needs its constant above and both methods here.
bool DataController::getHeroATKMax() { return kHeroATKMax.get(); }
void DataController::setHeroATKMax(bool value) { kHeroATKMax.set(value); }
bool DataController::getHeroInvincible() { return kHeroInvincible.get(); }
void DataController::setHeroInvincible(bool value) { kHeroInvincible.set(value); }
bool DataController::getMonsterInvincible() { return kMonsterInvincible.get(); }
void DataController::setMonsterInvincible(bool value) { kMonsterInvincible.set(value); }
bool DataController::getBackRoomEntrance() { return kBackRoomEntrance.get(); }
void DataController::setBackRoomEntrance(bool value) { kBackRoomEntrance.set(value); }
bool DataController::getMapFullOpen() { return kMapFullOpen.get(); }
void DataController::setMapFullOpen(bool value) { kMapFullOpen.set(value); }
bool DataController::getShowMapCoordinate() { return kShowMapCoordinate.get(); }
void DataController::setShowMapCoordinate(bool value) { kShowMapCoordinate.set(value); }
bool DataController::getShowRareMonster() { return kShowRareMonster.get(); }
void DataController::setShowRareMonster(bool value) { kShowRareMonster.set(value); }
