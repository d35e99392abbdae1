#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/socket/Pack.h"

namespace Orvane::NetEngine {

/// Writes fields one after the other; the first that does not fit ends the writing, and `ok` tells.
class FieldWriter {
public:
    explicit FieldWriter(CPack& pack) : pack_(pack) {}
    FieldWriter& byte(std::uint8_t value) { return step(pack_.Write(value)); }
    FieldWriter& u16(std::uint16_t value) { return step(pack_.Write(value)); }
    FieldWriter& u32(std::uint32_t value) { return step(pack_.Write(value)); }
    /// The whole text, after its length; a reader's cap does not bind the writer.
    FieldWriter& text(const std::string& value, std::uint16_t /*cap*/ = 0);
    FieldWriter& raw(const void* bytes, std::uint16_t n) { return step(pack_.WriteData(bytes, n)); }
    template <class Record>
    FieldWriter& record(const Record& value) {
        return step(value.To(pack_));
    }
    /// The count byte as held, then the entries it counts, at most the capacity's worth.
    template <class Entry, std::size_t kCapacity>
    FieldWriter& list(std::uint8_t count, const std::array<Entry, kCapacity>& entries) {
        byte(count);
        for (std::size_t i = 0; i < std::min<std::size_t>(count, kCapacity); ++i) record(entries[i]);
        return *this;
    }
    bool ok() const { return ok_; }

private:
    FieldWriter& step(bool written) {
        ok_ = ok_ && written;
        return *this;
    }

    CPack& pack_;
    bool ok_ = true;
};

/// Reads fields one after the other; the first that does not read ends the reading, and later fields keep what they
/// held.
class FieldReader {
public:
    explicit FieldReader(const CPack& pack) : pack_(pack) {}
    FieldReader& byte(std::uint8_t& value) {
        return step([&] { return pack_.ReadImp(value); });
    }
    FieldReader& u16(std::uint16_t& value) {
        return step([&] { return pack_.ReadImp(value); });
    }
    FieldReader& u32(std::uint32_t& value) {
        return step([&] { return pack_.ReadImp(value); });
    }
    /// A u16 on the wire of which the low byte is kept.
    FieldReader& lowByte(std::uint8_t& value);
    /// At most `cap` - 1 bytes; a text missing at the end of the body reads as empty.
    FieldReader& text(std::string& value, std::uint16_t cap);
    FieldReader& raw(void* bytes, std::uint16_t n);
    template <class Record>
    FieldReader& record(Record& value) {
        return step([&] { return value.From(pack_); });
    }
    /// A count byte and then as many entries as it says, at most the capacity's worth; the count kept is cut to the
    /// capacity.
    template <class Entry, std::size_t kCapacity>
    FieldReader& list(std::uint8_t& count, std::array<Entry, kCapacity>& entries) {
        if (!byte(count).ok_) return *this;
        if (count > kCapacity) count = kCapacity;
        for (std::size_t i = 0; i < count && ok_; ++i) record(entries[i]);
        return *this;
    }
    bool ok() const { return ok_; }

private:
    template <class Read>
    FieldReader& step(Read read) {
        ok_ = ok_ && read();
        return *this;
    }

    const CPack& pack_;
    bool ok_ = true;
};

namespace Msg {

/// 512: the server closes the connection.
struct SS_ConnectShotdown {
    std::uint8_t reason = 0;
    bool From(const CPack& pack) { return FieldReader(pack).byte(reason).ok(); }
};

}  // namespace Msg
}  // namespace Orvane::NetEngine

namespace Orvane::Msg {

/// 1024, and its echo 1025 from the server.
struct CS_SayContent {
    static constexpr std::uint16_t kTextCap = 1024;
    std::uint32_t first = 0;
    std::string text;
    std::uint32_t second = 0;
    bool To(NetEngine::CPack& pack) const {
        return NetEngine::FieldWriter(pack).u32(first).text(text).u32(second).ok();
    }
    bool From(const NetEngine::CPack& pack) {
        return NetEngine::FieldReader(pack).u32(first).text(text, kTextCap).u32(second).ok();
    }
};

}  // namespace Orvane::Msg

namespace Orvane::Tolm {

/// The server's own board numbers.
enum LeaderBoardType : std::uint8_t {
    kHeroLevelBoard = 0,
    kEquipmentBoard = 1,
    kAchievementBoard = 2,
    kGoldBoard = 3,
    kDreamScoreBoard = 8,
    kDreamFloorBoard = 11,
    kDreamNightmareFloorBoard = 13,
};

/// The result of a save, handed on unchanged.
using StatusCode = std::uint16_t;

namespace Msg {

using NetEngine::CPack;
using VerificationKey = std::array<std::uint8_t, 16>;

enum MsgId : std::uint16_t {
    kConnectShutdown = 512,
    kSayContent = 1024,
    kVerify = 1025,
    kSayContentEcho = 1025,
    kVerifyResult = 1026,
    kLogIn = 1027,
    kLogInResult = 1028,
    kGetLeaderboard = 1029,
    kLeaderboardRows = 1030,
    kGetPlayerDetail = 1031,
    kPlayerDetails = 1032,
    kSaveCurrentPlayer = 1033,
    kSaveResult = 1034,
    kGetTopPlayers = 1035,
    kTopPlayers = 1036,
    kReqFailed = 1037,
    kLeaderboardHead = 1038,
    kDeleteCurrentPlayer = 1039,
    kTopPlayersEnd = 1040,
    kControl = 2048,
    kControlResult = 2049,
};

struct CS_Verify {
    std::string account;
    std::uint16_t clientType = 0;
    bool To(CPack& pack) const { return NetEngine::FieldWriter(pack).text(account).u16(clientType).ok(); }
};

struct SC_Verify {
    static constexpr std::uint16_t kHostCap = 128;
    std::uint8_t status = 0;
    std::string host;
    std::uint16_t port = 0;
    VerificationKey key{};
    bool From(const CPack& pack);
};

struct CS_LogIn {
    std::string account;
    std::uint32_t userId = 0;
    std::uint16_t clientType = 0;
    VerificationKey key{};
    bool To(CPack& pack) const;
};

struct LeaderboardTailScore {
    std::uint8_t board = 0;
    std::uint32_t score = 0;
    bool From(const CPack& pack) { return NetEngine::FieldReader(pack).lowByte(board).u32(score).ok(); }
};

struct SC_LogIn {
    std::uint32_t userId = 0;
    std::uint8_t status = 0;
    std::uint8_t count = 0;
    std::array<LeaderboardTailScore, 12> tailScores{};
    bool From(const CPack& pack) {
        return NetEngine::FieldReader(pack).u32(userId).byte(status).list(count, tailScores).ok();
    }
};

struct CS_GetLeaderborad {
    std::uint32_t userId = 0;
    std::uint16_t clientType = 0;
    std::uint8_t board = 0;
    std::uint32_t version = 0;
    bool To(CPack& pack) const {
        return NetEngine::FieldWriter(pack).u32(userId).u16(clientType).u16(board).u32(version).ok();
    }
};

struct SC_GetLeaderboardHead {
    /// No row follows: the board has not changed since the version asked for.
    static constexpr std::uint16_t kUnchanged = 0xFFFF;
    std::uint16_t board = 0;
    std::uint16_t ownRank = 0;
    std::uint16_t version = 0;
    std::uint16_t rowCount = 0;
    bool From(const CPack& pack) {
        return NetEngine::FieldReader(pack).u16(board).u16(ownRank).u16(rowCount).u16(version).ok();
    }
};

struct PlayerOnBoard {
    static constexpr std::uint16_t kTextCap = 256;
    std::uint32_t playerId = 0;
    std::string nickName;
    std::string iconURL;
    std::uint32_t score = 0;
    bool From(const CPack& pack) {
        return NetEngine::FieldReader(pack)
            .u32(playerId)
            .text(nickName, kTextCap)
            .text(iconURL, kTextCap)
            .u32(score)
            .ok();
    }
    bool operator==(const PlayerOnBoard&) const = default;
};

struct SC_GetLeaderborad {
    std::uint8_t board = 0;
    std::uint8_t count = 0;
    std::array<PlayerOnBoard, 200> rows{};
    bool From(const CPack& pack) { return NetEngine::FieldReader(pack).lowByte(board).list(count, rows).ok(); }
};

struct CS_GetPlayerDetail {
    static constexpr std::size_t kCapacity = 32;
    std::uint8_t count = 0;
    std::array<std::uint32_t, kCapacity> ids{};
    bool To(CPack& pack) const;
};

struct PlayerEquipment {
    static constexpr std::uint16_t kTextCap = 512;
    std::uint8_t equipType = 0;
    std::uint32_t goodsId = 0;
    std::uint32_t haveId = 0;
    std::uint8_t goldPoint = 0;
    std::uint8_t rarity = 0;
    std::uint8_t reformCount = 0;
    std::uint8_t reformBlock = 0;
    std::uint8_t strengthenLevel = 0;
    std::string attributes;
    std::string enchantAttributes;
    bool To(CPack& pack) const;
    bool From(const CPack& pack);
    bool operator==(const PlayerEquipment&) const = default;
};

/// The public record of one player.
struct PlayerDetail {
    static constexpr std::uint16_t kTextCap = 256;
    static constexpr std::size_t kEquipmentCapacity = 8;
    std::string iconURL;
    std::string nickName;
    std::uint32_t playerId = 0;
    std::uint8_t characterLevel = 0;
    std::uint32_t equipmentPoint = 0;
    std::uint16_t achievementPoint = 0;
    std::uint32_t wealth = 0;
    std::uint32_t maxWealth = 0;
    std::uint32_t diamond = 0;
    std::uint32_t purchasedDiamond = 0;
    std::uint32_t dreamScore = 0;
    std::uint32_t maxDreamScore = 0;
    std::uint32_t monsterKillingCount = 0;
    std::uint16_t deepestFloorCode = 0;
    std::uint16_t dreamFloorCode = 0;
    std::uint16_t totalGameFloor = 0;
    std::uint16_t modelHelm = 0;
    std::uint16_t modelEye = 0;
    std::uint16_t modelMouth = 0;
    std::uint8_t helmetVisible = 0;
    std::uint8_t inBlackList = 0;
    std::uint8_t equipmentCount = 0;
    std::array<PlayerEquipment, kEquipmentCapacity> equipments{};

    bool To(CPack& pack) const;
    bool From(const CPack& pack);
    /// Room enough to write the record, with some to spare.
    std::uint16_t Length() const;
    bool operator==(const PlayerDetail&) const = default;
};

/// Also the record list of 1036, the top players.
struct SC_GetPlayerDetail {
    std::uint8_t count = 0;
    std::array<PlayerDetail, 32> details{};
    bool From(const CPack& pack) { return NetEngine::FieldReader(pack).list(count, details).ok(); }
};
using SC_GetTopPlayers = SC_GetPlayerDetail;

struct CS_GetTopPlayers {
    static constexpr std::size_t kCapacity = 16;
    std::uint16_t clientType = 0;
    std::uint8_t count = 0;
    std::array<std::uint8_t, kCapacity> boards{};
    bool To(CPack& pack) const;  ///< The game never calls it.
};

struct SC_ReqFailed {
    std::uint32_t number = 0;
    std::uint8_t code = 0;
    bool From(const CPack& pack) { return NetEngine::FieldReader(pack).u32(number).byte(code).ok(); }
};

struct CS_DeleteCurrentPlayer {
    std::string account;
    std::uint32_t userId = 0;
    std::uint16_t clientType = 0;
    bool To(CPack& pack) const { return NetEngine::FieldWriter(pack).text(account).u32(userId).u16(clientType).ok(); }
};

/// The operators' request to the server, such as blocking players.
struct CS_Control {
    std::uint8_t command = 0;
    std::string nickName;
    std::uint32_t userId = 0;
    std::string password;
    std::vector<std::uint32_t> playerIds;
    bool To(CPack& pack) const;
};

struct SC_ControlResult {
    static constexpr std::uint16_t kTextCap = 256;
    std::string text;
    bool From(const CPack& pack) { return NetEngine::FieldReader(pack).text(text, kTextCap).ok(); }
};

}  // namespace Msg
}  // namespace Orvane::Tolm
