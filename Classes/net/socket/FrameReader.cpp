/*
 * Cuts the received byte stream into whole frames and passes their packets on, keeping an
 * unfinished frame for the next call.
 */
#include "net/socket/FrameReader.h"

#include <cstring>

namespace Orvane::NetEngine {

bool FrameReader::onRecv(std::uint32_t n, const INetPacking& packer, INetPacking::SConnectChunk& chunk,
                         CPackGarbage& cache, const std::function<void(CPack&)>& deliver) {
    held_ += static_cast<std::uint16_t>(n);
    std::uint16_t at = 0;
    for (;;) {
        const std::uint16_t left = held_ - at;
        if (frameLen_ == 0) {
            if (left < packer.GetNetPackHeadLen()) break;
            frameLen_ = packer.CalcNetPackLen(buffer_ + at, chunk);
            if (frameLen_ == 0) return false;
        }
        // frameLen_ survives the return, so the head of a frame that comes in parts is measured
        // once.
        if (left < frameLen_) break;

        INetPacking::PackList packs;
        if (!packer.Unpacking(0, chunk, buffer_ + at, packs, &cache)) {
            for (CPack& pack : packs) cache.Push(std::move(pack));
            return false;
        }
        for (CPack& pack : packs) deliver(pack);
        at += frameLen_;
        frameLen_ = 0;
    }
    // Two 40-byte frames out of 100 held bytes leave 20, which move to the front.
    if (at > 0) std::memmove(buffer_, buffer_ + at, held_ - at);
    held_ -= at;
    return true;
}

}  // namespace Orvane::NetEngine
