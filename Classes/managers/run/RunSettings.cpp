// What the dungeon run keeps in the key-value store: whether a run is under way, the music, the reward ready for the
// next exit and the flags of a first daily dungeon, a first revival and the battle panel.

#include "foundation/DataController.h"
#include "foundation/Setting.h"

namespace {

constexpr char KEY_ISCRASH[] = "KEY_ISCRASH";
constexpr char KEY_ISPLAYING_BOSS_BGM[] = "KEY_ISPLAYING_BOSS_BGM";
constexpr char IS_FRIST_DAILY_DUPLICATE[] = "IS_FRIST_DAILY_DUPLICATE";
constexpr char KEY_FIRST_REBIRTH[] = "KEY_FIRST_REBIRTH";
constexpr char KEY_SHOW_BATTLE_INFO[] = "KEY_SHOW_BATTLE_INFO";

constexpr Setting<bool> kIsCrash{KEY_ISCRASH, false, Flush::Now};
constexpr Setting<bool> kIsPlayingBossBGM{KEY_ISPLAYING_BOSS_BGM, false, Flush::Later};
constexpr Setting<std::string> kNextTolmRewardIDs{"KEY_NEXT_TOLM_REWARD_IDS", "", Flush::Now};
constexpr Setting<bool> kFristDailyDuplicate{IS_FRIST_DAILY_DUPLICATE, true, Flush::Now};
constexpr Setting<bool> kFirstRebirth{KEY_FIRST_REBIRTH, true, Flush::Now};
constexpr Setting<bool> kShowBattleInfo{KEY_SHOW_BATTLE_INFO, true, Flush::Now};

}  // namespace

bool DataController::getIsCrash() { return kIsCrash.get(); }
void DataController::setIsCrash(bool value) { kIsCrash.set(value); }
bool DataController::getIsPlayingBossBGM() { return kIsPlayingBossBGM.get(); }
void DataController::setIsPlayingBossBGM(bool value) { kIsPlayingBossBGM.set(value); }
std::string DataController::getNextTolmRewardIDs() { return kNextTolmRewardIDs.get(); }
void DataController::setNextTolmRewardIDs(const std::string& value) { kNextTolmRewardIDs.set(value); }
bool DataController::getFristDailyDuplicate() { return kFristDailyDuplicate.get(); }
void DataController::setFristDailyDuplicate(bool value) { kFristDailyDuplicate.set(value); }
bool DataController::getFirstRebirth() { return kFirstRebirth.get(); }
void DataController::setFirstRebirth(bool value) { kFirstRebirth.set(value); }
bool DataController::getShowBattleInfo() { return kShowBattleInfo.get(); }
void DataController::setShowBattleInfo(bool value) { kShowBattleInfo.set(value); }
