/*
 * Puts its own log sink in place while it lives, then restores the one before.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

/// Collects the log lines written during its life.
class LogCapture {
public:
    LogCapture() : replaced_(engine::setLogSink([this](auto, std::string_view line) { lines_.emplace_back(line); })) {}
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { engine::setLogSink(replaced_); }

    int count(std::string_view piece) const {
        return static_cast<int>(
            std::ranges::count_if(lines_, [&](const auto& line) { return line.find(piece) != line.npos; }));
    }

private:
    // Declared before replaced_, whose initialiser installs the sink that writes here.
    std::vector<std::string> lines_;
    engine::LogSink replaced_;
};
