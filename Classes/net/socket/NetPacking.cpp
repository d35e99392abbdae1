#include "net/socket/NetPacking.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Bridge.h"

namespace Orvane::Tolm {
namespace {

constexpr std::uint32_t kLengthBits = 0x1FFF;
constexpr std::uint32_t kKeyResidues = 9;
constexpr std::uint32_t kKeySpan = 1024;
/// Residues 3 and 4 share one mask.
constexpr ECode kCodeOfResidue[kKeyResidues] = {ECode::Code0, ECode::Code1, ECode::Code2, ECode::Code3, ECode::Code3,
                                                ECode::Code4, ECode::Code5, ECode::Code6, ECode::Code7};

std::uint32_t readBig(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

void writeBig(std::uint8_t* bytes, std::uint32_t value) {
    for (int i = 3; i >= 0; --i, value >>= 8) bytes[i] = static_cast<std::uint8_t>(value);
}

void writeBig16(std::uint8_t* bytes, std::uint16_t value) {
    bytes[0] = static_cast<std::uint8_t>(value >> 8);
    bytes[1] = static_cast<std::uint8_t>(value);
}

std::uint16_t readBig16(const std::uint8_t* bytes) { return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]); }

std::uint32_t nowSeconds() { return static_cast<std::uint32_t>(engine::clock::nowSeconds()); }

std::optional<std::uint32_t> hexWord(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    return error == std::errc() && stop == end && !text.empty() ? std::optional(value) : std::nullopt;
}

CPack pull(CPackGarbage* cache, std::uint16_t len) { return cache ? cache->Pull(len) : CPack(len); }

}  // namespace

std::optional<std::array<std::uint32_t, 8>> ProtocolKeys::masksOf(const std::string& text) {
    std::istringstream words(text);
    std::array<std::uint32_t, 8> masks{};
    std::size_t count = 0;
    for (std::string word; words >> word; ++count) {
        const std::optional<std::uint32_t> mask = hexWord(word);
        if (!mask || count == masks.size()) return std::nullopt;
        masks[count] = *mask;
    }
    return count == masks.size() ? std::optional(masks) : std::nullopt;
}

std::optional<std::uint32_t> ProtocolKeys::keyOf(const std::string& text) { return hexWord(text); }

std::optional<ProtocolKeys> ProtocolKeys::fromSettings() {
    const auto masks = masksOf(engine::bridge::getSetting("gameServerMasks"));
    const std::optional<std::uint32_t> key = keyOf(engine::bridge::getSetting("gameServerKey"));
    if (!masks || !key) {
        engine::logError("the game server's masks or key are missing from the settings, or not hexadecimal words");
        return std::nullopt;
    }
    return ProtocolKeys{*masks, *key};
}

ECode ProtocolKeys::codeFor(std::uint32_t key) const { return kCodeOfResidue[key % kKeySpan % kKeyResidues]; }

bool CheckValid(const SNetPackHead& head) { return head.b == ~head.a; }

void GetChunkFmt(INetPacking::SConnectChunk&) {}

void CodeNetPackHead(std::uint8_t* head, std::uint32_t mask, std::uint32_t key) {
    const std::uint32_t a = readBig(head) ^ mask;
    writeBig(head, a);
    writeBig(head + 4, key ^ a);
}

SNetPackHead DecodeNetPackHead(std::uint8_t* head, std::uint32_t mask, std::uint32_t key) {
    const SNetPackHead decoded{readBig(head) ^ mask, key ^ readBig(head + 4) ^ ~mask};
    writeBig(head, decoded.a);
    writeBig(head + 4, decoded.b);
    return decoded;
}

void CTolmNetPacking::InitConnectChunk(SConnectChunk& chunk) const {
    chunk.connectKey = keys_.initialKey;
    chunk.lastHeartChk = nowSeconds();
}

std::uint16_t CTolmNetPacking::CalcNetPackLen(const std::uint8_t* head, const SConnectChunk& chunk) const {
    std::uint8_t copy[kHeadLen];
    std::memcpy(copy, head, kHeadLen);
    const SNetPackHead decoded = DecodeNetPackHead(copy, keys_.maskFor(chunk.connectKey), chunk.connectKey);
    const auto length = static_cast<std::uint16_t>(decoded.a & kLengthBits);
    // A frame is never shorter than its own head.
    return CheckValid(decoded) && length >= kHeadLen ? length : 0;
}

std::uint16_t CTolmNetPacking::EvaluatePackingDataLen(const PackList& packs) const {
    // Six bytes a sub-packet: two more than are written, so the estimate never falls short.
    constexpr unsigned kCounted = 6;
    constexpr unsigned kLimit = 8192;
    unsigned total = kHeadLen;
    for (const CPack& pack : packs) {
        if (total + kCounted + pack.GetDataLen() >= kLimit) break;
        total += kCounted + pack.GetDataLen();
    }
    return static_cast<std::uint16_t>(total);
}

void CTolmNetPacking::Packing(const SConnectChunk& chunk, PackList& packs, std::uint8_t* out, std::uint16_t free,
                              std::uint16_t& frameLen, CPackGarbage* cache) const {
    unsigned used = kHeadLen;
    while (!packs.empty()) {
        CPack& pack = packs.front();
        const std::uint16_t len = pack.GetDataLen();
        if (used + kSubHeadLen + len >= free) break;
        writeBig16(out + used, static_cast<std::uint16_t>(pack.GetProto()));
        writeBig16(out + used + 2, len);
        if (len > 0) std::memcpy(out + used + kSubHeadLen, pack.GetDataPtr(), len);
        used += kSubHeadLen + len;
        if (cache) cache->Push(std::move(pack));
        packs.pop_front();
    }
    frameLen = static_cast<std::uint16_t>(used);
    // The flag and the bits above the length go out as 0.
    writeBig(out, used);
    CodeNetPackHead(out, keys_.maskFor(chunk.connectKey), chunk.connectKey);
}

bool CTolmNetPacking::Unpacking(std::uint32_t connectId, const SConnectChunk& chunk, std::uint8_t* frame, PackList& out,
                                CPackGarbage* cache) const {
    const SNetPackHead head = DecodeNetPackHead(frame, keys_.maskFor(chunk.connectKey), chunk.connectKey);
    if (!CheckValid(head)) return false;
    const unsigned length = head.a & kLengthBits;
    if (length < kHeadLen) return false;
    if ((length & ~3u) < kHeadLen + kSubHeadLen) return true;

    for (unsigned at = kHeadLen; at + kSubHeadLen <= length;) {
        const std::uint16_t id = readBig16(frame + at);
        const std::uint16_t len = readBig16(frame + at + 2);
        if (at + kSubHeadLen + len > length) {
            engine::logError("网络包中单个包所需内容超过网络包内容.网络包长度:{} 单个包长度:{}", length, len);
            return false;
        }
        CPack pack = pull(cache, len);
        if (pack.Empty()) return false;
        pack.WriteData(frame + at + kSubHeadLen, len);
        pack.SetConnectID(connectId);
        pack.SetProto(id);
        out.push_back(std::move(pack));
        at += kSubHeadLen + len;
    }
    return true;
}

CPack CTolmNetPacking::MakeHeartChkReqPack(const SConnectChunk& chunk, CPackGarbage* cache) const {
    CPack pack = pull(cache, sizeof(std::uint32_t));
    pack.WriteImp(CS_ReqHeartChk{chunk.connectKey});
    pack.SetProto(kHeartChkReq);
    return pack;
}

CPack CTolmNetPacking::MakeHeartChkAswPack(SConnectChunk& chunk, const CPack& request, bool,
                                           CPackGarbage* cache) const {
    CS_ReqHeartChk asked;
    if (!request.ReadImp(asked)) return {};
    chunk.connectKey = asked.connectKey;
    chunk.lastHeartChk = nowSeconds();
    CPack pack = pull(cache, sizeof(std::uint32_t));
    pack.WriteImp(SC_AswHeartChk{chunk.lastHeartChk});
    pack.SetProto(kHeartChkAsw);
    return pack;
}

void CTolmNetPacking::DealHeartChkAswPack(SConnectChunk& chunk, const CPack& answer) const {
    SC_AswHeartChk answered;
    answer.ReadImp(answered);
    chunk.lastHeartChk = nowSeconds();
}

bool CTolmNetPacking::HeartChk(const SConnectChunk& chunk) const {
    return static_cast<std::uint32_t>(nowSeconds() - chunk.lastHeartChk) <= kHeartChkPatience;
}

}  // namespace Orvane::Tolm
