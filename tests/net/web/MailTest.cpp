/*
 * Tests the mail service end to end: the list, deleting, receiving rewards, the read marks and the
 * mail box on screen. Requests go out through the game state to a scripted web peer, and the
 * answers end up in MailManager, in the save and in refresh events that the fixture counts. A
 * receive request opens a batch that closes canRequestReward until its last answer is in; rewards
 * are granted after that. Receipts still waiting for an answer and rewards not yet granted are
 * kept in the save under owed, from where grantKeptRewards() takes them up again.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "Layer/common/TipsLayer.h"
#include "Layer/mail/MailBoxLayer.h"
#include "engine/input/Events.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "net/web/MailEvents.h"
#include "net/web/MailManager.h"
#include "state/OwedGoodsRecord.h"
#include "tests/net/web/WebTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/LockedSave.h"

using namespace engine;
using testing::ElementsAre;
using Request = WebPeer::Request;

namespace {

constexpr char kList[] = "/tolm/v1/client/message";

// The rewards are passed as raw JSON, so a test can put broken entries among them; `more` starts
// with a comma of its own.
std::string mail(int id, const std::string& rewards, const std::string& more = "") {
    return R"({"id":)" + std::to_string(id) + R"(,"reward":)" + rewards + more + "}";
}
// Status 0 is what the manager takes as success; a comma goes before each mail but the first.
std::string listOf(std::initializer_list<std::string> mails) {
    std::string data;
    for (const std::string& each : mails) data += (data.empty() ? "" : ",") + each;
    return R"({"status":0,"data":[)" + data + "]}";
}

class Mail : public WebTest {
protected:
    // The user id 7 reappears in the request paths and at the start of receipt ids. A scene has to
    // be shown before the listener can be attached, as the listener hangs on the running scene.
    Mail() {
        DataController::setWebUserID("7");
        driver.show(Node::create());
        runningScene()->listen(kMailBoxRefreshEvent, [this] { ++refreshes; });
    }

    void list(const std::string& answer) {
        peer.answer(kList, {answer});
        state.httpRequestMailData();
        settle();
    }
    static std::string receivePath(int id) { return "/tolm/v1/client/message/" + std::to_string(id) + "/reward/pk/7"; }
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }

    MailManager& mails = *MailManager::getInstance();
    int refreshes = 0;
};

TEST_F(Mail, TheListDeleteAndReceiveRequestsAreThoseTheServiceReads) {
    bridge::setLanguage(LANGUAGE_GERMAN);
    peer.answerAll({R"({"status":0,"data":[]})"});
    state.httpRequestMailData();
    settle();
    state.httpRequestDeleteMailID({3, 4});
    settle();
    state.httpRequestDeleteMailID({});
    settle();
    const std::string listed = std::string(kList) + "?lang=ger&pk=7&channel=1&version=" + CommonUtils::getMyVersion();
    // The list is fetched once outright and once after each of the two deletes. The expected order
    // has the fetches ahead of the posts, so it is not the order of sending. A delete without ids
    // sends an empty body, not an empty list.
    const Request fetch{"GET", listed, kJsonType};
    EXPECT_THAT(peer.takeRequests(),
                ElementsAre(fetch, fetch, fetch,
                            Request{"POST", "/tolm/v1/client/messagedel/pk/7", kJsonType, "", R"({"id":[3,4]})"},
                            Request{"POST", "/tolm/v1/client/messagedel/pk/7", kJsonType, "", ""}));

    list(listOf({mail(5, "[]")}));
    // Drops the list request, so that what is read next comes from the receipt.
    peer.takeRequests();
    state.httpRequestReceiveAward({5});
    settle();
    // With the receipt's own id, which the service keeps: the player's, the time and the save's count.
    using testing::Field;
    EXPECT_THAT(peer.takeRequests(),
                testing::Contains(testing::AllOf(
                    Field(&Request::target, receivePath(5)), Field(&Request::contentType, kJsonType),
                    Field(&Request::body, testing::MatchesRegex(R"(\{"channel":1,"requestId":"7-[0-9]+-[0-9]+"\})")))));
}

// The saved marks are 3, 9 and 12. Mail 3 is no longer listed, so its mark goes and "9_12" is
// left; the bare list at the end of the data is no mail and is skipped.
TEST_F(Mail, AListAnswerReplacesTheMailsAndKeepsOnlyTheReadMarksOfMailsThatAreLeft) {
    DataController::setMailsHasRead("3_9_12");
    list(listOf(
        {mail(9, "[]", R"(,"showType":1,"startTime":"2024-05-01 00:00:00","title":"[{\"text\":\"Hi\",\"bold\":1},7]")"),
         mail(12, R"([{"id":93002,"num":50},{"num":3},5])", R"(,"hasRead":2,"title":"plain")"), "[]"}));
    ASSERT_EQ(mails.mailDatas.size(), 2u);
    const MailData& first = *mails.mailDatas[0];
    EXPECT_EQ(first.showType, 1);
    // The date text is kept as a stamp, written in digits.
    EXPECT_EQ(first.startTime, std::to_string(GameController::standardToStamp("2024-05-01 00:00:00")));
    ASSERT_EQ(first.titleFonts.size(), 1u);
    EXPECT_EQ(first.titleFonts[0].text, "Hi");
    EXPECT_EQ(first.titleFonts[0].color, "#ffffff");
    EXPECT_FALSE(first.titleFonts[0].bold) << "only the literal true makes a line bold";
    const MailData& second = *mails.mailDatas[1];
    // Mail 12 names no showType, so 2 is the default.
    EXPECT_EQ(second.showType, 2);
    EXPECT_TRUE(second.titleFonts.empty());
    // The reward without an id stays, with id 0, while the bare 5 is dropped.
    EXPECT_EQ(second.rewards.size(), 2u);
    EXPECT_EQ(second.rewards[1].id, 0);
    EXPECT_TRUE(first.hasRead && second.hasRead);
    EXPECT_EQ(DataController::getMailsHasRead(), "9_12");
    EXPECT_EQ(refreshes, 1);

    // A status other than 0 is a refusal, even with a readable list: neither the mails nor the
    // count of refreshes moves.
    list(R"({"status":1,"data":[]})");
    EXPECT_EQ(mails.mailDatas.size(), 2u) << "a refusal changes nothing";
    EXPECT_EQ(refreshes, 1);
    // Success without any data counts as an empty list, so the mails and their read marks go and
    // the screen is told.
    list(R"({"status":0})");
    EXPECT_TRUE(mails.mailDatas.empty());
    EXPECT_EQ(DataController::getMailsHasRead(), "");
    EXPECT_EQ(refreshes, 2);
}

TEST_F(Mail, AReceiveBatchGrantsWhatTheServiceConfirmedOnceItsLastAnswerIsIn) {
    list(listOf({mail(11, R"([{"id":93002,"num":50}])"), mail(12, R"([{"id":93002,"num":7}])"),
                 mail(13, R"([{"id":93001,"num":100},{"id":93002,"num":5}])")}));
    peer.answer(receivePath(11), {R"({"status":0,"data":"11"})"});
    peer.answer(receivePath(12), {R"({"status":5})"});
    // The delay makes this the last answer, so the batch is still open when the second receive
    // request is made.
    peer.answer(receivePath(13), {.body = R"({"status":0,"data":"13"})", .delayMilliseconds = 300});
    peer.takeRequests();
    const int diamondsBefore = diamonds(), goldBefore = state.getGold(TOLM_MODE_NORMAL);

    state.httpRequestReceiveAward({11, 12, 13});
    // Ignored, since the batch is waiting: three posts are counted below, not four.
    state.httpRequestReceiveAward({12});
    EXPECT_FALSE(mails.canRequestReward);
    ASSERT_TRUE(driver.until([this] { return mails.canRequestReward; }, 3));
    settle();

    // Mail 11 gives 50 and mail 13 gives 5. The refused mail 12 adds none of its 7.
    EXPECT_EQ(diamonds(), diamondsBefore + 55);
    EXPECT_EQ(state.getGold(TOLM_MODE_NORMAL), goldBefore + 100);
    const std::vector<Request> sent = peer.takeRequests();
    EXPECT_EQ(std::ranges::count(sent, "POST", &Request::method), 3) << "nothing while the batch waits";
    EXPECT_EQ(std::ranges::count(sent, "GET", &Request::method), 1) << "the list is asked for again";
}

TEST_F(Mail, ABatchWhoseLastAnswerFailsStillGrantsWhatWasConfirmedEvenOfMailsThatHaveGone) {
    list(listOf({mail(11, R"([{"id":93002,"num":50}])"), mail(13, R"([{"id":93002,"num":5}])")}));
    peer.answer(receivePath(11), {R"({"status":0,"data":"11"})"});
    // The failing answer comes last, so the batch is closed by a failure and not by a
    // confirmation.
    peer.answer(receivePath(13), {.body = "<html>oops", .status = 500, .delayMilliseconds = 200});
    const int before = diamonds();
    state.httpRequestReceiveAward({11, 13});
    // The mails vanish while the requests are under way. The 50 diamonds must therefore come from
    // what was noted when the receipt was asked for, not from the list.
    mails.replaceMails({});
    ASSERT_TRUE(driver.until([this] { return mails.canRequestReward; }, 3));
    settle();
    EXPECT_EQ(diamonds(), before + 50);
    EXPECT_FALSE(isLocked());
}

TEST_F(Mail, AConfirmedRewardStaysInTheSaveUntilThePlayerHasAnsweredIt) {
    list(listOf({mail(11, R"([{"id":93002,"num":50}])")}));
    peer.answer(receivePath(11), {R"({"status":0,"data":"11"})"});
    state.httpRequestReceiveAward({11});
    ASSERT_TRUE(driver.until([this] { return mails.canRequestReward; }, 3));
    // The record may go only together with the grant: cleared earlier, the reward could be lost;
    // left behind, it would be granted again at the next start.
    EXPECT_EQ(owed::count(owed::Source::Mail), 0) << "granted with the room it needs, and the record cleared with it";
    while (TipsLayer* shown = box()) shown->okCallback();

    // As a process that ended before the grant leaves it.
    ASSERT_TRUE(owed::owe(owed::Source::Mail, "93002,20"));
    const int before = diamonds();
    // The kept text is an id and a count, here 20 diamonds. The first call grants them and clears
    // the record, so the second finds nothing.
    mails.grantKeptRewards();
    EXPECT_EQ(diamonds(), before + 20);
    EXPECT_EQ(owed::count(owed::Source::Mail), 0);
    mails.grantKeptRewards();
    EXPECT_EQ(diamonds(), before + 20);
}

// A failed answer does not tell whether the service took the receipt. It therefore stays in the
// save with its id, and asking again under the same id lets the service see that it is the same
// receipt.
TEST_F(Mail, AReceiptWhoseAnswerWasLostIsAskedAgainWithItsIdAndCreditedOnce) {
    list(listOf({mail(11, R"([{"id":93002,"num":50}])")}));
    peer.answer(receivePath(11), {.body = "<html>oops", .status = 502});
    const int before = diamonds();
    state.httpRequestReceiveAward({11});
    ASSERT_TRUE(driver.until([this] { return mails.canRequestReward; }, 3));
    settle();
    EXPECT_EQ(diamonds(), before);
    const std::vector<owed::Entry> asked = owed::asked(owed::Source::Mail);
    ASSERT_EQ(asked.size(), 1u) << "the receipt waits for an answer";
    peer.takeRequests();

    // The next start asks again with the same id; the service answers as it did the first time, and then once more.
    peer.answer(receivePath(11), {R"({"status":0,"data":"11"})"});
    // Two starts but one post: the answer to the first removes the receipt, so the second has
    // nothing left to ask and the 50 diamonds are added once.
    for (int starts = 0; starts < 2; ++starts) {
        mails.grantKeptRewards();
        settle();
    }
    const std::vector<Request> sent = peer.takeRequests();
    ASSERT_EQ(std::ranges::count(sent, receivePath(11), &Request::target), 1) << "asked again once, until answered";
    EXPECT_THAT(sent, testing::Contains(testing::Field(&Request::body, testing::HasSubstr(asked.front().id))));
    EXPECT_EQ(diamonds(), before + 50);
    EXPECT_TRUE(owed::asked(owed::Source::Mail).empty());

    // A refusal ends a receipt for good.
    const std::string refused = owed::ask(owed::Source::Mail, "12", "93002,9");
    peer.answer(receivePath(12), {R"({"status":3})"});
    // The receipt for mail 12 was put into the save directly, without a mail in the list, so the
    // manager can ask for it from the record alone.
    mails.grantKeptRewards();
    settle();
    EXPECT_TRUE(owed::asked(owed::Source::Mail).empty());
    EXPECT_EQ(diamonds(), before + 50);
}

// While another program holds the save, the mail box's Receive asks neither the player whether the bag may be too full
// nor the service for the rewards: the player is told once that the save cannot be read. The mail is received after.
TEST_F(Mail, AReceiptWhileTheSaveIsLockedAsksNothingAndIsMadeOnceTheSaveIsFree) {
    list(listOf({mail(11, R"([{"id":93002,"num":50}])")}));
    peer.answer(receivePath(11), {R"({"status":0,"data":"11"})"});
    runningScene()->addChild(MailBoxLayer::create());
    settle();
    ASSERT_TRUE(driver.until("ui_mailbox_article_01.png", 2)) << driver.tree();
    ASSERT_TRUE(driver.tap("ui_mailbox_article_01.png"));
    ASSERT_TRUE(driver.until("ui_btn_receive.png", 2)) << driver.tree();
    peer.takeRequests();
    const int before = diamonds();
    // Each call takes the requests away, so it counts only those made since the call before.
    const auto receipts = [this] { return std::ranges::count(peer.takeRequests(), receivePath(11), &Request::target); };

    AgreeingPlayer player;
    // The notices go to a local object, so they are detached with nullptr before the test ends and
    // the object is gone.
    serveNotices(&player);
    {
        // The save is held by the lock for this block only; the tap and the wait have to happen
        // inside it.
        const LockedSave locked;
        ASSERT_TRUE(driver.tap("ui_btn_receive.png"));
        driver.wait(0.5f);
        EXPECT_FALSE(driver.sees(TipsLayer::kOkPicture)) << "nothing is asked";
    }
    settle();
    EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
    EXPECT_EQ(receipts(), 0);
    // Nothing may be recorded as asked either, or a later start would send a receipt for which the
    // player got no answer.
    EXPECT_TRUE(owed::asked(owed::Source::Mail).empty());
    EXPECT_EQ(diamonds(), before);

    // The same button works once the lock is gone, which shows that the refused tap did not leave
    // a batch open.
    ASSERT_TRUE(driver.tap("ui_btn_receive.png"));
    ASSERT_TRUE(driver.until([this] { return mails.canRequestReward; }, 3));
    settle();
    serveNotices(nullptr);
    EXPECT_EQ(receipts(), 1);
    EXPECT_EQ(diamonds(), before + 50);
    EXPECT_EQ(player.told.size(), 1U);
}

// A negative count costs the mail that one reward, not its other goods. Of two mails with the same
// id the first stays, since the id alone says which goods a confirmation is for: mail 12 pays 9,
// not 900.
TEST_F(Mail, ACountThatIsNoCountIsRefusedAndAnIdNamesOneMail) {
    list(listOf({mail(11, R"([{"id":93002,"num":-1000000},{"id":93001,"num":5}])"),
                 mail(12, R"([{"id":93002,"num":9}])"), mail(12, R"([{"id":93002,"num":900}])")}));
    ASSERT_EQ(mails.mailDatas.size(), 2u) << "the second mail 12 is not listed";
    ASSERT_EQ(mails.mailDatas[0]->rewards.size(), 1u);
    EXPECT_EQ(mails.mailDatas[0]->rewards[0].id, 93001);
    EXPECT_EQ(log.count("which is not a count"), 1);
    EXPECT_EQ(log.count("listed twice"), 1);

    peer.answer(receivePath(12), {R"({"status":0,"data":"12"})"});
    const int before = diamonds();
    state.httpRequestReceiveAward({12});
    ASSERT_TRUE(driver.until([this] { return mails.canRequestReward; }, 3));
    settle();
    EXPECT_EQ(diamonds(), before + 9) << "the goods of the mail that was received";
}

// Mail 7 is an unread letter without a reward, mail 8 is read with a reward waiting, and mail 9
// has been received. Marking mail 7 twice stores its id once.
TEST_F(Mail, ReadMarksDoneMailsAndTheLettersThatPopUp) {
    list(listOf(
        {mail(7, "[]", R"(,"showType":1)"), mail(8, R"([{"id":93002,"num":1}])", R"(,"hasRead":1,"showType":1)"),
         mail(9, R"([{"id":93002,"num":1},{"id":93001,"num":1},{"id":93001,"num":1}])", R"(,"hasReceivedReward":1)")}));
    EXPECT_EQ(mails.getNeedToViewMailDataID(), 7);
    mails.setMailsHasRead(7);
    mails.setMailsHasRead(7);
    EXPECT_EQ(DataController::getMailsHasRead(), "7");
    // Zero means that no letter has to pop up.
    EXPECT_EQ(mails.getNeedToViewMailDataID(), 0) << "mail 8 is read, though its reward is not received";
    EXPECT_TRUE(mails.checkRewardMail());
    EXPECT_TRUE(mails.checkMailsNoReading());

    mails.sortMailDatas();
    std::vector<int> order;
    for (const auto& each : mails.mailDatas) order.push_back(each->id);
    // Mail 8 leads because its reward still waits. Of the other two, mail 9 with three rewards
    // goes before mail 7 with none.
    EXPECT_THAT(order, ElementsAre(8, 9, 7)) << "wanting attention first, then the most rewards";
    mails.setMailsHasRead(99);
    EXPECT_EQ(DataController::getMailsHasRead(), "7") << "a mail that is not listed leaves no mark";
}

TEST_F(Mail, DatesShowTheTimeAtUtcPlusEightAndAMinuteOnEveryDevice) {
    for (const char* zone : {"UTC0", "CST-8", "PST8"}) {
        setenv("TZ", zone, 1);
        tzset();
        // The stamp is 22:13:20 on 14 November at UTC. Eight hours on it is 06:13:20 on the 15th,
        // and the added minute gives 06:14.
        EXPECT_EQ(MailManager::parseMailTimeIntoString(1700000000), "2023-11-15 06:14") << zone;
    }
}

class FailingMail : public Mail, public testing::WithParamInterface<Failure> {};

// The three requests overlap on purpose. Whatever fails, the batch has to end, or canRequestReward
// would stay false and no reward could be received any more.
TEST_P(FailingMail, LeavesTheMailsAsTheyWereAndEndsTheBatch) {
    list(listOf({mail(11, R"([{"id":93002,"num":50}])")}));
    const int before = diamonds();
    GetParam().apply(peer, {kList});
    state.httpRequestMailData();
    state.httpRequestReceiveAward({11});
    state.httpRequestDeleteMailID({11});
    ASSERT_TRUE(driver.until([this] { return mails.canRequestReward; }, 5));
    settle();
    ASSERT_EQ(mails.mailDatas.size(), 1u);
    EXPECT_EQ(mails.mailDatas[0]->id, 11);
    EXPECT_EQ(diamonds(), before);
    // The one refresh belongs to the first list; a failed one must not announce a change.
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(isLocked());
}

INSTANTIATE_TEST_SUITE_P(, FailingMail, testing::ValuesIn([] {
                             std::vector<Failure> failures = kFailures;
                             // Here the status is a string and the data an object: readable JSON
                             // whose types do not fit.
                             failures.push_back({"WrongTypes", {{R"({"status":"0","data":{"id":11}})"}}});
                             return failures;
                         }()),
                         [](const auto& failure) { return failure.param.name; });

class FailingMailList : public Mail, public testing::WithParamInterface<Failure> {};

// The mail box shows the list that it had until a list answer can be read: a failure leaves the screen as it was.
TEST_P(FailingMailList, LeavesTheMailBoxAsItWas) {
    list(listOf({mail(11, R"([{"id":93002,"num":50}])")}));
    runningScene()->addChild(MailBoxLayer::create());
    settle();
    // The row's picture has to be on screen first, or its presence after the failure would say
    // nothing.
    ASSERT_TRUE(driver.until("ui_mailbox_article_01.png", 2)) << driver.tree();
    GetParam().apply(peer, {kList});
    state.httpRequestMailData();
    // A fixed wait, because there is no change to wait for: the point is that nothing happens.
    driver.wait(2);
    ASSERT_EQ(mails.mailDatas.size(), 1u);
    EXPECT_TRUE(driver.sees("ui_mailbox_article_01.png")) << "the mail's row stays";
    EXPECT_FALSE(driver.sees(localText(1200019)));
}

// Besides the failures of every request, a list answer fails when the server says it failed, whatever its body, or
// when what it gives as the list is none.
INSTANTIATE_TEST_SUITE_P(, FailingMailList, testing::ValuesIn([] {
                             std::vector<Failure> failures = kFailures;
                             failures.push_back({"WrongTypes", {{R"({"status":"0","data":{"id":11}})"}}});
                             // The body alone would pass for a successful empty list and clear the
                             // mail box, so the HTTP status has to be looked at as well.
                             failures.push_back({"ServerErrorWithAnEmptyList", {{R"({"status":0,"data":[]})", 500}}});
                             // The status is a proper 0 here, so the type of the data is the one
                             // thing that can give the failure away.
                             failures.push_back({"DataThatIsNoList", {{R"({"status":0,"data":{"id":11}})"}}});
                             return failures;
                         }()),
                         [](const auto& failure) { return failure.param.name; });

}  // namespace
