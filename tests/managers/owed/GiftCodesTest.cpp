/*
 * Tests redeeming gift codes against a local web peer that plays the service. A check is written
 * down as an owed entry before it is sent, and the entry goes only when a readable answer arrives,
 * whether it grants or refuses. Until then askAgain sends it again with the same id, so a lost
 * answer neither loses the gift nor credits it twice. The tests vary what the peer answers and
 * look at the boxes shown, the entries still waiting, and the diamonds, gold and goods received.
 */
#include <gmock/gmock.h>

#include "engine/io/Bridge.h"
#include "engine/io/HttpClient.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/MD5.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/owed/GiftCodes.h"
#include "managers/owed/OwedGoods.h"
#include "state/OwedGoodsRecord.h"
#include "tests/net/web/WebTest.h"
#include "tests/support/LockedSave.h"

using namespace engine;
using Request = WebPeer::Request;

namespace {

constexpr char kCheck[] = "/RedeemCode/check";
constexpr int kPotion = 90030;
// A granted code: 100 diamonds, 500 gold and two potions. The tests below count on the diamonds
// and the potions.
constexpr char kAccepted[] =
    R"({"json":{"success":true,"_crystalNum":100,"_goldNum":500,"GoodsData":[{"id":90030,"numb":2}]}})";

class GiftCode : public WebTest {
protected:
    // The goods tables must exist before a gift can be credited, and forget() clears what
    // OwedGoods still holds from an earlier test.
    GiftCode() {
        bridge::setSetting("giftCodeSigningString", "8chars!!");
        DataController::setWebUserID("7");
        EXPECT_TRUE(EquipmentManager::getInstance()->initTable());
        EXPECT_TRUE(EquipmentManager::getInstance()->updateData(kNormal, false));
        OwedGoods::getInstance()->forget();
    }

    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static int potions() { return EquipmentManager::getInstance()->getUseItemNum(kPotion); }
    // Confirms boxes until none is shown, since one answer may open several in a row.
    void closeBoxes() {
        while (TipsLayer* shown = box()) shown->okCallback();
    }
};

TEST_F(GiftCode, TheCheckCarriesTheCodeItsTokenAndAnIdOfItsOwn) {
    peer.answer(kCheck, {kAccepted});
    giftCodes::redeem("WELCOME");
    // Read before settle(), while no answer has been handled, so the entry proves the check was
    // written down first. It also supplies the id that the request must carry.
    const std::vector<owed::Entry> asked = owed::asked(owed::Source::GiftCode);
    ASSERT_EQ(asked.size(), 1u) << "written down before it is sent";
    // The token is the MD5 of the code followed by the signing string from the settings.
    const std::string token = TOLM::MD5(std::string("WELCOME") + "8chars!!").toString();
    settle();
    // The body is compared as text, so the order of its fields is part of the expectation.
    EXPECT_THAT(peer.takeRequests(),
                testing::ElementsAre(Request{
                    "POST", kCheck, kJsonType, "",
                    R"({"CHANNEL-ID":1,"CHANNEL-NAME":"TOLM_CHANNEL_GOOGLEPLAY","USER-ID":"7","CD-KEY":"WELCOME",)"
                    R"("GAME-NAME":"TOLM","TOKEN":")" +
                        token + R"(","REQUEST-ID":")" + asked.front().id + R"("})"}));
    EXPECT_TRUE(owed::asked(owed::Source::GiftCode).empty());
}

// The check that another program's read keeps from being written down is not sent, and he is told what held it.
TEST_F(GiftCode, ACheckThatTheSaveCouldNotWriteDownIsNotSentAndToldAsHeld) {
    {
        // The lock ends with this block. The settle() after it would send the check if it had only
        // been put off, and the peer must still have received nothing.
        const LockedSave reading(LockedSave::Reading);
        giftCodes::redeem("WELCOME");
        EXPECT_TRUE(driver.sees(localText(kUnreadableText))) << driver.tree();
        closeBoxes();
    }
    settle();
    EXPECT_TRUE(peer.takeRequests().empty());
    EXPECT_TRUE(owed::asked(owed::Source::GiftCode).empty());
    EXPECT_FALSE(box()) << "told once";
}

TEST_F(GiftCode, ACheckWhoseAnswerWasLostIsAskedAgainWithItsIdAndCreditedOnce) {
    // The service fails with a status of 502 and a page that is not JSON, so the player is told of
    // the failure but the entry stays.
    peer.answer(kCheck, {.body = "<html>oops", .status = 502});
    const int before = diamonds();
    giftCodes::redeem("WELCOME");
    settle();
    EXPECT_TRUE(driver.sees(localText(700106)));
    closeBoxes();
    const std::vector<owed::Entry> asked = owed::asked(owed::Source::GiftCode);
    ASSERT_EQ(asked.size(), 1u) << "the check waits for an answer";
    EXPECT_EQ(diamonds(), before);
    // Empties the peer's record, so the count below covers only what askAgain sends.
    peer.takeRequests();

    // The next start asks again with the same id; the service answers as it did the first time.
    peer.answer(kCheck, {kAccepted});
    // The first start is answered and removes the entry; the second finds nothing waiting and
    // sends nothing. That is why one request and 100 diamonds are expected after two starts.
    for (int starts = 0; starts < 2; ++starts) {
        giftCodes::askAgain();
        settle();
        closeBoxes();
    }
    const std::vector<Request> sent = peer.takeRequests();
    ASSERT_EQ(sent.size(), 1u) << "asked again once, until answered";
    EXPECT_THAT(sent.front().body, testing::HasSubstr(R"("REQUEST-ID":")" + asked.front().id + "\""));
    EXPECT_EQ(diamonds(), before + 100);
    EXPECT_EQ(potions(), 2);

    // A refusal ends a check for good.
    peer.answer(kCheck, {R"({"json":{"success":false}})"});
    giftCodes::redeem("WELCOME");
    settle();
    EXPECT_TRUE(owed::asked(owed::Source::GiftCode).empty());
    EXPECT_EQ(diamonds(), before + 100);
}

TEST_F(GiftCode, ACountThatIsNoCountIsRefusedAndNeverShown) {
    // The diamonds and the potions are negative, which gives the two log lines expected below.
    // Each bad count is dropped by itself: the 5 gold and the single piece of goods 90020 are
    // still credited.
    peer.answer(kCheck, {R"({"json":{"success":true,"_crystalNum":-1000000,"_goldNum":5,)"
                         R"("GoodsData":[{"id":90030,"numb":-1000000},{"id":90020,"numb":1}]}})"});
    const int before = diamonds(), gold = state.getGold(kNormal);
    giftCodes::redeem("WELCOME");
    settle();
    EXPECT_FALSE(driver.sees("x-1000000"));
    EXPECT_EQ(log.count("which is not a count"), 2);
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(state.getGold(kNormal), gold + 5);
    EXPECT_EQ(potions(), 0);
    EXPECT_EQ(EquipmentManager::getInstance()->getUseItemNum(90020), 1);
}

// An answer that cannot be read is a check whose answer was lost: the player is told so, and the next start asks again.
TEST_F(GiftCode, AnAnswerThatCannotBeReadIsToldAsAFailureAndAskedAgain) {
    // From a web page and an empty body to valid JSON of the wrong shape: a list, an object
    // without a success field, and a text where an object belongs.
    const char* unreadable[] = {"<html><body>Service Unavailable</body></html>",
                                "",
                                R"({"json":{"success":tr)",
                                "[1,2]",
                                R"({"json":{}})",
                                R"({"json":"yes"})"};
    const int before = diamonds();
    for (const char* body : unreadable) {
        SCOPED_TRACE(body);
        // Entries of earlier rounds are still waiting, because none of these answers ends a check,
        // so each round is measured by its growth of one.
        const std::size_t waiting = owed::asked(owed::Source::GiftCode).size();
        peer.answer(kCheck, {body});
        giftCodes::redeem("WELCOME");
        settle();
        EXPECT_TRUE(driver.sees(localText(700106)));
        EXPECT_FALSE(driver.sees(localText(700067)));
        closeBoxes();
        EXPECT_EQ(owed::asked(owed::Source::GiftCode).size(), waiting + 1) << "the check waits for an answer";
        EXPECT_EQ(diamonds(), before);
    }
}

// A service that accepts the code but gives nothing that can be taken has given nothing: there is nothing to receive.
TEST_F(GiftCode, AnAcceptedCodeThatGivesNothingIsToldAsRefused) {
    // The second body fills every field with something that cannot be taken: a negative number, a
    // text in place of a number, a count of zero and a goods id that yields nothing.
    const char* empty[] = {R"({"json":{"success":true}})",
                           R"({"json":{"success":true,"_crystalNum":-5,"_goldNum":"500",)"
                           R"("GoodsData":[{"id":90030,"numb":0},{"id":1,"numb":3}]}})"};
    const int before = diamonds(), gold = state.getGold(kNormal);
    for (const char* body : empty) {
        SCOPED_TRACE(body);
        peer.answer(kCheck, {body});
        giftCodes::redeem("WELCOME");
        settle();
        EXPECT_TRUE(driver.sees(localText(700106)));
        EXPECT_FALSE(driver.sees(localText(700067))) << "nothing is received";
        closeBoxes();
        // Unlike an unreadable answer, this one is final, so no entry is kept.
        EXPECT_TRUE(owed::asked(owed::Source::GiftCode).empty()) << "asked again, it would give nothing again";
        EXPECT_EQ(OwedGoods::owedCount(), 0);
        EXPECT_EQ(diamonds(), before);
        EXPECT_EQ(state.getGold(kNormal), gold);
    }
}

/// A gift-code service that fails to answer, as the parameter says.
class FailingGiftCode : public GiftCode, public testing::WithParamInterface<Failure> {};

// Whatever comes in place of an answer, the player is told once that the code could not be redeemed, the check is kept,
// and once the service answers again the next town asks for it under the same id and credits it once.
TEST_P(FailingGiftCode, KeepsTheCheckAndTheNextTownAsksForItAgain) {
    const int before = diamonds();
    GetParam().apply(peer, {kCheck});
    giftCodes::redeem("WELCOME");
    ASSERT_TRUE(driver.until(localText(700106), 5)) << driver.tree();
    closeBoxes();
    // Gives a second message time to appear before the test claims there was only one.
    driver.step(3);
    EXPECT_FALSE(box()) << "told once";
    const std::vector<owed::Entry> asked = owed::asked(owed::Source::GiftCode);
    ASSERT_EQ(asked.size(), 1u) << "the check waits for an answer";
    EXPECT_EQ(diamonds(), before);

    // A new peer stands for the recovered service, so its record holds only requests sent after
    // the failure.
    WebPeer back;
    back.answer(kCheck, {kAccepted});
    // Puts the usual read timeout back before asking again, so the recovered service is judged
    // under normal waiting.
    http::setReadTimeout(http::kDefaultReadSeconds);
    // The first town gets the answer that clears the entry. In the second the wait ends at once,
    // and no further request may go out.
    for (int towns = 0; towns < 2; ++towns) {
        giftCodes::askAgain();
        ASSERT_TRUE(driver.until([] { return owed::asked(owed::Source::GiftCode).empty(); }, 5)) << driver.tree();
        closeBoxes();
    }
    const std::vector<Request> sent = back.takeRequests();
    ASSERT_EQ(sent.size(), 1u) << "asked again once, until answered";
    EXPECT_THAT(sent.front().body, testing::HasSubstr(R"("REQUEST-ID":")" + asked.front().id + "\""));
    EXPECT_EQ(diamonds(), before + 100);
    EXPECT_EQ(potions(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    , FailingGiftCode, testing::ValuesIn([] {
        // Adds three failures to the shared list. Both redirects carry the accepted body, which
        // must not be credited, because a redirect is not an answer from the service.
        std::vector<Failure> failures = kFailures;
        failures.push_back({"HtmlPage", {{"<!doctype html><title>Sign in</title>"}}});
        failures.push_back({"RedirectElsewhere", {{kAccepted, 307, 0, "http://127.0.0.2:9/RedeemCode/check"}}});
        failures.push_back({"RedirectWithoutPlace", {{kAccepted, 302}}});
        return failures;
    }()),
    [](const auto& failure) { return std::string(failure.param.name); });

}  // namespace
