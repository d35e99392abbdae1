#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Fifteen Latin letters or ten Chinese characters.
inline constexpr int kMaxNameWeight = 30;

/// An ASCII character weighs 2. Any other is taken for three bytes long and weighs 3.
int getStringLength(std::string_view name);
/// Empty, or nothing but blanks.
bool isNull(std::string_view name);

/// The text ids of one kind of name part, from the table of player names.
std::vector<std::string> namePartsOf(const char* kind);
/// Two adjectives and a noun, one of each list, free of sensitive words unless every draw holds one.
std::string drawChineseName(const std::vector<std::string>& adj1List, const std::vector<std::string>& adj2List,
                            const std::vector<std::string>& nameList);
/// "ID" and the last eight digits of the time.
std::string nameFromClock();
