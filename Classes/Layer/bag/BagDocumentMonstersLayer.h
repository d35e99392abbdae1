#pragma once

#include "engine/scene/Layer.h"

/// The monster book.
class BagDocumentMonstersLayer : public engine::Layer {
public:
    // The tags of a monster's page and of what it holds.
    static constexpr int TAG_MENU_NODE = 100;
    static constexpr int TAG_MONSTER_NODE = TAG_MENU_NODE + 1;
    static constexpr int TAG_DETAILBG_NODE = TAG_MENU_NODE + 2;
};
