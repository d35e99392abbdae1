/*
 * Builds the coin shop's screen and the cells for its wares. The layer's init fits the frame to
 * the window's safe area, then refreshView makes a cell for each key of the treasureShop table,
 * sorts the cells by key and lays them out in two columns inside a scrolling list. A cell creates
 * its goods from its table entry and, when tapped, hands goods and price to the details layer,
 * where the purchase takes place. The coin label follows the SET_HUGE_GOLD_COIN event, so a
 * purchase needs no rebuild of the list to show the new balance.
 */
#include "Layer/casino/OneArmBanditShopLayer.h"

#include <fmt/format.h>
#include <algorithm>

#include "Layer/casino/OneArmBanditShopProductDetailsLayer.h"
#include "data/GoodsData.h"
#include "engine/core/Log.h"
#include "foundation/SoundController.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"
#include "state/GameStateTypes.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr std::initializer_list<const char*> kSheets{
    "camp_general_iapshop.plist",     "camp_general_iapshop_title.plist", "ui_icon_loadingcircle.plist",
    "general_ui_symbol.plist",        "general_icon_item.plist",          "general_icon_equipment.plist",
    "general_icon_equipment_2.plist", "pet_icon_equipment.plist",         "box_quality_sheet.plist"};
constexpr int kButtonSound = 140, kTitleText = 513101;
constexpr float kColumnStep = 253, kRowStep = 292;
constexpr Color kNameInk{12, 12, 10}, kTitleInk{255, 248, 218};

int keyNumber(const std::string& key) { return std::atoi(key.c_str()); }

}  // namespace

// A ware

OneArmBanditShopCell* OneArmBanditShopCell::create(const std::string& key) {
    return makeWithInit<OneArmBanditShopCell>(key);
}

// Returns false when the table's item id makes no goods. refreshView tests the created cell for
// null, so such a ware drops out of the list and the others close up.
bool OneArmBanditShopCell::init(const std::string& key) {
    setContentSize({237, 282});
    setAnchorPoint(anchor::kCentre);
    key_ = key;
    const Table entry = OneArmBanditManager::getInstance()->treasureShop[key];
    goodsId_ = entry["itemID"].asInt();
    count_ = entry["amount"].asInt();
    price_ = entry["sellingPrice"].asInt();
    const std::string icon = entry["icon"].asString();

    goods_ = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId_, true, false);
    if (!goods_) {
        logError("treasureShop.plist: ware {} makes no goods", key);
        return false;
    }
    goods_->setHaveNum(count_);
    goods_->gild();

    paper_ = sprite("ui_iapshop_paper_1.png");
    // The paper's size replaces the provisional one. Both the tap test and the layout in
    // refreshView use the cell's size, so it has to match what is drawn.
    setContentSize(paper_->getContentSize());
    placeCentred(this, paper_);
    const float middle = widthOf(paper_) / 2;
    Sprite* picture = place(paper_, sprite(icon), {middle, heightOf(paper_) / 2 + 5});
    place(paper_, scaled(textLabel(goods_->getGoodsName(), 1, kNameInk, {.align = HAlign::Center}), 0.7f),
          {middle, 236});
    if (goods_->have_num >= 2) {
        // Hangs the count 5 below the picture's drawn lower edge. The height is unscaled, hence
        // the factor: a picture 100 high at scale 0.8 puts the label 40 + 5 = 45 below its centre.
        const Vec2 at = picture->getPosition() - Vec2{0, heightOf(picture) * picture->getScale() / 2 + 5};
        place(paper_, scaled(titleLabel(fmt::format("x{}", goods_->have_num)), 0.7f), at, 1);
    }
    Sprite* gold = place(paper_, sprite("symbol_gold.png"), {middle - 20, 43});
    place(paper_, scaled(titleLabel(std::to_string(price_)), 0.7f), gold->getPosition() + Vec2{38, 0});

    TouchListener* touches = addTouchListener(false);
    touches->began = [this](const Touch& touch) {
        // The bounding box is in the parent's coordinates, so the touch is converted to them
        // first. Doing this for each touch keeps the test right after the list has scrolled.
        tapping_ = getBoundingBox().contains(getParent()->convertToNodeSpace(touch.location));
        return tapping_;
    };
    touches->moved = [this](const Touch& touch) {
        if (hasStrayed(touch)) tapping_ = false;
    };
    touches->ended = [this](const Touch& touch) {
        // Reads and clears the flag in one step, so one tap opens the details at most once, and a
        // touch that strayed opens nothing.
        if (!std::exchange(tapping_, false)) return;
        if (!getBoundingBox().contains(getParent()->convertToNodeSpace(touch.location))) return;
        SoundController::PlaySoundWithType(kButtonSound);
        present(OneArmBanditShopProductDetailsLayer::create(goods_.get(), price_));
    };
    return true;
}

// The shop

OneArmBanditShopLayer* OneArmBanditShopLayer::create() { return makeWithInit<OneArmBanditShopLayer>(); }

// Compares keys as numbers, so "10" follows "9", which a comparison of strings would reverse.
// std::sort gives no fixed order to keys with equal numbers.
void OneArmBanditShopLayer::sortByKey(std::vector<OneArmBanditShopCell*>& cells) {
    std::sort(cells.begin(), cells.end(), [](const OneArmBanditShopCell* a, const OneArmBanditShopCell* b) {
        return keyNumber(a->getKey()) < keyNumber(b->getKey());
    });
}

bool OneArmBanditShopLayer::init() {
    if (!BaseLayer::init()) return false;
    _LAYER_ID = "OneArmBanditShopLayer";
    loadSheets(kSheets);
    const Size window = windowSize();
    setContentSize(window);
    const Rect safe = safeArea();
    // The height the safe area leaves free at the top of the window.
    const float top = window.height - (safe.origin.y + safe.size.height);
    // The frame was laid out for a height of 1136 and shrinks by the insets, of which the lower
    // counts for at most 32. With a window 1136 high, a lower inset of 34 and an upper one of 44,
    // the scale is (1136 - 32 - 44) / 1136, about 0.93.
    panelScale_ = (window.height - std::min(safe.origin.y, 32.f) - top) / 1136;
    listenToTouches(true);

    place(this, sprite("ui_iapshop_banner_2.png"), windowCentre())->setScaleY(window.height / 1136);
    root_ = place(this, Node::create(), {});
    root_->setContentSize(window);
    Sprite* panel = place(root_, sprite("ui_iapshop_banner_5.png"), windowCentre());
    panel->setScaleY(panelScale_);
    Sprite* bar = sprite("ui_iapshop_banner_4_1.png");
    // The bar's lower edge sits 83 below the upper inset, but no further down than the bar is
    // high, so no gap opens between the bar and the window's top edge.
    place(this, bar, {window.width / 2, window.height - std::min(top + 83, heightOf(bar))}, anchor::kBottom);
    coinLabel_ = place(
        bar,
        scaled(numberLabel(std::to_string(GameController::getInstance()->getHugeGoldCoin(TOLM_MODE_NORMAL))), 0.75f),
        {157, 51}, anchor::kLeft);
    listen(SET_HUGE_GOLD_COIN, [this](const Event& event) { coinLabel_->setText(std::to_string(event.value<int>())); });
    place(root_, sprite("ui_iapshop_banner_1.png"), {}, anchor::kBottomLeft);
    Sprite* header = place(root_, sprite("ui_iapshop_banner_3.png"),
                           {panel->getPosition().x, panel->getPosition().y + heightOf(panel) * 0.5f * panelScale_ - 22},
                           anchor::kTop);
    place(header, scaled(titleLabel(localText(kTitleText), 1, kTitleInk, {.align = HAlign::Center}), 1.2f),
          {widthOf(header) / 2, heightOf(header) - 44});
    // The list has a node of its own, so refreshView can empty it without touching the frame
    // around it.
    listNode_ = place(root_, Node::create(), {window.width / 2 - 256, window.height / 2});

    const std::pair<const char*, Vec2> gears[] = {{"ui_iapshop_gear2.png", {24, 27}},
                                                  {"ui_iapshop_gear1.png", {51, 65}},
                                                  {"ui_iapshop_gear3.png", {94, 12}},
                                                  {"ui_iapshop_gear2.png", {window.width - 24, 26}},
                                                  {"ui_iapshop_gear1.png", {window.width - 81, 43}},
                                                  {"ui_iapshop_gear3.png", {window.width - 7, 91}}};
    for (const auto& [picture, at] : gears) place(this, sprite(picture), at, 2);
    place(this,
          pictureButton("ui_iapshop_btn_return.png",
                        [this] {
                            SoundController::PlaySoundWithType(kButtonSound);
                            removeFromParent();
                        }),
          {window.width - 60, 60}, 3);
    refreshView();
    return true;
}

// Needs listNode_ and panelScale_, which init sets before calling it. list_ and cells_ are plain
// pointers to nodes under listNode_, so they are reset together with its children; otherwise they
// would point at removed nodes.
void OneArmBanditShopLayer::refreshView() {
    listNode_->removeAllChildren();
    list_ = nullptr;
    cells_.clear();
    Sprite* gradient =
        place(listNode_, sprite("ui_iapshop_gradually.png"), {0, -445 * panelScale_}, anchor::kBottomLeft, 1);
    gradient->setScaleY(panelScale_);

    const Size view{524, 834 * panelScale_};
    Node* content = Node::create();
    for (const std::string& key : OneArmBanditManager::getInstance()->treasureShop.keys())
        if (OneArmBanditShopCell* cell = OneArmBanditShopCell::create(key)) {
            // The content node takes the cell in before cells_ records it, because cells_ holds no
            // reference of its own.
            content->addChild(cell);
            cells_.push_back(cell);
        }
    sortByKey(cells_);
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        OneArmBanditShopCell* cell = cells_[index];
        // Index 5 goes to column 1, row 2, which starts 253 to the right and 584 down.
        const float column = static_cast<float>(index % 2), row = static_cast<float>(index / 2);
        cell->setPosition({column * kColumnStep + widthOf(cell) / 2 + 12, -(row * kRowStep) - heightOf(cell) / 2});
    }
    // Rounds up to whole rows: 5 cells give 4 / 2 + 1 = 3. An empty shop is handled apart, because
    // size() - 1 on an unsigned zero would wrap to a huge number.
    const float rows = cells_.empty() ? 1 : static_cast<float>((cells_.size() - 1) / 2 + 1);
    list_ =
        place(listNode_, verticalList(view, content, rows * kRowStep), {0, -444 * panelScale_}, anchor::kBottomLeft);
}
