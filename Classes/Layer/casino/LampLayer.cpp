/*
 * Draws a ring of lamps that spins light up and a reward that can be taken when the ring is full.
 * signSpine brings the lights and the reward's animation in line with the lamp count in the
 * manager. The spinner calls spinnerEveryTurn when a spin is taken and spinnerDrawResultLater when
 * its result is shown; between the two a tap collects nothing. A tap on the reward runs
 * drawGoodsLogic, which collects it, plays the closing clips and schedules the redraw with the
 * next reward.
 */
#include "Layer/casino/LampLayer.h"

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "data/ItemData.h"
#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "managers/casino/SignDataManage.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTrack = 1;
constexpr int kRewardSound = 148;
constexpr char kAtlas[] = "fx_dailybonus_light.atlas";

SignDataManage& lamps() { return *SignDataManage::getInstance(); }

using LampReward = SignDataManage::LampReward;

LampReward storedReward() { return lamps().storedReward(); }
ItemData* rewardItem(const LampReward& reward) { return SignDataManage::rewardItem(reward); }

}  // namespace

LampLayer* LampLayer::create() { return makeWithInit<LampLayer>(); }

bool LampLayer::init() {
    setContentSize({700, 300});
    TouchListener* listener = addTouchListener(true);
    listener->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    signSpine(false);
    return true;
}

bool LampLayer::onTouchBegan(const Touch& touch) {
    // Claims the touch only if the reward may be taken and the finger is on its box.
    if (!_canCollect || !_itemSkeleton || !_itemSkeleton->boxContains("item", touch.location)) return false;
    drawGoodsLogic();
    return true;
}

void LampLayer::signSpine(bool keepLight) {
    // The flag selects one of two jobs. Normally the ring is drawn at once; after a collection the
    // drawing is put off by 0.2 seconds so that the closing clips can be seen, and the flag is
    // used up.
    if (!_redrawPending) {
        const int lit = lamps().getSignLampNumber();
        // Remembered so that spinnerEveryTurn can tell whether a spin has changed the ring.
        _shownLamps = lit;
        if (!_lightSkeleton) _lightSkeleton = place(this, Skeleton::create("fx_dailybonus_light.json", kAtlas), {});
        if (lit == 0) {
            _lightSkeleton->setAnimation(kTrack, "idle", false);
            // With no lamp lit and no reward stored, one is drawn here, before
            // signCreateDrawSprite below reads it.
            if (lamps().getSignType() == SignDataManage::kNoReward) signCreateRewardGoods();
            _firstShow = false;
        } else if (!keepLight) {
            // With three lamps lit the first showing plays "idle3" and later ones "light3". An
            // empty ring clears the flag too, so the first lamp after it plays "light1".
            const char* clip = std::exchange(_firstShow, false) ? "idle" : "light";
            _lightSkeleton->setAnimation(kTrack, clip + std::to_string(lit), false);
        }
        const bool full = lit >= SignDataManage::kLamps;
        if (!_itemSkeleton)
            _itemSkeleton = place(this, Skeleton::create("fx_dailybonus_item.json", kAtlas), {147, -340}, 200);
        _itemSkeleton->setAnimation(kTrack, full ? "getable" : "idle", true);
        // After a spin _collectOnShow is false, so a full ring looks ready here but opens to taps
        // only in spinnerDrawResultLater.
        if (full && _collectOnShow) _canCollect = true;
        signCreateDrawSprite();
        return;
    }
    scheduleOnce("redraw", 0.2f, [this](float dt) { schedul(dt); });
    _redrawPending = false;
}

Table LampLayer::getAllEntityFromPlist() { return SignDataManage::rewardTable(); }

void LampLayer::signCreateRewardGoods() {
    // The ring's first reward, drawn as it is first shown, in a commit of its own.
    notActedOn(saveCycle::keptOrLogged([] { return lamps().drawReward(); }, "the lamps' first reward"), "retried");
}

void LampLayer::signCreateDrawSprite() {
    const LampReward reward = storedReward();
    // The slot node is looked up once and reused; while it cannot be found nothing is drawn. Its
    // children are cleared below so that a new reward replaces the old picture.
    if (!_rewardSlotNode && _itemSkeleton) _rewardSlotNode = _itemSkeleton->getSlotNode("dailybonus_item");
    if (!_rewardSlotNode) return;
    _rewardSlotNode->removeAllChildren();
    const auto currency = [this, &reward](const char* picture, int zOrder) {
        Sprite* symbol = place(_rewardSlotNode, scaled(sprite(picture), 1.2f), {0, 9}, zOrder);
        Label* amount = numberLabel("x" + std::to_string(reward.count), 1, {}, 1);
        amount->setDimensions({180, 40});
        amount->setAlignment(HAlign::Center);
        place(_rewardSlotNode, scaled(amount, 0.55f), symbol->getPosition() - Vec2{0, 29});
    };
    switch (reward.kind) {
        case SignDataManage::kGold: return currency("symbol_gaming_money.png", 22);
        case SignDataManage::kDiamonds: return currency("symbol_gaming_diamond.png", 0);
        case SignDataManage::kItem:
            if (ItemData* item = rewardItem(reward)) place(_rewardSlotNode, GoodsView::createWithData(item), {});
            return;
        default: return;
    }
}

void LampLayer::spinnerEveryTurn() {
    // Blocks collecting while the wheel turns, even if the ring was full before.
    _canCollect = _collectOnShow = false;
    // The spin lit its lamp in the commit that took it, unless the ring was full.
    const int lit = lamps().getSignLampNumber();
    _fullAfterSpin = lit >= SignDataManage::kLamps;
    // A ring that was already full keeps its count, so its lights are not played again.
    if (lit != _shownLamps) signSpine(false);
}

void LampLayer::spinnerDrawResultLater() {
    if (lamps().getSignLampNumber() != SignDataManage::kLamps) return;
    // If the ring has filled up since the spin was taken, the reward still has to change to its
    // ready look; true leaves the lights as they are.
    if (!_fullAfterSpin) signSpine(true);
    _canCollect = true;
}

void LampLayer::drawGoodsLogic() {
    // Read before collecting, because the popups below describe this reward and the stored one may
    // have changed by then. Gold, diamonds or goods is filled according to its kind, and the
    // others stay zero or empty.
    const LampReward reward = storedReward();
    if (reward.count < 0) return;
    const int gold = reward.kind == SignDataManage::kGold ? reward.count : 0;
    const int diamonds = reward.kind == SignDataManage::kDiamonds ? reward.count : 0;
    GoodsList goods;
    if (reward.kind == SignDataManage::kItem)
        if (ItemData* item = rewardItem(reward)) goods.emplace_back(item);

    // Any result but Collected returns with _canCollect still set, so the player can tap the
    // reward again.
    switch (lamps().collectReward()) {
        case SignDataManage::Collection::Collected: break;
        case SignDataManage::Collection::BagFull: {
            TipsLayer* full = TipsLayer::createProductShotFull(goods, gold, diamonds, {}, {});
            full->setBtVisible(TipsLayer::kOkButton);
            full->switchBtImage(TipsLayer::enumBtImage::OkCancel);
            full->show();
            return;
        }
        case SignDataManage::Collection::NotSaved: tellNotSaved(); return;
        case SignDataManage::Collection::Held: tellSaveHeld(); return;
        case SignDataManage::Collection::NotLit:
        case SignDataManage::Collection::Unreadable: return;
    }
    SoundController::PlaySoundWithType(kRewardSound);
    _itemSkeleton->setAnimation(kTrack, "itemchange", false);
    _lightSkeleton->setAnimation(kTrack, "disappear", false);
    _canCollect = false;
    // Must be set before signSpine, which would otherwise draw at once and replace the two clips
    // just started.
    _redrawPending = true;
    signSpine(false);
    TipsLayer* shown = TipsLayer::createProductShotNotFull(goods, gold, diamonds, [] {});
    shown->switchBtImage(TipsLayer::enumBtImage::OkCancel);
    shown->show();
}

void LampLayer::schedul(float) {
    // Reads the stored reward again, so what grows from nothing to full size in 0.3 seconds is the
    // reward stored after the collection.
    signCreateDrawSprite();
    _itemSkeleton->setAnimation(kTrack, "idle", true);
    if (!_rewardSlotNode) return;
    _rewardSlotNode->setScale(0);
    _rewardSlotNode->runAction(act::scaleTo(0.3f, 1));
}
