#include "net/socket/MsgDealMap.h"

#include <algorithm>
#include <ranges>

namespace Orvane::Utility {
namespace {

constexpr std::uint32_t kIdBits = 0xFFFF;
constexpr std::uint16_t kFirstDefault = 0xFFFF;

/// Shared by every map, and never reset.
std::uint16_t seri = 0;

std::uint16_t nextSerial() {
    if (++seri == 0) ++seri;
    return seri;
}

}  // namespace

std::uint32_t CMsgDealMap::Register(std::uint32_t id, Handler handler, std::uint16_t priority) {
    const std::uint16_t serial = nextSerial();
    std::vector<Fn>& list = handlers_[id];
    if (priority == 0) {
        priority = list.empty() ? kFirstDefault
                                : static_cast<std::uint16_t>(std::ranges::max(list, {}, &Fn::priority).priority + 1);
    }
    const auto after = std::ranges::upper_bound(list, priority, {}, &Fn::priority);
    list.insert(after, {serial, priority, std::make_shared<const Handler>(std::move(handler))});
    return std::uint32_t{serial} << 16 | (id & kIdBits);
}

bool CMsgDealMap::UnRegister(std::uint32_t handle) {
    const auto found = handlers_.find(handle & kIdBits);
    if (found == handlers_.end()) return false;
    const auto serial = static_cast<std::uint16_t>(handle >> 16);
    const auto registration = std::ranges::find(found->second, serial, &Fn::serial);
    if (registration == found->second.end()) return false;
    found->second.erase(registration);
    return true;
}

void CMsgDealMap::DealMsg(NetEngine::CPack& pack) {
    const auto found = handlers_.find(pack.GetProto());
    if (found == handlers_.end()) return;
    // The handlers as they stand now, each kept alive while it runs. One that an earlier handler removed is skipped;
    // one registered on the way waits for the next packet.
    const std::vector<Fn> asked = found->second;
    for (const Fn& fn : asked) {
        const std::vector<Fn>& current = handlers_[pack.GetProto()];
        if (std::ranges::find(current, fn.serial, &Fn::serial) == current.end()) continue;
        if ((*fn.handler)(pack)) return;
        pack.RedirectRead(0);
    }
}

std::size_t CMsgDealMap::Count(std::uint32_t id) const {
    const auto found = handlers_.find(id);
    return found == handlers_.end() ? 0 : found->second.size();
}

bool CMsgDealMap::Has(std::uint32_t handle) const {
    const auto found = handlers_.find(handle & kIdBits);
    return found != handlers_.end() && std::ranges::find(found->second, static_cast<std::uint16_t>(handle >> 16),
                                                         &Fn::serial) != found->second.end();
}

}  // namespace Orvane::Utility
