/*
 * Checks that a diamond exchange paid with coupons survives a lost answer: the spend stays owed,
 * gives nothing yet, and is later settled under the same pay id, giving its diamonds once. Each
 * parameter spoils the loopback peer's answer in one way; then the peer answers properly and the
 * owed spends are settled twice. The result is read from the peer's recorded requests, the table
 * of spends and the outcomes that the callback collects.
 */
#include <gmock/gmock.h>

#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/run/CouponSpending.h"
#include "net/web/WebRequest.h"
#include "tests/net/web/WebTest.h"

using namespace engine;

namespace {

constexpr char kCoupons[] = "/tolm/v1/client/coupon/pk/7";

/// A diamond exchange whose first answer fails as the parameter says, against a loopback service.
class LostCouponAnswers : public WebTest, public testing::WithParamInterface<Failure> {
protected:
    static int diamonds() { return GameController::DB_getDiamond(DataController::DB_NAME); }
    static int owedSpends() {
        return static_cast<int>(sql::query(sql::select(CouponSpending::kTable, "state = 0")).size());
    }
    /// The pay ids of the changes that reached the peer.
    std::vector<std::string> changesAsked() {
        std::vector<std::string> ids;
        // A body without a pay id still adds an empty string, so such a request is counted by the
        // size check instead of vanishing.
        for (const WebPeer::Request& request : peer.takeRequests())
            if (request.method == "POST" && request.target == kCoupons)
                ids.push_back(Json::parse(request.body)["payId"].asString().value_or(""));
        return ids;
    }
};

}  // namespace

TEST_P(LostCouponAnswers, LeaveTheSpendOwedAndTheNextTownAsksAgainUnderTheSameIdAndGivesItOnce) {
    DataController::setWebUserID("7");
    const int before = diamonds();
    GetParam().apply(peer);
    std::vector<CouponSpendOutcome::Result> heard;
    couponSpending().spend({CouponPurchase::DiamondExchange, 50, "250"},
                           [&](const CouponSpendOutcome& outcome) { heard.push_back(outcome.result); });
    ASSERT_TRUE(driver.sees(localText(700149, 50))) << "the player confirms first";
    box()->okCallback();
    ASSERT_TRUE(driver.until([&] { return !heard.empty(); }, 10));
    // Taken before the peer is changed, so these ids belong to the failed attempt alone. The list
    // may be empty, which the comparison of ids further down allows for.
    const std::vector<std::string> first = changesAsked();

    EXPECT_THAT(heard, testing::ElementsAre(CouponSpendOutcome::Unanswered));
    EXPECT_EQ(diamonds(), before) << "nothing is given before the service has answered";
    EXPECT_EQ(owedSpends(), 1);
    EXPECT_FALSE(isLocked());

    // The service took the coupons; its answer to the same id comes now, as often as it is asked.
    http::setReadTimeout(http::kDefaultReadSeconds);
    for (const web::Service service : web::kServices) bridge::setSetting(service.setting, peer.address());
    peer.answerAll({R"({"status":0,"data":950})"});
    couponSpending().settleOwed();
    settle();
    // The second round must find nothing owed: a repeated grant would show as before + 500, a
    // repeated request as a second id.
    couponSpending().settleOwed();
    settle();
    const std::vector<std::string> again = changesAsked();

    EXPECT_EQ(diamonds(), before + 250);
    EXPECT_EQ(owedSpends(), 0);
    // 950 is the data value of the peer's answer.
    EXPECT_EQ(state.couponNumber, 950);
    ASSERT_EQ(again.size(), 1u) << "a settled spend is not asked again";
    if (!first.empty()) EXPECT_EQ(again, first) << "asked again under the id it was first sent with";
    EXPECT_THAT(heard, testing::ElementsAre(CouponSpendOutcome::Unanswered)) << "the screen that asked has heard";
}

INSTANTIATE_TEST_SUITE_P(, LostCouponAnswers, testing::ValuesIn([] {
                             std::vector<Failure> failures{
                                 {"TimedOut", {{R"({"status":0,"data":950})", 200, 1500}}},
                                 {"ServerError", {{R"({"error":"internal"})", 500}}},
                                 {"BrokenJson", {{R"({"status":0,"da)"}}},
                             };
                             // Wrapping the literal in std::string compares the text even where
                             // the name is a plain char pointer. The names also end up as test
                             // name suffixes, so they must be unique and hold no spaces or
                             // punctuation.
                             for (const Failure& breach : breachesOf(R"({"status":0,"data":950})"))
                                 if (breach.name == std::string("CutBody") || breach.name == std::string("CutHead"))
                                     failures.push_back(breach);
                             return failures;
                         }()),
                         [](const auto& info) { return std::string(info.param.name); });
