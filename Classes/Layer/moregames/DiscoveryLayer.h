#pragma once

#include "Layer/common/BaseLayer.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine
class MoreGameItemData;

/// The page of the maker's other games: a few words about the maker, and a button for each game, the featured one
/// with the state of its install reward.
class DiscoveryLayer : public BaseLayer {
public:
    static DiscoveryLayer* create();

    bool init();
    void initAbout();
    /// The buttons of the list's games that have their picture.
    void initMoreGame();
    void moreGameClick(engine::MenuItem* sender);
    void refreshBigStatus();
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    engine::Vec2 onPanel(float x, float y) const;

    engine::Sprite* banner = nullptr;
    engine::Node* contentNode = nullptr;
    MoreGameItemData* featuredEntry = nullptr;
    engine::Sprite* statusButton = nullptr;
};
