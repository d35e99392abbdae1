/*
 * Declares a tabbed screen whose state is the open tab and the furniture kind shown in it;
 * changing either takes effect only when switchTabToType rebuilds the sub-screen.
 */
#pragma once

#include <array>

#include "Layer/common/BaseLayer.h"
#include "foundation/Screens.h"
#include "managers/home/HomeManager.h"

class Button;
namespace engine {
class Sprite;
}

/// The screen on which the house is unlocked, built up and decorated.
class HeroHomeOutSideRoomRootLayer : public BaseLayer {
public:
    static HeroHomeOutSideRoomRootLayer* create(HOUSE_OUT_SIDE_TYPE tab, ROMM_FURNITURE_TYPE furniture);
    bool init(HOUSE_OUT_SIDE_TYPE tab, ROMM_FURNITURE_TYPE furniture);
    ~HeroHomeOutSideRoomRootLayer() override;

    void switchTabToConstruction();
    void switchTabToAppearance();
    void switchTabToFurniture();
    void switchTabToType();
    void createUnlock();
    void refreshConstructionView();
    void refreshAppearanceView();
    void refreshFurnitureView();
    void back();

    HOUSE_OUT_SIDE_TYPE tab = OUT_SIDE_UNLOCK;
    // Shared by the appearance and furniture tabs, whose handlers replace a kind from the other
    // group.
    ROMM_FURNITURE_TYPE furnitureKind = FURNITURE_HOUSE_NUMBER;

private:
    // The order is part of the contract: switchTabToType picks the open tab's button by its
    // position here. The pointers are null until init has made the buttons.
    std::array<Button*, 3> tabButtons() const { return {constructionTab, appearanceTab, furnitureTab}; }

    engine::Sprite* panel_ = nullptr;
    Button* constructionTab = nullptr;
    Button* appearanceTab = nullptr;
    Button* furnitureTab = nullptr;
    // The open tab's sub-screen; only one of them exists at a time.
    engine::Node* unlockView = nullptr;
    engine::Node* constructionView = nullptr;
    engine::Node* appearanceView = nullptr;
    engine::Node* furnitureView = nullptr;
};
