#pragma once

#include "Layer/common/BaseLayer.h"
#include "Layer/goods/BagBox.h"
#include "managers/home/HomeManager.h"

class Button;
class GoodsView;
class HomeRackViewLayer;
namespace engine {
class Sprite;
}

/// The two display racks over the bag: a tap on goods in the bag puts them on the selected set, and the rack's
/// panel takes them back. Closing it has the buffs of the racks counted again and the home saved.
class HeroHomeInTheRoomRootLayer : public BaseLayer, public BagBoxListener {
public:
    static HeroHomeInTheRoomRootLayer* create(ROOM_TAB_TYPE tab);
    bool init(ROOM_TAB_TYPE tab);
    ~HeroHomeInTheRoomRootLayer() override;

    void back();
    void switchTabToArms();
    void switchTabToEquipment();
    void switchTabToType();
    void updateBag();
    void updateBagItemsStatus();
    GoodsView* getTouchedGoodsItem(engine::Vec2 world) const;
    void switchPageCallback() override { updateBagItemsStatus(); }
    void bagMoveToHomeEquipment(GoodsView* cell, bool toArms);
    void homeEquipmentMoveToBag(GoodsView* cell, bool fromArms);
    void refreshArmsView();
    void refreshEquipmentView();
    void onKeyReleased(engine::Key key) override;

    ROOM_TAB_TYPE tab = ROOM_TAB_WEAPON_RACK;
    BagBox* bagBox = nullptr;
    BagBox::Goods bagGoods;
    Button* armsTab = nullptr;
    Button* equipmentTab = nullptr;
    HomeRackViewLayer* suitRackView = nullptr;
    HomeRackViewLayer* weaponRackView = nullptr;
    engine::Sprite* bottomBanner = nullptr;

private:
    HomeRackViewLayer* rackView() const { return tab == ROOM_TAB_WEAPON_RACK ? weaponRackView : suitRackView; }
    void refreshRackViews();
};
