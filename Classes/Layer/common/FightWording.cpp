/*
 * Puts together picture names and lines of text for fighting values, from localized captions and
 * the numbers passed in. It keeps no state.
 */
#include "Layer/common/FightWording.h"

#include <array>

#include "foundation/Text.h"

namespace {

constexpr int kAttackText = 511001;
constexpr int kHealthText = 511002;
constexpr int kDefenceText = 511003;
constexpr int kWeakPointText = 511004;
// In the order of the element numbers, which start at 1 for fire.
constexpr std::array kElementKeys{"fire", "water", "wood", "light", "dark"};

}  // namespace

std::string elementSymbol(MAGIC_ATTR_TYPE element, ElementSymbol kind) {
    // Element 2 with `Attack` gives "symbol_monsterattribute_water_1.png". A number outside 1 to 5
    // makes `at` throw.
    return fmt::format("symbol_monsterattribute_{}_{}.png", kElementKeys.at(static_cast<int>(element) - 1),
                       static_cast<int>(kind));
}

std::string attackLine(int attack) { return fmt::format("{} {}", localText(kAttackText), attack); }

// 10 and 15 give the caption followed by "10-15".
std::string attackLine(int least, int most) { return fmt::format("{}-{}", attackLine(least), most); }

std::string healthLine(int hp) { return fmt::format("{} {}", localText(kHealthText), hp); }

std::string defenceLine(int defence) { return fmt::format("{} {}", localText(kDefenceText), defence); }

std::string weakPointCaption(MAGIC_ATTR_TYPE weakPoint) {
    // The "--" fills the place where the symbol would otherwise stand.
    return localText(kWeakPointText) + (weakPoint == MAGIC_ATTR_TYPE::None ? "--" : "");
}
