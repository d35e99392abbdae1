/*
 * Tests the announcements from the request to the two sorted lists, the seen marks and the text
 * colours. As in a running game, a request goes out through the game state, and
 * AnnouncementManager holds what could be read from the answer. The tests feed it well-formed
 * entries mixed with broken ones, because one bad entry must not cost the others. The seen ids
 * live in DataController, apart from the list, and the manager compares the two whenever it is
 * asked for news.
 */
#include <gmock/gmock.h>

#include "foundation/DataController.h"
#include "net/web/AnnouncementManager.h"
#include "tests/net/web/WebTest.h"

using namespace engine;
using Request = WebPeer::Request;

namespace {

constexpr char kPath[] = "/tolm/v1/client/notice";

// The type and the start time become JSON strings and the id a number. Extra members in `more`
// must bring their own leading comma.
std::string notice(const char* type, int id, const char* start, const std::string& more = "") {
    return std::string(R"({"noticeType":")") + type + R"(","id":)" + std::to_string(id) + R"(,"startTime":")" + start +
           "\"" + more + "}";
}

// ElementsAre needs a container, so the three channels are copied into one.
std::array<int, 3> rgb(Color color) { return {color.r, color.g, color.b}; }

class Announcements : public WebTest {
protected:
    void answer(const std::string& body) {
        peer.answer(kPath, {body});
        state.httpRequestAnnouncement();
        settle();
    }
    AnnouncementManager& manager = *AnnouncementManager::getInstance();
};

// Notice 2 is ten seconds younger than notice 1 and so comes first. The type is matched with its
// case: "Game" lands in neither list, and the bare 7 is skipped.
TEST_F(Announcements, AreSortedNewestFirstIntoTheirTwoLists) {
    bridge::setLanguage(LANGUAGE_KOREAN);
    answer(
        R"({"data":[)" + notice("game", 1, "2024-05-01 10:00:00") + "," +
        notice(
            "game", 2, "2024-05-01 10:00:10",
            R"(,"isHot":true,"title":"[5,{\"text\":\"Big news\",\"align\":\"center\"}]","content":"[{\"bold\":false},3]")") +
        "," + notice("activite", 3, "2024-05-02 00:00:00", R"(,"isHot":1,"title":"not json")") + "," +
        notice("Game", 4, "2024-05-02 00:00:00") + ",7]}");
    EXPECT_THAT(peer.takeRequests(), testing::ElementsAre(Request{"GET", std::string(kPath) + "?lang=kor&channel=1"}));

    ASSERT_EQ(manager.gameAnnouncements.size(), 2u);
    const AnnouncementCellData& newest = *manager.gameAnnouncements[0];
    EXPECT_EQ(newest.id, 2);
    EXPECT_TRUE(newest.isHot);
    // A title is itself JSON inside a string. Its first entry, 5, is no line and is passed over,
    // so the object after it becomes the title; text that cannot be parsed leaves the title null.
    ASSERT_TRUE(newest.title);
    EXPECT_EQ(newest.title->text, "Big news");
    EXPECT_EQ(newest.title->align, "center");
    EXPECT_TRUE(newest.title->bold) << "a line is bold unless it says otherwise";
    ASSERT_EQ(newest.content.size(), 1u);
    EXPECT_FALSE(newest.content[0].bold);
    EXPECT_EQ(newest.content[0].color, "#ffffff");
    EXPECT_EQ(newest.content[0].fontSize, 18);
    ASSERT_EQ(manager.activityAnnouncements.size(), 1u);
    EXPECT_FALSE(manager.activityAnnouncements[0]->isHot) << "only the literal true";
    EXPECT_FALSE(manager.activityAnnouncements[0]->title);
}

TEST_F(Announcements, AreNewUntilEveryIdIsInTheSeenList) {
    EXPECT_TRUE(manager.noNewAnnouncements());
    answer(R"({"data":[)" + notice("game", 12, "2024-05-01 10:00:00") + "," +
           notice("activite", 3, "2024-05-01 10:00:00") + "]}");
    // The held ids are 12 and 3. Their order in the seen list and empty parts between semicolons
    // make no difference, and ids are compared whole, so "1;2" does not stand for 12.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"3", false}, {"3;12", true}, {";12;;3;", true}, {"1;2", false}};
    for (const auto& [seen, none] : cases) {
        DataController::setSeenAnnouncementID(seen);
        EXPECT_EQ(manager.noNewAnnouncements(), none) << seen;
    }
    // The seen list is still "1;2" here; with nothing held there is nothing new, whatever it
    // contains.
    answer(R"({"data":[]})");
    EXPECT_TRUE(manager.noNewAnnouncements());
}

TEST_F(Announcements, ColoursAreReadAsHexadecimalOfEitherCase) {
    EXPECT_THAT(rgb(AnnouncementManager::transformation16ForColor3B("#0a0B0c")), testing::ElementsAre(10, 11, 12));
    EXPECT_THAT(rgb(AnnouncementManager::transformation16ForColor3B("#ff8000")), testing::ElementsAre(255, 128, 0));
    // A text that is no colour code gives white.
    EXPECT_THAT(rgb(AnnouncementManager::transformation16ForColor3B("red")), testing::ElementsAre(255, 255, 255));
}

class FailingAnnouncements : public Announcements, public testing::WithParamInterface<Failure> {};

TEST_P(FailingAnnouncements, KeepTheHeldAnnouncements) {
    answer(R"({"data":[)" + notice("game", 12, "2024-05-01 10:00:00") + "]}");
    GetParam().apply(peer, {kPath});
    state.httpRequestAnnouncement();
    settle();
    EXPECT_EQ(manager.gameAnnouncements.size(), 1u);
    EXPECT_FALSE(isLocked());
}

// The added case parses as JSON but has an object where the list belongs. It is added to a copy,
// so the shared failures stay as they are for the other suites.
INSTANTIATE_TEST_SUITE_P(, FailingAnnouncements, testing::ValuesIn([] {
                             std::vector<Failure> failures = kFailures;
                             failures.push_back({"WrongTypes", {{R"({"data":{"0":{"noticeType":"game"}}})"}}});
                             return failures;
                         }()),
                         [](const auto& failure) { return failure.param.name; });

}  // namespace
