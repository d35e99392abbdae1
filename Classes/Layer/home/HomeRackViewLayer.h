#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "managers/home/HomeManager.h"

class GoodsView;
class HeroHomeInTheRoomRootLayer;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// What tells the suit rack and the weapon rack apart.
struct RackLook;

/// A card of one set of a rack: the set's looks, how much of it is on display, and the switch that chooses whether
/// it stands in the room.
class HomeRackViewCell : public engine::Node {
public:
    enum ShowType { kNormal = 0, kSelected = 1, kDimmed = 2 };
    using Callback = std::function<void(HomeRackViewCell*, bool onSwitch)>;

    bool init(const RackLook& look, RackEntry record, Callback callback);
    void refreshView();
    void changeSelectShow(ShowType type);
    ShowType showType() const { return showType_; }
    const RackEntry& record() const { return record_; }
    void setRecord(RackEntry record) { record_ = std::move(record); }
    /// Taps count only where it shows the card, and while it takes touches.
    void setList(engine::ScrollView* list) { list_ = list; }

private:
    const RackLook* look_ = nullptr;
    RackEntry record_;
    Callback callback_;
    engine::WeakRef<engine::ScrollView> list_;
    ShowType showType_ = kNormal;
    engine::Sprite* card_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::Sprite* cover_ = nullptr;
    engine::Sprite* switch_ = nullptr;
    engine::Node* content_ = nullptr;
};

using HomeEquipmentViewCell = HomeRackViewCell;
using HomeWeaponRackViewCell = HomeRackViewCell;

/// The list of a rack's sets as cards, two to a row, and the panel of the selected set, from which displayed pieces
/// go back to the bag.
class HomeRackViewLayer : public engine::Node, public engine::ScrollViewDelegate {
public:
    bool init(const RackLook& look, HeroHomeInTheRoomRootLayer* host);

    void refreshView();
    void refreshSuitNodeView(HomeEquipmentDisplayRackData* record, bool leftColumn, bool keepPosition);
    void updateHomeEquipmentView();
    bool selectGoodsItem(const GoodsView* view) const;
    GoodsView* getTouchedGoodsItem(engine::Vec2 world) const;
    HomeEquipmentDisplayRackData* selectedRecord() const { return selected_.get(); }
    engine::Node* detailNode() const { return detail_; }

protected:
    const RackLook* look_ = nullptr;

private:
    void addCard(const RackEntry& record, int index);
    void onCard(HomeRackViewCell* cell, int index, bool onSwitch);
    void writeTotal();
    void detailRows(engine::Sprite* background, const HomeEquipmentDisplayRackData& record);

    HeroHomeInTheRoomRootLayer* host_ = nullptr;
    RackEntry selected_;
    engine::ScrollView* list_ = nullptr;
    std::vector<HomeRackViewCell*> cells_;
    std::vector<GoodsView*> panelGoods_;
    engine::Node* detail_ = nullptr;
    engine::Node* listNode_ = nullptr;
    engine::Node* rows_ = nullptr;
    engine::Label* total_ = nullptr;
    engine::Sprite* backdrop_ = nullptr;
};

/// The suit tab.
class HomeEquipmentViewLayer : public HomeRackViewLayer {
public:
    static HomeEquipmentViewLayer* create(HeroHomeInTheRoomRootLayer* host);
};

/// The weapon tab.
class HomeWeaponRackViewLayer : public HomeRackViewLayer {
public:
    static HomeWeaponRackViewLayer* create(HeroHomeInTheRoomRootLayer* host);
};
