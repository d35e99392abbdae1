#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <string>

#include "net/socket/Pack.h"

namespace Orvane::NetEngine {

/// Turns packets into frames of a byte stream and back, and keeps the heartbeat rule of a connection.
class INetPacking {
public:
    /// What a connection keeps for its packer.
    struct SConnectChunk {
        std::uint32_t connectKey = 0;
        /// Seconds, low 32 bits: when the connection started or the last heartbeat answer came.
        std::uint32_t lastHeartChk = 0;
    };
    using PackList = std::list<CPack>;

    virtual ~INetPacking() = default;
    virtual void InitConnectChunk(SConnectChunk& chunk) const = 0;
    virtual std::uint16_t GetNetPackHeadLen() const = 0;
    /// The length of the frame whose head this is; 0 for a head that is not valid.
    virtual std::uint16_t CalcNetPackLen(const std::uint8_t* head, const SConnectChunk& chunk) const = 0;
    virtual std::uint16_t EvaluatePackingDataLen(const PackList& packs) const = 0;  ///< The game never calls it.
    /// Builds one frame of what fits into `free` - 1 bytes; what does not fit stays in `packs`, in order.
    virtual void Packing(const SConnectChunk& chunk, PackList& packs, std::uint8_t* out, std::uint16_t free,
                         std::uint16_t& frameLen, CPackGarbage* cache) const = 0;
    /// Splits one whole frame, whose head has been checked, into packets; false for a frame that does not read.
    virtual bool Unpacking(std::uint32_t connectId, const SConnectChunk& chunk, std::uint8_t* frame, PackList& out,
                           CPackGarbage* cache) const = 0;
    virtual std::uint32_t GetHeartChkDur() const = 0;
    virtual CPack MakeHeartChkReqPack(const SConnectChunk& chunk, CPackGarbage* cache) const = 0;
    virtual CPack MakeHeartChkAswPack(SConnectChunk& chunk, const CPack& request, bool flag,
                                      CPackGarbage* cache) const = 0;
    virtual void DealHeartChkAswPack(SConnectChunk& chunk, const CPack& answer) const = 0;
    virtual bool HeartChk(const SConnectChunk& chunk) const = 0;
};

}  // namespace Orvane::NetEngine

namespace Orvane::Tolm {

using NetEngine::CPack;
using NetEngine::CPackGarbage;
using NetEngine::INetPacking;

/// Transport messages, below 1024.
enum SystemMsgId : std::uint16_t { kLocalClose = 2, kHeartChkReq = 3, kHeartChkAsw = 4, kFirstAppMsg = 1024 };

/// The eight head masks, chosen by the connection key.
enum class ECode : std::uint8_t { Code0, Code1, Code2, Code3, Code4, Code5, Code6, Code7 };

/// What both ends of a connection must agree on: the head masks and the key a connection starts with. They are
/// settings, shared with the server: "gameServerMasks" holds eight hexadecimal words, "gameServerKey" one.
struct ProtocolKeys {
    std::array<std::uint32_t, 8> masks{};
    std::uint32_t initialKey = 0;

    /// None, and an error in the log, while a setting is missing or not as described.
    static std::optional<ProtocolKeys> fromSettings();
    /// The masks and the key as their settings write them; none for a text that is not as described.
    static std::optional<std::array<std::uint32_t, 8>> masksOf(const std::string& text);
    static std::optional<std::uint32_t> keyOf(const std::string& text);
    ECode codeFor(std::uint32_t key) const;
    std::uint32_t maskFor(std::uint32_t key) const { return masks[static_cast<int>(codeFor(key))]; }
};

/// The frame head: word A holds the frame length in bits 0 to 12; word B proves the key that coded it.
struct SNetPackHead {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
};

bool CheckValid(const SNetPackHead& head);
void GetChunkFmt(INetPacking::SConnectChunk& chunk);  ///< The game never calls it.
/// In place, on the 8 bytes of a frame head.
void CodeNetPackHead(std::uint8_t* head, std::uint32_t mask, std::uint32_t key);
SNetPackHead DecodeNetPackHead(std::uint8_t* head, std::uint32_t mask, std::uint32_t key);

struct CS_ReqHeartChk {
    std::uint32_t connectKey = 0;
    bool To(CPack& pack) const { return pack.Write(connectKey); }
    bool From(const CPack& pack) { return pack.ReadImp(connectKey); }
};

struct SC_AswHeartChk {
    std::uint32_t time = 0;
    bool To(CPack& pack) const { return pack.Write(time); }
    bool From(const CPack& pack) { return pack.ReadImp(time); }
};

class CTolmNetPacking : public INetPacking {
public:
    static constexpr std::uint16_t kHeadLen = 8;
    static constexpr std::uint16_t kSubHeadLen = 4;
    static constexpr std::uint16_t kLargestFrame = 8191;
    static constexpr std::uint32_t kHeartChkDur = 30;
    static constexpr std::uint32_t kHeartChkPatience = 40;

    explicit CTolmNetPacking(const ProtocolKeys& keys) : keys_(keys) {}

    void InitConnectChunk(SConnectChunk& chunk) const override;
    std::uint16_t GetNetPackHeadLen() const override { return kHeadLen; }
    std::uint16_t CalcNetPackLen(const std::uint8_t* head, const SConnectChunk& chunk) const override;
    std::uint16_t EvaluatePackingDataLen(const PackList& packs) const override;  ///< The game never calls it.
    void Packing(const SConnectChunk& chunk, PackList& packs, std::uint8_t* out, std::uint16_t free,
                 std::uint16_t& frameLen, CPackGarbage* cache) const override;
    bool Unpacking(std::uint32_t connectId, const SConnectChunk& chunk, std::uint8_t* frame, PackList& out,
                   CPackGarbage* cache) const override;
    std::uint32_t GetHeartChkDur() const override { return kHeartChkDur; }
    CPack MakeHeartChkReqPack(const SConnectChunk& chunk, CPackGarbage* cache) const override;
    CPack MakeHeartChkAswPack(SConnectChunk& chunk, const CPack& request, bool flag,
                              CPackGarbage* cache) const override;
    void DealHeartChkAswPack(SConnectChunk& chunk, const CPack& answer) const override;
    bool HeartChk(const SConnectChunk& chunk) const override;

private:
    ProtocolKeys keys_;
};

}  // namespace Orvane::Tolm
