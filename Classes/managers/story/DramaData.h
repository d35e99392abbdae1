#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

/// One story page.
class SubDramaData : public engine::Ref {
public:
    int id = 0;
    std::string title;
    std::string content;
    bool collected = false;
};

/// One chapter of the story.
class MainDramaData : public engine::Ref {
public:
    std::vector<engine::RefPtr<SubDramaData>> pages;
};
