#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "net/socket/Pack.h"

namespace Orvane::Utility {

/// Routes each received packet to the handlers registered for its id, in the order of their priorities, until one
/// has dealt with it. A handler may remove itself, or others, and register new ones while it runs.
class CMsgDealMap {
public:
    /// True when the packet has been dealt with.
    using Handler = std::function<bool(const NetEngine::CPack&)>;

    struct Fn {
        std::uint16_t serial = 0;
        std::uint16_t priority = 0;
        std::shared_ptr<const Handler> handler;
    };

    /// Priority 0 asks for a default: 65535 for the first handler of an id, then one more than the largest so far,
    /// wrapping to 0. The handle holds the serial number in its high half and the id in its low half.
    std::uint32_t Register(std::uint32_t id, Handler handler, std::uint16_t priority = 0);
    bool UnRegister(std::uint32_t handle);
    void DealMsg(NetEngine::CPack& pack);
    /// How many handlers wait for an id.
    std::size_t Count(std::uint32_t id) const;
    /// Whether the handler of a handle that `Register` gave is still registered.
    bool Has(std::uint32_t handle) const;

private:
    std::map<std::uint32_t, std::vector<Fn>> handlers_;
};

}  // namespace Orvane::Utility
