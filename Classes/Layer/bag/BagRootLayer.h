#pragma once

#include <array>

#include "Layer/common/BaseLayer.h"
#include "foundation/ScreenListeners.h"

class Button;

enum BAG_ROOT_TAB_TYPE : int { BAG_TAB_EQUIP, BAG_TAB_SKILL, BAG_TAB_DOCUMENT, BAG_TAB_SETTING, BAG_TAB_COUNT };

/// The bag screen: a bar of four tabs, and the page of one of them, which is built anew at every switch.
class BagRootLayer : public BaseLayer {
public:
    /// The listener, if any, is told when the player closes the bag.
    static BagRootLayer* createWithListener(BagRootLayerListener* listener);
    bool myInit(BagRootLayerListener* listener);

    void onEnterTransitionDidFinish() override;
    void onKeyPressed(engine::Key key) override;
    void onKeyReleased(engine::Key key) override;

    void switchTabToEquip();
    void switchTabToSkill();
    void switchTabToDrama();
    void switchTabToSetting();
    void switchTabToType(BAG_ROOT_TAB_TYPE type);
    void back();

    float getTabBarHeight() const;  ///< The game never calls it.

private:
    void createView();
    void createTabBar();

    bool opened_ = false;
    BagRootLayerListener* listener_ = nullptr;
    engine::Node* bottomBar_ = nullptr;
    std::array<Button*, BAG_TAB_COUNT> tabs_{};
    engine::Node* page_ = nullptr;
};
