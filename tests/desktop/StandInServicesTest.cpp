#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Layer/common/TipsLayer.h"
#include "desktop/StandInServices.h"
#include "engine/io/Bridge.h"
#include "foundation/DataController.h"
#include "foundation/Filter.h"
#include "state/GameController.h"
#include "tests/state/StateTest.h"

using namespace engine;

namespace {

class StandIns : public StateTest {
protected:
    StandIns() { driver.show(Node::create()); }

    bool spend(int coupons) {
        bool spent = false;
        state.addCoupon(-coupons, "", [&](bool result) { spent = result; }, {});
        driver.find<TipsLayer>()->okCallback();
        driver.step(2);
        return spent;
    }

    GameController& state = *GameController::getInstance();
};

TEST_F(StandIns, LetPlayGoOnByTheVirtualClock) {
    bridge::setLanguage(LANGUAGE_CHINESE);
    state.httpRequestTimeServer(nullptr);
    state.httpRequestMainProfile();
    state.httpRequestPlayerLogin();
    state.httpRequestDravestSensitive({});
    driver.step(2);

    EXPECT_EQ(DataController::getNetworkTime(), Driver::kStartTime);
    EXPECT_EQ(DataController::getWebUserID(), "1");
    EXPECT_TRUE(state.isProfileLoaded);
    EXPECT_FALSE(driver.find<TipsLayer>());
    EXPECT_TRUE(Filter::getInstance()->hasKeyword("坏蛋"));
}

TEST_F(StandIns, TellTheTimeOfTheDriversClockWhereverItIsMoved) {
    constexpr std::int64_t kThreeDays = 3 * 24 * 3600, kNewYear = 1'735'689'600;
    const auto serverTime = [this] {
        state.httpRequestTimeServer(nullptr);
        driver.step(2);
        return DataController::getNetworkTime();
    };
    driver.passTime(kThreeDays);
    EXPECT_EQ(serverTime(), Driver::kStartTime + kThreeDays);
    driver.setTime(kNewYear);
    EXPECT_EQ(serverTime(), kNewYear);
}

TEST_F(StandIns, PointTheNoticeSignAtAForumPageOfTheirOwn) {
    state.httpRequestPlayerLogin();
    driver.step(4);
    ASSERT_THAT(state.pubUrl, testing::StartsWith("http://127.0.0.1:"));

    const std::size_t path = state.pubUrl.find('/', std::string_view("http://").size());
    httplib::Client client(state.pubUrl.substr(0, path));
    const httplib::Result page = client.Get(state.pubUrl.substr(path));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_THAT(page->body, testing::HasSubstr("Forum"));
}

TEST_F(StandIns, KeepTheCouponBalanceAndRefuseAnOverdraft) {
    const std::string timeService = bridge::getSetting("timeServiceUrl");
    DataController::setWebUserID("1");
    bridge::setSetting("startingCoupons", "30");
    for (const bool affordable : {true, false}) {
        bridge::setSetting("functionServiceUrl", "");
        const desktop::StandInServices restarted;
        EXPECT_EQ(spend(20), affordable);
        EXPECT_EQ(state.couponNumber, 10);
    }
    EXPECT_EQ(bridge::getSetting("timeServiceUrl"), timeService) << "an address that is set must stay";
}

/// Sends `head` to the stand-ins over a bare connection and gives back the first line of their reply, or "" when none
/// comes within two seconds.
std::string replyToHead(const std::string& head) {
    const std::string url = bridge::getSetting("timeServiceUrl");
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{2, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::send(socket, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size())) {
        char bytes[256];
        const ssize_t got = ::recv(socket, bytes, sizeof bytes, 0);
        if (got > 0) reply.assign(bytes, static_cast<std::size_t>(got));
    }
    ::close(socket);
    return reply.substr(0, reply.find('\r'));
}

TEST_F(StandIns, RefuseABodyTooLargeOrWithoutALengthBeforeReadingItAndGoOnServing) {
    const struct {
        const char* header;
        const char* status;
    } cases[] = {
        {"Content-Length: 1073741824", "HTTP/1.1 413 Payload Too Large"},
        {"Transfer-Encoding: chunked", "HTTP/1.1 411 Length Required"},
    };
    for (const auto& [header, status] : cases) {
        EXPECT_EQ(replyToHead(fmt::format("POST /MyTimeJSON_new/ HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n\r\n", header)),
                  status)
            << header;
    }
    EXPECT_EQ(replyToHead("GET /forum HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"), "HTTP/1.1 200 OK");
}

}  // namespace
