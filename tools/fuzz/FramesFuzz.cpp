// The game server's stream as the socket client reads it: frames gathered from pieces of any size, split into
// packets, and each packet read as every message the client knows. The fuzzer's bytes are the frames' lengths and
// contents; their heads are coded here with the connection's key, so that most frames get past the head check.
#include <cstring>

#include "engine/io/Bridge.h"
#include "net/socket/FrameReader.h"
#include "net/socket/Messages.h"
#include "tools/fuzz/FuzzSupport.h"

using namespace Orvane;
using NetEngine::CPack;

namespace {

/// A first byte with this bit set hands the rest over as it stands, heads and all.
constexpr std::uint8_t kRawStream = 0x80;

std::optional<Tolm::ProtocolKeys> keys;

std::string frame(std::uint16_t length, std::string_view body) {
    std::string bytes(8, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(length >> ((3 - i) * 8));
    Tolm::CodeNetPackHead(reinterpret_cast<std::uint8_t*>(bytes.data()), keys->maskFor(keys->initialKey),
                          keys->initialKey);
    return bytes + std::string(body);
}

std::string subPacket(std::uint16_t id, std::string_view body) {
    const auto length = static_cast<std::uint16_t>(body.size());
    return std::string{static_cast<char>(id >> 8), static_cast<char>(id), static_cast<char>(length >> 8),
                       static_cast<char>(length)} +
           std::string(body);
}

/// An input: a piece size, then frames, each a 16-bit length and what follows.
std::string input(std::uint8_t pieces, std::initializer_list<std::string> bodies) {
    std::string bytes(1, static_cast<char>(pieces));
    for (const std::string& body : bodies) {
        const auto length = static_cast<std::uint16_t>(body.size() + 8);
        bytes += std::string{static_cast<char>(length >> 8), static_cast<char>(length)} + body;
    }
    return bytes;
}

std::string u32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string text(std::string_view value) {
    return std::string{static_cast<char>(value.size() >> 8), static_cast<char>(value.size())} + std::string(value);
}

fuzz::Seeds seeds() {
    return {input(0, {subPacket(1024, u32(1) + text("hello") + u32(2))}),
            input(3, {subPacket(3, u32(7)), subPacket(4, u32(9)) + subPacket(512, "\x01")}),
            input(1, {subPacket(2050, u32(5) + std::string(1, '\2') + u32(1) + text("Ann") + u32(3))}),
            input(7, {"", subPacket(2052, std::string(40, '\x01'))}),
            input(0, {subPacket(2054, std::string(1, '\3') + std::string(60, '\x02'))}),
            input(kRawStream, {subPacket(1024, "")})};
}

template <class... Messages>
void readAs(const CPack& pack) {
    (
        [&] {
            Messages message;
            pack.RedirectRead(0);
            (void)pack.ReadImp(message);
        }(),
        ...);
}

void deliver(CPack& pack) {
    namespace M = Tolm::Msg;
    readAs<NetEngine::Msg::SS_ConnectShotdown, Msg::CS_SayContent, M::SC_Verify, M::SC_LogIn, M::SC_GetLeaderboardHead,
           M::SC_GetLeaderborad, M::SC_GetPlayerDetail, M::SC_ReqFailed, M::SC_ControlResult, M::PlayerDetail,
           M::PlayerEquipment, M::PlayerOnBoard, M::LeaderboardTailScore>(pack);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::quietLogs();
    engine::bridge::setSetting("gameServerMasks", "1a2b3c4d 22222222 33333333 44444444 5 6 7 8");
    engine::bridge::setSetting("gameServerKey", "3ff");
    keys = Tolm::ProtocolKeys::fromSettings();
    fuzz::plantSeeds(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(fuzz::textOf(data, size));
    const auto mode = static_cast<std::uint8_t>(in.number(1));
    std::string stream;
    if (mode & kRawStream) {
        stream = std::string(in.rest());
    } else {
        while (!in.empty()) {
            const auto length = static_cast<std::uint16_t>(in.number(2));
            stream += frame(length, in.take(length > 8 ? length - 8 : 0));
        }
    }

    static NetEngine::CPackGarbage cache;
    const Tolm::CTolmNetPacking packer(*keys);
    NetEngine::INetPacking::SConnectChunk chunk;
    packer.InitConnectChunk(chunk);
    auto reader = std::make_unique<NetEngine::FrameReader>();
    const std::size_t piece = (mode & 0x7F) == 0 ? stream.size() : (mode & 0x7F);
    for (std::size_t at = 0; at < stream.size();) {
        const std::size_t n = std::min({piece, stream.size() - at, std::size_t{reader->roomLen()}});
        if (n == 0) break;
        std::memcpy(reader->room(), stream.data() + at, n);
        if (!reader->onRecv(static_cast<std::uint32_t>(n), packer, chunk, cache, deliver)) break;
        at += n;
    }
    cache.Update();
    return 0;
}
