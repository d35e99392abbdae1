#include <gmock/gmock.h>

#include <sstream>

#include "engine/core/Clock.h"
#include "net/socket/Pack.h"

using namespace Orvane::NetEngine;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

std::vector<std::uint8_t> bodyOf(const CPack& pack) {
    return {pack.GetDataPtr(), pack.GetDataPtr() + pack.GetDataLen()};
}

CPack packOf(const std::vector<std::uint8_t>& body) {
    CPack pack(static_cast<std::uint16_t>(body.size()));
    pack.WriteData(body.data(), static_cast<std::uint16_t>(body.size()));
    return pack;
}

std::uint16_t blockSizeOf(CPack& pack) { return pack.Distill().MemoryLen(); }

}  // namespace

TEST(Pack, BlocksGrowByFourFromSixtyFourUpToTheLargestBody) {
    const std::pair<int, int> sizes[] = {{0, 64}, {44, 64}, {45, 68}, {48, 68}, {100, 120}, {8191, 8212}};
    for (const auto [body, block] : sizes) {
        EXPECT_EQ(CPack::CalcRealLen(body), block) << body;
        CPack pack(static_cast<std::uint16_t>(body));
        EXPECT_EQ(pack.GetCacheLen(), block - CPack::kHeadLen) << body;
    }
    CPack tooLarge(8192);
    EXPECT_TRUE(tooLarge.Empty());
    EXPECT_FALSE(tooLarge.Write(std::uint8_t{1}));
    EXPECT_FALSE(tooLarge.Write("a", 1));

    CPackGarbage cache;
    CPack largest = cache.Pull(8172);
    EXPECT_EQ(blockSizeOf(largest), 8192);
    EXPECT_TRUE(cache.Pull(8173).Empty());
}

TEST(Pack, NumbersAndTextsGoOutBigEndianAndOnlyWhenTheyFit) {
    CPack pack(0);
    ASSERT_TRUE(pack.Write(std::uint16_t{0x0102}));
    ASSERT_TRUE(pack.Write(std::uint32_t{0x03040506}));
    ASSERT_TRUE(pack.Write("abc", 3));
    EXPECT_THAT(bodyOf(pack), ElementsAre(1, 2, 3, 4, 5, 6, 0, 3, 'a', 'b', 'c'));

    // 44 bytes of room: a number that does not fit changes nothing, and a text needs its length's two bytes too.
    CPack full(0);
    const std::vector<std::uint8_t> filler(41, 7);
    ASSERT_TRUE(full.WriteData(filler.data(), 41));
    EXPECT_FALSE(full.Write(std::uint32_t{1}));
    EXPECT_EQ(full.GetDataLen(), 41);
    EXPECT_FALSE(full.Write("ab", 2));
    EXPECT_TRUE(full.Write("a", 1));
    EXPECT_EQ(full.GetResidCap(), 0);

    std::uint16_t small = 0;
    std::uint32_t large = 0;
    EXPECT_TRUE(pack.ReadImp(small));
    EXPECT_TRUE(pack.ReadImp(large));
    EXPECT_EQ(small, 0x0102);
    EXPECT_EQ(large, 0x03040506u);
}

TEST(Pack, TextsReadBackWithinTheirCap) {
    char text[16];
    // One unread byte: the empty text, and the byte stays unread.
    const CPack lone = packOf({9});
    EXPECT_TRUE(lone.Read(text, sizeof text));
    EXPECT_STREQ(text, "");
    EXPECT_EQ(lone.GetReadPos(), 0);

    // A text as long as the cap fails; the next read starts after its length.
    const CPack capped = packOf({0, 4, 'a', 'b', 'c', 'd'});
    EXPECT_FALSE(capped.Read(text, 4));
    EXPECT_EQ(capped.GetReadPos(), 2);

    // Ten bytes announced and four there: those four, then zeros up to the announced end, and the terminator.
    std::memset(text, 'x', sizeof text);
    const CPack shortened = packOf({0, 10, 'a', 'b', 'c', 'd'});
    EXPECT_TRUE(shortened.Read(text, sizeof text));
    EXPECT_THAT(std::vector(text, text + 12), ElementsAre('a', 'b', 'c', 'd', 0, 0, 0, 0, 0, 0, 0, 'x'));
    EXPECT_EQ(shortened.GetReadPos(), shortened.GetDataLen());
}

TEST(Pack, PositionsMoveOnlyWithinTheData) {
    CPack empty(0);
    empty.RedirectRead(0);
    EXPECT_EQ(empty.GetReadPos(), 0);
    CPack pack = packOf({1, 2, 3, 4});
    std::uint16_t value = 0;
    pack.ReadImp(value);
    pack.RedirectRead(4);
    EXPECT_EQ(pack.GetReadPos(), 2);
    pack.RedirectRead(0);
    EXPECT_EQ(pack.GetReadPos(), 0);

    // A copy holds the head and the body; assigning into a larger block keeps that block.
    pack.SetProto(1029);
    CPack large(500);
    large = pack;
    EXPECT_EQ(large.GetProto(), 1029u);
    EXPECT_THAT(bodyOf(large), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(large.GetCacheLen(), CPack::CalcRealLen(500) - CPack::kHeadLen);
}

TEST(PackCache, BlocksAreFiledBySizeAndKeptWithinBounds) {
    CPackGarbageImp cache;
    // A body of 45 bytes asks for 66 bytes: class 5 serves it, and without one a block of 68 is made.
    CMemory made = cache.PullMemory(CPack::CalcRealLen(45) - 2);
    EXPECT_EQ(made.MemoryLen(), 68);
    cache.PushMemory(std::move(made));
    EXPECT_EQ(cache.Count(4), 1u);
    CMemory eighty(78);
    cache.PushMemory(std::move(eighty));
    EXPECT_EQ(cache.PullMemory(CPack::CalcRealLen(45) - 2).MemoryLen(), 80);
    EXPECT_EQ(cache.Count(4), 1u);

    cache.PushMemory(CMemory(2046));
    EXPECT_EQ(cache.Total(), 66u);
    for (int i = 0; i < 1025; ++i) cache.PushMemory(CMemory(62));
    EXPECT_EQ(cache.Count(4), 1024u);

    std::ostringstream statistics;
    cache.StatInfo(statistics);
    EXPECT_EQ(statistics.str(), "cache[4]has 1024 nodes\nCache size:63492B (0M) Total count:2 Hit count:1\n");
}

TEST(PackCache, AnIdleSweepHalvesTheClassesNotUsedForTwoMinutes) {
    engine::clock::useVirtualTime(1'000'000);
    CPackGarbageImp cache;
    for (int i = 0; i < 3; ++i) cache.PushMemory(CMemory(62));
    cache.PushMemory(CMemory(94));
    engine::clock::advance(120);
    cache.Update();
    EXPECT_EQ(cache.Count(4), 2u);
    EXPECT_EQ(cache.Count(6), 0u);
    // Within five seconds of a sweep nothing is swept, and a class swept is idle anew.
    engine::clock::advance(3);
    cache.Update();
    EXPECT_EQ(cache.Count(4), 2u);
    engine::clock::advance(116);
    cache.Update();
    EXPECT_EQ(cache.Count(4), 2u);
    engine::clock::advance(5);
    cache.Update();
    EXPECT_EQ(cache.Count(4), 1u);
    engine::clock::useRealTime();
}
