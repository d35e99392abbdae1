/*
 * Builds a gift panel from a `GiftLook` and grants its goods. init() draws the frame and the
 * figure, then looks up the gift's data; goods, grant listener, button and progress are added only
 * when that data exists. Neither the receive button nor the bag callback calls grant() itself:
 * both post the look's grant event, and the listener set up in init() runs it. grant() checks
 * again that the gift is earned, asks for the reward, and marks the gift taken and closes the
 * panel only when the goods were granted.
 */
#include "Layer/store/PurchaseGiftLayer.h"

#include "Layer/goods/GoodsView.h"
#include "Layer/goods/RewardCell.h"
#include "Layer/store/IapShopLayer.h"
#include "foundation/RecordText.h"
#include "foundation/Text.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "roles/TownView.h"
#include "state/GameController.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr Size kPanel{554, 593};
// The panel is 554 wide, so an offset of -268 rather than -277 sets it 9 units right of the
// window's centre; vertically, -296.5 is exactly half of 593. This rectangle alone decides what
// counts as a tap outside.
constexpr Vec2 kPanelFromCentre{-268, -296.5f};
constexpr Vec2 kGoodsPlaces[] = {{296, 280}, {377, 280}, {246, 199}, {327, 199}, {408, 199}};
constexpr Size kSpeechArea{140, 58};
constexpr float kSpeechScale = 0.7f;
constexpr Vec2 kButtonAt{334, 5};

}  // namespace

PurchaseGiftLayer::PurchaseGiftLayer(const GiftLook& look) : look_(look) {
    loadSheets({"camp_general_fristpay.plist", "camp_general_fristpay_btn.plist", "general_icon_item.plist",
                "general_icon_equipment.plist", "general_icon_equipment_2.plist"});
}

PurchaseGiftLayer::~PurchaseGiftLayer() {
    unloadSheets({"camp_general_fristpay.plist", "camp_general_fristpay_btn.plist"});
}

std::string PurchaseGiftLayer::rewardText(const Value& gift) {
    return records::rewardText(Table::of(gift)["item"].asInts(), Table::of(gift)["num"].asInts());
}

bool PurchaseGiftLayer::init() {
    BaseLayer::staysOnBack(this);
    // Back does not close the panel, nor what lies beneath it: only a tap outside it does.
    const Rect panel{windowCentre() + kPanelFromCentre, kPanel};
    onTapOutsideKeepingMark(
        this, [panel](Vec2 world) { return panel.contains(world); }, [this] { removeFromParent(); });
    place(this, dimmer(150), {});
    background = place(this, sprite("ui_first_bg.png"), windowCentre());
    const float w = widthOf(background), h = heightOf(background);
    place(background, sprite(look_.picture), {w / 2, h - 84});
    place(background, titleLabel(title(), 0.7f), {w / 2, h - 145});

    Node* figure = place(background, loopingSkeleton(look_.figure, "idle"), {101, 14.5f}, 2);
    Label* speech =
        place(figure, textLabel(localText(look_.speechText), 1, Color{0, 0, 0}, {HAlign::Center}), look_.speechAt);
    GameController::adapterLabelView(speech, kSpeechArea);
    // The fit may leave a larger scale on a short speech, so it is capped: 0.9 becomes 0.7, while
    // 0.5 stays.
    if (speech->getScale() > kSpeechScale) speech->setScale(kSpeechScale);
    place(background, loopingSkeleton("effect_shouchong_guangxiao", "idle"), {353, 144});

    const Value gift = IapShopDataManage::getInstance()->getPayDataByType(look_.packType);
    // Without data the panel still opens, with its title and figure but no button, and a posted
    // grant event does nothing here.
    if (gift.isNull() || Table::of(gift).empty()) return true;
    addGoods(gift);
    grantListener_ = listen(look_.grantEvent, [this] { grant(); });
    addButton();
    addProgress();
    return true;
}

void PurchaseGiftLayer::addGoods(const Value& gift) {
    const std::vector<int> goods = Table::of(gift)["item"].asInts();
    const std::vector<int> counts = Table::of(gift)["num"].asInts();
    // The shorter list ends the loop. Goods without a cell are skipped but keep their index, so
    // their place stays empty and later goods do not move up.
    for (std::size_t i = 0; i < goods.size() && i < counts.size(); ++i) {
        GoodsView* cell = rewardCell(goods[i], counts[i]);
        if (!cell) continue;
        // A sixth goods has no place of its own.
        const Vec2 at = i < std::size(kGoodsPlaces) ? kGoodsPlaces[i] : Vec2{};
        Sprite* box = place(background, sprite("ui_first_box.png"), at);
        place(box, scaled(cell, 0.8f), pointOn(box, 0.5f, 0.5f));
    }
}

void PurchaseGiftLayer::addButton() {
    Button* button = nullptr;
    // Read once, when the panel is built: the button does not change if the gift is earned while
    // the panel is open.
    if (look_.earned()) {
        button = pictureButton("ui_btn_first_receive.png",
                               withTapSound([event = look_.grantEvent] { events::post(event); }));
    } else {
        button = pictureButton("ui_btn_first_buy.png", withTapSound([this] {
                                   present(IapShopLayer::create(IapShopLayer::kCouponTab), zorder::kOverScreen);
                                   removeFromParent();
                               }));
    }
    place(background, button, kButtonAt);
}

void PurchaseGiftLayer::grant() {
    if (!look_.earned()) return;
    const std::string text = rewardText(IapShopDataManage::getInstance()->getPayDataByType(look_.packType));
    if (text.empty()) return;
    // The gift is marked taken even when the panel has gone meanwhile, so that it cannot be taken twice.
    MultifunctionControlManager::getInstance()->getRewardAndView(
        text, keepingAlive(this, [this, markTaken = look_.markTaken](bool granted) {
            if (!granted) return;
            markTaken(true);
            removeFromParent();
        }));
}

void PurchaseGiftLayer::closeBagCallback() { events::post(look_.grantEvent); }

void PurchaseGiftLayer::onExit() {
    townView().refreshCorner();
    BaseLayer::onExit();
}
