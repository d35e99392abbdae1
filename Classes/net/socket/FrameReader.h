#pragma once

#include <cstdint>
#include <functional>

#include "net/socket/NetPacking.h"

namespace Orvane::NetEngine {

/// Gathers the bytes of a stream until they make whole frames, and splits those into packets.
class FrameReader {
public:
    static constexpr std::uint16_t kBufferLen = 8192;

    /// Where the next bytes are to be read into, and how many fit.
    std::uint8_t* room() { return buffer_ + held_; }
    std::uint16_t roomLen() const { return kBufferLen - held_; }
    /// Takes `n` bytes just read into `room()` and hands each packet of every whole frame to `deliver`, in order.
    /// False for a frame that has no valid head or does not unpack: the stream cannot go on.
    bool onRecv(std::uint32_t n, const INetPacking& packer, INetPacking::SConnectChunk& chunk, CPackGarbage& cache,
                const std::function<void(CPack&)>& deliver);
    void clear() { held_ = frameLen_ = 0; }

private:
    std::uint8_t buffer_[kBufferLen]{};
    std::uint16_t held_ = 0;
    /// Of the frame at the start of the buffer once its head is read; 0 until then.
    std::uint16_t frameLen_ = 0;
};

}  // namespace Orvane::NetEngine
