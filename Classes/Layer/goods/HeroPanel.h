#pragma once

#include "Layer/goods/WearerPanel.h"

class Button;
class Hero;

/// The hero amid the eight equipment slots, centred on its origin, with the buttons of the two sets of equipment.
class HeroPanel : public WearerPanel {
public:
    /// Without a listener there is no button to change the set.
    static HeroPanel* createWithAdapterAndHero(const Goods& worn, Hero* hero, EquipLayerListener* listener);
    bool myInit(const Goods& worn, Hero* figure, EquipLayerListener* setListener);

    void changeEquipment();

    engine::RefPtr<Hero> hero;
    /// The backdrop.
    engine::Sprite* heroBg = nullptr;

    std::optional<std::size_t> slotOf(const GoodsData& goods) const override;

private:
    void dress(const Goods& worn) override;
    void createView();
    void createSetButtons();
    void showSet(int set);

    EquipLayerListener* listener = nullptr;
    bool hasListener = false;  ///< without one the set buttons are hidden
    Button* setOneItem = nullptr;
    Button* setTwoItem = nullptr;
};
