// How the peer answers each message of the game's socket protocol.

#include <functional>

#include "tests/support/GameServerConnection.h"
#include "tests/support/GameServerPeer.h"

using namespace Orvane::Tolm;
using namespace Orvane::Tolm::Msg;
using Orvane::NetEngine::CPack;
using Orvane::NetEngine::FieldReader;
using Orvane::NetEngine::FieldWriter;
using Orvane::NetEngine::INetPacking;

namespace {

constexpr std::uint16_t kLargeBody = 8000;
// Must stay above 0, because a connection whose userId is 0 counts as not logged in.
constexpr std::uint32_t kFirstUserId = 1001;
constexpr std::size_t kRecordsPerMessage = 32;
// The row count of a message travels in one byte, so this may not exceed 255.
constexpr std::size_t kMostRowsPerMessage = 200;
constexpr std::uint8_t kBlockCommand = 1;
/// The codes of a failed request: the player has not logged in, or may not.
constexpr std::uint8_t kNotLoggedIn = 0;
constexpr std::uint8_t kRefused = 1;

/// Its score on a board of the server, if the board is one.
std::optional<std::uint32_t> scoreOn(std::uint16_t board, const PlayerDetail& detail) {
    // One code carries two numbers: a code of 605 gives 605 % 200 = 5 for the floor board and 605
    // / 200 = 3 for the nightmare board.
    constexpr std::uint16_t kDreamFloorSpan = 200;
    switch (board) {
        case kHeroLevelBoard: return detail.characterLevel;
        case kEquipmentBoard: return detail.equipmentPoint;
        case kAchievementBoard: return detail.achievementPoint;
        case kGoldBoard: return detail.wealth;
        case kDreamScoreBoard: return detail.maxDreamScore;
        case kDreamFloorBoard: return detail.dreamFloorCode % kDreamFloorSpan;
        case kDreamNightmareFloorBoard: return detail.dreamFloorCode / kDreamFloorSpan;
        default: return std::nullopt;
    }
}

// Builds one message: `write` fills the body through a writer on the pack, then the id is set. The
// callback runs before this returns, so it may capture the caller's locals by reference.
CPack message(std::uint16_t id, const std::function<bool(FieldWriter&)>& write) {
    CPack pack(kLargeBody);
    FieldWriter writer(pack);
    write(writer);
    pack.SetProto(id);
    return pack;
}

}  // namespace

// The messages

void GameServerPeer::deal(Connection& connection, const CPack& pack) {
    // Picks the handler by message id. Handlers add their answers to `out`, which goes out in one
    // sendFrames call at the end, in the order they were added. Unknown ids get no answer.
    const std::uint32_t id = pack.GetProto();
    INetPacking::PackList out;
    // Requests in this id range need a login, which dealLogIn records by setting userId. They are
    // turned away before their body is read, so the handlers behind them can rely on a userId
    // other than 0.
    if (id >= kGetLeaderboard && id <= kDeleteCurrentPlayer && connection.userId == 0) {
        out.push_back(failure(id, kNotLoggedIn));
        return sendFrames(connection, out);
    }
    FieldReader read(pack);
    switch (id) {
        case kHeartChkReq:
            if (deafToHeartbeats_) break;
            // The delay is read once into a local, so the test and the due time use the same
            // value. The answer is built now, while the request is at hand, and waits on the
            // connection instead of joining `out`.
            if (const std::chrono::milliseconds delay = heartbeatDelay_; delay.count() > 0) {
                connection.lateAnswers.emplace_back(
                    std::chrono::steady_clock::now() + delay,
                    packer_.MakeHeartChkAswPack(connection.chunk, pack, false, nullptr));
                break;
            }
            out.push_back(packer_.MakeHeartChkAswPack(connection.chunk, pack, false, nullptr));
            break;
        case kVerify: dealVerify(read, out); break;
        case kLogIn: dealLogIn(connection, read, out); break;
        case kGetLeaderboard: dealBoard(connection, read, out); break;
        case kGetPlayerDetail: dealDetails(read, out); break;
        case kSaveCurrentPlayer: dealSave(connection, read, out); break;
        case kGetTopPlayers: dealTopPlayers(out); break;
        case kDeleteCurrentPlayer:
            // The version moves on only if a record was really removed. No answer is sent, and the
            // connection stays logged in, so a later save puts the player back on the boards.
            if (players_.erase(connection.userId) > 0) ++boardVersion_;
            break;
        case kControl: dealControl(read, out); break;
        default: break;
    }
    sendFrames(connection, out);
}

CPack GameServerPeer::failure(std::uint32_t id, std::uint8_t code) {
    return message(kReqFailed, [&](FieldWriter& w) { return w.u32(id).byte(code).ok(); });
}

// First half of a login: gives the account a key and names the host and port to log in to. A
// repeated request replaces the account's key, so dealLogIn accepts just the latest one. A body
// that can't be read gets no answer.
void GameServerPeer::dealVerify(FieldReader& read, INetPacking::PackList& out) {
    std::string account;
    std::uint16_t clientType = 0;
    if (!read.text(account, PlayerDetail::kTextCap).u16(clientType).ok()) return;
    VerificationKey key{};
    const std::size_t seed = std::hash<std::string>()(account) + keysGiven_.size();
    // Takes the bytes of the seed in turn, starting over after eight, and mixes in the index: byte
    // 9 is the seed shifted right by 8, XORed with 9. The shift binds tighter than the XOR.
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(seed >> (i % 8 * 8) ^ i);
    key[0] |= 1;
    keysGiven_[account] = key;
    out.push_back(message(kVerifyResult, [&](FieldWriter& w) {
        // A refusing peer still hands out a key here, with the refusal flag beside it; dealLogIn
        // then turns the login down as well.
        return w.text(kHost).raw(key.data(), key.size()).byte(options_.refuse).u16(gamePort_).ok();
    }));
}

void GameServerPeer::dealLogIn(Connection& connection, FieldReader& read, INetPacking::PackList& out) {
    std::string account;
    std::uint16_t clientType = 0;
    std::uint32_t userId = 0;
    VerificationKey key{};
    if (!read.text(account, PlayerDetail::kTextCap).u16(clientType).u32(userId).raw(key.data(), key.size()).ok())
        return;
    // The key has to match the one dealVerify stored for this very account, so a login without a
    // verify before it is refused. The user id sent by the client is read just to reach the key
    // behind it.
    const auto given = keysGiven_.find(account);
    if (options_.refuse || given == keysGiven_.end() || given->second != key)
        return out.push_back(failure(kLogIn, kRefused));
    // An account that is already known keeps its id, as try_emplace leaves an existing entry
    // alone. New ones count up from the map's size before insertion: 1001 for the first, 1002 for
    // the second.
    const auto [entry, added] = userIds_.try_emplace(account, kFirstUserId + userIds_.size());
    connection.userId = entry->second;
    out.push_back(message(kLogInResult, [&](FieldWriter& w) {
        // A blocked player is logged in all the same and is told of the block by this byte.
        w.u32(connection.userId).byte(blocked_.contains(connection.userId) ? 1 : 0);
        w.byte(static_cast<std::uint8_t>(options_.tailScores.size()));
        for (const auto [board, score] : options_.tailScores) w.u16(board).u32(tailOf(board, score));
        return w.ok();
    }));
}

// The score to report as the lowest on a board: the configured one, or with tailsFromBoards the
// smallest among the saved players. Scores of 50, 20 and 35 give 20; with no players, or an id
// that is no board, the configured score stands.
std::uint32_t GameServerPeer::tailOf(std::uint8_t board, std::uint32_t told) const {
    if (!options_.tailsFromBoards) return told;
    std::optional<std::uint32_t> lowest;
    for (const auto& [id, detail] : players_) {
        if (const std::optional<std::uint32_t> score = scoreOn(board, detail); score && (!lowest || *score < *lowest))
            lowest = score;
    }
    return lowest.value_or(told);
}

void GameServerPeer::dealDetails(FieldReader& read, INetPacking::PackList& out) {
    std::uint8_t count = 0;
    std::uint32_t ids[CS_GetPlayerDetail::kCapacity] = {};
    read.byte(count);
    // Every slot of the fixed-size id array is read, however few are in use; `count` says how many
    // matter and is capped at the array's size below.
    for (std::uint32_t& id : ids) read.u32(id);
    std::vector<const PlayerDetail*> found;
    for (std::size_t i = 0; i < std::min<std::size_t>(count, std::size(ids)); ++i) {
        // Ids without a saved player are skipped, so the answer may hold fewer records than were
        // asked for, and its count is taken from what was found.
        if (const auto player = players_.find(ids[i]); player != players_.end()) found.push_back(&player->second);
    }
    out.push_back(message(kPlayerDetails, [&](FieldWriter& w) {
        w.byte(static_cast<std::uint8_t>(found.size()));
        for (const PlayerDetail* detail : found) w.record(*detail);
        return w.ok();
    }));
}

void GameServerPeer::dealSave(Connection& connection, FieldReader& read, INetPacking::PackList& out) {
    std::string account;
    std::uint16_t clientType = 0;
    PlayerDetail detail;
    if (!read.text(account, PlayerDetail::kTextCap).u16(clientType).record(detail).ok()) return;
    // The id in the sent record is overwritten with that of the login, so a client can save under
    // no id but its own.
    detail.playerId = connection.userId;
    players_[connection.userId] = detail;
    // One version covers all boards, so any save makes each board a client has kept out of date.
    ++boardVersion_;
    out.push_back(message(kSaveResult, [&](FieldWriter& w) { return w.u16(0).u32(connection.userId).ok(); }));
}

void GameServerPeer::dealTopPlayers(INetPacking::PackList& out) {
    std::vector<const PlayerDetail*> best;
    for (const auto& [id, detail] : players_) best.push_back(&detail);
    std::ranges::sort(best, [](const PlayerDetail* one, const PlayerDetail* other) {
        // The ids are swapped between the pairs, so the higher level comes first and, at equal
        // level, the lower id: of 1001 and 1002, both at level 10, 1001 leads.
        return std::pair(one->characterLevel, other->playerId) > std::pair(other->characterLevel, one->playerId);
    });
    // Sent in groups of up to 32: 70 players make messages of 32, 32 and 6. The end message
    // follows even when there are no players.
    for (std::size_t first = 0; first < best.size(); first += kRecordsPerMessage) {
        const std::size_t count = std::min(kRecordsPerMessage, best.size() - first);
        out.push_back(message(kTopPlayers, [&](FieldWriter& w) {
            w.byte(static_cast<std::uint8_t>(count));
            for (std::size_t i = first; i < first + count; ++i) w.record(*best[i]);
            return w.ok();
        }));
    }
    out.push_back(message(kTopPlayersEnd, [](FieldWriter&) { return true; }));
}

void GameServerPeer::dealControl(FieldReader& read, INetPacking::PackList& out) {
    std::uint8_t command = 0;
    std::uint32_t userId = 0;
    std::string nickName, password;
    std::uint16_t count = 0;
    // Name and user id take no part in the decision, but have to be read to get to the password.
    read.byte(command).text(nickName, PlayerDetail::kTextCap).u32(userId).text(password, PlayerDetail::kTextCap);
    read.u16(count);
    std::vector<std::uint32_t> ids(count);
    for (std::uint32_t& id : ids) read.u32(id);
    // With no game master password configured every command is refused, even one that sends an
    // empty password.
    const bool allowed = read.ok() && !options_.gameMasterPassword.empty() && password == options_.gameMasterPassword &&
                         command == kBlockCommand;
    if (allowed) blocked_.insert(ids.begin(), ids.end());
    const std::string text = allowed ? "Blocked " + std::to_string(ids.size()) + " players" : "Refused";
    out.push_back(message(kControlResult, [&](FieldWriter& w) { return w.text(text).ok(); }));
}

// Answers with a head message and then, unless the client's copy is current, the rows in batches.
// The client's own rank comes from the login, not from the user id in the request.
void GameServerPeer::dealBoard(Connection& connection, FieldReader& read, INetPacking::PackList& out) {
    std::uint32_t userId = 0, version = 0;
    std::uint16_t clientType = 0, board = 0;
    if (!read.u32(userId).u16(clientType).u16(board).u32(version).ok()) return;

    std::vector<PlayerOnBoard> rows;
    for (const auto& [id, detail] : players_) {
        if (const std::optional<std::uint32_t> score = scoreOn(board, detail))
            rows.push_back({id, detail.nickName, detail.iconURL, *score});
    }
    std::ranges::sort(rows, [](const PlayerOnBoard& one, const PlayerOnBoard& other) {
        return std::pair(one.score, other.playerId) > std::pair(other.score, one.playerId);
    });
    const auto own = std::ranges::find(rows, connection.userId, &PlayerOnBoard::playerId);
    // Ranks count from 1; 0 means that the player has no row on this board.
    const auto ownRank = static_cast<std::uint16_t>(own == rows.end() ? 0 : own - rows.begin() + 1);
    // A client that names the current version gets the head alone, with kUnchanged in place of the
    // count. Its rank is still worked out, which is why the rows are gathered and sorted
    // regardless.
    const bool unchanged = version == boardVersion_;
    out.push_back(message(kLeaderboardHead, [&](FieldWriter& w) {
        const std::uint16_t count = unchanged ? SC_GetLeaderboardHead::kUnchanged : rows.size();
        return w.u16(board).u16(ownRank).u16(count).u16(boardVersion_).ok();
    }));
    // At least 1, or the loop below would never advance; at most 200, so the count fits its byte.
    // With 200 per message, 450 rows go out as 200, 200 and 50.
    const std::size_t perMessage = std::clamp<std::size_t>(options_.rowsPerMessage, 1, kMostRowsPerMessage);
    for (std::size_t first = 0; !unchanged && first < rows.size(); first += perMessage) {
        const std::size_t count = std::min(perMessage, rows.size() - first);
        out.push_back(message(kLeaderboardRows, [&](FieldWriter& w) {
            w.u16(board).byte(static_cast<std::uint8_t>(count));
            for (std::size_t i = first; i < first + count; ++i)
                w.u32(rows[i].playerId).text(rows[i].nickName).text(rows[i].iconURL).u32(rows[i].score);
            return w.ok();
        }));
    }
}

// Sends the given bytes as the body of message `id`, unchecked, so a caller can send any layout,
// even one no handler would write. The size is passed on as 16 bits, so a body may hold at most
// 65535 bytes.
void GameServerPeer::answer(Connection& connection, std::uint16_t id, const std::vector<std::uint8_t>& body) {
    INetPacking::PackList packs;
    packs.push_back(message(id, [&](FieldWriter& writer) {
        return writer.raw(body.data(), static_cast<std::uint16_t>(body.size())).ok();
    }));
    sendFrames(connection, packs);
}
