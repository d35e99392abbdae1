/*
 * Keeps the wrapper's local side: ids and the nickname live in DataController, retrieved boards
 * are held in boards_ under the text of their type's number, and login codes are written and read
 * in base 62. leaderboardIDForType makes the board key and leaderboardTypeForID turns it back, so
 * the two have to change together. A rename goes to the boards in memory as well as to
 * DataController.
 */
#include "managers/profile/KTPlayManager.h"

#include <cmath>
#include <string_view>

#include "foundation/DataController.h"
#include "foundation/SoleInstance.h"
#include "foundation/Text.h"
#include "foundation/WholeRange.h"

namespace {

// A digit's value is its place in this text: '0' is 0, 'a' is 10, 'A' is 36 and 'Z' is 61. Another
// order would change what existing codes mean.
constexpr std::string_view kCodeDigits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kCodeBase = 62;
constexpr int kAnyBoard = -1;

}  // namespace

KTPlayManager* KTPlayManager::getInstance() {
    return soleInstance<KTPlayManager>([](void* at) { new (at) KTPlayManager; });
}

void KTPlayManager::getNormalLeaderboards(std::function<void(bool)>, bool, int, int) {}

void KTPlayManager::resetLeaderboardsCallback() {
    leaderboardCallback_ = nullptr;
    requestCount_ = 0;
}

std::string KTPlayManager::leaderboardIDForType(LeaderboardType board) {
    return std::to_string(static_cast<int>(board));
}

LeaderboardType KTPlayManager::leaderboardTypeForID(const std::string& id) {
    return static_cast<LeaderboardType>(toInt(id));
}

int KTPlayManager::getLocalLeaderboardScoreForType(LeaderboardType board) {
    return DataController::getKTPlayLeaderboardScore(leaderboardIDForType(board));
}

std::string KTPlayManager::getUserId() { return DataController::getKTPlayUserID(); }

std::string KTPlayManager::getGameUserId() { return DataController::getKTPlayGameUserID(); }

void KTPlayManager::updateNickName(const std::string& name) {
    const std::string userId = getUserId();
    const std::string gameUserId = getGameUserId();
    for (const auto& [id, board] : boards_) {
        // A row has to match both ids; the board's own row is renamed without a comparison.
        for (const auto& row : board->players)
            if (row->userId == userId && row->gameUserId == gameUserId) row->nickName = name;
        if (board->currentPlayer) board->currentPlayer->nickName = name;
    }
    DataController::setKTPlayUserNickName(name);
}

std::string KTPlayManager::getPlayerNickName(const std::string& gameUserId, int board) const {
    const auto nickNameOn = [&gameUserId](const KTLeaderboardEntity& entity) -> const std::string* {
        for (const auto& row : entity.players)
            if (row->gameUserId == gameUserId) return &row->nickName;
        return nullptr;
    };
    if (board == kAnyBoard) {
        // Boards are tried in the order of their text keys, and the first one that has the user
        // decides the name.
        for (const auto& [id, entity] : boards_)
            if (const std::string* found = nickNameOn(*entity)) return *found;
        return {};
    }
    const auto found = boards_.find(leaderboardIDForType(static_cast<LeaderboardType>(board)));
    if (found == boards_.end()) return {};
    const std::string* name = nickNameOn(*found->second);
    return name ? *name : std::string();
}

std::string KTPlayManager::generateGameLoginCode(const std::string& decimal) {
    long long number = toLong(decimal);
    std::string code;
    if (number <= 0) return code;
    // 125 gives 125 % 62 = 1, then 125 / 62 = 2, so the code is "12". Leaving the loop before the
    // division keeps a needless zero off the end.
    while (true) {
        code += kCodeDigits[static_cast<std::size_t>(number % kCodeBase)];
        if (number < kCodeBase) break;
        number /= kCodeBase;
    }
    return code;
}

std::string KTPlayManager::getDecimalNumber(const std::string& code) {
    int sum = 0;
    // Reverses generateGameLoginCode: "12" is 1 * 1 + 2 * 62 = 125. A character that is no digit
    // adds nothing but still uses up its place, and an empty code gives "0".
    for (std::size_t place = 0; place < code.size(); ++place) {
        const std::size_t digit = kCodeDigits.find(code[place]);
        if (digit == std::string_view::npos) continue;
        const double grown = sum + static_cast<double>(digit) * std::pow(kCodeBase, static_cast<double>(place));
        sum = whole::of(grown);
    }
    return std::to_string(sum);
}
