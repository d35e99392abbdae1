/*
 * Gives the pack popups their common behaviour: closing on a tap outside the paper, laying out
 * goods, choosing the buy button and running the count-down. A subclass calls initBackdrop, then
 * addPaper, and only then the helpers that place things on the paper. addCountdown starts the tick
 * with a hidden label; askServerTime leads to the subclass's callback, which sets remaining and
 * shows the label.
 */
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/goods/RewardCell.h"
#include "Layer/store/IapShopPacksTipsLayer.h"
#include "Layer/store/StoreWidgets.h"
#include "foundation/CommonTexts.h"
#include "foundation/Text.h"
#include "state/GameController.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr Color kPaperInk{105, 84, 49};
constexpr Color kWhite{255, 255, 255};
constexpr int kPurchasesLeftText = 700123, kTakeText = 513065;
constexpr int kCellsInARow = 5;
constexpr float kCellGap = 4;
constexpr char kTickKey[] = "updateTimeLabel";

}  // namespace

PackTipsLayer::PackTipsLayer(std::function<void()> callback) : buyCallback(std::move(callback)) {
    loadSheets({"box_quality_sheet.plist", "general_ui_symbol.plist", "pet_icon.plist"});
}

// The answer about the time may come after the popup has closed, and would then reach a destroyed
// listener.
PackTipsLayer::~PackTipsLayer() { GameController::getInstance()->removeHttpRequestTimeServerListener(this); }

bool PackTipsLayer::initBackdrop() {
    if (!BaseLayer::init()) return false;
    place(this, dimmer(180), {});
    TouchListener* touches = addTouchListener(true);
    touches->began = [this](const Touch& touch) {
        touchStart = touch.location;
        tap = true;
        return true;
    };
    touches->moved = [this](const Touch& touch) {
        // Once the finger has strayed this far the touch is no tap, even if it comes back; the
        // next touch starts afresh.
        if (touch.location.distance(touchStart) >= kTapSlop) tap = false;
    };
    touches->ended = [this](const Touch& touch) {
        // There is no paper when the pack was not found, and a tap anywhere then closes the popup.
        if (paper) {
            const Rect onPaper = paper->getWorldBoundingBox();
            if (onPaper.contains(touch.location) || onPaper.contains(touch.previous)) return;
        }
        if (tap) removeFromParent();
    };
    listen("IAP_TIPS_LAYER_CLOSE", [this] { removeFromParent(); });
    return true;
}

Sprite* PackTipsLayer::addPaper(const std::string& picture) {
    paper = place(this, sprite(picture), windowCentre());
    return paper;
}

void PackTipsLayer::addGoods(Node* rows, const std::vector<records::Goods>& goods, Size cell, int first) {
    int k = first;
    for (const records::Goods& one : goods) {
        GoodsView* view = rewardCell(one.id, one.count);
        // k does not move on, so skipped goods leave no hole in the row.
        if (!view) continue;
        // The goods frames are wider than the places of these rows.
        const float frame = view->getCellRect().size.width;
        // A frame of 100 in a cell of 74 is scaled by 70 / 100 = 0.7; frames that fit keep their
        // size.
        if (frame > cell.width - kCellGap) view->setScale((cell.width - kCellGap) / frame);
        // Rows grow downwards from 0. In cells of 74 x 77, place 6 is column 1 of row 1: x = 3 +
        // 74 + 37 = 114, y = -77 - 3 - 38.5 = -118.5.
        const Vec2 at{static_cast<float>(k % kCellsInARow) * cell.width + 3 + cell.width / 2,
                      -static_cast<float>(k / kCellsInARow) * cell.height - 3 - cell.height / 2};
        place(rows, view, at);
        ++k;
    }
}

float PackTipsLayer::nameScale() {
    constexpr int kGerman = 5, kRussian = 8;
    const int language = GameController::getCurrentLanguage();
    return language == kGerman || language == kRussian ? 0.7f : 0.8f;
}

float PackTipsLayer::rowsHeight(int cells, Size view, Size cell) {
    // Twelve cells 77 high give 12 / 5 + 1 = 3 rows and 3 * 77 + 6 = 237; four cells give 83, so a
    // view of 155.5 keeps its own height.
    return std::max(view.height, static_cast<float>(cells / kCellsInARow + 1) * cell.height + 6);
}

Label* PackTipsLayer::addPurchasesLeft(Vec2 at, int left) {
    return place(paper, textLabel(fmt::format("{}{}", localText(kPurchasesLeftText), left), 0.6f, kPaperInk), at,
                 {0, 0});
}

Label* PackTipsLayer::addCountdown(Vec2 at) {
    countdownLabel = place(paper, hidden(textLabel(store::clockText(0), 0.6f, kPaperInk)), at);
    schedule(kTickKey, 1, [this](float delta) { updateTimeLabel(delta); });
    return countdownLabel;
}

void PackTipsLayer::addBuyButton(const store::StorePack& pack) {
    using store::PackPrice;
    const bool paid =
        pack.price == PackPrice::Diamonds || pack.price == PackPrice::Money || pack.price == PackPrice::Coupons;
    // The purchase limit counts for paid and advert packs; others get the plain take button.
    const bool limited = paid || pack.price == PackPrice::Advert;
    std::string picture = "ui_iapshop_btn_tips.png";
    Node* priceRow = Node::create();
    // The order of the cases matters: sold out is tested before the advert, so that a used-up
    // advert pack gets the sold-out picture too.
    if (limited && pack.leftUntold()) {
        // Neither on sale nor sold out on a guess: the buy reads the purchases again as it goes.
    } else if (limited && pack.limit != 0 && pack.limit - pack.purchased <= 0) {
        picture = "ui_iapshop_btn_tips_03.png";
        // The button stays and still sounds on a tap, but switchBuy no longer calls the callback.
        buyable = false;
    } else if (pack.price == PackPrice::Advert) {
        picture = "ui_iapshop_btn_tips_04.png";
    } else if (paid) {
        store::fillPriceRow(priceRow, pack, true);
    } else {
        place(priceRow, titleLabel(localText(kTakeText), 1, kWhite), {}, anchor::kCentre);
    }
    const Vec2 at{widthOf(paper) / 2, 60};
    place(paper, pictureButton(picture, [this] { switchBuy(); }, {.pressedScale = 1}), at);
    place(paper, priceRow, at, 1);
}

void PackTipsLayer::askServerTime() { GameController::getInstance()->httpRequestTimeServer(this); }

void PackTipsLayer::switchBuy() {
    playTapSound();
    if (buyable && buyCallback) buyCallback();
}

std::string PackTipsLayer::transformationTimeString() const { return store::clockText(remaining); }

void PackTipsLayer::updateTimeLabel(float) {
    // From 2 the tick goes to 1 and redraws; from 1 it goes to 0, redraws and calls countedDown.
    // At 0 or below it stays at 0 and calls countedDown on each further tick, so an override must
    // bear repeated calls.
    const int was = remaining;
    remaining = was - 1;
    if (was <= 0) {
        remaining = 0;
        return countedDown();
    }
    if (countdownLabel) countdownLabel->setText(transformationTimeString());
    // Has to stay the last step, since an override may remove the popup.
    if (remaining == 0) countedDown();
}

void PackTipsLayer::tellNoServerTime() {
    TipsLayer::createSingle(localText(kNoServerTimeText), "", {}, "CENTER")->show();
}
