/*
 * Checks how a block request is put together from text fields and how it is laid out as bytes.
 * blockRequest gives either a whole request or nothing, and bodyLength has to agree with what
 * WriteImp puts into the pack, since the pack is pulled at that size.
 */
#include <gmock/gmock.h>

#include "debug/GameMasterControl.h"

using namespace gamemaster;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

TEST(GameMasterControl, TheIdsAreSplitAtEachSemicolonAndReadByTheirLeadingDigits) {
    // An empty part between semicolons is skipped, while a part without digits counts as 0:
    // "12;;x" gives 12 and 0.
    const std::pair<const char*, std::vector<std::uint32_t>> cases[] = {
        {"123;456;789", {123, 456, 789}}, {"12;;x", {12, 0}}, {"7;", {7}}, {" 8;+9;10abc", {8, 9, 10}}};
    for (const auto& [ids, expected] : cases) {
        const std::optional request = blockRequest("Ann", 5, "pw", ids);
        ASSERT_TRUE(request) << ids;
        EXPECT_THAT(request->playerIds, ElementsAreArray(expected)) << ids;
        EXPECT_EQ(request->command, kBlockCommand);
        EXPECT_EQ(request->userId, 5u);
    }
}

TEST(GameMasterControl, NothingGoesWithoutAPasswordThatFitsOrWithoutAnId) {
    EXPECT_FALSE(blockRequest("Ann", 5, "", "1"));
    EXPECT_FALSE(blockRequest("Ann", 5, "pw", ""));
    EXPECT_FALSE(blockRequest("Ann", 5, "pw", ";"));
    EXPECT_FALSE(blockRequest("Ann", 5, "pw", ";;;"));
    // A password of more than 254 bytes is refused rather than cut as a nickname is.
    EXPECT_FALSE(blockRequest("Ann", 5, std::string(255, 'p'), "1"));
    EXPECT_TRUE(blockRequest("Ann", 5, std::string(254, 'p'), "1"));
}

TEST(GameMasterControl, ALongNicknameIsCutBetweenCharacters) {
    // 100 three-byte characters: 254 bytes end inside the 85th.
    std::string name;
    for (int i = 0; i < 100; ++i) name += "龍";
    const std::optional request = blockRequest(name, 5, "pw", "1");
    ASSERT_TRUE(request);
    // 84 whole characters of three bytes make 252.
    EXPECT_EQ(request->nickName.size(), 252u);
    EXPECT_EQ(request->nickName, name.substr(0, 252));
    EXPECT_EQ(cutAtCharacter(std::string(300, 'a'), 254).size(), 254u);
    EXPECT_EQ(cutAtCharacter("short", 254), "short");
}

TEST(GameMasterControl, TheBodyIsElevenBytesAndTheTextsAndFourAnId) {
    const std::optional request = blockRequest("Annabe", 5, "pw", "1;2;3");
    ASSERT_TRUE(request);
    // 11 + 6 for the name + 2 for the password + 3 * 4 for the ids.
    EXPECT_EQ(bodyLength(*request), 31);

    Orvane::NetEngine::CPack pack = g_packGc.Pull(bodyLength(*request));
    ASSERT_TRUE(pack.WriteImp(*request));
    const std::uint8_t* body = pack.GetDataPtr();
    // Copied out, because the pointer leads into the pack, which goes back to the pool at the end.
    const std::vector<std::uint8_t> bytes(body, body + pack.GetDataLen());
    // Numbers go highest byte first. The name and the password each follow a length of two bytes,
    // the user id takes four, and a count of two bytes comes before the ids.
    EXPECT_THAT(bytes, ElementsAre(1, 0, 6, 'A', 'n', 'n', 'a', 'b', 'e', 0, 0, 0, 5, 0, 2, 'p', 'w', 0, 3, 0, 0, 0, 1,
                                   0, 0, 0, 2, 0, 0, 0, 3));
    g_packGc.Push(std::move(pack));
}

}  // namespace
