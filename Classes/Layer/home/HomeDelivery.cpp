/*
 * Builds the lists on which goods are handed over to unlock the house or to raise its experience.
 * The screen asks its subclass for records and cells, sorts the cells and lays them out from the
 * top down. A cell draws its texts, works out whether goods are lacking and turns a tap on its
 * button into a delivery. The unlocking cell passes the callback to a donation layer, while the
 * building cell delivers through HomeManager and runs the callback itself.
 */
#include "Layer/home/HomeDelivery.h"

#include <algorithm>

#include "Layer/goods/GoodsView.h"
#include "Layer/home/HomeDonateLayer.h"
#include "Layer/home/HomeListViewLayer.h"
#include "data/GoodsData.h"
#include "engine/render/Sprite.h"
#include "foundation/Notices.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kTitleCream{255, 244, 208}, kPaleText{245, 245, 245}, kCellInk{57, 42, 4}, kLackingRed{240, 11, 11};
constexpr float kCellPitch = 119, kFirstGap = 7;
constexpr Size kListView{504, 428};
constexpr int kHouseLevels = HomeManager::kMaxLevel;

HomeManager& house() { return *HomeManager::getInstance(); }
Vec2 centreOffset(float x, float y) { return windowCentre() + Vec2{x, y}; }

}  // namespace

// A delivery cell

bool HomeDeliveryCell::init(const HomeUnlockDeliverData& record, std::function<void()> afterDelivery,
                            ScrollView* list) {
    record_ = record;
    afterDelivery_ = std::move(afterDelivery);
    list_ = list;
    // Taken once, when the cell is made; a change in the record shows only after the list is
    // rebuilt with new cells.
    finished_ = finished();
    setAnchorPoint(anchor::kCentre);
    background_ = sprite("ui_home_bg_rectangle_03.png");
    setContentSize(background_->getContentSize());
    placeCentred(this, background_);
    deliverButton_ = sprite("ui_home_btn_deliver.png");
    const Vec2 buttonAt{widthOf(this) - widthOf(deliverButton_) / 2 - 18, heightOf(this) / 2};
    place(this, deliverButton_, buttonAt);
    if (finished_) {
        // The hidden button also serves as the sign that nothing can be delivered: the tap handler
        // below checks its visibility first.
        deliverButton_->setVisible(false);
        place(this, sprite("ui_home_finish.png"), buttonAt);
    }
    if (const RefPtr<GoodsData> goods = home::displayCopy(record_.goodsId)) {
        goods->have_num = iconCount(*goods);
        GoodsView* icon = place(this, scaled(GoodsView::createWithData(goods, list), 0.75f), {68, heightOf(this) / 2});
        icon->addViewTouchListener();
    }
    // Must come after the button and the icon are placed, because the building cell measures both
    // to fit its text. It also sets lacking_, which the sorting needs.
    drawTexts();
    home::onCellTap(
        this, [list = WeakRef<ScrollView>(list)] { return list ? list->getViewRect() : Rect(); },
        [this](Vec2 world) {
            if (!deliverButton_->isVisible() || !deliverButton_->containsWorldPoint(world)) return;
            playTapSound();
            deliver();
        });
    return true;
}

int HomeDeliveryCell::iconCount(const GoodsData& goods) const { return goods.have_num; }

// Unfinished cells come first, among them those not lacking goods, then the lower goods id. With 5
// finished, 3 lacking and 9 ready, the order is 9, 3, 5.
bool HomeDeliveryCell::comesBefore(const HomeDeliveryCell* a, const HomeDeliveryCell* b) {
    if (a->finished_ != b->finished_) return !a->finished_;
    if (!a->finished_ && a->lacking_ != b->lacking_) return !a->lacking_;
    return a->record_.goodsId < b->record_.goodsId;
}

UnlockHeroHomeCell* UnlockHeroHomeCell::create(const HomeUnlockDeliverData& record, std::function<void()> afterDelivery,
                                               ScrollView* list) {
    return makeWithInit<UnlockHeroHomeCell>(record, std::move(afterDelivery), list);
}

void UnlockHeroHomeCell::drawTexts() {
    const RefPtr<GoodsData> goods = home::displayCopy(record_.goodsId);
    place(this, textLabel(goods ? goods->getGoodsName() : "", 0.7f, kCellInk), {205, heightOf(this) - 38});
    const int held = house().getItemOrCurrencyNumberByGoodsId(record_.goodsId);
    // Goods can be given bit by bit, so one piece is enough. At 4 of 10 delivered, holding 1
    // counts as ready and holding 0 as lacking; at 10 of 10 the count is not red whatever is held.
    const bool canGive =
        (held > 0 && record_.needNum > record_.haveDeliverNum) || record_.needNum == record_.haveDeliverNum;
    lacking_ = !canGive;
    const std::string count = formatText("%d/%d", record_.haveDeliverNum, record_.needNum);
    place(this, textLabel(count, 0.6f, canGive ? kCellInk : kLackingRed), {205, 38});
}

void UnlockHeroHomeCell::deliver() {
    if (house().getItemOrCurrencyNumberByGoodsId(record_.goodsId) < 1) return home::tell(514014);
    // The callback goes along with the record, since this cell does not learn here whether
    // anything was given.
    present(HomeDonateLayer::create(record_, false, afterDelivery_));
}

HomeBuildCell* HomeBuildCell::create(const HomeUnlockDeliverData& record, std::function<void()> afterDelivery,
                                     ScrollView* list) {
    return makeWithInit<HomeBuildCell>(record, std::move(afterDelivery), list);
}

void HomeBuildCell::drawTexts() {
    constexpr float kTextX = 205, kTextScale = 0.7f, kClearance = 6;
    Label* task = place(this, textLabel(localText(record_.describe, record_.needNum), kTextScale, kCellInk),
                        {kTextX, heightOf(this) - 38});
    // A long task shrinks rather than run into the goods icon on its left or the button on its right.
    const float buttonLeft = deliverButton_->getPositionX() - widthOf(deliverButton_) / 2;
    // The text is centred on kTextX, so the room is twice the shorter side. A button edge at 385
    // allows 348, an icon edge at 110 only 178; a text 200 wide then shrinks from 0.7 to about
    // 0.62.
    float room = 2 * (buttonLeft - kTextX - kClearance);
    for (Node* child : getChildren()) {
        const auto* icon = dynamic_cast<GoodsView*>(child);
        if (!icon || !icon->rareBox) continue;
        const Rect box = icon->rareBox->getBoundingBox();
        // The frame's box is in the icon's own space, so it is scaled and shifted by the icon
        // before it is compared with the cell's coordinates.
        const float iconRight = icon->getPositionX() + icon->getScale() * (box.origin.x + box.size.width);
        room = std::min(room, 2 * (kTextX - iconRight - kClearance));
    }
    const float width = task->getBoundingBox().size.width;
    // Without the test for positive room, a cell too narrow for any text would get a zero or
    // negative scale.
    if (width > room && room > 0) task->setScale(kTextScale * room / width);
    // Unlike in the unlocking cell, the whole amount has to be held at once.
    lacking_ = house().getItemOrCurrencyNumberByGoodsId(record_.goodsId) < record_.needNum;
    const std::string gain = formatText("%s+%d", localText(514019), record_.exp);
    place(this, textLabel(gain, 0.6f, lacking_ ? kLackingRed : kCellInk), {205, 38});
}

void HomeBuildCell::deliver() {
    HomeManager& home = house();
    // A level with no completion value gives a target of 0, so the experience counts as full and
    // the delivery is turned down.
    const int target = home.levelEntry(home.level)["completion"].intOr(0);
    if (home.exp >= target || home.level >= kHouseLevels) return home::tell(514021);
    // Whether enough is held is the rule's to judge, on the save as it stands.
    switch (home.deliverHomeBuild(record_)) {
        case HomeManager::Delivery::Unreadable: return;
        case HomeManager::Delivery::NotSaved: tellNotSaved(); return;
        case HomeManager::Delivery::Held: tellSaveHeld(); return;
        case HomeManager::Delivery::NotPaid: return home::tell(514014);
        case HomeManager::Delivery::Delivered: break;
    }
    home::tell(514018);
    // Comes last because the callback may rebuild the list and this cell with it.
    if (afterDelivery_) afterDelivery_();
}

// The screens

bool HomeDeliveryScreen::init() {
    const Size window = windowSize();
    place(this, titleLabel(localText(514015), 1, kTitleCream), {window.width / 2, window.height / 2 + 463});
    auto* base = place(this, sprite("ui_home_base.png"), centreOffset(-176, 250));
    const std::string picture = formatText("ui_outer_build_house0%d.png", shownLevel());
    Button* levels = pictureButton(picture, withTapSound([] { present(HomeListViewLayer::create()); }),
                                   {.disabled = picture, .pressed = picture, .pressedScale = 1});
    place(this, levels, base->getPosition() + Vec2{0, widthOf(levels) / 2 - 10});
    const std::string name = house().levelEntry(shownLevel())["name"].stringOr("");
    place(this, titleLabel(localText(name), 0.75f, kPaleText), centreOffset(-176, 235));
    auto* rectangle = place(this, sprite("ui_home_bg_rectangle_02.png"), centreOffset(100, 304));
    place(rectangle, titleLabel(descriptionText(), 0.72f, kPaleText, {.wrap = 300}), {28, heightOf(rectangle) - 28},
          anchor::kTopLeft);
    decorateRectangle(rectangle);
    place(this, titleLabel(localText(listCaption()), 0.75f, kPaleText), centreOffset(0, 106.5f));
    refreshView();
    return true;
}

void HomeDeliveryScreen::refreshView() {
    // The old cells go away with the rows that rebuild replaces, so the pointers to them are
    // dropped first.
    cells_.clear();
    const std::vector<HomeUnlockDeliverData> deliveries = records();
    auto* rows = Node::create();
    // Three records give a height of 367.
    const float height = 10 + kCellPitch * static_cast<float>(deliveries.size());
    ScrollView* list = list_.rebuild(this, kListView, centreOffset(-256, -348), rows, height);
    // Cells need the new list when they are made, and their place is known only after sorting, so
    // they start at the origin.
    for (const HomeUnlockDeliverData& record : deliveries) cells_.push_back(place(rows, makeCell(record, list), {}));
    std::ranges::sort(cells_, HomeDeliveryCell::comesBefore);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        HomeDeliveryCell* cell = cells_[i];
        // Rows run downwards into negative y: with cells 112 high, the first is centred at -63 and
        // the second at -182.
        cell->setPosition(
            {widthOf(cell) / 2 + 14, -(kFirstGap + heightOf(cell) / 2 + kCellPitch * static_cast<float>(i))});
    }
    afterList(cells_);
    checkGuide();
}

void HomeDeliveryScreen::closeOutside() {
    // Removes the layer that holds this one, and this one with it, so callers must not use the
    // screen afterwards. Without a parent nothing happens.
    if (Node* outside = getParent()) outside->removeFromParent();
}
