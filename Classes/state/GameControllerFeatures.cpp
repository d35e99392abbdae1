/*
 * Declares the save columns for feature unlocks, quests, boss records and the endless mode, and
 * gives FeatureRecords typed access to them. Each column passes through three steps: a Declared
 * constant with its name and kind, a typed wrapper around that constant, and thin accessors that
 * call the wrapper. featureColumns hands out the same constants as one list, so a new column has
 * to be added there as well. Apart from the player mark, which is written only while none exists,
 * the accessors add no logic of their own.
 */
#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "foundation/Answers.h"
#include "foundation/CommonUtils.h"
#include "foundation/MD5.h"
#include "state/Column.h"
#include "state/GameController.h"

using namespace engine;
using namespace state;

namespace {

// The features, the quests and the endless mode.
constexpr Declared COL_NAME_PLAYER_MARK_ID = text("COL_NAME_PLAYER_MARK_ID");
// The unlock columns are declared as numbers, and Column<bool> turns them into switches for the
// callers.
constexpr Declared COL_NAME_UNLOCK_DAILY_DUPLICATE = number("COL_NAME_UNLOCK_DAILY_DUPLICATE");
constexpr Declared COL_NAME_UNLOCK_RUNES = number("COL_NAME_UNLOCK_RUNES");
constexpr Declared COL_NAME_UNLOCK_PET = number("COL_NAME_UNLOCK_PET");
constexpr Declared COL_NAME_UNLOCK_PET_EXPLORE = number("COL_NAME_UNLOCK_PET_EXPLORE");
constexpr Declared COL_NAME_UNLOCK_HOME = number("COL_NAME_UNLOCK_HOME");
constexpr Declared COL_NAME_UNLOCK_CARD = number("COL_NAME_UNLOCK_CARD");
// Declared as time text, but wrapped in a StampColumn, so callers deal in 64-bit integers and
// never in the stored form.
constexpr Declared COL_NAME_DAILY_DUPLICATE_TIME = timeText("COL_NAME_DAILY_DUPLICATE_TIME");
constexpr Declared COL_NAME_NEW_TASK_STRING = text("COL_NAME_NEW_TASK_STRING");
constexpr Declared COL_NAME_SARTOS_TASK_ID = text("COL_NAME_SARTOS_TASK_ID");
constexpr Declared COL_NAME_AMANDA_TASK_ID = text("COL_NAME_AMANDA_TASK_ID");
constexpr Declared COL_NAME_LAOTAIPO_TASK_ID = text("COL_NAME_LAOTAIPO_TASK_ID");
constexpr Declared COL_NAME_MERLIN_TASK_ID = text("COL_NAME_MERLIN_TASK_ID");
// This column is reached as BossRelicIds in the wrapper and the accessors. refreshRelicBox keeps
// its joined boss keys here.
constexpr Declared COL_NAME_FIND_RELIC_IDS = text("COL_NAME_FIND_RELIC_IDS");
constexpr Declared COL_NAME_IS_KILL_BOSS_IDS = text("COL_NAME_IS_KILL_BOSS_IDS");
// A yes or no of its own, separate from the text column of ids above, despite the similar name.
// Setting one does not change the other.
constexpr Declared COL_NAME_IS_KILL_BOSS = number("COL_NAME_IS_KILL_BOSS");
// The spelling is part of the name the column is declared under. Changing it would make the
// accessors ask for a different column.
constexpr Declared COL_NAME_CRACK_EVETN_ID = text("COL_NAME_CRACK_EVETN_ID");
constexpr Declared COL_NAME_ENDLESS_ACHIEVEMENTS_DIFFICULTY = number("COL_NAME_ENDLESS_ACHIEVEMENTS_DIFFICULTY");
constexpr Declared COL_NAME_ENDLESS_DIFFICULTY = number("COL_NAME_ENDLESS_DIFFICULTY");
// The only declaration here that passes a second argument. The others leave it to the defaults of
// their helper functions.
constexpr Declared COL_NAME_DAILY_DUNGEON_STYLE_INDEX = number("COL_NAME_DAILY_DUNGEON_STYLE_INDEX", "-1");
constexpr Declared COL_NAME_ENDLESS_EQUIPMENT_TIME = timeText("COL_NAME_ENDLESS_EQUIPMENT_TIME");
constexpr Declared COL_NAME_ENDLESS_GOLD_TIME = timeText("COL_NAME_ENDLESS_GOLD_TIME");

constexpr int kMarkSaltRange = 100000;

// The wrappers are constants, so they cannot hold a loaded value themselves. Their template type
// decides what the accessors take and return, and it has to suit the kind of the declaration it
// wraps.
constexpr TextColumn kPlayerMarkId{COL_NAME_PLAYER_MARK_ID};
constexpr Column<bool> kUnlockDailyDuplicate{COL_NAME_UNLOCK_DAILY_DUPLICATE};
constexpr Column<bool> kUnlockRunes{COL_NAME_UNLOCK_RUNES};
constexpr Column<bool> kUnlockPet{COL_NAME_UNLOCK_PET};
constexpr Column<bool> kUnlockPetExplore{COL_NAME_UNLOCK_PET_EXPLORE};
constexpr Column<bool> kUnlockHome{COL_NAME_UNLOCK_HOME};
// The column says UNLOCK_CARD while the wrapper and its accessors say CardSwitch. Search for both
// names when tracing this value.
constexpr Column<bool> kCardSwitch{COL_NAME_UNLOCK_CARD};
constexpr StampColumn kDailyDuplicateTime{COL_NAME_DAILY_DUPLICATE_TIME};
constexpr TextColumn kNewTaskString{COL_NAME_NEW_TASK_STRING};
constexpr TextColumn kSartosTaskID{COL_NAME_SARTOS_TASK_ID};
constexpr TextColumn kAmandaTaskID{COL_NAME_AMANDA_TASK_ID};
constexpr TextColumn kLaotaipoTaskID{COL_NAME_LAOTAIPO_TASK_ID};
constexpr TextColumn kMerlinTaskID{COL_NAME_MERLIN_TASK_ID};
constexpr TextColumn kBossRelicIds{COL_NAME_FIND_RELIC_IDS};
constexpr TextColumn kIsKillBossIds{COL_NAME_IS_KILL_BOSS_IDS};
constexpr Column<bool> kIsKillBoss{COL_NAME_IS_KILL_BOSS};
constexpr TextColumn kCrackEventID{COL_NAME_CRACK_EVETN_ID};
constexpr Column<int> kEndlessAchievementsDifficulty{COL_NAME_ENDLESS_ACHIEVEMENTS_DIFFICULTY};
constexpr Column<int> kEndlessDifficulty{COL_NAME_ENDLESS_DIFFICULTY};
constexpr Column<int> kDailyDungeonStyleIndex{COL_NAME_DAILY_DUNGEON_STYLE_INDEX};
constexpr StampColumn kEndlessEquipmentTime{COL_NAME_ENDLESS_EQUIPMENT_TIME};
constexpr StampColumn kEndlessGoldTime{COL_NAME_ENDLESS_GOLD_TIME};

}  // namespace

Declarations state::featureColumns() {
    // A column missing from this list still compiles and keeps its accessors, so the compiler
    // gives no hint that its declaration was not handed out.
    return declare({COL_NAME_PLAYER_MARK_ID,
                    COL_NAME_UNLOCK_DAILY_DUPLICATE,
                    COL_NAME_UNLOCK_RUNES,
                    COL_NAME_UNLOCK_PET,
                    COL_NAME_UNLOCK_PET_EXPLORE,
                    COL_NAME_UNLOCK_HOME,
                    COL_NAME_UNLOCK_CARD,
                    COL_NAME_DAILY_DUPLICATE_TIME,
                    COL_NAME_NEW_TASK_STRING,
                    COL_NAME_SARTOS_TASK_ID,
                    COL_NAME_AMANDA_TASK_ID,
                    COL_NAME_LAOTAIPO_TASK_ID,
                    COL_NAME_MERLIN_TASK_ID,
                    COL_NAME_FIND_RELIC_IDS,
                    COL_NAME_IS_KILL_BOSS_IDS,
                    COL_NAME_IS_KILL_BOSS,
                    COL_NAME_CRACK_EVETN_ID,
                    COL_NAME_ENDLESS_ACHIEVEMENTS_DIFFICULTY,
                    COL_NAME_ENDLESS_DIFFICULTY,
                    COL_NAME_DAILY_DUNGEON_STYLE_INDEX,
                    COL_NAME_ENDLESS_EQUIPMENT_TIME,
                    COL_NAME_ENDLESS_GOLD_TIME});
}

// Does nothing once a mark exists, so it can be called at every start without changing the
// player's mark.
void FeatureRecords::createPlayerMarkID() {
    if (!DB_getPlayerMarkID().empty()) return;
    // The seed joins the identifier, a random number and the current seconds, for instance
    // "abc_4711_1700000000". Two installs that report the same identifier therefore share a seed
    // only if the number and the second agree too. Only the MD5 text of the seed is stored.
    const std::string seed =
        fmt::format("{}_{}_{}", CommonUtils::getIdentifier(), random::between(1, kMarkSaltRange), clock::nowSeconds());
    // A mark that the save did not keep is made anew at the next start.
    notActedOn(DB_setPlayerMarkID(sql::quote(TOLM::MD5(seed).toString())), "loading");
}

std::string FeatureRecords::DB_getPlayerMarkID() { return kPlayerMarkId.get(); }
// Asks for the mark in the named file, so the answer can differ from that of DB_getPlayerMarkID().
std::string FeatureRecords::getPlayerMarkID(const std::string& fileName) { return kPlayerMarkId.get(fileName); }

bool FeatureRecords::DB_setPlayerMarkID(const std::string& literal) {
    // An existing mark wins: the call then returns true and writes nothing. True therefore does
    // not prove that the given literal was stored. Read the mark back if the exact value matters.
    return !DB_getPlayerMarkID().empty() || kPlayerMarkId.setLiteral(literal);
}

bool FeatureRecords::DB_getUnlockDailyDuplicate() { return kUnlockDailyDuplicate.get(); }
// The known variants return an optional, so a caller can tell an absent answer from a stored
// false. The plain getter gives a bare bool and cannot show that difference. The other unlock
// switches and the new task text follow the same pattern.
std::optional<bool> FeatureRecords::knownUnlockDailyDuplicate() { return kUnlockDailyDuplicate.read(); }
bool FeatureRecords::DB_setUnlockDailyDuplicate(bool value) { return kUnlockDailyDuplicate.set(value); }
bool FeatureRecords::DB_getUnlockRunes() { return kUnlockRunes.get(); }
std::optional<bool> FeatureRecords::knownUnlockRunes() { return kUnlockRunes.read(); }
bool FeatureRecords::DB_setUnlockRunes(bool value) { return kUnlockRunes.set(value); }
bool FeatureRecords::DB_getUnlockPet() { return kUnlockPet.get(); }
std::optional<bool> FeatureRecords::knownUnlockPet() { return kUnlockPet.read(); }
bool FeatureRecords::DB_setUnlockPet(bool value) { return kUnlockPet.set(value); }
bool FeatureRecords::DB_getUnlockPetExplore() { return kUnlockPetExplore.get(); }
std::optional<bool> FeatureRecords::knownUnlockPetExplore() { return kUnlockPetExplore.read(); }
bool FeatureRecords::DB_setUnlockPetExplore(bool value) { return kUnlockPetExplore.set(value); }
bool FeatureRecords::DB_getUnlockHome() { return kUnlockHome.get(); }
std::optional<bool> FeatureRecords::knownUnlockHome() { return kUnlockHome.read(); }
bool FeatureRecords::DB_setUnlockHome(bool value) { return kUnlockHome.set(value); }
bool FeatureRecords::DB_getCardSwitch() { return kCardSwitch.get(); }
std::optional<bool> FeatureRecords::knownCardSwitch() { return kCardSwitch.read(); }
bool FeatureRecords::DB_setCardSwitch(bool value) { return kCardSwitch.set(value); }
std::int64_t FeatureRecords::DB_getDailyDuplicateTime() { return kDailyDuplicateTime.get(); }
// The result tells whether the write was accepted, as with the other setters here. Nothing is
// thrown or retried at this level, so the caller has to act on false.
bool FeatureRecords::DB_setDailyDuplicateTime(std::int64_t time) { return kDailyDuplicateTime.set(time); }
std::string FeatureRecords::DB_getNewTaskString() { return kNewTaskString.get(); }
std::optional<std::string> FeatureRecords::knownNewTaskString() { return kNewTaskString.read(); }
// The text setters take a finished SQL literal, not raw text. Callers quote the value first, as
// createPlayerMarkID and refreshRelicBox do with sql::quote. The getters return text that has to
// be quoted again before it is written back.
bool FeatureRecords::DB_setNewTaskString(const std::string& literal) { return kNewTaskString.setLiteral(literal); }
// The four quest givers each have a column of their own, and none has a known variant, so their
// getters cannot report an absent answer separately.
std::string FeatureRecords::DB_getSartosTaskID() { return kSartosTaskID.get(); }
bool FeatureRecords::DB_setSartosTaskID(const std::string& literal) { return kSartosTaskID.setLiteral(literal); }
std::string FeatureRecords::DB_getAmandaTaskID() { return kAmandaTaskID.get(); }
bool FeatureRecords::DB_setAmandaTaskID(const std::string& literal) { return kAmandaTaskID.setLiteral(literal); }
std::string FeatureRecords::DB_getLaotaipoTaskID() { return kLaotaipoTaskID.get(); }
bool FeatureRecords::DB_setLaotaipoTaskID(const std::string& literal) { return kLaotaipoTaskID.setLiteral(literal); }
std::string FeatureRecords::DB_getMerlinTaskID() { return kMerlinTaskID.get(); }
bool FeatureRecords::DB_setMerlinTaskID(const std::string& literal) { return kMerlinTaskID.setLiteral(literal); }
std::string FeatureRecords::DB_getBossRelicIds() { return kBossRelicIds.get(); }
// Replaces the whole text rather than appending to it. To add a key, the caller reads the old
// text, joins the new key to it and writes the result, as refreshRelicBox does.
bool FeatureRecords::DB_setBossRelicIds(const std::string& literal) { return kBossRelicIds.setLiteral(literal); }
std::string FeatureRecords::DB_getIsKillBossIds() { return kIsKillBossIds.get(); }
bool FeatureRecords::DB_setIsKillBossIds(const std::string& literal) { return kIsKillBossIds.setLiteral(literal); }
bool FeatureRecords::DB_getIsKillBoss() { return kIsKillBoss.get(); }
bool FeatureRecords::DB_setIsKillBoss(bool value) { return kIsKillBoss.set(value); }
std::string FeatureRecords::DB_getCrackEventID() { return kCrackEventID.get(); }
bool FeatureRecords::DB_setCrackEventID(const std::string& literal) { return kCrackEventID.setLiteral(literal); }
int FeatureRecords::DB_getEndlessAchievementsDifficulty() { return kEndlessAchievementsDifficulty.get(); }
// Kept apart from the endless difficulty below, so a change to one has to be written to the other
// explicitly if both should follow.
bool FeatureRecords::DB_setEndlessAchievementsDifficulty(int value) {
    return kEndlessAchievementsDifficulty.set(value);
}
int FeatureRecords::DB_getEndlessDifficulty() { return kEndlessDifficulty.get(); }
bool FeatureRecords::DB_setEndlessDifficulty(int value) { return kEndlessDifficulty.set(value); }
int FeatureRecords::DB_getDailyDungeonStyleIndex() { return kDailyDungeonStyleIndex.get(); }
// The index is handed on without a range check here, so the caller must pass one that its readers
// can use.
bool FeatureRecords::DB_setDailyDungeonStyleIndex(int value) { return kDailyDungeonStyleIndex.set(value); }
std::int64_t FeatureRecords::DB_getEndlessEquipmentTime() { return kEndlessEquipmentTime.get(); }
bool FeatureRecords::DB_setEndlessEquipmentTime(std::int64_t time) { return kEndlessEquipmentTime.set(time); }
std::int64_t FeatureRecords::DB_getEndlessGoldTime() { return kEndlessGoldTime.get(); }
// Gold and equipment have separate stamps in the endless mode, and writing one leaves the other as
// it was.
bool FeatureRecords::DB_setEndlessGoldTime(std::int64_t time) { return kEndlessGoldTime.set(time); }
