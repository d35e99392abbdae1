#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Button;

/// The frame of the monster-card screens: the currency bar, the tabs of the card list, the mosaic and the casting
/// slots, and one of those inside its panel, built anew on every switch.
class MonsterCardRootLayer : public engine::Layer {
public:
    static MonsterCardRootLayer* create();
    ~MonsterCardRootLayer() override;

    bool initView();
    void createView();

    void switchTabToCard();
    void switchTabToMosaic();
    void switchTabToCasting();
    void switchTabToType();
    void refreshCardView();
    void refreshMosaicView();
    void refreshCastingView();
    void back();

private:
    enum Tab { kCards = 1, kMosaic = 3, kCasting = 4 };

    void showTab(engine::Node* screen);

    int currentTab_ = kCards;
    float heightFactor_ = 1;
    std::vector<Button*> tabs_;
    engine::Node* shown_ = nullptr;
    engine::Label* goldLabel_ = nullptr;
    engine::Label* diamondLabel_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* panel_ = nullptr;
};
