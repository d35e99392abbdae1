/*
 * Tests how the activity list is asked for, parsed and held: a scripted web peer answers the
 * request and the tests then read ActivityManager. A test hands a JSON body to answer(), which
 * registers it, sends the request through the game state and settles, so the expectations that
 * follow see the outcome. The manager is a singleton, so a second answer within a test acts on
 * what the first one left. The device's time zone is an input too, since an activity's window is
 * compared in local time.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Clock.h"
#include "foundation/MD5.h"
#include "net/web/ActivityManager.h"
#include "tests/net/web/WebTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;
using Request = WebPeer::Request;

namespace {

constexpr char kPath[] = "/tolm-client/api/treasures";
/// What the HTTP client says of a POST that names no type of its own.
constexpr char kForm[] = "application/x-www-form-urlencoded";
constexpr long long kNow = 1700000000;

/// The device's zone for the rest of the test, which runs in a process of its own.
void useZone(const char* zone) {
    setenv("TZ", zone, 1);
    // The C library keeps the zone that it read earlier; tzset() makes it read the changed TZ.
    tzset();
}

class Activities : public WebTest {
protected:
    // At UTC the local time equals the server's stamp, so the window in running() can be compared
    // with kNow as plain seconds.
    Activities() { useZone("UTC0"); }

    void answer(const std::string& body) {
        peer.answer(kPath, {body});
        state.httpRequestActivity();
        settle();
    }
    // The window lies around kNow, so the activity is open. The text in `more` is pasted in before
    // the closing brace and has to begin with its own comma.
    static std::string running(int type, const std::string& more = "") {
        return R"({"type":)" + std::to_string(type) + R"(,"time":1700000000,"stime":1690000000,"etime":1710000000)" +
               more + "}";
    }
    ActivityManager& manager = *ActivityManager::getInstance();
};

TEST_F(Activities, TheRequestIsASignedFormOfTheChannelAndTheLanguage) {
    bridge::setLanguage(LANGUAGE_GERMAN);
    answer("{}");
    // The digest is taken over the channel, the language and the word "salt" joined without
    // separators: 1, 5, salt.
    const std::string token = TOLM::MD5("15salt").toString();
    EXPECT_THAT(peer.takeRequests(), ElementsAre(Request{"POST", kPath, kForm, "", "channel=1&lang=5&token=" + token}));
}

// Keys 0, 2 and 5 are found although there are gaps between them. Type 7 stands only under "20"
// and "x", so its absence shows that a key past 19 and a key that is no number are both passed
// over.
TEST_F(Activities, KeysFromZeroToNineteenAreReadInOrderAndReplaceTheList) {
    answer(R"({"5":)" + running(1) + R"(,"0":)" + running(2) + R"(,"2":)" + running(3) + R"(,"20":)" + running(7) +
           R"(,"x":)" + running(7) + "}");
    ASSERT_TRUE(manager.getActivityByType(ACTIVITY_FISHING));
    EXPECT_TRUE(manager.getActivityByType(ACTIVITY_DIAMOND_EXCHANGE));
    EXPECT_TRUE(manager.getActivityByType(ACTIVITY_TOWN_BUFF));
    EXPECT_FALSE(manager.getActivityByType(ActivityType(7)));
    EXPECT_EQ(manager.serverTime, kNow);

    answer(R"({"status":0})");
    EXPECT_FALSE(manager.getActivityByType(ACTIVITY_FISHING)) << "an answer without activities empties the list";
}

// In the two lists of pairs an entry needs both an id and a value, and a repeated id keeps its
// first value: 7 stays 150, not 300. The festival signs are a plain list of ids, so the repeated 4
// is kept and only the entry without an id is dropped.
TEST_F(Activities, TheFishingFestivalKeepsTheFirstPairOfEachSign) {
    answer(R"({"0":)" +
           running(2,
                   R"(,"language":{"text":"Fish!"},"config":{"num":3,"weightSign":[{"id":7,"value":150},)"
                   R"({"id":7,"value":300},{"id":8},{"value":5},{"id":9,"value":40}],)"
                   R"("duplicateSign":[{"id":2,"value":250}],"festivalSign":[{"id":4},{"id":4},{"x":1},{"id":1}]})") +
           R"(,"1":)" + running(3, R"(,"config":{"num":300,"festivalSign":[{"id":1}]})") + "}");
    const ActivityData& festival = *manager.getActivityByType(ACTIVITY_FISHING);
    EXPECT_TRUE(festival.isOpen);
    EXPECT_EQ(festival.text, "Fish!");
    EXPECT_EQ(festival.num, 3);
    EXPECT_THAT(festival.weightSign, ElementsAre(Pair(7, 150), Pair(9, 40)));
    EXPECT_THAT(festival.duplicateSign, ElementsAre(Pair(2, 250)));
    EXPECT_THAT(festival.festivalSign, ElementsAre(4, 4, 1));
    EXPECT_TRUE(festival.timeText.empty()) << "only the exchange bonus names its days";

    const ActivityData& buff = *manager.getActivityByType(ACTIVITY_TOWN_BUFF);
    EXPECT_EQ(buff.num, 0) << "the town buff has no settings";
    EXPECT_TRUE(buff.festivalSign.empty());
}

TEST_F(Activities, BoundsAreInclusiveAgainstTheServerTimeInTheDeviceZone) {
    useZone("CST-8");
    const std::string bounded = R"({"type":%d,"time":1700000000,"stime":%lld,"etime":%lld})";
    struct Case {
        long long start, end;
        bool open;
    };
    // POSIX zone strings count westwards, so CST-8 is eight hours ahead of UTC. The bounds are
    // local wall-clock seconds: the server's 1700000000 is compared as 1700028800. That is why the
    // window ending at kNow itself is already over, and a bound of 0 on either side keeps the
    // activity closed.
    const long long local = kNow + 8 * 3600;
    const Case cases[] = {{local, local + 10, true}, {local - 10, local, true}, {local + 1, local + 10, false},
                          {0, local + 10, false},    {local - 10, 0, false},    {kNow - 10, kNow, false}};
    for (const Case& c : cases) {
        char body[200];
        std::snprintf(body, sizeof body, (R"({"0":)" + bounded + "}").c_str(), 1, c.start, c.end);
        answer(body);
        const ActivityData& bonus = *manager.getActivityByType(ACTIVITY_DIAMOND_EXCHANGE);
        EXPECT_EQ(bonus.isOpen, c.open) << c.start << ".." << c.end;
        EXPECT_EQ(bonus.timeText.empty(), !c.open);
    }
}

// The end stamp is midnight after the last day: the two stamps are 691200 seconds apart, which is
// eight days, the 5th to the 12th. The text must not follow the device's zone.
TEST_F(Activities, TheRangeTextNamesTheFirstAndLastDayAtUtcPlusEight) {
    // 2019-01-05 00:00 and 2019-01-13 00:00 at UTC+8.
    const long long start = 1546617600, end = 1547308800;
    for (const char* zone : {"CST-8", "UTC0", "PST8"}) {
        useZone(zone);
        EXPECT_EQ(ActivityManager::conversionTimeToString(start, end), "2019.1.5~2019.1.12") << zone;
    }
}

class FailingActivities : public Activities, public testing::WithParamInterface<Failure> {};

// The first answer gives the manager something to lose; the failing second request must neither
// remove the festival nor close it.
TEST_P(FailingActivities, KeepTheHeldActivities) {
    answer(R"({"0":)" + running(2) + "}");
    GetParam().apply(peer, {kPath});
    state.httpRequestActivity();
    settle();
    const ActivityData* festival = manager.getActivityByType(ACTIVITY_FISHING);
    ASSERT_TRUE(festival);
    EXPECT_TRUE(festival->isOpen);
    EXPECT_FALSE(isLocked());
}

INSTANTIATE_TEST_SUITE_P(, FailingActivities, testing::ValuesIn(kFailures),
                         [](const auto& failure) { return failure.param.name; });

}  // namespace
