#pragma once

#include "Layer/town/TownsBaseLayer.h"

class PopUpMenu;

/// The house has been unlocked, or has risen by a level.
inline constexpr char kHouseUpgradeEvent[] = "HOUSE_UNLOCK_LISTENER";
inline constexpr char kHouseDecorationEvent[] = "HOUSE_CHAGE_DECORATION";

/// Laotaipo's shop and, once it is unlocked, the hero's house behind it.
class TownsShopLayer : public TownsBaseLayer {
public:
    static TownsShopLayer* create() { return engine::makeWithInit<TownsShopLayer>(); }
    TownsShopLayer();
    bool init();

    void updateTask();
    /// Shows the house as it is at its level.
    void houseUnlock();
    /// Shows the house's two guide steps when they are due.
    void checkGuide();
    bool onTouchBegan(const engine::Touch& touch) override;
    bool dismissView() override;

private:
    void onTapped(engine::Vec2 point) override;
    void triggerBoundBox(const std::string& box) override;
    bool chooseFromMenu(engine::Vec2 point);
    void talkToKeeper();
    void tapHouse(engine::Vec2 point);
    void enterHouse();
    void startUpgrade();
    void finishUpgrade();
    void chickenDancing();

    int keeperTask_ = 0;
    engine::WeakRef<PopUpMenu> menu_;
};
