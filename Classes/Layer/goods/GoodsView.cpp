/*
 * Draws a goods cell from separate parts: the frame with its icon, and marks for lock, count,
 * strengthening, novelty and disabling. updateView draws the frame first, because the corner marks
 * are placed by its size. Each step discards its own earlier part, so it can be repeated at will.
 * The marks are children of the cell and not of the frame, which lets doGoldPoint replace the
 * frame alone. Once addViewTouchListener has run, a tap on the visible part of the cell leads to
 * openPopup.
 */
#include "Layer/goods/GoodsView.h"

#include "data/GoodsData.h"
#include "foundation/Screens.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr int kCoverZ = 999;
constexpr float kPopupMargin = 25;

/// Puts a mark into a corner of a frame of this size, whose centre is the parent's origin.
template <class Mark>
Mark* placeInCorner(Node* parent, Mark* mark, Size frame, Vec2 corner, Vec2 inwards) {
    // Turns an anchor, which runs from 0 to 1, into a direction from -1 to 1. For a frame of 88 by
    // 88, the bottom right corner gives (1, -1), and 13 inwards leaves a reach of 31, so the
    // mark's own bottom right corner lands at (31, -31).
    const Vec2 outwards = (corner - anchor::kCentre) * 2;
    const Vec2 reach = frame.centre() - inwards;
    return place(parent, mark, {outwards.x * reach.x, outwards.y * reach.y}, corner);
}

}  // namespace

GoodsView* GoodsView::createWithData(GoodsData* goods, ScrollView* list) {
    // A cell may be the first goods that a screen shows, before anything else has loaded their pictures.
    loadGoodsSheets();
    auto* cell = make<GoodsView>();
    return cell->myInit(goods, list) ? cell : nullptr;
}

Sprite* GoodsView::createRareBox(GoodsData* goods) {
    Sprite* frame = sprite(fmt::format("box_quality_{}.png", goods->rare));
    placeCentred(frame, sprite(goods->getIconName()));
    // The claws are for pet equipment only; other goods are ruled out before their slot is looked
    // at.
    if (goods->wasEquipment() && isPetSlot(goods->equipSlot))
        place(frame, sprite("banner_itemlist_claws.png"), {8, heightOf(frame) - 8}, anchor::kTopLeft);
    return frame;
}

// The goods must not be null, since updateView reads them at once. The list is kept as a plain
// pointer and has to outlive the taps on this cell.
bool GoodsView::myInit(GoodsData* goods, ScrollView* list) {
    scrollView = list;
    setGoodsData(goods);
    updateView();
    return true;
}

// Changes nothing on screen; updateView has to follow.
void GoodsView::setGoodsData(GoodsData* goods) { goodsData = goods; }

void GoodsView::updateView() {
    drawFrame();
    setLockSp(goodsData->lock);
    drawCount();
    drawStrengthenLevel();
    setShowNew(goodsData->new_goods);
}

void GoodsView::drawFrame() {
    discard(rareBox);
    // Behind the marks, which gilding does not draw again.
    rareBox = place(this, createRareBox(goodsData), {}, -1);
}

void GoodsView::drawCount() {
    discard(numLabel);
    // Equipment never shows a count, while a stack of one does show its 1.
    if (goodsData->wasEquipment() || goodsData->have_num < 1) return;
    Label* count = bitmapLabel(kItemNumberFont, std::to_string(goodsData->have_num));
    numLabel = placeInCorner(this, count, rareBox->getContentSize(), anchor::kBottomRight, {13, 13});
}

// Level 0 shows nothing, level 3 shows +3, and from the top level on a fixed text replaces the
// number.
void GoodsView::drawStrengthenLevel() {
    discard(strengthenLabel);
    const int level = goodsData->strengthen_level;
    if (level < 1) return;
    const char* topLevel = GameController::getIsInspection() ? "+15" : "MAX";
    Label* text = bitmapLabel(kItemNumberFont, level < kMaxStrengthenLevel ? fmt::format("+{}", level) : topLevel, 1,
                              {255, 195, 35});
    strengthenLabel = placeInCorner(this, text, rareBox->getContentSize(), anchor::kBottomLeft, {19, 13});
}

void GoodsView::setLock(bool locked) {
    goodsData->setLock(locked);
    setLockSp(locked);
}

void GoodsView::setLockSp(bool shown) {
    discard(lockSprite);
    if (!shown) return;
    Sprite* mark = sprite("banner_itemlist_itemlocked.png");
    lockSprite = placeInCorner(this, mark, rareBox->getContentSize(), anchor::kTopLeft, {8, 10});
}

bool GoodsView::getLock() const { return goodsData->lock; }

// Covers the cell and records the state. updateView leaves the cover alone, and the tap test does
// not ask for it.
void GoodsView::setDisable(bool disabled) {
    disable = disabled;
    discard(disableSprite);
    if (disabled) disableSprite = place(this, sprite("banner_itemlist_item_disable.png"), {}, kCoverZ);
}

void GoodsView::setShowNew(bool shown) {
    discard(newSprite);
    if (!shown) return;
    const char* mark =
        GameController::getIsInspection() ? "banner_itemlist_newitem-cn.png" : "banner_itemlist_newitem.png";
    newSprite = place(this, sprite(mark), {}, kCoverZ);
}

// Affects the present label only; the next updateView draws a visible one.
void GoodsView::setShowNum(bool shown) {
    if (numLabel) numLabel->setVisible(shown);
}

void GoodsView::doGoldPoint() {
    EquipmentManager::getInstance()->doGoldPoint(goodsData);
    drawFrame();
}

void GoodsView::addViewTouchListener() {
    // A tap counts where the frame is drawn: cells shown smaller, as the pass's rewards, would otherwise take taps on
    // their neighbours too, and one tap would open two panels.
    const auto hits = [this](Vec2 point) {
        // The length of one unit of the cell in the window, which takes in the scale of every
        // parent. It is measured along x alone and used for both sides: at 0.5, a frame of 88
        // takes taps within 44 around the same centre.
        const float scale = convertToWorldSpace({1, 0}).x - convertToWorldSpace({}).x;
        const Rect cell = getCellRect();
        const Size drawn{cell.size.width * scale, cell.size.height * scale};
        return isVisible() && getClickRect().contains(point) &&
               Rect(cell.centre() - drawn.centre(), drawn).contains(point);
    };
    onTap(
        this, hits, [this] { openPopup(); }, isTouched);
}

// Cells scrolled out of their list's view must not take taps; without a list the whole window
// counts.
Rect GoodsView::getClickRect() const {
    return scrollView ? Rect(worldPositionOf(scrollView), scrollView->getViewSize()) : Rect({}, windowSize());
}

Rect GoodsView::getCellRect() const {
    // Before the first frame is drawn, 88 by 88 stands in for its size.
    const Size size = rareBox ? rareBox->getContentSize() : Size{88, 88};
    return {worldPositionOf(this) - size.centre(), size};
}

void GoodsView::openPopup() {
    if (!goodsData) return;
    playTapSound();
    Node* popup = screens().makeGoodsDetails(goodsData, isRealData);
    if (!popup) return;
    const bool cellOnTheRight = worldPositionOf(this).x > windowCentre().x;
    // The popup opens on the side away from the cell so as not to cover it. In a window 1136 wide,
    // a popup of 300 starts at 25 for a cell on the right and at 811 for one on the left.
    popup->setPosition(cellOnTheRight ? kPopupMargin : windowSize().width - widthOf(popup) - kPopupMargin,
                       windowCentre().y - heightOf(popup) / 2);
    present(popup, zorder::kGoodsPopup);
}
