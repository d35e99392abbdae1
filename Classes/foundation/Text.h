#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// A number or a text handed to `formatText`.
struct FormatArgument {
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number) : value(static_cast<long long>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<long long, double, std::string_view> value;
};

/// The id of a text that the player sees, given as a number or as its digits.
struct TextId {
    TextId(int id) : key(std::to_string(id)) {}
    TextId(std::string_view id) : key(id) {}
    TextId(std::string id) : key(std::move(id)) {}
    TextId(const char* id) : key(id) {}

    std::string key;
};

std::string formatTextList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// printf for formats that come from tables and cannot be trusted. An argument of another kind than its placeholder
/// is converted; a placeholder without an argument is logged and left standing.
template <class... Arguments>
std::string formatText(std::string_view format, const Arguments&... arguments) {
    return formatTextList(format, {FormatArgument(arguments)...});
}

/// The text of an id in the device's language at the first lookup; the id itself when the table lacks it.
std::string localText(const TextId& id);
/// Lets the next lookup take the table of the language then in force, as at the start of a process; for tests,
/// which run many in one process or choose the texts they need.
void letGoOfTextTable();

/// The text of an id with its placeholders filled: `localText(700162, missingSlots)`.
template <class First, class... Rest>
std::string localText(const TextId& id, const First& first, const Rest&... rest) {
    return formatText(localText(id), first, rest...);
}

/// The number that a text begins with, after blanks and a sign; 0 when there is none. Beyond an int's range it stops
/// at the range's end.
int toInt(std::string_view text);
long long toLong(std::string_view text);
double toDouble(std::string_view text);
