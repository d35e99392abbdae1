#pragma once

#include <string>

#include "engine/core/Ref.h"

/// An entry of the more-games list. Its texts are empty when the list leaves them out.
class MoreGameItemData : public engine::Ref {
public:
    static MoreGameItemData* create() { return engine::make<MoreGameItemData>(); }

    static constexpr int kFeatured = 1;  ///< the entry whose install is rewarded

    int id = 0;
    int version = 0;  ///< of the install offer
    int value = 0;    ///< diamonds for installing
    std::string picname;
    std::string downloadURL;
    std::string picURL;
    std::string identify;  ///< what tells whether the promoted app is installed
};
