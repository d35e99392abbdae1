/*
 * Reads and writes the settings, page counts, times and revivals of a save, along with the dream
 * and endless records. Apart from the sound and music flags, the stored values have no field here:
 * each accessor goes straight to a Column constant that joins a name to a fallback. The two flags
 * are cached, and their setters also switch the playback and pass the value on to DataController.
 * settingColumns declares the stored columns, from which the tables are made and upgraded.
 */
#include "foundation/DateUtils.h"
#include "foundation/SoundController.h"
#include "state/Column.h"
#include "state/GameController.h"
#include "state/GameServices.h"

using namespace state;

namespace {

// The settings and the dream and endless records.
constexpr Declared COL_NAME_SOUND_FLAG = number("COL_NAME_SOUND_FLAG", "1");
// Seeded with 1, so a new game starts with its music on, as it does with its sound.
constexpr Declared COL_NAME_MUSIC_FLAG = number("COL_NAME_MUSIC_FLAG", "1");
constexpr Declared COL_NAME_CONTROL_PANEL = number("COL_NAME_CONTROL_PANEL", "1");
constexpr Declared COL_NAME_GIVECOMMENT_TIME = number("COL_NAME_GIVECOMMENT_TIME");
// No seed is given here because settingColumns supplies the new game's number of pages, for the
// bag and the warehouse alike.
constexpr Declared COL_NAME_BAGPAGE_COUNT = number("_bagPageCount");
constexpr Declared COL_NAME_WAREHOUSE_BAGPAGE_COUNT = number("_warehousePageCount");
constexpr Declared COL_NAME_TIME_REFRESH_SHOP = number("_refresh_shop_time");
constexpr Declared COL_NAME_REVIVAL_TIMES = number("COL_NAME_REVIVAL_TIMES");
constexpr Declared COL_NAME_SHOW_NEXT_FLOOR_STAGE = number("COL_NAME_SHOW_NEXT_FLOOR_STAGE", "1");
constexpr Declared COL_NAME_SHARE_TIME = number("COL_NAME_SHARE_TIME");
constexpr Declared COL_NAME_IS_CREATE_CHARACTER = number("COL_NAME_IS_CREATE_CHARACTER");
// Held by the official table alone: the run twin's table is made without it. The columns that do
// not say so here belong to both.
constexpr Declared COL_NAME_DRAVEST_INVESTIGATION = number("COL_NAME_DRAVEST_INVESTIGATION", "1", Stored::OfficialOnly);
constexpr Declared COL_NAME_DREAM_SHOP_TIME = number("COL_NAME_DREAM_SHOP_TIME", "1400000000");
constexpr Declared COL_NAME_DREAM_ISSUCCESS_TO_TOWN = number("COL_NAME_DREAM_ISSUCCESS_TO_TOWN");
constexpr Declared COL_NAME_NEED_SHOW_DREAM_GAMEOVER = number("COL_NAME_NEED_SHOW_DREAM_GAMEOVER");
constexpr Declared COL_NAME_REACH_DREAMLAND_FLOOR = number("COL_NAME_REACH_DREAMLAND_FLOOR");
constexpr Declared COL_NAME_COMPLETE_DREAMLAND_FLOOR = number("COL_NAME_COMPLETE_DREAMLAND_FLOOR");
constexpr Declared COL_NAME_REACH_ENDLESSLAND_FLOOR = number("COL_NAME_REACH_ENDLESSLAND_FLOOR");
constexpr Declared COL_NAME_NEED_SHOW_ENDLESS_GAMEOVER = number("COL_NAME_NEED_SHOW_ENDLESS_GAMEOVER");

// The price of a revival that is not free.
constexpr int kRevivePrice = 20;

constexpr Column<bool> kSound{COL_NAME_SOUND_FLAG};
constexpr Column<bool> kMusic{COL_NAME_MUSIC_FLAG};
// The fallback equals the seed, so a save that gives no value behaves like a new one.
constexpr Column<int> kOperationType{COL_NAME_CONTROL_PANEL, 1};
constexpr Column<std::int64_t> kCommentTime{COL_NAME_GIVECOMMENT_TIME};
// Falls back to one page rather than none.
constexpr Column<int> kBagPageCount{COL_NAME_BAGPAGE_COUNT, 1};
constexpr Column<int> kWarehouseBagPageCount{COL_NAME_WAREHOUSE_BAGPAGE_COUNT, 1};
constexpr Column<int> kRefreshShopTime{COL_NAME_TIME_REFRESH_SHOP, 1};
constexpr Column<int> kRevivalTimes{COL_NAME_REVIVAL_TIMES};
constexpr Column<bool> kExitFlag{COL_NAME_SHOW_NEXT_FLOOR_STAGE, true};
constexpr Column<std::int64_t> kShareTime{COL_NAME_SHARE_TIME};
constexpr Column<bool> kIsCreatedCharacter{COL_NAME_IS_CREATE_CHARACTER};
constexpr Column<int> kDravestInvestigation{COL_NAME_DRAVEST_INVESTIGATION, 1};
// These have accessors, but no save has their columns, so they read as their fallbacks and are never written.
constexpr Column<std::int64_t> kSLWebTime{"COL_NAME_SL_WEB_TIME", kEarliestTime, Place::AnyStateRow};
// Named by a bare string because nothing is declared for it. It is also absent from
// settingColumns, so the upgrade of the tables does not add it.
constexpr Column<int> kSLWebNumber{"COL_NAME_SL_WEB_NUMBER", 0, Place::AnyStateRow};

// The seed and the fallback differ here: a new row holds the declared seed, and kEarliestTime is
// used only when the column gives no value.
constexpr Column<std::int64_t> kDreamShopTime{COL_NAME_DREAM_SHOP_TIME, kEarliestTime, Place::AnyStateRow};
constexpr Column<bool> kDreamModeIsSuccessToTown{COL_NAME_DREAM_ISSUCCESS_TO_TOWN, false, Place::AnyStateRow};
constexpr Column<bool> kNeedShowDreamModeGameOver{COL_NAME_NEED_SHOW_DREAM_GAMEOVER, false, Place::AnyStateRow};
constexpr Column<int> kReachDreamLandFloor{COL_NAME_REACH_DREAMLAND_FLOOR};
constexpr Column<bool> kCompleteDreamLand{COL_NAME_COMPLETE_DREAMLAND_FLOOR};
constexpr Column<int> kReachEndlessLandFloor{COL_NAME_REACH_ENDLESSLAND_FLOOR};
constexpr Column<bool> kNeedShowEndlessModeGameOver{COL_NAME_NEED_SHOW_ENDLESS_GAMEOVER, false, Place::AnyStateRow};

}  // namespace

// A new column has to be added to the first list, or the tables will not get it. The second list
// replaces the seeds of the two page counts with the new game's values.
Declarations state::settingColumns(const NewGame& start) {
    return declare(
        {COL_NAME_SOUND_FLAG, COL_NAME_MUSIC_FLAG, COL_NAME_CONTROL_PANEL, COL_NAME_GIVECOMMENT_TIME,
         COL_NAME_BAGPAGE_COUNT, COL_NAME_WAREHOUSE_BAGPAGE_COUNT, COL_NAME_TIME_REFRESH_SHOP, COL_NAME_REVIVAL_TIMES,
         COL_NAME_SHOW_NEXT_FLOOR_STAGE, COL_NAME_SHARE_TIME, COL_NAME_IS_CREATE_CHARACTER,
         COL_NAME_DRAVEST_INVESTIGATION, COL_NAME_DREAM_SHOP_TIME, COL_NAME_DREAM_ISSUCCESS_TO_TOWN,
         COL_NAME_NEED_SHOW_DREAM_GAMEOVER, COL_NAME_REACH_DREAMLAND_FLOOR, COL_NAME_COMPLETE_DREAMLAND_FLOOR,
         COL_NAME_REACH_ENDLESSLAND_FLOOR, COL_NAME_NEED_SHOW_ENDLESS_GAMEOVER},
        {{COL_NAME_BAGPAGE_COUNT, start.bagPages}, {COL_NAME_WAREHOUSE_BAGPAGE_COUNT, start.warehousePages}});
}

// The field has to express "not read yet" besides on and off, so it is more than a bool, and the
// comparison turns it back into one.
bool GameController::getSoundFlag() { return loadedOnce(soundFlag, DB_getSoundFlag) != 0; }

// The field and the playback change first and stay changed even if the save refuses the flag. The
// result speaks only for the save.
bool GameController::setSoundFlag(bool on) {
    soundFlag = on;
    if (on) {
        SoundController::OpenEFFECT();
    } else {
        SoundController::StopEFFECT();
    }
    // Kept in a variable so that the flag is also passed on to DataController when storing failed.
    const bool stored = kSound.set(on);
    DataController::setPromotedMazeSoundFlag(on);
    return stored;
}

bool GameController::getMusicFlag() { return loadedOnce(musicFlag, DB_getMusicFlag) != 0; }

bool GameController::setMusicFlag(bool on) {
    // First, because the record player asks for it.
    musicFlag = on;
    if (on) {
        // Switching the music on does not resume a track: the game services choose the one for the
        // current place.
        gameServices().playMusicOfPlace();
    } else {
        SoundController::StopBGM();
    }
    const bool stored = kMusic.set(on);
    DataController::setPromotedMazeMusicSoundFlag(on);
    return stored;
}

int GameController::calculationReviveDiamond() const {
    // Either flag alone makes the revival free. With both off the price is 20.
    return isVideoRevive || isFirstRebirthRevive ? 0 : kRevivePrice;
}

int GameController::getLocalRunTime() const {
    // Whole seconds since startNetworkTime, with the fraction cut off: 1000.9 against a start of
    // 940 gives 60. The result is negative if the clock reads earlier than the start.
    return static_cast<int>(DateUtils::getSecond() - static_cast<double>(startNetworkTime));
}

// This and the next function are the loaders that getSoundFlag and getMusicFlag pass to
// loadedOnce. They read the column and ignore the field.
bool GameController::DB_getSoundFlag() { return kSound.get(); }
bool GameController::DB_getMusicFlag() { return kMusic.get(); }
// The enumerator's number is what the save holds, so renumbering OperationType would change the
// meaning of existing saves. A stored number is cast without a check of its range.
OperationType GameController::getOperationType() { return static_cast<OperationType>(kOperationType.get()); }
bool GameController::setOperationType(OperationType type) { return kOperationType.set(static_cast<int>(type)); }
std::int64_t GameController::getGiveCommentTime() { return kCommentTime.get(); }
bool GameController::setCommentTime(std::int64_t time) { return kCommentTime.set(time); }
int GameController::getBagPageCount() { return kBagPageCount.get(); }
// getBagPageCount answers 1 when there is no value, and a caller that added a page to that and
// stored 2 would overwrite the real count. The optional lets it notice and hold back.
std::optional<int> GameController::knownBagPageCount() { return kBagPageCount.read(); }
// Stores the count as given; limits are up to the caller.
bool GameController::setBagPageCount(int value) { return kBagPageCount.set(value); }
int GameController::getWarehouseBagPageCount() { return kWarehouseBagPageCount.get(); }
std::optional<int> GameController::knownWarehouseBagPageCount() { return kWarehouseBagPageCount.read(); }
bool GameController::setWarehouseBagPageCount(int value) { return kWarehouseBagPageCount.set(value); }
int GameController::getRefreshShopTime() { return kRefreshShopTime.get(); }
std::optional<int> GameController::knownRefreshShopTime() { return kRefreshShopTime.read(); }
bool GameController::setRefreshShopTime(int value) { return kRefreshShopTime.set(value); }
int GameController::getRevivalTimes() { return kRevivalTimes.get(); }
// For callers that must not take an unknown count for a real one.
std::optional<int> GameController::knownRevivalTimes() { return kRevivalTimes.read(); }
bool GameController::setRevivalTimes(int value) { return kRevivalTimes.set(value); }
bool GameController::getExitFlag() { return kExitFlag.get(); }
// getExitFlag answers true when nothing can be read; here that case stays visible.
std::optional<bool> GameController::knownExitFlag() { return kExitFlag.read(); }
bool GameController::setExitFlag(bool value) { return kExitFlag.set(value); }
std::int64_t GameController::getShareTime() { return kShareTime.get(); }
bool GameController::setShareTime(std::int64_t time) { return kShareTime.set(time); }
bool GameController::getIsCreatedCharacter() { return kIsCreatedCharacter.get(); }
// Keeps "no character yet" apart from "not known", which getIsCreatedCharacter cannot express.
std::optional<bool> GameController::knownIsCreatedCharacter() { return kIsCreatedCharacter.read(); }
bool GameController::setIsCreatedCharacter(bool value) { return kIsCreatedCharacter.set(value); }
int GameController::DB_getDravestInvestigation() { return kDravestInvestigation.get(); }
// Reaches a column that the run twin lacks, so the value has no copy there.
bool GameController::DB_setDravestInvestigation(int value) { return kDravestInvestigation.set(value); }
std::int64_t GameController::DB_getSLWebTime() { return kSLWebTime.get(); }
bool GameController::DB_setSLWebTime(std::int64_t time) { return kSLWebTime.set(time); }
int GameController::DB_getSLWebNumber() { return kSLWebNumber.get(); }
bool GameController::DB_setSLWebNumber(int value) { return kSLWebNumber.set(value); }

// Dream and endless records

std::int64_t FeatureRecords::getDreamShopTime() { return kDreamShopTime.get(); }
// Lets a caller tell a stored time from kEarliestTime, which getDreamShopTime gives as its
// fallback.
std::optional<std::int64_t> FeatureRecords::knownDreamShopTime() { return kDreamShopTime.read(); }
bool FeatureRecords::setDreamShopTime(std::int64_t time) { return kDreamShopTime.set(time); }
bool FeatureRecords::getDreamModeIsSuccessToTown() { return kDreamModeIsSuccessToTown.get(); }
bool FeatureRecords::setDreamModeIsSuccessToTown(bool value) { return kDreamModeIsSuccessToTown.set(value); }
bool FeatureRecords::getNeedShowDreamModeGameOver() { return kNeedShowDreamModeGameOver.get(); }
bool FeatureRecords::setNeedShowDreamModeGameOver(bool value) { return kNeedShowDreamModeGameOver.set(value); }
int FeatureRecords::getReachDreamLandFloor() { return kReachDreamLandFloor.get(); }
// Replaces the stored floor without comparing, so a lower value overwrites a higher one. A caller
// that wants a record has to compare first; the endless counterpart works the same way.
bool FeatureRecords::setReachDreamLandFloor(int value) { return kReachDreamLandFloor.set(value); }
bool FeatureRecords::getCompleteDreamLand() { return kCompleteDreamLand.get(); }
bool FeatureRecords::setCompleteDreamLand(bool value) { return kCompleteDreamLand.set(value); }
int FeatureRecords::getReachEndlessLandFloor() { return kReachEndlessLandFloor.get(); }
bool FeatureRecords::setReachEndlessLandFloor(int value) { return kReachEndlessLandFloor.set(value); }
// The endless mode has a column of its own for this flag, so setting or clearing it leaves the
// dream mode's flag alone.
bool FeatureRecords::getNeedShowEndlessModeGameOver() { return kNeedShowEndlessModeGameOver.get(); }
bool FeatureRecords::setNeedShowEndlessModeGameOver(bool value) { return kNeedShowEndlessModeGameOver.set(value); }
