/*
 * Builds the merchant's counter, fills its row from TolmShopManager's goods and animates the two
 * parties to a trade. ShopLayer calls handleDragging when a drag starts or ends, and nodeWillHide
 * brings the status bars and the floor's item choice up to date.
 */
#include "Layer/shops/TolmShopLayer.h"

#include "Layer/common/GameStatusLayer.h"
#include "Layer/goods/GoodsView.h"
#include "managers/shops/TolmShopManager.h"
#include "map/objects/NPCNode.h"
#include "roles/FloorView.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTitleText = 521059;

template <class Role>
void beckon(Node* node, bool beckoning) {
    // A node that is null or of another class is passed over.
    if (auto* role = dynamic_cast<Role*>(node)) beckoning ? role->beginDraggingAnim() : role->stopDraggingAnim();
}

}  // namespace

bool TolmShopLayer::init() {
    if (!ShopLayer::init()) return false;
    createJuckMenu(1);
    return true;
}

Node* TolmShopLayer::createShopNode() {
    Node* counter = createCounter("ui_tolmshop_banner.png");
    Label* title = addTitle(counter, kTitleText, {.german = 0.8f, .russian = 0.7f});
    if (GameController::getCurrentLanguage() == LANGUAGE_ENGLISH) title->setPositionY(237);
    addGoodsRow(counter);
    updateShop(false);
    // The same arrow serves both sides, turned by 180 degrees on the right.
    place(counter, sprite("ui_tolmshop_arrow.png"), {windowCentre().x + 289, 128}, 5)->setRotation(180);
    place(counter, sprite("ui_tolmshop_arrow.png"), {windowCentre().x - 289, 128}, 5);
    return counter;
}

const GoodsList& TolmShopLayer::stock() const { return TolmShopManager::getInstance()->tolmShopGoods; }

void TolmShopLayer::openQuantityDialog(ShopDialogLayer* dialog) { present(dialog); }

/// Whoever is about to get the goods reaches out for them.
void TolmShopLayer::handleDragging() {
    const bool dragging = touchedCell_ && touchedCell_->isDragging;
    // Goods from the counter move the visitor, goods from the bag the owner; with no touched cell,
    // both stop.
    if (cellInBag_ || !touchedCell_) beckon<NPCNode>(getOwner(), dragging);
    if (!cellInBag_ || !touchedCell_) beckon<Hero>(getVisiter(), dragging);
}

void TolmShopLayer::nodeWillHide() {
    if (GameStatusLayer* bars = GameStatusLayer::existing()) bars->refreshAllStatus();
    floorView().refreshItemChoice();
}
