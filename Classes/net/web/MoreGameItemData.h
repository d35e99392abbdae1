#pragma once

#include <string>

#include "engine/core/Ref.h"

/// An entry of the more-games list.
class MoreGameItemData : public engine::Ref {
public:
    static MoreGameItemData* create() { return engine::make<MoreGameItemData>(); }

    int id = 0;
    std::string picname;
    std::string picURL;
};
