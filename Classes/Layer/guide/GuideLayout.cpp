#include "Layer/guide/GuideLayout.h"

#include <algorithm>

#include "foundation/XqUtils.h"

using namespace engine;

namespace {

constexpr int kMultiSelectStep = 1000003, kFirstFightStep = 1000023, kPetStep = 1000029, kDailyDungeonStep = 1000034;
/// The escape button of a fight stands right under the hero, and the first fight's text tells of it.
constexpr float kBelowEscapeButton = 190;
/// What the button under a text needs below it.
constexpr float kButtonRoom = 80;

/// A line of up to `longest` characters moves by `perCharacter` for each that it lacks of `fullLine`.
struct Centring {
    int longest;
    int fullLine;
    float perCharacter;
};

Centring centringOf(LanguageType language) {
    switch (language) {
        case LANGUAGE_CHINESE:
        case LANGUAGE_CHINESE_TRADITIONAL:
        case LANGUAGE_KOREAN: return {16, 17, 14.8f};
        case LANGUAGE_JAPANESE: return {23, 24, 15};
        default: return {41, 45, 6};
    }
}

}  // namespace

int getStrLength(std::string_view text) {
    int characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) at += static_cast<unsigned char>(text[at]) < 0x80 ? 1 : 3;
    return characters;
}

guide::TextPlace guide::placeText(int step, const Highlight& highlight, int lines, float lineHeight, Size window) {
    const float y = highlight.centre.y, height = highlight.height;
    if (y < window.height / 2 && y - height - 20 <= 40 * lines + 50)
        return {y + height / 2 + 110 + lines * lineHeight, true};
    if (const float top = y - height / 2 - kBelowEscapeButton;
        step == kFirstFightStep && top - lines * lineHeight - kButtonRoom > 0)
        return {top, false};
    const float gap = highlight.isInTopThird(window) ? 70 : step == kMultiSelectStep ? 20 : 60;
    return {y - height / 2 - gap, false};
}

float guide::centringShift(int step, std::string_view text, LanguageType language) {
    int longestLine = 0;
    for (const std::string& line : XqUtils::splitString(text, "\n"))
        longestLine = std::max(longestLine, getStrLength(line));

    const Centring rule = centringOf(language);
    const float shift = longestLine <= rule.longest ? (rule.fullLine - longestLine) * rule.perCharacter : 0;
    const bool pulledBack = language == LANGUAGE_RUSSIAN && (step == kPetStep || step == kDailyDungeonStep);
    return pulledBack ? shift - 60 : shift;
}
