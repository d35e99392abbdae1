/*
 * Swaps the analytics client for recording handlers on the bridge and checks what the UMengUtil
 * wrappers send through it. The fixture defines eight client methods; a wrapper that reaches one
 * of them leaves its method name and arguments in a shared list, which the tests then read. Tests
 * that loop over cases clear that list before each call, because the lookup helper expects exactly
 * one record.
 */
#include <gmock/gmock.h>

#include "engine/io/Bridge.h"
#include "foundation/UMengUtil.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Records each call to the analytics client as its method and arguments.
class Analytics : public testing::Test {
protected:
    Analytics() {
        for (const std::string_view method :
             {"event", "use", "bonus", "pay", "setUserLevel", "startLevel", "finishLevel", "failLevel"}) {
            // The name is captured as a view, which stays valid because it points into a string
            // literal; the arguments are copied into the record.
            bridge::define(UMengUtil::kPlatformClass, method, [this, method](const bridge::Arguments& arguments) {
                calls.push_back({std::string(method), arguments});
                return Value();
            });
        }
    }
    // The handlers hold a pointer to this fixture, so they must be gone from the bridge before a
    // later test can trigger them.
    ~Analytics() override { bridge::reset(); }

    struct Call {
        std::string method;
        bridge::Arguments arguments;
    };
    // A wrong count fails the test but does not stop it, so an empty list needs something to
    // return: the blank call, whose empty method name then fails the caller's ASSERT before any
    // argument is read.
    const Call& only() {
        EXPECT_EQ(calls.size(), 1u);
        static const Call none;
        return calls.empty() ? none : calls.back();
    }

    std::vector<Call> calls;
};

TEST_F(Analytics, EnumerationsAreSentUnderTheirServiceNames) {
    // The last row casts a plain 24 into the enumeration: the event is still sent, under an empty
    // name. The reward and crystal tables below end with such a row too.
    const std::pair<USER_OPERATION_KEY, std::string> operations[] = {
        {USER_OPERATION_KEY::EnterDungeon, "useact_enter_tolm"},
        {USER_OPERATION_KEY::FinishAchievement, "useact_achemt_finish"},
        {USER_OPERATION_KEY::FirstChest, "draw_first_Easy"},
        {USER_OPERATION_KEY::NightmarePassChest, "draw_emeng_pass_Easy"},
        {static_cast<USER_OPERATION_KEY>(24), ""},
    };
    for (const auto& [key, name] : operations) {
        calls.clear();
        UMengUtil::userOperation(key);
        ASSERT_EQ(only().method, "event");
        EXPECT_EQ(only().arguments.at(0).asString(), name) << static_cast<int>(key);
    }

    const std::pair<REWARD, std::string> rewards[] = {
        {REWARD::WeChatShare, "award_wx_share"}, {REWARD::Achievement, "award_achemt"},
        {REWARD::OfferWall, "award_jfq"},        {REWARD::Rating, "award_Comments"},
        {REWARD::MoreGames, "award_moregame"},   {static_cast<REWARD>(8), ""},
    };
    for (const auto& [kind, name] : rewards) {
        calls.clear();
        UMengUtil::reward(kind, 30);
        ASSERT_EQ(only().method, "bonus");
        const auto& arguments = only().arguments;
        EXPECT_EQ(arguments.at(0).asString(), name);
        EXPECT_EQ(arguments.at(1).asInt(), 30);
        // The caller passes the kind and the 30; the 1.0 and the 1 are added by the wrapper.
        EXPECT_EQ(arguments.at(2).asDouble(), 1.0);
        EXPECT_EQ(arguments.at(3).asInt(), 1);
    }

    const std::pair<COST_CRYSTAL, std::string> items[] = {
        {COST_CRYSTAL::WarehousePage, "buy_depot_kc"},
        {COST_CRYSTAL::RareEquipment, "buy_hight_equip"},
        {COST_CRYSTAL::SecretRoomChest, "open_mishi_box"},
        {static_cast<COST_CRYSTAL>(22), ""},
    };
    for (const auto& [kind, name] : items) {
        calls.clear();
        UMengUtil::useCrystal(kind, 1, 50);
        ASSERT_EQ(only().method, "use");
        EXPECT_EQ(only().arguments.at(0).asString(), name);
        EXPECT_EQ(only().arguments.at(1).asInt(), 1);
        EXPECT_EQ(only().arguments.at(2).asDouble(), 50.0);
    }
}

TEST_F(Analytics, PaymentsReportTheTierPriceAndTheDiamonds) {
    // The tier is the key's integer value and the cash is looked up from it: tier 5 reports 198.
    // For 9 and -1 the payment is still reported, with a price of 0.
    const std::pair<int, double> tiers[] = {{0, 6}, {5, 198}, {7, 648}, {9, 0}, {-1, 0}};
    for (const auto [tier, cash] : tiers) {
        calls.clear();
        UMengUtil::pay_Crystal("order", static_cast<CONSUME_KEY>(tier), 1, 300, 0);
        ASSERT_EQ(only().method, "pay");
        EXPECT_EQ(only().arguments.at(0).asDouble(), cash) << "tier " << tier;
        EXPECT_EQ(only().arguments.at(1).asInt(), 1);
        EXPECT_EQ(only().arguments.at(2).asDouble(), 300.0);
    }
}

TEST_F(Analytics, FightsAreLevelsNamedByMonsterAndDifficulty) {
    // The level name is the monster's id, an underscore and a difficulty number, so "10021" on
    // nightmare becomes "10021_2" and on normal "10021_1". Start, finish and fail must build it
    // alike to speak of the same level.
    UMengUtil::startKillMonster("10021", TOLM_DIFFICULTY_NIGHTMARE);
    UMengUtil::finishKillMonster("10021", TOLM_DIFFICULTY_NIGHTMARE);
    UMengUtil::failKillMonster("10021", TOLM_DIFFICULTY_NORMAL);
    UMengUtil::setUserLevel(7);
    // Stops here on a wrong count, since the lines below index the list directly.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "startLevel");
    EXPECT_EQ(calls[0].arguments.at(0).asString(), "10021_2");
    EXPECT_EQ(calls[1].method, "finishLevel");
    EXPECT_EQ(calls[1].arguments.at(0).asString(), "10021_2");
    EXPECT_EQ(calls[2].method, "failLevel");
    EXPECT_EQ(calls[2].arguments.at(0).asString(), "10021_1");
    EXPECT_EQ(calls[3].method, "setUserLevel");
    EXPECT_EQ(calls[3].arguments.at(0).asInt(), 7);
}

TEST_F(Analytics, TheOtherServicesHooksSendNothing) {
    UMengUtil::TDonBeginLayer("3", TOLM_DIFFICULTY_NORMAL);
    UMengUtil::TDonCompletedLayer("3", TOLM_DIFFICULTY_NORMAL);
    UMengUtil::TDonFailedLayer("3", TOLM_DIFFICULTY_NORMAL, "died");
    UMengUtil::TDsetLevel("id", 3);
    UMengUtil::onCreateRole("hero");
    UMengUtil::eventCustom();
    UMengUtil::userAccount("a", "b");
    // Covers the eight methods defined by the fixture; a call to another bridge method would not
    // show up in this list.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(returnString(-42), "-42");
}

}  // namespace
