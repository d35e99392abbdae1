/*
 * Builds one prize tile of the ring from its treasureList entry and plays its light. A highlight
 * sprite over the tile carries both effects: a short fade as the light passes, and a blink that
 * ends lit on a drawn prize. The flashed flag ties them together, so that later passes do not fade
 * a tile that has already won. Tiles outlive a single play, so reset has to run before the next
 * one.
 */
#include "Layer/casino/OneArmBanditCell.h"

#include "Layer/casino/OneArmBanditShopLayer.h"
#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "foundation/SoundController.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kButtonSound = 140, kPassSound = 203, kJackpotSound = 201, kPrizeSound = 202;
constexpr int kJackpotText = 513093;
constexpr Color kLabelCream{249, 241, 214};
constexpr float kBlinkSeconds = 0.1f;

}  // namespace

OneArmBanditCell* OneArmBanditCell::create(const std::string& entryId) {
    return makeWithInit<OneArmBanditCell>(entryId);
}

bool OneArmBanditCell::init(const std::string& id) {
    setAnchorPoint(anchor::kCentre);
    entryId = id;
    const Table entry = OneArmBanditManager::getInstance()->treasureList[id];
    itemId = entry["itemID"].asInt();
    amount = entry["amount"].asInt();
    rareMark = entry["rareMark"].intOr(0) != 0;
    jackpot = id == OneArmBanditManager::kJackpot;

    background = sprite(jackpot ? "ui_turntable_bg_03.png" : "ui_turntable_bg_02.png");
    setContentSize(background->getContentSize());
    placeCentred(this, background);
    if (jackpot) {
        placeCentred(this, sprite("ui_turntable_gold_02.png"));
        Label* label = scaled(titleLabel(localText(kJackpotText), 1, kLabelCream), 0.65f);
        label->enableUnderline();
        label->enableOutline(Color{60, 40, 10}, 1);
        place(this, label, {widthOf(this) / 2, 20}, 1);
    } else {
        // Goods stay null when nothing is created, and the cell is then left without a view. The
        // amount is set before the view is built from the same object.
        goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, itemId, true, false);
        if (goods) {
            goods->setHaveNum(amount);
            goods->gild();
            GoodsView* view = placeCentred(this, GoodsView::createWithData(goods.get()));
            view->addViewTouchListener();
        }
    }
    if (rareMark) {
        Sprite* mark = sprite("ui_turntable_btn_rare.png");
        place(this, mark, {widthOf(mark) / 2, heightOf(this) - heightOf(mark) / 2}, 2);
    }
    highlight = hidden(
        placeCentred(this, sprite(jackpot ? "ui_turntable_selected_03.png" : "ui_turntable_selected_02.png"), 3));

    TouchListener* touches = addTouchListener(false);
    touches->began = [this](const Touch& touch) {
        // The bounding box lies in the parent's space, so the touch is converted there and not
        // into the cell's own space.
        tapActive = getBoundingBox().contains(getParent()->convertToNodeSpace(touch.location));
        return tapActive;
    };
    touches->moved = [this](const Touch& touch) {
        if (hasStrayed(touch)) tapActive = false;
    };
    touches->ended = [this](const Touch& touch) {
        // Reads and clears the flag in one step, so a press counts once. A prize cell stops at the
        // next line even when properly tapped.
        const bool tapped = std::exchange(tapActive, false);
        if (!tapped || !jackpot || !getBoundingBox().contains(getParent()->convertToNodeSpace(touch.location))) return;
        SoundController::PlaySoundWithType(kButtonSound);
        present(OneArmBanditShopLayer::create());
    };
    return true;
}

void OneArmBanditCell::showOnce() {
    if (!flashed) {
        highlight->stopAllActions();
        highlight->setOpacity(255);
        highlight->setVisible(true);
        highlight->runAction(act::sequence({act::fadeOut(0.2f), act::hide()}));
    }
    SoundController::PlaySoundWithType(kPassSound);
}

// The blink runs on the cell, not on the highlight: six waits of 0.1 s switch the light off and on
// three times, so it ends lit and onDone runs after about 0.6 s. A pass's fade is stopped first,
// because its closing hide would put the light out.
void OneArmBanditCell::showFlashing(std::function<void()> onDone) {
    flashed = true;
    stopAllActions();
    highlight->stopAllActions();
    highlight->setOpacity(255);
    const auto lit = [this](bool on) {
        return act::call([this, on] {
            highlight->setOpacity(255);
            highlight->setVisible(on);
        });
    };
    const Action wait = act::delay(kBlinkSeconds);
    runAction(act::sequence({wait, lit(false), wait, lit(true), wait, lit(false), wait, lit(true), wait, lit(false),
                             wait, lit(true), act::call([onDone = std::move(onDone)] {
                                 if (onDone) onDone();
                             })}));
    SoundController::PlaySoundWithType(jackpot ? kJackpotSound : kPrizeSound);
}

// Stopping the cell's actions also drops a blink in progress, whose onDone then never runs.
void OneArmBanditCell::reset() {
    flashed = false;
    tapActive = false;
    stopAllActions();
    highlight->stopAllActions();
    highlight->setOpacity(255);
    highlight->setVisible(false);
}
