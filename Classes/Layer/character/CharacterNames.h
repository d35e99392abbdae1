#pragma once

#include <string>
#include <string_view>

/// Fifteen Latin letters or ten Chinese characters.
inline constexpr int kMaxNameWeight = 30;

/// An ASCII character weighs 2. Any other is taken for three bytes long and weighs 3.
int getStringLength(std::string_view name);
/// Empty, or nothing but blanks.
bool isNull(std::string_view name);

/// Two adjectives and a noun, free of sensitive words unless every draw holds one.
std::string drawChineseName();
/// "ID" and the last eight digits of the time.
std::string nameFromClock();
