#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/Notices.h"

/// A player who says yes to every question and OK to every notice, and keeps count of what he was told and asked.
struct AgreeingPlayer final : Notices {
    Notice tell(std::string text, Answer onOk) override {
        told.push_back(std::move(text));
        if (onOk) onOk();
        return {};
    }
    Notice ask(std::string, Answer onYes, Answer) override {
        ++questions;
        if (onYes) onYes();
        return {};
    }

    std::vector<std::string> told;
    int questions = 0;
};
