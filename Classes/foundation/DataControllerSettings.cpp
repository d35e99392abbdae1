/*
 * Connects DataController's getters and setters to named settings. A fixed setting is described
 * once, by a Setting constant that holds its key, value type, default and flush mode, and the
 * accessors work through these constants. Guide steps and leaderboard scores are different: their
 * keys are built from the argument at each call. The accessors keep no state of their own and,
 * apart from the nickname that may be filtered before it is stored, pass values through unchanged.
 * Comparing times, resetting counters and checking ranges are therefore left to the callers.
 */
#include "foundation/DataController.h"
#include "foundation/Filter.h"
#include "foundation/Language.h"
#include "foundation/Setting.h"
#include "foundation/SettingKeys.h"

namespace {

// Guides and first-time flags
constexpr Setting<bool> kIsDoneTheSlideGuide{KEY_IS_DONE_THE_SLIDE_GUIDE, false, Flush::Now};
// A first-time flag starts as true and is cleared by storing false, so a player with nothing
// stored counts as new. A "done" flag such as the slide guide's works the other way round and
// starts as false.
constexpr Setting<bool> kIsFirstPlayGame{KEY_IS_FIRST_PLAYGAME, true, Flush::Later};
constexpr Setting<bool> kNeedShowBlackText{KEY_NEED_SHOW_BLACK_TEXT, true, Flush::Later};
constexpr Setting<bool> kNeedShowTencentText{KEY_NEED_SHOW_TENCENT_TEXT, true, Flush::Later};
// The key happens to read like the setter's name but is not tied to it. If the method is renamed,
// this text has to stay, or values already stored would no longer be found. This flag is also
// separate from kIsFirstPlayGame, so clearing one leaves the other set.
constexpr Setting<bool> kIsFirstPlayGameTencent{"setIsFirstPlayGameTencent", true, Flush::Later};
// The flush mode belongs to the constant and not to the call, so callers of the setter cannot
// choose it. Changing it here affects every write of this setting.
constexpr Setting<bool> kFirstRebirth{KEY_FIRST_REBIRTH, true, Flush::Now};
constexpr Setting<bool> kFirstKT{KEY_FIRST_KT, true, Flush::Now};
constexpr Setting<bool> kShowBattleInfo{KEY_SHOW_BATTLE_INFO, true, Flush::Now};
constexpr Setting<bool> kFristDailyDuplicate{IS_FRIST_DAILY_DUPLICATE, true, Flush::Now};

// Dungeon run
constexpr Setting<bool> kIsCrash{KEY_ISCRASH, false, Flush::Now};
// Marked Flush::Later, unlike the crash flag before it, so no code should count on the value being
// written out as soon as the setter returns.
constexpr Setting<bool> kIsPlayingBossBGM{KEY_ISPLAYING_BOSS_BGM, false, Flush::Later};
constexpr Setting<std::string> kNextTolmRewardIDs{"KEY_NEXT_TOLM_REWARD_IDS", "", Flush::Now};

// Time stamps
constexpr Setting<long long> kLastShowUpdate{KEY_LAST_SHOW_UPDATE, 0, Flush::Now};
// The stamps default to 0, so an elapsed-time check with nothing stored sees the whole current
// time as elapsed: with a clock at 1000, 1000 - 0 gives 1000. A caller that needs to know whether
// a stamp was ever set must test for 0 itself.
constexpr Setting<long long> kLastPhoneBinding{KEY_LAST_SHOW_PHONE_BINDING, 0, Flush::Now};
constexpr Setting<long long> kLastCardBinding{KEY_LAST_SHOW_CARD_BINDING, 0, Flush::Now};
constexpr Setting<long long> kLastSaveTime{KEY_LAST_SAVE_TIME, 0, Flush::Now};
// Held apart from kLastSaveTime under its own key. Storing one stamp does not move the other.
constexpr Setting<long long> kLastOnHourSaveTime{KEY_LAST_ONEHOUR_SAVE_TIME, 0, Flush::Now};
constexpr Setting<long long> kLastTaskTime{KEY_LAST_TASK_TIME, 0, Flush::Now};
constexpr Setting<long long> kLastADUpdate{KEY_LAST_AD_UPDATE, 0, Flush::Now};
constexpr Setting<long long> kLastFishingUpdate{KEY_LAST_FISH_UPDATE, 0, Flush::Now};
// The refresh has its own stamp beside kLastFishingUpdate, just as it has its own counter,
// kFishingRefreshNum, beside kFishingNum. Code that starts a new period has to treat each of the
// four values by itself.
constexpr Setting<long long> kLastFishingRefreshUpdate{KEY_LAST_FISH_REFRESH_UPDATE, 0, Flush::Now};
constexpr Setting<long long> kTownsEventTime{KEY_LAST_TOWNS_EVENT_TIME, 0, Flush::Now};
constexpr Setting<long long> kAntiAddictionTime{"KEY_ANTI_ADDICTION_TIME", 0, Flush::Now};

// Counters and daily states
constexpr Setting<int> kADTownNum{KEY_COUNT_TOWN, 0, Flush::Now};
// Each place has a counter under its own key, so using up one leaves the others as they were.
// Nothing here sets them back to 0 when a day ends.
constexpr Setting<int> kADTurntableNum{KEY_COUNT_TURNTABLE, 0, Flush::Now};
constexpr Setting<int> kADShopNum{KEY_COUNT_SHOP, 0, Flush::Now};
constexpr Setting<int> kADRebirtNum{KEY_COUNT_REBIRT, 0, Flush::Now};
constexpr Setting<int> kADFishNum{KEY_COUNT_FISH, 0, Flush::Now};
constexpr Setting<int> kADPetExploreNum{KEY_COUNT_PET_EXPLORE, 0, Flush::Now};
constexpr Setting<int> kFishingNum{KEY_FISH_NUMBER, 0, Flush::Now};
constexpr Setting<int> kFishingRefreshNum{KEY_FISH_REFRESH_NUMBER, 0, Flush::Now};
constexpr Setting<int> kFishingPrizePoolID{KEY_FISH_PRIZE_POOL_ID, 0, Flush::Now};
// Starts as true while the pool id starts as 0, so with nothing stored the pool reads as cleared.
// A default of false would present id 0 as a pool still in use.
constexpr Setting<bool> kFishingPrizeClear{KEY_FISH_PRIZE_POOL_CLEAR, true, Flush::Now};
constexpr Setting<int> kTolmFishingPrizePoolID{KEY_TOLM_FISH_PRIZE_POOL_ID, 0, Flush::Now};
// This pair repeats the fishing pool's id and clear flag under separate keys. Writing one pair
// never changes the other, so the two must not be mixed when an id and its flag are read together.
constexpr Setting<bool> kTolmFishingPrizeClear{KEY_TOLM_FISH_PRIZE_POOL_CLEAR, true, Flush::Now};
constexpr Setting<int> kTownsEventNum{KEY_TOWNS_EVENT_NUM, 0, Flush::Now};
constexpr Setting<int> kTownsEventObjectID{KEY_TOWNS_EVENT_OBJECTID, 0, Flush::Now};
constexpr Setting<bool> kIsFirstTownsEvent{KEY_FIRST_TOWNS_EVENT, true, Flush::Now};
// An int, unlike the long long stamps, so it suits an amount of time but cannot exceed 2147483647
// in whatever unit the callers use.
constexpr Setting<int> kPlayGameTime{"KEY_PLAY_GAME_TIME", 0, Flush::Now};
constexpr Setting<int> kTotalPlayerCount{KEY_TOTAL_PLAYER_COUNT, 0, Flush::Now};

// Switches and addresses sent by the web services
constexpr Setting<std::string> kForcedUpdate{KEY_FORCED_UPDATE_VERSION, "1.0.0", Flush::Now};
constexpr Setting<bool> kPromotedMaze{KEY_MAZE, false, Flush::Now};
constexpr Setting<std::string> kUrlMaze{KEY_MAZE_URL, "", Flush::Now};
// The two sound flags default to true although the promotion itself defaults to false, so with
// nothing stored, switching the promotion on is enough to have both flags on as well.
constexpr Setting<bool> kPromotedMazeSoundFlag{KEY_MAZE_SOUND, true, Flush::Now};
constexpr Setting<bool> kPromotedMazeMusicSoundFlag{KEY_MAZE_MUSIC, true, Flush::Now};
constexpr Setting<bool> kMoreGameInNetwork{KEY_MORE_GAME_KEY, false, Flush::Later};

// Accounts and community
constexpr Setting<std::string> kWebUserID{"WEB_PK_USER_ID", "", Flush::Now};
constexpr Setting<std::string> kKTPlayUserID{"KEY_KT_USER_ID", "", Flush::Now};
constexpr Setting<std::string> kKTPlayGameUserID{"KEY_KT_GAME_USER_ID", "", Flush::Now};
constexpr Setting<std::string> kLocalUserNickName{"KEY_LOCAL_USER_NICK_NAME", "", Flush::Now};
constexpr Setting<std::string> kKTPlayUserNickName{"KEY_KT_USER_NICK_NAME", "", Flush::Now};
// Followed directly by the board's name, so the closing underscore is part of each stored key.
// Changing this text would leave the scores already stored under keys that are no longer read.
constexpr char kLeaderboardKeyPrefix[] = "KEY_KT_LEADERBOARD_";
// Stored values are found by this exact text, odd spelling included. With another spelling, a time
// already stored would be passed over and the default 0 returned.
constexpr Setting<int> kCloudStorageUpdateTime{"KEY_CLOUD_STORAGE_UDPATE_TIME", 0, Flush::Now};
constexpr Setting<bool> kIsQuestLogin{KEY_IS_QUEST_LOGIN, false, Flush::Later};
constexpr Setting<bool> kAgreeAgreement{KEY_IS_AGREE_AGREEMENT, false, Flush::Later};
// Separate from kAgreeAgreement and marked Flush::Now where that one is Flush::Later. Consent to
// one is not consent to the other, and both default to false, so nothing counts as agreed until it
// is stored.
constexpr Setting<bool> kPrivacyAgree{"IS_PRIVACY_AGREE", false, Flush::Now};

// Screens and the day clock
constexpr Setting<std::string> kFashionFilterRare{"KEY_FASHION_FILTER_RARE", "1;1;1", Flush::Now};
// Two fields separated by a semicolon, where the rarity filter has three. The defaults show the
// form that readers of each text have to expect, so a change in the number of fields must be made
// here and in the code that splits the text.
constexpr Setting<std::string> kFashionFilterPossessCondition{"KEY_FASHION_POSSESS_CONDITION", "1;1", Flush::Now};
constexpr Setting<std::string> kMailsHasRead{"KEY_MAILS_HASREAD", "", Flush::Now};
constexpr Setting<std::string> kSeenAnnouncementID{"KEY_SEEN_ANNOUNCEMENT_ID", "", Flush::Now};
// The one float among these settings, so fractions of an hour are kept: 6.5 is stored as 6.5 and
// not cut to 6.
constexpr Setting<float> kRaceCurrentHour{RACE_CURRENT_HOUR, 0, Flush::Later};

// Toggles of the test panels
constexpr Setting<bool> kHeroATKMax{"setHeroATKMax", false, Flush::Now};
// The toggles of this group default to false and are stored like any other setting, so one that is
// switched on stays on until false is stored.
constexpr Setting<bool> kHeroInvincible{"setHeroInvincible", false, Flush::Now};
constexpr Setting<bool> kMonsterInvincible{"setMonsterInvincible", false, Flush::Now};
constexpr Setting<bool> kBackRoomEntrance{"setBackRoomEntrance", false, Flush::Now};
constexpr Setting<bool> kMapFullOpen{"setMapFullOpen", false, Flush::Now};
constexpr Setting<bool> kShowMapCoordinate{"setShowMapCoordinate", false, Flush::Now};
constexpr Setting<bool> kShowRareMonster{"setShowRareMonster", false, Flush::Now};

}  // namespace

// Guides and first-time flags
bool DataController::getIsFinishGuide(int step) { return Setting<bool>{std::to_string(step)}.get(); }
// The key is the bare step number in decimal, so step 12 is stored under "12". Another setting
// with a purely numeric key would share its value with a guide step, and renumbering the steps
// would hand old progress to the wrong ones.
void DataController::setIsFinishGuide(int step, bool done) {
    // The Setting is built and used within one expression, which keeps the text made by to_string
    // alive until set() has returned. Held in a named Setting, a key that merely refers to that
    // text would dangle.
    Setting<bool>{std::to_string(step), false, Flush::Later}.set(done);
}
bool DataController::getIsDoneTheSlideGuide() { return kIsDoneTheSlideGuide.get(); }
void DataController::setIsDoneTheSlideGuide(bool value) { kIsDoneTheSlideGuide.set(value); }
bool DataController::getIsFirstPlayGame() { return kIsFirstPlayGame.get(); }
void DataController::setIsFirstPlayGame(bool value) { kIsFirstPlayGame.set(value); }
bool DataController::getNeedShowBlackText() { return kNeedShowBlackText.get(); }
void DataController::setNeedShowBlackText(bool value) { kNeedShowBlackText.set(value); }
bool DataController::getNeedShowTencentText() { return kNeedShowTencentText.get(); }
void DataController::setNeedShowTencentText(bool value) { kNeedShowTencentText.set(value); }
bool DataController::getIsFirstPlayGameTencent() { return kIsFirstPlayGameTencent.get(); }
void DataController::setIsFirstPlayGameTencent(bool value) { kIsFirstPlayGameTencent.set(value); }
bool DataController::getFirstRebirth() { return kFirstRebirth.get(); }
void DataController::setFirstRebirth(bool value) { kFirstRebirth.set(value); }
bool DataController::getFirstKT() { return kFirstKT.get(); }
void DataController::setFirstKT(bool value) { kFirstKT.set(value); }
bool DataController::getShowBattleInfo() { return kShowBattleInfo.get(); }
void DataController::setShowBattleInfo(bool value) { kShowBattleInfo.set(value); }
bool DataController::getFristDailyDuplicate() { return kFristDailyDuplicate.get(); }
void DataController::setFristDailyDuplicate(bool value) { kFristDailyDuplicate.set(value); }

// Dungeon run
bool DataController::getIsCrash() { return kIsCrash.get(); }
// The flag stays as last written, so the code that sets it to true also needs a path that sets it
// back to false.
void DataController::setIsCrash(bool value) { kIsCrash.set(value); }
bool DataController::getIsPlayingBossBGM() { return kIsPlayingBossBGM.get(); }
void DataController::setIsPlayingBossBGM(bool value) { kIsPlayingBossBGM.set(value); }
std::string DataController::getNextTolmRewardIDs() { return kNextTolmRewardIDs.get(); }
void DataController::setNextTolmRewardIDs(const std::string& value) { kNextTolmRewardIDs.set(value); }

// Time stamps
long long DataController::getLastShowUpdate() { return kLastShowUpdate.get(); }
// Stores the caller's time as given. Nothing checks that it is later than the stored one, so an
// earlier time moves the stamp back.
void DataController::setLastShowUpdate(long long value) { kLastShowUpdate.set(value); }
long long DataController::getLastPhoneBinding() { return kLastPhoneBinding.get(); }
void DataController::setLastPhoneBinding(long long value) { kLastPhoneBinding.set(value); }
long long DataController::getLastCardBinding() { return kLastCardBinding.get(); }
void DataController::setLastCardBinding(long long value) { kLastCardBinding.set(value); }
long long DataController::getLastSaveTime() { return kLastSaveTime.get(); }
void DataController::setLastSaveTime(long long value) { kLastSaveTime.set(value); }
long long DataController::getLastOnHourSaveTime() { return kLastOnHourSaveTime.get(); }
void DataController::setLastOnHourSaveTime(long long value) { kLastOnHourSaveTime.set(value); }
long long DataController::getLastTaskTime() { return kLastTaskTime.get(); }
void DataController::setLastTaskTime(long long value) { kLastTaskTime.set(value); }
long long DataController::getLastADUpdate() { return kLastADUpdate.get(); }
void DataController::setLastADUpdate(long long value) { kLastADUpdate.set(value); }
long long DataController::getLastFishingUpdate() { return kLastFishingUpdate.get(); }
void DataController::setLastFishingUpdate(long long value) { kLastFishingUpdate.set(value); }
long long DataController::getLastFishingRefreshUpdate() { return kLastFishingRefreshUpdate.get(); }
void DataController::setLastFishingRefreshUpdate(long long value) { kLastFishingRefreshUpdate.set(value); }
long long DataController::getTownsEventTime() { return kTownsEventTime.get(); }
void DataController::setTownsEventTime(long long value) { kTownsEventTime.set(value); }
long long DataController::getAntiAddictionTime() { return kAntiAddictionTime.get(); }
void DataController::setAntiAddictionTime(long long value) { kAntiAddictionTime.set(value); }

// Counters and daily states
int DataController::getADTownNum() { return kADTownNum.get(); }
// Replaces the count and does not add to it. To count one more, a caller reads the number and
// stores the next: 2 is read, 3 is passed. Passing 1 would restart the count at 1.
void DataController::setADTownNum(int value) { kADTownNum.set(value); }
int DataController::getADTurntableNum() { return kADTurntableNum.get(); }
void DataController::setADTurntableNum(int value) { kADTurntableNum.set(value); }
int DataController::getADShopNum() { return kADShopNum.get(); }
void DataController::setADShopNum(int value) { kADShopNum.set(value); }
int DataController::getADRebirtNum() { return kADRebirtNum.get(); }
void DataController::setADRebirtNum(int value) { kADRebirtNum.set(value); }
int DataController::getADFishNum() { return kADFishNum.get(); }
void DataController::setADFishNum(int value) { kADFishNum.set(value); }
int DataController::getADPetExploreNum() { return kADPetExploreNum.get(); }
void DataController::setADPetExploreNum(int value) { kADPetExploreNum.set(value); }
int DataController::getFishingNum() { return kFishingNum.get(); }
void DataController::setFishingNum(int value) { kFishingNum.set(value); }
int DataController::getFishingRefreshNum() { return kFishingRefreshNum.get(); }
void DataController::setFishingRefreshNum(int value) { kFishingRefreshNum.set(value); }
int DataController::getFishingPrizePoolID() { return kFishingPrizePoolID.get(); }
void DataController::setFishingPrizePoolID(int value) { kFishingPrizePoolID.set(value); }
bool DataController::getFishingPrizeClear() { return kFishingPrizeClear.get(); }
// Does not touch the pool id, so a caller that picks a new pool must store both the id and the
// flag.
void DataController::setFishingPrizeClear(bool value) { kFishingPrizeClear.set(value); }
int DataController::getTolmFishingPrizePoolID() { return kTolmFishingPrizePoolID.get(); }
void DataController::setTolmFishingPrizePoolID(int value) { kTolmFishingPrizePoolID.set(value); }
bool DataController::getTolmFishingPrizeClear() { return kTolmFishingPrizeClear.get(); }
void DataController::setTolmFishingPrizeClear(bool value) { kTolmFishingPrizeClear.set(value); }
int DataController::getTownsEventNum() { return kTownsEventNum.get(); }
// The number, object id and time of the towns event are three settings without a shared
// transaction. An interruption between the calls can leave new values beside old ones.
void DataController::setTownsEventNum(int value) { kTownsEventNum.set(value); }
int DataController::getTownsEventObjectID() { return kTownsEventObjectID.get(); }
void DataController::setTownsEventObjectID(int value) { kTownsEventObjectID.set(value); }
bool DataController::getIsFirstTownsEvent() { return kIsFirstTownsEvent.get(); }
void DataController::setIsFirstTownsEvent(bool value) { kIsFirstTownsEvent.set(value); }
int DataController::getPlayGameTime() { return kPlayGameTime.get(); }
void DataController::setPlayGameTime(int value) { kPlayGameTime.set(value); }
int DataController::getTotalPlayerCount() { return kTotalPlayerCount.get(); }
void DataController::setTotalPlayerCount(int value) { kTotalPlayerCount.set(value); }

// Switches and addresses sent by the web services
std::string DataController::getForcedUpdate() { return kForcedUpdate.get(); }
// The version is plain text and should be compared number by number: as strings, "1.10.0" sorts
// before "1.9.0", because '1' comes before '9'.
void DataController::setForcedUpdate(const std::string& value) { kForcedUpdate.set(value); }
bool DataController::getPromotedMaze() { return kPromotedMaze.get(); }
void DataController::setPromotedMaze(bool value) { kPromotedMaze.set(value); }
std::string DataController::getUrlMaze() { return kUrlMaze.get(); }
void DataController::setUrlMaze(const std::string& value) { kUrlMaze.set(value); }
bool DataController::getPromotedMazeSoundFlag() { return kPromotedMazeSoundFlag.get(); }
// Covers the sound flag alone. The music flag has its own setter, so muting everything takes two
// calls.
void DataController::setPromotedMazeSoundFlag(bool value) { kPromotedMazeSoundFlag.set(value); }
bool DataController::getPromotedMazeMusicSoundFlag() { return kPromotedMazeMusicSoundFlag.get(); }
void DataController::setPromotedMazeMusicSoundFlag(bool value) { kPromotedMazeMusicSoundFlag.set(value); }
bool DataController::getMoreGameInNetwork() { return kMoreGameInNetwork.get(); }
void DataController::setMoreGameInNetwork(bool value) { kMoreGameInNetwork.set(value); }

// Accounts and community
std::string DataController::getWebUserID() { return kWebUserID.get(); }
void DataController::setWebUserID(const std::string& value) { kWebUserID.set(value); }
std::string DataController::getKTPlayUserID() { return getWebUserID(); }
void DataController::setKTPlayUserID(const std::string& value) { kKTPlayUserID.set(value); }
std::string DataController::getKTPlayGameUserID() { return kKTPlayGameUserID.get(); }
void DataController::setKTPlayGameUserID(const std::string& value) { kKTPlayGameUserID.set(value); }
std::string DataController::getLocalUserNickName() { return kLocalUserNickName.get(); }
void DataController::setLocalUserNickName(const std::string& value) { kLocalUserNickName.set(value); }
std::string DataController::getKTPlayUserNickName() { return kKTPlayUserNickName.get(); }
// The name is copied because filter() changes the text it is given and the parameter is const. The
// caller's string stays as it was, so a screen that should show the stored name has to read it
// back through the getter.
void DataController::setKTPlayUserNickName(const std::string& name) {
    std::string stored = name;
    // The edition is looked at when the name is written and not when it is read, so the getter
    // returns whatever was stored. The local nickname's setter has no such step.
    if (inspectedEdition()) Filter::getInstance()->filter(stored);
    kKTPlayUserNickName.set(stored);
}
int DataController::getKTPlayLeaderboardScore(const std::string& board) {
    // A board called "week" is read from "KEY_KT_LEADERBOARD_week". The name is used exactly as
    // given, so a difference in case or an added space leads to another entry.
    return Setting<int>{kLeaderboardKeyPrefix + board}.get();
}
void DataController::setKTPlayLeaderboardScore(const std::string& board, int score) {
    // Overwrites without comparing: storing 50 over 80 leaves 50. A caller that wants to keep the
    // best score has to read the old one first and skip the lower one.
    Setting<int>{kLeaderboardKeyPrefix + board}.set(score);
}
int DataController::getCloudStorageUpdateTime() { return kCloudStorageUpdateTime.get(); }
// Takes an int, so a long long time passed here would be narrowed without an error from the
// language, unlike in the setters of the time stamps.
void DataController::setCloudStorageUpdateTime(int value) { kCloudStorageUpdateTime.set(value); }
bool DataController::getIsQuestLogin() { return kIsQuestLogin.get(); }
void DataController::setIsQuestLogin(bool value) { kIsQuestLogin.set(value); }
bool DataController::getAgreeAgreement() { return kAgreeAgreement.get(); }
void DataController::setAgreeAgreement(bool value) { kAgreeAgreement.set(value); }
bool DataController::getPrivacyAgree() { return kPrivacyAgree.get(); }
void DataController::setPrivacyAgree(bool value) { kPrivacyAgree.set(value); }

// Screens and the day clock
std::string DataController::getFashionFilterRare() { return kFashionFilterRare.get(); }
void DataController::setFashionFilterRare(const std::string& value) { kFashionFilterRare.set(value); }
std::string DataController::getFashionFilterPossessCondition() { return kFashionFilterPossessCondition.get(); }
// The text is stored without checking its form, so a value with a missing field is only noticed by
// the code that later splits it.
void DataController::setFashionFilterPossessCondition(const std::string& value) {
    kFashionFilterPossessCondition.set(value);
}
std::string DataController::getMailsHasRead() { return kMailsHasRead.get(); }
// Replaces the whole text. To mark one more mail, a caller has to read the current text and pass
// it back together with the addition.
void DataController::setMailsHasRead(const std::string& value) { kMailsHasRead.set(value); }
std::string DataController::getSeenAnnouncementID() { return kSeenAnnouncementID.get(); }
void DataController::setSeenAnnouncementID(const std::string& value) { kSeenAnnouncementID.set(value); }
float DataController::getRaceCurrentHour() { return kRaceCurrentHour.get(); }
// No wrap at the end of a day is applied: 25.0 is stored as 25.0, so the caller has to bring the
// hour into its range first.
void DataController::setRaceCurrentHour(float value) { kRaceCurrentHour.set(value); }

// Toggles of the test panels
bool DataController::getHeroATKMax() { return kHeroATKMax.get(); }
// Only stores the toggle. The code that acts on it has to read it through the getter, so a value
// copied earlier does not follow this change.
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
