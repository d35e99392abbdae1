/*
 * Checks how CMsgDealMap hands a packet to the handlers registered for its id. The handlers record
 * their calls in a list, so its order shows who was asked and when. The other tests cover the
 * handles that Register returns and changes made to the map from inside a running handler.
 */
#include <gmock/gmock.h>

#include "net/socket/MsgDealMap.h"

using Orvane::NetEngine::CPack;
using Orvane::Utility::CMsgDealMap;
using testing::ElementsAre;

namespace {

CPack packetOf(std::uint32_t id, std::uint16_t value) {
    CPack pack(2);
    pack.Write(value);
    pack.SetProto(id);
    return pack;
}

}  // namespace

TEST(MsgDealMap, AsksTheHandlersOfAnIdByPriorityUntilOneDeals) {
    CMsgDealMap map;
    std::vector<std::string> asked;
    const auto handler = [&asked](std::string name, bool deals) {
        // The number recorded comes from the body, which shows where this handler's read began.
        return [&asked, name, deals](const CPack& pack) {
            std::uint16_t value = 0;
            pack.ReadImp(value);
            asked.push_back(name + std::to_string(value));
            return deals;
        };
    };
    // Registered against the order of priority, so the expected order cannot come from
    // registration. "three:" returns false, which passes the packet on to "five:".
    map.Register(1032, handler("five:", true), 5);
    map.Register(1032, handler("three:", false), 3);
    CPack pack = packetOf(1032, 7);
    map.DealMsg(pack);
    // The second handler reads the body from its start again.
    EXPECT_THAT(asked, ElementsAre("three:7", "five:7"));

    asked.clear();
    CPack other = packetOf(1033, 1);
    map.DealMsg(other);
    EXPECT_TRUE(asked.empty());

    // Defaults: 65535 for the first of an id, then one more than the largest, which wraps to 0.
    map.Register(1040, handler("first:", false));
    // The largest priority stays 65535, so both the second and the third get 0. Equal priorities
    // keep the order of registration.
    map.Register(1040, handler("second:", false));
    map.Register(1040, handler("third:", false));
    CPack end = packetOf(1040, 1);
    map.DealMsg(end);
    EXPECT_THAT(asked, ElementsAre("second:1", "third:1", "first:1"));
}

TEST(MsgDealMap, HandlesNameTheirRegistration) {
    CMsgDealMap map;
    const std::uint32_t handle = map.Register(1032, [](const CPack&) { return true; });
    // The low 16 bits hold the id and the high 16 the serial number: id 1032 with serial 1 gives
    // 0x00010408.
    EXPECT_EQ(handle & 0xFFFF, 1032u);
    EXPECT_TRUE(map.UnRegister(handle));
    EXPECT_FALSE(map.UnRegister(handle));
    EXPECT_EQ(map.Count(1032), 0u);

    // Serial numbers run from 1 to 65535 and start again at 1, never 0.
    std::uint32_t last = handle;
    // With 0 left out the cycle has 65535 steps, so this many registrations end on the serial of
    // the first handle.
    for (int i = 0; i < 65535; ++i)
        last = map.Register(
            7, [](const CPack&) { return true; }, 1);
    EXPECT_EQ(last >> 16, handle >> 16);
}

TEST(MsgDealMap, AHandlerMayRemoveItselfAndRegisterOthersWhileItRuns) {
    CMsgDealMap map;
    std::vector<std::string> asked;
    auto keeper = std::make_shared<int>(1);
    std::uint32_t own = 0;
    // own is captured by reference because its value exists only once Register has returned.
    own = map.Register(1032, [&, keeper](const CPack&) {
        map.UnRegister(own);
        map.Register(1032, [&asked](const CPack&) {
            asked.push_back("new");
            return true;
        });
        // Its captures are still there.
        asked.push_back("once:" + std::to_string(*keeper));
        return true;
    });
    // From here the handler's copy alone keeps the number alive, so reading it after UnRegister
    // needs the running handler to outlast its removal.
    keeper.reset();
    CPack first = packetOf(1032, 0);
    map.DealMsg(first);
    CPack second = packetOf(1032, 0);
    map.DealMsg(second);
    EXPECT_THAT(asked, ElementsAre("once:1", "new"));
}
