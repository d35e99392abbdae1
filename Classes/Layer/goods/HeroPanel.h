#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Button;
class GoodsData;
class GoodsView;
class Hero;

class EquipLayerListener {
public:
    virtual ~EquipLayerListener() = default;
    /// The player has changed to the other set of equipment.
    virtual void switchEquipCallback() = 0;
};

/// The hero amid the eight equipment slots, centred on its origin. The cell in slot n is the child "equip<n>".
class HeroPanel : public engine::Node {
public:
    using Goods = std::vector<engine::RefPtr<GoodsData>>;

    /// Without a listener there is no button to change the set.
    static HeroPanel* createWithAdapterAndHero(const Goods& worn, Hero* hero, EquipLayerListener* listener);
    bool myInit(const Goods& worn, Hero* figure, EquipLayerListener* setListener);

    void updateView(const Goods& worn);
    void changeEquipment();
    engine::Size getContentSize() const override;

    std::vector<engine::RefPtr<GoodsView>> equipViews;
    /// Clockwise from the helm.
    std::vector<engine::Sprite*> slotSprites;
    engine::RefPtr<Hero> hero;
    engine::Sprite* heroBg = nullptr;

private:
    void createView();
    void createSetButtons();
    void showSet(int set);

    EquipLayerListener* listener = nullptr;
    Button* setOneItem = nullptr;
    Button* setTwoItem = nullptr;
    engine::Label* powerLabel = nullptr;
    engine::Sprite* powerSymbol = nullptr;
};
