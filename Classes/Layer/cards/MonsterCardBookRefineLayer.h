#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

/// The card book: its level and experience, what the next level opens, and today's gold and diamond refines.
class MonsterCardBookRefineLayer : public engine::Layer {
public:
    static MonsterCardBookRefineLayer* create();
    bool initView();
    void refreshView(bool animate);

private:
    /// The refine of one kind: its plate, its button or grey picture, its price and its gain.
    void buildRefine(bool gold);
    void refine(bool gold);

    engine::Sprite* panel_ = nullptr;
    int shownLevel_ = 0;
};
