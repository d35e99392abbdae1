#include "data/AttributePairs.h"

#include <fmt/core.h>

#include "data/BaseData.h"
#include "foundation/WholeRange.h"

namespace {
constexpr char kReformKey[] = "reform";
constexpr char kSpeedKey[] = "speed";
}  // namespace

bool isShownAttribute(const std::string& key, const engine::Value& value) {
    return !key.empty() && key != kReformKey && value.asInt() > 0;
}

std::optional<std::pair<std::string, double>> shownAttribute(const BaseData& block) {
    for (const auto& [key, value] : block.getAttrsMap())
        if (isShownAttribute(key, value)) return std::pair{key, value.asDouble()};
    return std::nullopt;
}

void setAttributePair(BaseData& block, const std::string& key, double value) {
    // The pairs come from other players' records; a value beyond a whole number's range stops at its end.
    const std::string text =
        key == kSpeedKey ? fmt::format("{}", static_cast<float>(value)) : std::to_string(whole::of(value));
    block.caseKeyToAttr(key, text);
}
