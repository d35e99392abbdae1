/*
 * Fills printf-style texts with arguments whose kinds are known only at run time, and reads
 * numbers from the start of a text. formatTextList copies plain text and hands each percent sign
 * to readPlaceholder; what parses goes to fill, which converts the argument to suit the conversion
 * letter. The number readers share leadingNumber and give 0 where no number stands.
 */
#include "foundation/Text.h"

#include <fmt/printf.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "foundation/WholeRange.h"

namespace {

struct Placeholder {
    std::string_view whole;
    std::string_view style;  ///< flags, width and precision
    char conversion;
};

/// Reads the placeholder that `text` begins with. A blank is no flag here, so that "50% damage" stays a text.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    // Bounds width and precision: in "%1234d" the 4 is no conversion letter, so the percent sign
    // stays plain text.
    constexpr std::size_t kLongestNumber = 3;

    std::size_t at = 1;
    const auto skip = [&](std::string_view characters, std::size_t most) {
        const std::size_t start = at;
        at = std::min({text.find_first_not_of(characters, at), at + most, text.size()});
        return at > start;
    };
    skip("-+#0", 4);
    skip(kDigits, kLongestNumber);
    if (skip(".", 1)) skip(kDigits, kLongestNumber);
    const std::string_view style = text.substr(1, at - 1);
    // Length modifiers are passed over and stay out of the style, since fill widens whole numbers
    // to long long anyway: "%5.2lf" gives the style "5.2" and the conversion f.
    skip("hlzj", 2);
    if (!skip("diuxXocfFeEgGs", 1)) return std::nullopt;
    return Placeholder{text.substr(0, at), style, text[at - 1]};
}

std::string fill(const Placeholder& placeholder, const FormatArgument& argument) {
    const auto print = [&](char conversion, auto value) {
        return fmt::sprintf(fmt::format("%{}{}", placeholder.style, conversion), value);
    };
    const char conversion = placeholder.conversion;
    if (const auto* text = std::get_if<std::string_view>(&argument.value)) {
        // A text under a number's conversion goes in whole, without width or precision.
        return conversion == 's' ? print('s', *text) : std::string(*text);
    }

    const auto* whole = std::get_if<long long>(&argument.value);
    const double real = whole ? static_cast<double>(*whole) : std::get<double>(argument.value);
    if (conversion == 's') return print('s', whole ? std::to_string(*whole) : fmt::format("{:g}", real));
    if (std::string_view("fFeEgG").find(conversion) != std::string_view::npos) return print(conversion, real);
    // A real number is cut toward zero here: 2.9 under "%d" prints 2.
    return whole ? print(conversion, *whole) : print(conversion, static_cast<long long>(real));
}

template <class T>
T leadingNumber(std::string_view text) {
    // from_chars takes neither leading blanks nor a plus sign, so both go first.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    T number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

std::string formatTextList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    const FormatArgument* argument = arguments.begin();
    std::string_view rest = format;
    for (std::size_t percent; (percent = rest.find('%')) != std::string_view::npos;) {
        result += rest.substr(0, percent);
        rest.remove_prefix(percent);

        const std::optional<Placeholder> placeholder = readPlaceholder(rest);
        if (!placeholder) {
            result += '%';
            // At least one character goes each time, so the loop ends; "%%" goes as a pair and
            // prints one sign.
            rest.remove_prefix(rest.starts_with("%%") ? 2 : 1);
            continue;
        }
        if (argument != arguments.end()) {
            result += fill(*placeholder, *argument++);
        } else {
            engine::logError("No value for {} in the text \"{}\"", placeholder->whole, format);
            result += placeholder->whole;
        }
        rest.remove_prefix(placeholder->whole.size());
    }
    return result.append(rest);
}

int toInt(std::string_view text) { return whole::narrowed(toLong(text)); }
long long toLong(std::string_view text) { return leadingNumber<long long>(text); }

// Cutting at the first i or n keeps from_chars from reading such words as values: "nan" gives 0,
// while "12 min" still gives 12.
double toDouble(std::string_view text) {
    // Words such as "nan" and "infinite" are no numbers.
    return leadingNumber<double>(text.substr(0, text.find_first_of("iInN")));
}
