#include "Layer/common/ShownBalances.h"

#include <map>
#include <string>
#include <utility>

#include "foundation/SoleInstance.h"

namespace {

/// Forgotten with the game's sole instances, as a process of its own would start without them.
std::map<std::pair<std::string, int>, int>& kept() {
    static std::map<std::pair<std::string, int>, int> values;
    static unsigned madeIn = sole::generation();
    if (madeIn != sole::generation()) {
        values.clear();
        madeIn = sole::generation();
    }
    return values;
}

}  // namespace

namespace shown_balances {

void remember(Balance balance, int value) { kept()[{balance.event, balance.mode}] = value; }

std::optional<int> shown(Balance balance, std::optional<int> read) {
    if (read) {
        remember(balance, *read);
        return read;
    }
    const auto found = kept().find({balance.event, balance.mode});
    if (found == kept().end()) return std::nullopt;
    return found->second;
}

}  // namespace shown_balances
