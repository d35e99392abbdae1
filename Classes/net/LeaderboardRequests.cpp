/*
 * Asks the server for leaderboards, player records and top players and passes the answers to
 * callbacks. A board comes as a head with rank, version and row count, then as packets of rows
 * gathered until the count is met; completeBoard then stores and delivers them. One board request
 * is tracked at a time, because pendingRows, ownRank, boardCallback and the two board keys are
 * shared. Handlers are registered in msgMap under keys, 0 meaning none, and the cancel methods
 * remove them and silence what may still arrive.
 */
#include <algorithm>

#include "net/GamePlayer.h"
#include "net/NetworkManager.h"

using Orvane::NetEngine::CPack;
using namespace Orvane::Tolm;
using namespace Orvane::Tolm::Msg;

namespace {

constexpr std::uint16_t kBoardRequestCapacity = 23;
constexpr std::uint16_t kDetailRequestCapacity = 133;
constexpr std::uint16_t kTopPlayersCapacity = 19;
constexpr std::uint8_t kTopBoards[] = {kHeroLevelBoard, kEquipmentBoard, kAchievementBoard, kGoldBoard};

/// The client's boards and the server's numbers for them; a board asked for without a number gets 0.
std::map<LeaderboardType, std::uint8_t> serverClientLeaderboardTypeMapping = {
    {LeaderboardType::HeroLevel, kHeroLevelBoard},
    {LeaderboardType::AchievementPoints, kAchievementBoard},
    {LeaderboardType::EquipmentScore, kEquipmentBoard},
    {LeaderboardType::Gold, kGoldBoard},
    {LeaderboardType::DreamFloor, kDreamFloorBoard},
    {LeaderboardType::DreamScore, kDreamScoreBoard},
    {LeaderboardType::DreamNightmareFloor, kDreamNightmareFloorBoard},
};

NetworkManager::Players playersOf(const SC_GetPlayerDetail& answer) {
    NetworkManager::Players players;
    for (std::size_t i = 0; i < answer.count; ++i) {
        // The new player goes straight into a RefPtr of the list, which keeps it alive for the
        // callback.
        auto* player = engine::make<GamePlayer>();
        NetworkManager::fillPlayerFromDetail(answer.details[i], player);
        players.emplace_back(player);
    }
    return players;
}

}  // namespace

// operator[] inserts a 0 for a board it does not know, which is why the map cannot be const.
std::uint8_t NetworkManager::serverBoardOf(LeaderboardType type) { return serverClientLeaderboardTypeMapping[type]; }

// Searches the map backwards, by value. A server number without a match is taken as the hero level
// board.
LeaderboardType NetworkManager::clientBoardOf(std::uint32_t serverBoard) {
    for (const auto& [type, board] : serverClientLeaderboardTypeMapping) {
        if (board == serverBoard) return type;
    }
    return LeaderboardType::HeroLevel;
}

// Boards

std::uint32_t NetworkManager::getLeaderboard(LeaderboardType type, BoardAnswer onAnswer) {
    // Everything left by an earlier request goes first; rows of a half-delivered board would
    // otherwise count toward the new one's total.
    ownRank = 0;
    boardCallback = std::move(onAnswer);
    pendingRows.clear();
    expectedRowCount = 0;
    pendingBoardVersions.clear();
    dropBoardHandlers();
    boardRequest = [this, type] {
        // The version held for this board lets the server answer that nothing has changed; 0 says
        // that none is held.
        const auto version = boardVersions.find(type);
        sendMessage(kGetLeaderboard, kBoardRequestCapacity,
                    CS_GetLeaderborad{userId, clientType, serverBoardOf(type),
                                      version == boardVersions.end() ? 0u : version->second});
        // The stored request may run more than once. Without this, the second run would overwrite
        // the keys and leave the first pair of handlers registered.
        dropBoardHandlers();
        boardHeadKey =
            awaiting(msgMap.Register(kLeaderboardHead, [this](const CPack& pack) { return onBoardHead(pack); }));
        boardBodyKey =
            awaiting(msgMap.Register(kLeaderboardRows, [this](const CPack& pack) { return onBoardRows(pack); }));
    };
    // The lambda looks up boardRequest when it runs, so one that runs late sends the board asked
    // for last. If the request is refused, the caller still gets an answer, with rank 0 and no
    // rows.
    if (!request([this] { callCopy(boardRequest); })) {
        if (boardCallback) boardCallback(type, 0, {});
        return 0;
    }
    return boardBodyKey;
}

bool NetworkManager::onBoardHead(const CPack& pack) {
    SC_GetLeaderboardHead head;
    if (!head.From(pack)) return true;
    const LeaderboardType type = clientBoardOf(head.board);
    ownRank = head.ownRank;
    // Set aside until the rows are complete. Recorded now, a board that broke off halfway would
    // pass for one already held, and the next request would send its version.
    pendingBoardVersions[type] = head.version;
    answered(boardHeadKey);

    if (ownRank <= kRankThatUploads) {
        const GamePlayer* player = getCurrentPlayer(false);
        // Looks for a board whose tail score is above the player's own. However many there are,
        // the profile is saved once per head.
        const bool behind = std::ranges::any_of(tailScores, [player](const auto& tail) {
            return tail.second > static_cast<std::uint32_t>(player->getScore(tail.first));
        });
        if (behind) saveCurrentPlayer({});
    }

    // No rows follow such a head, so the body is marked as answered here and the rows come from
    // the cache.
    if (head.rowCount == SC_GetLeaderboardHead::kUnchanged) {
        const auto cached = boardCache.find(type);
        answered(boardBodyKey);
        if (boardCallback) boardCallback(type, ownRank, cached == boardCache.end() ? Rows() : cached->second);
        return true;
    }
    expectedRowCount = head.rowCount;
    // An empty board has to be finished here, because onBoardRows ignores packets while the
    // expected count is 0.
    if (expectedRowCount == 0) completeBoard(type, {});
    return true;
}

bool NetworkManager::onBoardRows(const CPack& pack) {
    SC_GetLeaderborad rows;
    if (!rows.From(pack)) return true;
    // The count is still 0 until a head has arrived, so rows that come before it are dropped.
    if (expectedRowCount == 0) return true;
    // A packet brings a count along with its rows; what lies past the count is not data.
    pendingRows.insert(pendingRows.end(), rows.rows.begin(), rows.rows.begin() + rows.count);
    // With 50 rows expected and packets of 20, 20 and 10, the third completes the board. A further
    // packet takes the size past 50 and completes nothing.
    if (pendingRows.size() == expectedRowCount) completeBoard(clientBoardOf(rows.board), pendingRows);
    return true;
}

// Stores the rows and the versions together, so that a version is recorded along with the rows it
// describes.
void NetworkManager::completeBoard(LeaderboardType type, const Rows& rows) {
    answered(boardBodyKey);
    boardCache[type] = rows;
    for (const auto& [board, version] : pendingBoardVersions) boardVersions[board] = version;
    // The callback gets a copy, because rows may be pendingRows itself, which a new getLeaderboard
    // from within the callback would clear.
    if (boardCallback) boardCallback(type, ownRank, Rows(rows));
}

void NetworkManager::dropBoardHandlers() {
    for (std::uint32_t* key : {&boardHeadKey, &boardBodyKey}) {
        // The key is zeroed as it is used, so dropping twice unregisters once.
        if (*key != 0) msgMap.UnRegister(std::exchange(*key, 0));
    }
}

// A request that has yet to run can still register handlers afterwards, but their answer finds no
// callback.
void NetworkManager::cancelGetLeaderboard() {
    dropBoardHandlers();
    boardCallback = nullptr;
}

void NetworkManager::clearLeaderboardCache() { boardCache.clear(); }

// Players' records

std::uint32_t NetworkManager::getPlayerDetail(std::uint32_t playerId, std::function<void(GamePlayer*)> onAnswer) {
    // The generation is remembered at the time of asking. If cancelGetPlayerDetail raises it from
    // 3 to 4 before the request runs, the request sees the difference and sends nothing.
    request([this, playerId, onAnswer = std::move(onAnswer), generation = detailGeneration_] {
        if (generation != detailGeneration_) return;
        // Registered before the message goes out, so the handler is already there when the answer
        // comes.
        playerDetailKey = registerOnce(kPlayerDetails, [playerId, onAnswer](const CPack& pack) {
            SC_GetPlayerDetail answer;
            if (!answer.From(pack)) return Reply::NotMine;
            // A record of another player is a late answer to an earlier request. No record at all is this one's: the
            // server knows no such player, and the caller gets an empty profile.
            if (answer.count > 0 && answer.details[0].playerId != playerId) return Reply::NotMine;
            auto* player = engine::make<GamePlayer>();
            fillPlayerFromDetail(answer.count > 0 ? answer.details[0] : PlayerDetail(), player);
            if (onAnswer) onAnswer(player);
            return Reply::Done;
        });
        sendMessage(kGetPlayerDetail, kDetailRequestCapacity, CS_GetPlayerDetail{1, {playerId}});
    });
    // No key is handed out; cancelling goes through cancelGetPlayerDetail, which knows the
    // handler's key.
    return 0;
}

std::uint32_t NetworkManager::getPlayerDetail(std::uint8_t count, const std::vector<std::uint32_t>& ids,
                                              std::function<void(const Players&)> onAnswer) {
    CS_GetPlayerDetail asked{count};
    // Copies as many ids as both the list and the message have room for; places left over stay 0.
    std::copy_n(ids.begin(), std::min(ids.size(), asked.ids.size()), asked.ids.begin());
    request([this, asked, onAnswer = std::move(onAnswer), generation = detailGeneration_] {
        if (generation != detailGeneration_) return;
        playerDetailKey = registerOnce(kPlayerDetails, [onAnswer](const CPack& pack) {
            SC_GetPlayerDetail answer;
            answer.From(pack);
            if (onAnswer) onAnswer(playersOf(answer));
            return Reply::Done;
        });
        sendMessage(kGetPlayerDetail, kDetailRequestCapacity, asked);
    });
    return 0;
}

void NetworkManager::cancelGetPlayerDetail() {
    // The new generation stops requests that have not run yet, and removing the handler below
    // stops the one already sent.
    ++detailGeneration_;
    if (playerDetailKey != 0) msgMap.UnRegister(std::exchange(playerDetailKey, 0));
}

// Top players

std::uint32_t NetworkManager::getTopPlayers(std::function<void(const Players&)> onAnswer) {
    const bool usable = request(
        [this, onAnswer = std::move(onAnswer)] {
            // Cleared when the request runs rather than when it is made, so the list starts empty
            // for the packets that follow.
            topList.clear();
            topListCallback = onAnswer;
            // A newer request takes the place of one still waiting for its end.
            for (const std::uint32_t key : {topListKey, topListEndKey}) {
                if (key != 0) msgMap.UnRegister(key);
            }
            // Players arrive in several packets, and each adds to topList; this handler stays
            // registered until the end message removes it.
            topListKey = msgMap.Register(kTopPlayers, [this](const CPack& pack) {
                SC_GetTopPlayers answer;
                answer.From(pack);
                const Players players = playersOf(answer);
                topList.insert(topList.end(), players.begin(), players.end());
                return true;
            });
            topListEndKey = awaiting(msgMap.Register(kTopPlayersEnd, [this](const CPack&) {
                // The end message carries no players of its own; it delivers what the packets
                // before it gathered, then removes both handlers.
                if (topListCallback) topListCallback(Players(topList));
                for (const std::uint32_t key : {topListKey, topListEndKey}) {
                    if (key != 0) msgMap.UnRegister(key);
                }
                return true;
            }));
            CS_GetTopPlayers asked{clientType, static_cast<std::uint8_t>(std::size(kTopBoards))};
            // The message must have room for all of kTopBoards, as the copy does not check.
            std::ranges::copy(kTopBoards, asked.boards.begin());
            sendMessage(kGetTopPlayers, kTopPlayersCapacity, asked);
        },
        Verification::KeyCounts);
    // The key of the end handler stands for the whole request; 0 means it was refused.
    return usable ? topListEndKey : 0;
}

void NetworkManager::cancelGetTopPlayers() {
    // The end handler stays registered, but with the callback gone the end message delivers
    // nothing.
    if (topListKey != 0) msgMap.UnRegister(std::exchange(topListKey, 0));
    topListCallback = nullptr;
}

// Others

void NetworkManager::deleteCurrentPlayer() {
    request([this] {
        // The capacity grows with the account name: 5 characters ask for 13.
        sendMessage(kDeleteCurrentPlayer, static_cast<std::uint16_t>(account.size() + 8),
                    CS_DeleteCurrentPlayer{account, userId, clientType});
    });
}

// Sends at once through the client, without the checks of request(). The callback runs on the
// first reply with the given id and gets its text, or an empty one if the reply cannot be read.
void NetworkManager::sendPack(CPack& pack, std::uint32_t replyId, std::function<void(const std::string&)> onAnswer) {
    client.send(pack);
    registerOnce(replyId, [onAnswer = std::move(onAnswer)](const CPack& reply) {
        SC_ControlResult result;
        const bool read = result.From(reply);
        if (onAnswer) onAnswer(read ? result.text : std::string());
        return Reply::Done;
    });
}
