#include <gmock/gmock.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/io/Bridge.h"
#include "net/SocketClient.h"
#include "tests/support/GameServerPeer.h"

using namespace Orvane::Tolm;
using Orvane::NetEngine::CPack;
using State = SocketClient::EState;
using testing::ElementsAre;

namespace {

class Socket : public testing::Test {
protected:
    Socket() {
        engine::bridge::setSetting("gameServerMasks", "1 2 3 4 5 6 7 8");
        engine::bridge::setSetting("gameServerKey", "abc");
    }
    ~Socket() override {
        client.close();
        engine::bridge::reset();
    }

    static SocketClient::Packer packer() {
        return std::make_shared<const CTolmNetPacking>(*ProtocolKeys::fromSettings());
    }

    /// Waits on the wall clock, as long as only a fault could take.
    template <class Condition>
    static bool eventually(Condition done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    static CPack packetOf(std::uint32_t id, std::uint16_t bodyLength = 0) {
        CPack pack(bodyLength);
        const std::vector<std::uint8_t> body(bodyLength, 5);
        pack.WriteData(body.data(), bodyLength);
        pack.SetProto(id);
        return pack;
    }

    SocketClient client;
};

}  // namespace

TEST_F(Socket, ConnectsOnlyToAHostAndPortThatItIsGiven) {
    EXPECT_FALSE(client.connect("127.0.0.1", 0, packer()));
    EXPECT_FALSE(client.connect("", 8170, packer()));
    EXPECT_EQ(client.getState(), State::Idle);
    EXPECT_TRUE(client.canConnect());

    // Nothing listens on a port just let go of.
    std::uint16_t freed = 0;
    {
        GameServerPeer gone;
        freed = gone.port();
    }
    EXPECT_FALSE(client.connect("127.0.0.1", freed, packer()));
    EXPECT_EQ(client.getState(), State::ConnectFailed);
    client.close();
    EXPECT_EQ(client.getState(), State::ConnectFailed);
}

TEST_F(Socket, TheSendRingHoldsAThousandAndTwentyFourPackets) {
    for (int i = 0; i < SocketClient::kRingCapacity; ++i) {
        CPack pack = packetOf(1024);
        ASSERT_TRUE(client.send(pack)) << i;
    }
    CPack refused = packetOf(1024, 3);
    EXPECT_FALSE(client.send(refused));
    EXPECT_EQ(refused.GetDataLen(), 3);

    client.reset();
    CPack after = packetOf(1024);
    EXPECT_TRUE(client.send(after));
    // No frame could ever carry this one, so it is not taken, not even into an empty ring.
    CPack huge = packetOf(1024, SocketClient::kLargestBody + 1);
    EXPECT_FALSE(client.send(huge));
    EXPECT_EQ(huge.GetDataLen(), SocketClient::kLargestBody + 1);
}

TEST_F(Socket, FramesComeInWholeAndInOrderAndTheServersHeartbeatsGoUnanswered) {
    GameServerPeer peer;
    ASSERT_TRUE(client.connect(GameServerPeer::kHost, peer.port(), packer()));
    EXPECT_TRUE(client.isRunning());
    ASSERT_TRUE(eventually([&] { return peer.connectionsOpen() == 1; }));

    // Three frames in one write, the middle one a heartbeat request of the server's.
    INetPacking::SConnectChunk chunk;
    packer()->InitConnectChunk(chunk);
    std::vector<std::uint8_t> stream;
    for (const std::uint32_t id : {1500u, 3u, 1501u}) {
        INetPacking::PackList list;
        list.push_back(packetOf(id, id == 3 ? 4 : 2));
        std::uint8_t frame[64];
        std::uint16_t length = 0;
        packer()->Packing(chunk, list, frame, sizeof frame, length, nullptr);
        stream.insert(stream.end(), frame, frame + length);
    }
    peer.sendRaw(stream);

    std::vector<std::uint32_t> received;
    ASSERT_TRUE(eventually([&] {
        for (CPack pack = client.recv(); !pack.Empty(); pack = client.recv()) received.push_back(pack.GetProto());
        return received.size() >= 2;
    }));
    EXPECT_THAT(received, ElementsAre(1500u, 1501u));

    // A packet is framed and written; only the client's own heartbeat request went out before it.
    CPack pack = packetOf(1029, 12);
    ASSERT_TRUE(client.send(pack));
    std::vector<std::uint16_t> arrived;
    ASSERT_TRUE(eventually([&] {
        for (const auto& message : peer.takeReceived()) arrived.push_back(message.id);
        return arrived.size() >= 2;
    }));
    EXPECT_THAT(arrived, ElementsAre(kHeartChkReq, 1029));

    client.close();
    EXPECT_EQ(client.getState(), State::Idle);
    EXPECT_TRUE(eventually([&] { return peer.connectionsOpen() == 0; }));
}

TEST_F(Socket, AServerThatHasGoneEndsTheConnectionAsALossAndWritingToItDoesNotEndTheProcess) {
    auto peer = std::make_unique<GameServerPeer>();
    ASSERT_TRUE(client.connect(GameServerPeer::kHost, peer->port(), packer()));
    ASSERT_TRUE(eventually([&] { return peer->connectionsOpen() == 1; }));
    peer.reset();
    ASSERT_TRUE(eventually([&] { return client.canConnect(); }));
    EXPECT_EQ(client.takeLoss(), SocketClient::ECloseReason::Server);
    EXPECT_EQ(client.takeLoss(), std::nullopt) << "a loss is told once";

    // The second write to a closed connection would raise a broken-pipe signal, which ends a process by default.
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    ::close(ends[1]);
    ODSocket gone(ends[0]);
    const char bytes[100] = {};
    EXPECT_EQ(gone.Send(bytes, sizeof bytes, 0), -1);
    EXPECT_EQ(gone.Send(bytes, sizeof bytes, 0), -1);
    gone.Close();
}

TEST_F(Socket, AFloodOfAnswersIsHeldToTheRingAndTheLinkGoesOn) {
    GameServerPeer peer;
    ASSERT_TRUE(client.connect(GameServerPeer::kHost, peer.port(), packer()));
    ASSERT_TRUE(eventually([&] { return peer.connectionsOpen() == 1; }));

    // Three rings' worth, written faster than the game takes them: what does not fit is let go.
    INetPacking::SConnectChunk chunk;
    packer()->InitConnectChunk(chunk);
    const auto frameOf = [&](std::uint32_t id) {
        INetPacking::PackList list;
        list.push_back(packetOf(id, 2));
        std::vector<std::uint8_t> frame(64);
        std::uint16_t length = 0;
        packer()->Packing(chunk, list, frame.data(), 64, length, nullptr);
        frame.resize(length);
        return frame;
    };
    const std::vector<std::uint8_t> one = frameOf(1500);
    std::vector<std::uint8_t> batch;
    for (int i = 0; i < 100; ++i) batch.insert(batch.end(), one.begin(), one.end());
    for (int i = 0; i < 3 * SocketClient::kRingCapacity / 100; ++i) peer.sendRaw(batch);
    std::this_thread::sleep_for(std::chrono::seconds(2));

    std::size_t held = 0;
    for (CPack pack = client.recv(); !pack.Empty(); pack = client.recv()) held += pack.GetProto() == 1500;
    EXPECT_EQ(held, SocketClient::kRingCapacity);
    EXPECT_TRUE(client.isRunning());
    peer.sendRaw(frameOf(1501));
    CPack next;
    EXPECT_TRUE(eventually([&] { return !(next = client.recv()).Empty(); }));
    EXPECT_EQ(next.GetProto(), 1501u);
}

TEST_F(Socket, AFrameOfTheLargestLengthCutOffByThePeerLeavesTheClientToCloseCleanly) {
    auto peer = std::make_unique<GameServerPeer>();
    ASSERT_TRUE(client.connect(GameServerPeer::kHost, peer->port(), packer()));
    ASSERT_TRUE(eventually([&] { return peer->connectionsOpen() == 1; }));

    // The head claims every byte that a frame can have; all but the last come, then the peer is gone.
    INetPacking::SConnectChunk chunk;
    packer()->InitConnectChunk(chunk);
    const ProtocolKeys keys = *ProtocolKeys::fromSettings();
    std::vector<std::uint8_t> frame(0x1FFF - 1, 0);
    frame[2] = 0x1F;
    frame[3] = 0xFF;
    CodeNetPackHead(frame.data(), keys.maskFor(chunk.connectKey), chunk.connectKey);
    for (std::size_t at = 0; at < frame.size(); at += 1000)
        peer->sendRaw({frame.begin() + at, frame.begin() + std::min(at + 1000, frame.size())});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    peer.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    EXPECT_TRUE(client.recv().Empty());
    client.close();
    EXPECT_EQ(client.getState(), State::Idle);
}
