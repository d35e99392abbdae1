/*
 * Builds the lines of text that describe a buff. The wording comes from the buff's definition; the
 * numbers come from the definition, from the held record or, for lost health and shields, live
 * from TolmBuffManager. heldEffectLine picks the source and the format by the line's des_type.
 */
#include "roles/buffs/BuffWording.h"

#include <algorithm>

#include "foundation/Text.h"
#include "roles/buffs/TolmBuffManager.h"

using namespace engine;

namespace {

// Short lists read as 0 past their end. The index must not be negative.
int valueAt(const std::vector<int>& values, int index) { return index < std::ssize(values) ? values[index] : 0; }

std::string percentText(int value) { return fmt::format("{}%", value); }

std::string effectText(const Table& definition, int line) {
    return localText(definition["target_des"][line].asString());
}

// Divides before multiplying, so that only full steps count: 35 percent lost, a step of 10 and a
// second value of 3 give 9, not 10.
int speedFromLostHp(const BuffData& buff, int line) {
    const int step = valueAt(buff.targetValues, line);
    return step == 0 ? 0 : TolmBuffManager::getBloodAndSpeedNum() / step * valueAt(buff.targetValues2, line);
}

// Found by buff id, and 0 for a buff without a pool. The number shrinks as the shield absorbs
// damage.
int shieldLeft(int buffId) {
    const auto* shield = std::ranges::find(kShieldPools, buffId, &ShieldPool::buffId);
    return shield == std::end(kShieldPools) ? 0 : TolmBuffManager::getInstance()->*shield->pool;
}

}  // namespace

// The sign is written separately, hence the absolute value: -5 becomes "  -5  ", not "  --5  ".
std::string signedValueText(int value, std::string_view unit) {
    return fmt::format("  {}{}{}  ", value > 0 ? '+' : '-', std::abs(value), unit);
}

std::string signedEffectLine(const Table& definition, int line, std::string_view unit) {
    const std::string text = effectText(definition, line);
    const std::string first = signedValueText(definition["target_value"][line].asInt(), unit);
    const int second = definition["target_value2"][line].intOr(0);
    return second == 0 ? formatText(text, first) : formatText(text, first, signedValueText(second, unit));
}

std::string heldEffectLine(const Table& definition, const BuffData& buff, int line) {
    using enum BuffLineFormat;
    const std::string text = effectText(definition, line);
    switch (static_cast<BuffLineFormat>(definition["des_type"][line].asInt())) {
        case TextOnly: return text;
        case Signed: return signedEffectLine(definition, line);
        case SignedPercent: {
            // A percentage of 0 leaves the numbers to whoever granted the buff.
            if (definition["target_value"][line].asInt() != 0) return signedEffectLine(definition, line, "%");
            const std::string first = percentText(valueAt(buff.targetValues, 0));
            if (buff.targetValues2.empty()) return formatText(text, first);
            return formatText(text, first, percentText(buff.targetValues2.front()));
        }
        case Bare: return formatText(text, valueAt(buff.targetValues, 0));
        case SpeedFromLostHp:
            // The definition's line and the held record can differ; without the matching type
            // there, the line stays empty.
            if (valueAt(buff.targetTypes, line) != BuffData::kSpeedFromLostHp) return {};
            return formatText(text, percentText(speedFromLostHp(buff, line)));
        case ShieldLeft: return formatText(text, shieldLeft(buff.id));
        case BarePercent: return formatText(text, percentText(valueAt(buff.targetValues, line)));
    }
    // Reached when des_type holds a number outside the enum.
    return {};
}

std::string durationLine(const Table& definition, int countsLeft) {
    const int textId = definition["timer_des"].intOr(0);
    if (textId == 0) return {};
    return countsLeft == 0 ? localText(textId) : localText(textId, fmt::format("  {}  ", countsLeft));
}
