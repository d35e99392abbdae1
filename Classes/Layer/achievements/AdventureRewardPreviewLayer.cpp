/*
 * Puts up a popup with the goods of a reward text, a price and a buy button. `init` stores the
 * text and opens the panel before it calls `initView`, which measures that panel and hangs the
 * heading, the goods list and the price on it. The cells of the list appear one after another, not
 * all at once. The button hands the store a success callback and then opens the purchase screen;
 * the callback closes the popup and posts the refresh event.
 */
#include "Layer/achievements/AdventureRewardPreviewLayer.h"

#include "Layer/achievements/PassRewardGoods.h"
#include "Layer/common/BaseLayer.h"
#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "engine/actions/Actions.h"
#include "foundation/Screens.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/store/IapShopDataManage.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

/// The pass, as the store knows it.
constexpr int kPassProduct = 200002;
constexpr int kPurchaseZOrder = 1001;
constexpr Size kListSize{450, 220};
constexpr Vec2 kListCorner{72, 107};
// The inset is a margin of 3 plus half the pitch, so it gives the centre of the first cell: 44
// from the left and 44 down from the top.
constexpr float kGoodsPitch = 82, kGoodsInset = 3 + 41;
constexpr int kGoodsARow = 5;
constexpr std::size_t kPassPriceLevel = 4;
constexpr float kAreaHalfWidth = 282.5f;
constexpr Color kPriceColour{246, 209, 190};

}  // namespace

AdventureRewardPreviewLayer* AdventureRewardPreviewLayer::create(std::string rewardText) {
    return makeWithInit<AdventureRewardPreviewLayer>(std::move(rewardText));
}

AdventureRewardPreviewLayer::AdventureRewardPreviewLayer() {
    loadSheets({"ui_tips.plist", "camp_general_iapshop.plist", "box_quality_sheet.plist", "general_ui_symbol.plist"});
}

bool AdventureRewardPreviewLayer::init(std::string rewardText) {
    BaseLayer::staysOnBack(this);
    rewardText_ = std::move(rewardText);
    panel = dimmedPopup(this, "ui_tips_paper_01.png", kAreaHalfWidth, 0, [this] { removeFromParent(); });
    initView();
    return true;
}

void AdventureRewardPreviewLayer::initView() {
    const std::vector<Label::Run> heading{
        {localText(521216), {0, 0, 0}}, {localText(521217), {201, 0, 0}}, {localText(521218), {0, 0, 0}}};
    place(panel, Label::createWithRuns(heading, Label::kDefaultFont, 24), {widthOf(panel) / 2, heightOf(panel) - 72});
    if (!rewardText_.empty()) buildGoodsList();
    buildPrice();
}

void AdventureRewardPreviewLayer::buildGoodsList() {
    const std::vector<RefPtr<GoodsData>> goods = passRewardGoods(rewardText_);
    // A full last row still adds an empty one below it.
    const float height = kGoodsPitch * static_cast<float>(goods.size() / kGoodsARow + 1) + 6;
    Node* rows = Node::create();
    rows->setContentSize({kListSize.width, std::max(height, kListSize.height)});
    ScrollView* list = place(panel, verticalList(kListSize, rows, height), kListCorner);
    list->setDelegate(this);

    for (std::size_t index = 0; index < goods.size(); ++index) {
        const Vec2 at{kGoodsInset + kGoodsPitch * static_cast<float>(index % kGoodsARow),
                      -(kGoodsInset + kGoodsPitch * static_cast<float>(index / kGoodsARow))};
        // The captured `RefPtr` keeps the goods alive once the local vector is gone; `rows` is a
        // bare pointer and relies on the list staying on the panel until the last cell is placed.
        // Index 7 comes after 0.35 s in column 2 of row 1, at x = 44 + 164 = 208 and y = -(44 +
        // 82) = -126.
        runAction(act::after(0.05f * static_cast<float>(index), [rows, shown = goods[index], at] {
            GoodsView* cell = GoodsView::createWithData(shown);
            cell->addViewTouchListener();
            place(rows, cell, at);
            labelEquipmentCount(cell, *shown);
        }));
    }
}

void AdventureRewardPreviewLayer::buildPrice() {
    const bool yuan = GameController::getCurrentLanguage() == LANGUAGE_CHINESE;
    // The language picks the currency. Entry 4 is read below, so the table must hold at least five
    // entries for a price to show.
    const Table prices = IapShopDataManage::getInstance()->getPriceLevel()[yuan ? "CNY" : "USD"];
    // Without its price the pass can still be bought; the store's own screen says what it costs.
    const std::string price = prices.size() > static_cast<int>(kPassPriceLevel)
                                  ? (yuan ? "￥" : "$") + prices[kPassPriceLevel].asString()
                                  : "";

    const Vec2 at{widthOf(panel) / 2, 60};
    place(panel, pictureButton("ui_iapshop_btn_tips.png", withTapSound([this] { buy(); })), at);
    // The price stands on a node of its own, one level above the button, so that it is drawn over
    // the picture.
    Node* label = place(panel, Node::create(), at, 1);
    place(label, bitmapLabel(kTitleFont, price, 1, kPriceColour), {});
}

void AdventureRewardPreviewLayer::buy() {
    // Registered before the purchase screen opens, so that it is in place when the purchase
    // succeeds. A popup that has already been taken down has no parent, and the callback then does
    // nothing. Removal can free this layer, so only the event, which needs no member, comes after
    // it.
    IapShopDataManage::getInstance()->playSuccessCallBack(whileAlive(this, [this] {
        if (!getParent()) return;
        removeFromParent();
        events::post(ADVENTURE_LICENSE_LAYER_REFRESH);
    }));
    screens().openPurchase(kPassProduct, kPurchaseZOrder);
}
