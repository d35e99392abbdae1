#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "tests/support/GameServerTest.h"
#include "tests/support/LoopbackClient.h"

using std::chrono::milliseconds;

namespace {

constexpr milliseconds kFrameDeadline{500};
constexpr milliseconds kSilenceDeadline{2500};
constexpr std::size_t kPlaces = 6;
/// Room for a loaded machine beyond each wait that is being measured.
constexpr milliseconds kSlack{1500};

/// The game server's stand-in, with deadlines short enough to wait for.
class GuardedServer : public GameServerTest {
protected:
    GuardedServer()
        : GameServerTest(
              {.frameDeadline = kFrameDeadline, .silenceDeadline = kSilenceDeadline, .mostConnections = kPlaces}) {}
};

TEST_F(GuardedServer, ServesTheGameWhileClientsHoldHalfAFrameOrSayNothingAndCutsThemAtTheirDeadlines) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    LoopbackClient halfFrame(peer.port());
    LoopbackClient silent(peer.gamePort());
    ASSERT_TRUE(halfFrame.send("\x12\x34\x56") && silent.connected());

    EXPECT_TRUE(logIn());
    EXPECT_TRUE(halfFrame.closedWithin(kFrameDeadline + kSlack));
    EXPECT_GE(Clock::now() - start, kFrameDeadline);
    if (Clock::now() - start < kSilenceDeadline - milliseconds(500))
        EXPECT_FALSE(silent.closedWithin(milliseconds(1))) << "cut before it was silent for long";
    EXPECT_TRUE(silent.closedWithin(kSilenceDeadline + kSlack));
}

TEST_F(GuardedServer, ClosesAConnectionBeyondTheLastPlaceAtOnceAndKeepsTheOthers) {
    std::vector<std::unique_ptr<LoopbackClient>> held;
    for (std::size_t i = 0; i < kPlaces; ++i) held.push_back(std::make_unique<LoopbackClient>(peer.port()));
    ASSERT_TRUE(settle([this] { return peer.connectionsOpen() == kPlaces; }));

    LoopbackClient extra(peer.gamePort());
    EXPECT_TRUE(extra.closedWithin(milliseconds(500)));
    for (const auto& client : held) EXPECT_FALSE(client->closedWithin(milliseconds(1)));
    EXPECT_EQ(peer.connectionsAccepted(), kPlaces);
}

}  // namespace
