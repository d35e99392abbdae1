/*
 * Checks the wire layout of the messages in both directions. Messages are written and compared
 * with bytes spelled out by hand, and such bytes are read into messages whose fields are then
 * checked. The helpers wrap CPack: one turns a message into its body, the other turns a body into
 * a pack ready to read. A player detail then makes the round trip through a single pack, and at
 * the end noise and cut bodies are read only to exercise the bounds of reading.
 */
#include <gmock/gmock.h>

#include "net/socket/Messages.h"

using namespace Orvane::NetEngine;
using namespace Orvane::Tolm::Msg;
using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The room must hold the whole message, since a write that does not fit fails. The 129 bytes of
// CS_GetPlayerDetail are the longest among the cases below.
template <class Message>
Bytes written(const Message& message, std::uint16_t room = 600) {
    CPack pack(room);
    EXPECT_TRUE(pack.WriteImp(message));
    return {pack.GetDataPtr(), pack.GetDataPtr() + pack.GetDataLen()};
}

// No id is set, because the tests pick the message type themselves and look only at the body.
CPack packOf(const Bytes& body) {
    CPack pack(static_cast<std::uint16_t>(body.size()));
    pack.WriteData(body.data(), static_cast<std::uint16_t>(body.size()));
    return pack;
}

// The left side is taken by value and returned, so a chain of + keeps extending one buffer.
Bytes operator+(Bytes one, const Bytes& other) {
    one.insert(one.end(), other.begin(), other.end());
    return one;
}

Bytes repeated(const Bytes& bytes, int times) {
    Bytes all;
    for (int i = 0; i < times; ++i) all = all + bytes;
    return all;
}

const VerificationKey kKey = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
const Bytes kKeyBytes(kKey.begin(), kKey.end());

}  // namespace

TEST(Messages, GoOutFieldByFieldInWireOrderAndBigEndian) {
    // A text goes out as a two-byte length and its characters, so "ab" becomes 0, 2, 'a', 'b'; the
    // key has a fixed size and no length before it. The password in the last case ends at its
    // first zero byte: seven characters are given, two are sent. The list after it starts with a
    // two-byte count.
    const std::pair<Bytes, Bytes> cases[] = {
        {written(CS_Verify{"ab", 1}), {0, 2, 'a', 'b', 0, 1}},
        // The client type goes before the user id.
        {written(CS_LogIn{"ab", 0x01020304, 5, kKey}), Bytes{0, 2, 'a', 'b', 0, 5, 1, 2, 3, 4} + kKeyBytes},
        // The one-byte board goes out widened.
        {written(CS_GetLeaderborad{1001, 1, 13, 7}), {0, 0, 3, 0xE9, 0, 1, 0, 13, 0, 0, 0, 7}},
        // All 32 ids, whatever the count.
        {written(CS_GetPlayerDetail{1, {0x0A0B0C0D}}), Bytes{1, 0x0A, 0x0B, 0x0C, 0x0D} + Bytes(31 * 4, 0)},
        {written(CS_GetTopPlayers{1, 4, {0, 1, 2, 3}}), {0, 1, 4, 0, 0, 0, 1, 0, 2, 0, 3}},
        {written(CS_DeleteCurrentPlayer{"ab", 258, 1}), {0, 2, 'a', 'b', 0, 0, 1, 2, 0, 1}},
        {written(Orvane::Msg::CS_SayContent{1, "hi", 2}), {0, 0, 0, 1, 0, 2, 'h', 'i', 0, 0, 0, 2}},
        {written(CS_Control{1, "Ann", 7, std::string("pw\0junk", 7), {2, 3}}),
         {1, 0, 3, 'A', 'n', 'n', 0, 0, 0, 7, 0, 2, 'p', 'w', 0, 2, 0, 0, 0, 2, 0, 0, 0, 3}},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(bytes, expected);

    // The 64 bytes would be ample, so it is the empty list that makes the write fail. The fields
    // ahead of the list leave nothing behind either: the length stays 0.
    CPack pack(64);
    EXPECT_FALSE(pack.WriteImp(CS_Control{1, "Ann", 7, "pw", {}}));
    EXPECT_EQ(pack.GetDataLen(), 0);
    // A pack made without a size refuses even these six bytes.
    CPack empty;
    EXPECT_FALSE(empty.WriteImp(CS_Verify{"ab", 1}));
}

TEST(Messages, ComeInFieldByFieldInWireOrder) {
    SC_Verify verify;
    // After the host come 16 bare key bytes, one byte of status and the port, 0x2328 = 9000.
    EXPECT_TRUE(packOf(Bytes{0, 1, 'h'} + kKeyBytes + Bytes{3, 0x23, 0x28}).ReadImp(verify));
    EXPECT_EQ(verify.host, "h");
    EXPECT_EQ(verify.key, kKey);
    EXPECT_EQ(verify.status, 3);
    EXPECT_EQ(verify.port, 9000);
    // Only three of the 16 key bytes are there.
    SC_Verify shortKey;
    EXPECT_FALSE(packOf(Bytes{0, 1, 'h', 1, 2, 3}).ReadImp(shortKey));

    // The row count comes before the version.
    SC_GetLeaderboardHead head;
    EXPECT_TRUE(packOf({0, 1, 0, 5, 0, 3, 0, 7}).ReadImp(head));
    EXPECT_EQ(head.board, 1);
    EXPECT_EQ(head.ownRank, 5);
    EXPECT_EQ(head.rowCount, 3);
    EXPECT_EQ(head.version, 7);

    // A fifth tail score cut short: four are read, and the fields before the list hold.
    SC_LogIn logIn;
    // A tail score is a two-byte board and a four-byte score, here 2 and 9. The body announces
    // five, and the fifth has its board, 8, but just one byte of its score. The board is therefore
    // stored before the read fails, while the score keeps its 0.
    const Bytes tail = {0, 2, 0, 0, 0, 9};
    EXPECT_FALSE(packOf(Bytes{0, 0, 3, 0xE9, 1, 5} + repeated(tail, 4) + Bytes{0, 8, 0}).ReadImp(logIn));
    EXPECT_EQ(logIn.userId, 1001u);
    EXPECT_EQ(logIn.status, 1);
    EXPECT_EQ(logIn.tailScores[3].board, 2);
    EXPECT_EQ(logIn.tailScores[3].score, 9u);
    EXPECT_EQ(logIn.tailScores[4].board, 8);
    EXPECT_EQ(logIn.tailScores[4].score, 0u);

    SC_ReqFailed failure;
    EXPECT_TRUE(packOf({0, 0, 4, 1, 0}).ReadImp(failure));
    EXPECT_EQ(failure.number, 1025u);
    EXPECT_EQ(failure.code, 0);
}

TEST(Messages, ListsKeepNoMoreThanTheirCapacity) {
    SC_GetPlayerDetail none;
    EXPECT_TRUE(packOf({0}).ReadImp(none));
    EXPECT_EQ(none.count, 0);

    // 250 rows announced and there: 200 are read, and the count is cut to 200.
    const Bytes row = {0, 0, 0, 1, 0, 1, 'a', 0, 0, 0, 0, 0, 9};
    SC_GetLeaderborad board;
    // A row takes 13 bytes: a four-byte id, the name "a", an empty text and a four-byte score. The
    // 50 rows beyond the capacity do not make the read fail.
    EXPECT_TRUE(packOf(Bytes{0, 3, 250} + repeated(row, 250)).ReadImp(board));
    EXPECT_EQ(board.board, 3);
    EXPECT_EQ(board.count, 200);
    EXPECT_EQ(board.rows[199], (PlayerOnBoard{1, "a", "", 9}));

    PlayerOnBoard longName;
    // The length bytes 1, 0 announce 256 characters, and all of them are there with the fields
    // that follow. The read fails on the length of the name, not on missing bytes.
    EXPECT_FALSE(packOf(Bytes{0, 0, 0, 1, 1, 0} + Bytes(256, 'n') + Bytes{0, 0, 0, 0, 0, 0}).ReadImp(longName));
}

TEST(Messages, APlayerDetailReadsBackAsItWasWritten) {
    PlayerDetail detail;
    detail.iconURL = "http://a/b.png";
    detail.nickName = "Ann";
    detail.playerId = 1001;
    detail.characterLevel = 31;
    detail.equipmentPoint = 123456;
    detail.achievementPoint = 900;
    detail.wealth = 70000;
    detail.maxDreamScore = 44;
    detail.deepestFloorCode = 237;
    detail.dreamFloorCode = 437;
    detail.helmetVisible = 1;
    detail.equipmentCount = 3;
    for (std::uint8_t i = 0; i < 3; ++i)
        detail.equipments[i] = {.equipType = i, .goodsId = 10000u + i, .haveId = 5u + i, .attributes = R"(["atk",3])"};

    // Length() sizes the pack, so it may overestimate but must never fall short of what is
    // written.
    CPack pack(detail.Length());
    ASSERT_TRUE(pack.WriteImp(detail));
    // The room asked for holds ten bytes to spare for the record and for each item.
    EXPECT_EQ(pack.GetDataLen() + 40, detail.Length());
    // Writing does not move the read position, so the same pack reads from its first byte.
    PlayerDetail read;
    ASSERT_TRUE(pack.ReadImp(read));
    EXPECT_EQ(read, detail);
}

/// Reads `body` as each message that comes from the server; the sanitizers watch every read.
void readAsEveryAnswer(const Bytes& body) {
    const CPack pack = packOf(body);
    const auto read = [&pack]<class Message>(Message message) {
        // Each read moves the position of the shared pack; without going back to 0, later messages
        // would start where the one before stopped. The result of From is ignored, since failing
        // is a proper outcome for such bytes.
        pack.RedirectRead(0);
        message.From(pack);
    };
    read(Orvane::NetEngine::Msg::SS_ConnectShotdown{});
    read(Orvane::Msg::CS_SayContent{});
    read(SC_Verify{});
    read(SC_LogIn{});
    read(SC_GetLeaderboardHead{});
    read(PlayerOnBoard{});
    read(SC_GetLeaderborad{});
    read(PlayerEquipment{});
    read(PlayerDetail{});
    read(SC_GetPlayerDetail{});
    read(SC_ReqFailed{});
    read(SC_ControlResult{});
}

TEST(Messages, AnyBytesOrACutDetailAreReadWithinTheBody) {
    // Bytes of every value, runs of the largest counts and lengths, and a detail cut anywhere, which its texts may
    // still read as shorter texts.
    std::uint32_t seed = 7;
    for (std::size_t length = 0; length < 600; length += 7) {
        Bytes noise(length);
        // The seed runs on from one length to the next and starts from a fixed value, so the noise
        // differs between lengths but is the same in each run.
        for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
        readAsEveryAnswer(noise);
        // Here a two-byte length reads as 65535 and a one-byte count as 255, far more than the
        // body holds.
        readAsEveryAnswer(Bytes(length, 0xFF));
    }
    PlayerDetail detail;
    detail.nickName = "Ann";
    detail.equipmentCount = 2;
    detail.equipments[1].attributes = R"(["atk",3])";
    const Bytes whole = written(detail);
    // The cuts run from the empty body to one byte short of the whole.
    for (auto end = whole.begin(); end != whole.end(); ++end) readAsEveryAnswer(Bytes(whole.begin(), end));
}
