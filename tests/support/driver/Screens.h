#pragma once

#include <string>
#include <string_view>

class Driver;

/// Whether `name` is one of the screens that the game builds but never opens by itself, or opens only at the end of
/// a longer way: the more-games page, the package screens and the run summary.
[[nodiscard]] bool isLoneScreen(std::string_view name);

/// Puts that screen on as the game would reach it; `rest` is what follows its name. Empty, or what went wrong.
[[nodiscard]] std::string openLoneScreen(Driver& driver, std::string_view name, std::string_view rest);
