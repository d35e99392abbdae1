// What the community and the leaderboards keep in the key-value store: the player's ids and nick names, a score for
// each board, and the community entry's first-time flag.

#include "foundation/DataController.h"
#include "foundation/Filter.h"
#include "foundation/Language.h"
#include "foundation/Setting.h"

namespace {

constexpr char KEY_FIRST_KT[] = "KEY_FIRST_KT";
constexpr char KEY_TOTAL_PLAYER_COUNT[] = "KEY_TOTAL_PLAYER_COUNT";

// The key texts have to stay as they are, or the values already stored would no longer be found.
// Each of these texts reads as empty until it is first set.
constexpr Setting<std::string> kKTPlayUserID{"KEY_KT_USER_ID", "", Flush::Now};
constexpr Setting<std::string> kKTPlayGameUserID{"KEY_KT_GAME_USER_ID", "", Flush::Now};
constexpr Setting<std::string> kLocalUserNickName{"KEY_LOCAL_USER_NICK_NAME", "", Flush::Now};
constexpr Setting<std::string> kKTPlayUserNickName{"KEY_KT_USER_NICK_NAME", "", Flush::Now};
/// A board is stored under its name.
constexpr SettingFamily<int> kKTPlayLeaderboardScores{"KEY_KT_LEADERBOARD_", 0, Flush::Now};
constexpr Setting<int> kTotalPlayerCount{KEY_TOTAL_PLAYER_COUNT, 0, Flush::Now};
// The default is true, so the flag counts as first time until false is stored.
constexpr Setting<bool> kFirstKT{KEY_FIRST_KT, true, Flush::Now};

}  // namespace

std::string DataController::getKTPlayUserID() { return getWebUserID(); }
void DataController::setKTPlayUserID(const std::string& value) { kKTPlayUserID.set(value); }
std::string DataController::getKTPlayGameUserID() { return kKTPlayGameUserID.get(); }
void DataController::setKTPlayGameUserID(const std::string& value) { kKTPlayGameUserID.set(value); }
std::string DataController::getLocalUserNickName() { return kLocalUserNickName.get(); }
void DataController::setLocalUserNickName(const std::string& value) { kLocalUserNickName.set(value); }
std::string DataController::getKTPlayUserNickName() { return kKTPlayUserNickName.get(); }
void DataController::setKTPlayUserNickName(const std::string& name) {
    // The filter changes its text in place, so it works on a copy and the caller's name stays as
    // it was. Only the inspected edition filters; there the filtered name is the one stored, and
    // the original is not kept.
    std::string stored = name;
    if (inspectedEdition()) Filter::getInstance()->filter(stored);
    kKTPlayUserNickName.set(stored);
}
// The getter and the setter must be given exactly the same board name. A board with no stored
// score reads as 0.
int DataController::getKTPlayLeaderboardScore(const std::string& board) { return kKTPlayLeaderboardScores.get(board); }
void DataController::setKTPlayLeaderboardScore(const std::string& board, int score) {
    // Replaces the stored score without comparing, so 50 after 80 leaves 50. A caller that wants
    // to keep the best has to compare first.
    kKTPlayLeaderboardScores.set(board, score);
}
// A result of 0 may mean that no count was ever stored.
int DataController::getTotalPlayerCount() { return kTotalPlayerCount.get(); }
void DataController::setTotalPlayerCount(int value) { kTotalPlayerCount.set(value); }
bool DataController::getFirstKT() { return kFirstKT.get(); }
void DataController::setFirstKT(bool value) { kFirstKT.set(value); }
