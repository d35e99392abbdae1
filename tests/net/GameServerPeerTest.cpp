#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "net/socket/Messages.h"
#include "net/socket/NetPacking.h"
#include "tests/support/GameServerTest.h"
#include "tests/support/LoopbackClient.h"

using namespace Orvane::Tolm;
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

TEST_F(GuardedServer, LetsGoOfClientsThatSendNoFramesOrLeaveTheirAnswersUnreadAndServesTheGame) {
    LoopbackClient garbage(peer.port());
    ASSERT_TRUE(garbage.send({"\x01\x02\x03\x04\x05\x06\x07\x08", 8}));
    EXPECT_TRUE(garbage.closedWithin(kSlack));

    // Frames full of verifications, whose answers pile up while the client reads none of them.
    const CTolmNetPacking packer(*ProtocolKeys::fromSettings());
    INetPacking::SConnectChunk chunk;
    packer.InitConnectChunk(chunk);
    INetPacking::PackList verifications;
    for (std::size_t i = 0; i < 500; ++i) {
        CPack pack(16);
        pack.WriteImp(Msg::CS_Verify{"reader", 1});
        pack.SetProto(Msg::kVerify);
        verifications.push_back(std::move(pack));
    }
    std::string frame(CTolmNetPacking::kLargestFrame + 1, '\0');
    std::uint16_t length = 0;
    packer.Packing(chunk, verifications, reinterpret_cast<std::uint8_t*>(frame.data()),
                   static_cast<std::uint16_t>(frame.size()), length, nullptr);
    frame.resize(length);
    // Kept for as long as they came, the answers would slow the peer down to a crawl before it ran out of memory:
    // the peer lets go of the reader long before the flood is through.
    constexpr std::size_t kFlood = 64 << 20;
    LoopbackClient reader(peer.port(), 4096);
    std::size_t sent = 0;
    while (sent < kFlood && reader.send(frame)) sent += frame.size();
    EXPECT_LT(sent, kFlood);

    EXPECT_TRUE(logIn());
}

}  // namespace
