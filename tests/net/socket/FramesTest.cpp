#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/io/Bridge.h"
#include "net/socket/FrameReader.h"
#include "net/socket/Messages.h"

using namespace Orvane::NetEngine;
using namespace Orvane::Tolm;
using testing::ElementsAre;

namespace {

class Frames : public testing::Test {
protected:
    Frames() { packer.InitConnectChunk(chunk); }
    ~Frames() override { engine::bridge::reset(); }

    static CPack packOf(std::uint32_t id, const std::vector<std::uint8_t>& body) {
        CPack pack(static_cast<std::uint16_t>(body.size()));
        pack.WriteData(body.data(), static_cast<std::uint16_t>(body.size()));
        pack.SetProto(id);
        return pack;
    }

    std::vector<std::uint8_t> frameOf(std::vector<CPack> packs, std::uint16_t room = 8192) {
        INetPacking::PackList list;
        for (CPack& pack : packs) list.push_back(std::move(pack));
        std::vector<std::uint8_t> frame(room);
        std::uint16_t length = 0;
        packer.Packing(chunk, list, frame.data(), room, length, nullptr);
        frame.resize(length);
        return frame;
    }

    /// The id and body of each packet that the frame bytes make.
    /// `piece` bytes at a time, or all at once.
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> read(const std::vector<std::uint8_t>& bytes,
                                                                          std::size_t piece = 0) {
        std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> packets;
        readable = true;
        for (std::size_t at = 0; at < bytes.size() && readable;) {
            const std::size_t n = std::min(piece == 0 ? bytes.size() : piece, bytes.size() - at);
            std::memcpy(reader.room(), bytes.data() + at, n);
            readable = reader.onRecv(static_cast<std::uint32_t>(n), packer, chunk, cache, [&](CPack& pack) {
                packets.push_back({pack.GetProto(), {pack.GetDataPtr(), pack.GetDataPtr() + pack.GetDataLen()}});
            });
            at += n;
        }
        return packets;
    }

    /// The members are made before the constructor's body runs, so the keys are put in the settings here.
    static ProtocolKeys keysInTheSettings() {
        engine::bridge::setSetting("gameServerMasks", "11111111 22222222 33333333 44444444 5 6 7 8");
        engine::bridge::setSetting("gameServerKey", "3ff");
        return ProtocolKeys::fromSettings().value();
    }

    ProtocolKeys keys = keysInTheSettings();
    CTolmNetPacking packer{keys};
    INetPacking::SConnectChunk chunk;
    CPackGarbage cache;
    FrameReader reader;
    bool readable = true;
};

}  // namespace

TEST_F(Frames, AHeadDecodesOnlyWithTheKeyThatCodedIt) {
    for (const std::uint32_t key : {0u, 1u, 3u, 4u, 1023u, 1024u, 0xFFFFFFFFu}) {
        std::uint8_t head[8] = {0, 0, 0, 40, 0, 0, 0, 0};
        CodeNetPackHead(head, keys.maskFor(key), key);
        std::uint8_t copy[8];
        std::memcpy(copy, head, 8);
        const SNetPackHead decoded = DecodeNetPackHead(copy, keys.maskFor(key), key);
        EXPECT_TRUE(CheckValid(decoded)) << key;
        EXPECT_EQ(decoded.a, 40u) << key;
        std::memcpy(copy, head, 8);
        EXPECT_FALSE(CheckValid(DecodeNetPackHead(copy, keys.maskFor(key + 1), key + 1))) << key;
    }
    // Residues 3 and 4 share a mask: the same word A, and word B differing by the keys.
    EXPECT_EQ(keys.codeFor(3), keys.codeFor(4));
    EXPECT_EQ(keys.codeFor(1024 + 3), ECode::Code3);
    EXPECT_NE(keys.codeFor(2), keys.codeFor(5));
}

TEST_F(Frames, PackingFillsAFrameAndKeepsWhatDoesNotFitInOrder) {
    const std::vector<std::uint8_t> frame = frameOf({packOf(0x12345, {7, 8}), packOf(1030, {})});
    std::vector<std::uint8_t> decoded = frame;
    DecodeNetPackHead(decoded.data(), keys.maskFor(chunk.connectKey), chunk.connectKey);
    // The length, with the flag and the bits above it 0; then id and length of each message, big-endian.
    EXPECT_THAT(std::vector(decoded.begin(), decoded.begin() + 4), ElementsAre(0, 0, 0, 18));
    EXPECT_THAT(std::vector(decoded.begin() + 8, decoded.end()), ElementsAre(0x23, 0x45, 0, 2, 7, 8, 0x04, 0x06, 0, 0));

    // Into 8192 free bytes a body of 8179 fits and one of 8180 does not; what stays waits in order.
    for (const auto [body, fits] : {std::pair{8179, true}, {8180, false}}) {
        INetPacking::PackList list;
        list.push_back(CPack(static_cast<std::uint16_t>(body)));
        std::vector<std::uint8_t> filler(body, 1);
        list.back().WriteData(filler.data(), static_cast<std::uint16_t>(body));
        list.push_back(packOf(1024, {1}));
        std::vector<std::uint8_t> out(8192);
        std::uint16_t length = 0;
        packer.Packing(chunk, list, out.data(), 8192, length, nullptr);
        EXPECT_EQ(length, fits ? 8 + 4 + body : 8) << body;
        EXPECT_EQ(list.size(), fits ? 1u : 2u) << body;
        EXPECT_EQ(list.front().GetDataLen(), fits ? 1 : body) << body;
    }
    // The estimate counts two bytes more a message than go out.
    INetPacking::PackList two;
    two.push_back(packOf(1, {7, 8}));
    two.push_back(packOf(2, {}));
    EXPECT_EQ(packer.EvaluatePackingDataLen(two), 22);
}

TEST_F(Frames, AStreamCutAnywhereReadsBackWhole) {
    std::vector<std::uint8_t> stream = frameOf({packOf(1028, {1, 2, 3}), packOf(1030, {})});
    const std::size_t firstFrame = stream.size();
    const std::vector<std::uint8_t> second = frameOf({packOf(2049, {0, 2, 'o', 'k'})});
    stream.insert(stream.end(), second.begin(), second.end());
    const std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> whole = {
        {1028, {1, 2, 3}}, {1030, {}}, {2049, {0, 2, 'o', 'k'}}};

    EXPECT_EQ(read(stream), whole);
    for (std::size_t piece = 1; piece < stream.size(); ++piece) {
        // The bytes before the cut, then the rest: nothing comes of a frame before its last byte.
        std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> packets;
        FrameReader fresh;
        for (const auto& [from, to] : {std::pair<std::size_t, std::size_t>{0, piece}, {piece, stream.size()}}) {
            std::memcpy(fresh.room(), stream.data() + from, to - from);
            ASSERT_TRUE(fresh.onRecv(static_cast<std::uint32_t>(to - from), packer, chunk, cache, [&](CPack& pack) {
                packets.push_back({pack.GetProto(), {pack.GetDataPtr(), pack.GetDataPtr() + pack.GetDataLen()}});
            }));
            if (from == 0) EXPECT_EQ(packets.size(), piece < firstFrame ? 0u : 2u) << "cut after " << piece;
        }
        EXPECT_EQ(packets, whole) << "cut after " << piece;
    }
    EXPECT_EQ(read(stream, 1), whole);
}

TEST_F(Frames, AFrameThatDoesNotReadStopsTheStream) {
    const auto coded = [this](std::vector<std::uint8_t> frame) {
        CodeNetPackHead(frame.data(), keys.maskFor(chunk.connectKey), chunk.connectKey);
        return frame;
    };
    // Frames of 8 and 11 bytes hold no message and read.
    EXPECT_TRUE(read(coded({0, 0, 0, 8, 0, 0, 0, 0})).empty());
    EXPECT_TRUE(readable);
    EXPECT_TRUE(read(coded({0, 0, 0, 11, 0, 0, 0, 0, 9, 9, 9})).empty());
    EXPECT_TRUE(readable);

    const std::vector<std::vector<std::uint8_t>> unreadable = {
        {1, 2, 3, 4, 5, 6, 7, 8},                            // another key's head
        coded({0, 0, 0, 4, 0, 0, 0, 0}),                     // shorter than a head
        coded({0, 0, 0, 0, 0, 0, 0, 0}),                     // of no length
        coded({0, 0, 0, 12, 0, 0, 0, 0, 0x04, 0x06, 0, 1}),  // a message that ends beyond the frame
    };
    for (const auto& frame : unreadable) {
        reader.clear();
        read(frame);
        EXPECT_FALSE(readable) << testing::PrintToString(frame);
    }

    // A body larger than any cached block cannot be made while unpacking.
    std::vector<std::uint8_t> large(8 + 4 + 8173, 0);
    large[3] = static_cast<std::uint8_t>(large.size() & 0xFF);
    large[2] = static_cast<std::uint8_t>(large.size() >> 8);
    large[8] = 0x04;
    large[10] = static_cast<std::uint8_t>(8173 >> 8);
    large[11] = static_cast<std::uint8_t>(8173 & 0xFF);
    INetPacking::PackList out;
    std::vector<std::uint8_t> frame = coded(large);
    EXPECT_FALSE(packer.Unpacking(0, chunk, frame.data(), out, &cache));
}

TEST_F(Frames, AConnectionLivesFortySecondsAfterItsLastHeartbeat) {
    engine::clock::useVirtualTime(2'000'000'000);
    packer.InitConnectChunk(chunk);
    EXPECT_TRUE(packer.HeartChk(chunk));
    engine::clock::advance(40);
    EXPECT_TRUE(packer.HeartChk(chunk));
    engine::clock::advance(1);
    EXPECT_FALSE(packer.HeartChk(chunk));

    // An answer counts from its arrival, and a request carries the connection's key.
    const CPack request = packer.MakeHeartChkReqPack(chunk, &cache);
    EXPECT_EQ(request.GetProto(), kHeartChkReq);
    std::uint32_t key = 0;
    EXPECT_TRUE(request.ReadImp(key));
    EXPECT_EQ(key, keys.initialKey);
    request.RedirectRead(0);  // the server reads the request from its start, as it arrives
    INetPacking::SConnectChunk server;
    const CPack answer = packer.MakeHeartChkAswPack(server, request, false, nullptr);
    EXPECT_EQ(server.connectKey, keys.initialKey);
    packer.DealHeartChkAswPack(chunk, answer);
    EXPECT_TRUE(packer.HeartChk(chunk));

    // A clock that stepped back makes the last heartbeat lie ahead, which counts as dead.
    engine::clock::advance(-1);
    EXPECT_FALSE(packer.HeartChk(chunk));
    engine::clock::useRealTime();
}

TEST(ProtocolKeys, AreReadFromTheSettingsOrNotAtAll) {
    const std::pair<const char*, bool> masks[] = {{"1 2 3 4 5 6 7 8", true},        {"1 2 3 4 5 6 7", false},
                                                  {"1 2 3 4 5 6 7 8 9", false},     {"1 2 3 4 5 6 7 x", false},
                                                  {"ffffffff 0 0 0 0 0 0 0", true}, {"", false}};
    for (const auto [text, complete] : masks) {
        engine::bridge::setSetting("gameServerMasks", text);
        engine::bridge::setSetting("gameServerKey", "a");
        EXPECT_EQ(ProtocolKeys::fromSettings().has_value(), complete) << text;
    }
    engine::bridge::setSetting("gameServerKey", "");
    EXPECT_FALSE(ProtocolKeys::fromSettings());
    engine::bridge::reset();
}
