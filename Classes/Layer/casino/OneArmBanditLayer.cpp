/*
 * Runs the slot machine screen: it waits for the server time, builds the panel's content from the
 * manager's record, and animates plays whose results are already drawn. A play goes from its
 * button through a quote and a payment to showPlay, which queues the drawn ids; showUpdate then
 * moves the light until each id has been met, and endPlay shows the rewards and rebuilds the
 * content. spinState steers all of this: 0 is idle, 1 is a running light, 2 is a drawn cell
 * flashing. Nothing here chooses a prize. Each rebuild replaces the content's labels, gauge and
 * chests, so pointers to them last only until the next refreshView.
 */
#include "Layer/casino/OneArmBanditLayer.h"

#include <fmt/format.h>
#include <algorithm>

#include "Layer/casino/OneArmBanditCell.h"
#include "Layer/casino/OneArmBanditRewardPreviewLayer.h"
#include "Layer/common/HelperLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "engine/render/ProgressNode.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/MyUtil.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "managers/run/CouponSpending.h"
#include "state/GameController.h"
#include "state/GameStateTypes.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr std::initializer_list<const char*> kSheets{"turntable.plist",         "turntable_btn.plist",
                                                     "general_icon_item.plist", "general_ui_symbol.plist",
                                                     "transmogrify.plist",      "transmogrify_btn.plist"};
constexpr int kButtonSound = 140, kJackpotSound = 204;
constexpr int kWeekPlaysText = 513094, kLuckyText = 513095, kLuckyHintText = 513096, kWeekLeftText = 260015;
constexpr Color kInk{57, 41, 10}, kLabelCream{249, 241, 214}, kHint{203, 171, 110};
// The least time between two steps of the light. Time beyond it is dropped and not carried over,
// so at 60 frames a second a step falls on every third frame, about 0.05 s apart.
constexpr float kLightStep = 0.045f;
constexpr float kRingTop = 724.5f, kGap = 5;
constexpr int kFullLaps = 2;

OneArmBanditManager& bandit() { return *OneArmBanditManager::getInstance(); }
// Ids are compared as numbers, since as text "10" would sort before "2". Text that does not start
// with a number counts as 0.
int toNumber(const std::string& text) { return std::atoi(text.c_str()); }

/// The cells of the ring, placed clockwise from the jackpot at the top centre.
void placeRing(const std::vector<RefPtr<OneArmBanditCell>>& cells, float width) {
    // Each cell is placed from the one before it, so the vector's order is the ring's order. Index
    // 1 goes right of the jackpot, 2 to 5 go down, 6 to 8 go left and 9 to 12 go back up, which
    // makes 13 places. A cell from index 13 on is put at the origin.
    for (std::size_t index = 0; index < cells.size(); ++index) {
        OneArmBanditCell* cell = cells[index].get();
        if (index == 0) {
            cell->setPosition({width / 2, kRingTop});
            continue;
        }
        const OneArmBanditCell* previous = cells[index - 1].get();
        const Vec2 at = previous->getPosition();
        // Half of each neighbour plus the gap, so cells of different sizes, such as the jackpot
        // beside a normal prize, still stand 5 apart.
        const float across = widthOf(previous) / 2 + widthOf(cell) / 2 + kGap;
        const float down = heightOf(previous) / 2 + heightOf(cell) / 2 + kGap;
        if (index == 1)
            cell->setPosition({at.x + across, kRingTop});
        else if (index <= 5)
            cell->setPosition({at.x, at.y - down});
        else if (index <= 8)
            cell->setPosition({at.x - across, at.y});
        else if (index <= 12)
            cell->setPosition({at.x, at.y + down});
        else
            cell->setPosition({});
    }
}

}  // namespace

OneArmBanditLayer* OneArmBanditLayer::create() { return makeWithInit<OneArmBanditLayer>(); }

// The sheets are loaded here because init already makes sprites from them.
OneArmBanditLayer::OneArmBanditLayer() { loadSheets(kSheets); }

// The time request may still be unanswered when the screen closes, so the layer takes itself off
// the listeners. Of the sheets loaded by the constructor, the two turntable ones are let go here.
OneArmBanditLayer::~OneArmBanditLayer() {
    unloadSheets({"turntable.plist", "turntable_btn.plist"});
    GameController::getInstance()->removeHttpRequestTimeServerListener(this);
}

bool OneArmBanditLayer::init() {
    if (!BaseLayer::init()) return false;
    listenToTouches(true);
    place(this, dimmer(150), {});
    panel = place(this, sprite("ui_turntable_bg.png"), windowCentre());
    goldCoin = named(place(panel, Skeleton::create("effect_gold_coin"), {widthOf(panel) / 2 - 1.5f, 542}), "goldSp");
    goldCoin->setAnimation(1, "idle", true);
    contentNode = place(panel, Node::create(), {});
    contentNode->setContentSize(panel->getContentSize());
    GameController* game = GameController::getInstance();
    // The view is locked until the time server answers; httpRequestTimeServerCallback holds the
    // matching unlock. Until then the panel shows no content.
    game->lockView(true, true);
    game->httpRequestTimeServer(this);
    schedule("light", 0, [this](float dt) { showUpdate(dt); });
    // The balance labels do not exist before the first refreshView, and these events may come
    // earlier, hence the null checks.
    listen(SET_SLOT_MACHINE, [this](const Event& event) {
        if (slotMoneyLabel) slotMoneyLabel->setText(MyUtil::getAdjustedNumberStringB(event.value<int>()));
    });
    listen(SET_COUPON_EVENT, [this](const Event& event) {
        if (couponLabel) couponLabel->setText(MyUtil::getAdjustedNumberStringB(event.value<int>()));
    });
    return true;
}

// Unlocks before looking at the result, so that a failed request does not leave the view locked.
// On failure the content stays unbuilt. On success checkResetData has to come before refreshView,
// which reads the record.
void OneArmBanditLayer::httpRequestTimeServerCallback(bool success) {
    GameController::getInstance()->unLockView();
    if (!success) {
        TipsLayer::createSingle(localText(kNoServerTimeText), "", {})->show();
        return;
    }
    bandit().checkResetData();
    refreshView();
    // The first prize of a visit shows in a box whose pictures are decoded here, in a frame of their own.
    scheduleOnce("prize pictures", PicturesAhead::kDelay, [this](float) { TipsLayer::prepareGoodsBox(prizePictures); });
}

void OneArmBanditLayer::refreshView() {
    // The boxes of goods that a play or a claim shows may have let the help button's sheet go meanwhile.
    loadSheets({"ui_tips.plist"});
    // The cells show the prize table, which stays as it is: they are kept, their lights put out, rather than made
    // again with all of their goods at the end of every play.
    for (const RefPtr<OneArmBanditCell>& cell : cells) contentNode->removeChild(cell.get(), false);
    // The cells have been taken out by now, so this removes the rest: labels, buttons, chests and
    // gauge. The bare pointers to them are cleared straight after, before anything can use them.
    contentNode->removeAllChildren();
    weeklyBoxes.clear();
    couponLabel = slotMoneyLabel = luckyLabel = nullptr;
    luckyGauge = nullptr;
    const float W = widthOf(panel);
    const OneArmBanditData& record = *bandit().getCurrentOData();
    buildCurrencyBar();
    buildWeeklyBoxes(record);

    // During a play luckyShown advances by itself, one prize at a time; here it is set back to the
    // record's own count.
    luckyShown = record.lucky;
    luckyLabel = place(contentNode, scaled(titleLabel(localText(kLuckyText, record.lucky), 1, kLabelCream), 0.6f),
                       {288, 400}, anchor::kLeft, 2);
    place(contentNode,
          scaled(titleLabel(localText(kLuckyHintText), 1, kHint, {.align = HAlign::Center, .wrap = 180 / 0.6f}), 0.6f),
          {W / 2, 350}, 2);

    if (cells.empty()) {
        std::vector<std::string> ids = bandit().treasureList.keys();
        // This order is also the path of the light, since lightIndex walks the same vector that
        // placeRing lays out.
        std::ranges::sort(ids, [](const std::string& a, const std::string& b) { return toNumber(a) < toNumber(b); });
        for (const std::string& id : ids) cells.emplace_back(OneArmBanditCell::create(id));
    }
    for (const RefPtr<OneArmBanditCell>& cell : cells) {
        cell->reset();
        place(contentNode, cell.get(), {}, 1);
    }
    // Runs after every cell has been added, and sets the real positions in place of the origin
    // given above.
    placeRing(cells, W);

    addPlayButton(W * 0.295f, "ui_turntable_buy_01.png", 1);
    addPlayButton(W * 0.705f, "ui_turntable_buy_02.png", 5);

    luckyGauge = place(contentNode, ProgressNode::createBar(sprite("ui_turntable_gold.png"), {1, 0}, {0, 1}),
                       {W / 2 - 1.5f, 542});
    luckyGauge->setPercentage(OneArmBanditManager::luckyPercent(record.lucky));
    place(contentNode, sprite("ui_turntable_base.png"), {W / 2, 475}, -1);
}

void OneArmBanditLayer::buildCurrencyBar() {
    const float W = widthOf(panel), H = heightOf(panel);
    GameController* game = GameController::getInstance();
    place(contentNode,
          pictureButton("ui_btn_help.png",
                        [] {
                            SoundController::PlaySoundWithType(kButtonSound);
                            present(HelperLayer::create(HELPER_LAYER_TYPE::SlotMachine));
                        }),
          {W - 77, H - 157});

    const float barY = H - 158;
    place(contentNode, sprite("symbol_gaming_reel.png"), {162, barY});
    couponLabel = place(contentNode, scaled(numberLabel(MyUtil::getAdjustedNumberStringB(game->getCoupon())), 0.7f),
                        {197, barY}, anchor::kLeft);
    place(contentNode,
          pictureButton("ui_transmogrify_btn_firstchageget.png",
                        [] {
                            SoundController::PlaySoundWithType(kButtonSound);
                            screens().openStore(kStoreCouponTab, zorder::kScreen);
                        }),
          {295, barY});
    place(contentNode, sprite("symbol_voucher.png"), {355, barY});
    slotMoneyLabel =
        place(contentNode,
              scaled(numberLabel(MyUtil::getAdjustedNumberStringB(game->getSlotMachine(TOLM_MODE_NORMAL))), 0.7f),
              {390, barY}, anchor::kLeft);
}

/// The plays of the week and their chests, each claimed by its own clip's end.
void OneArmBanditLayer::buildWeeklyBoxes(const OneArmBanditData& record) {
    const float W = widthOf(panel), H = heightOf(panel);
    const float weekY = H - 223;
    place(contentNode, scaled(textLabel(localText(kWeekPlaysText, record.weekOrder), 1, kInk), 0.6f), {183, weekY});
    const std::string left =
        GameController::transformationTimeDHM(DataController::getTimeFromNextWeek(DataController::getNetworkTime()));
    place(contentNode, scaled(textLabel(fmt::format("{}{}", left, localText(kWeekLeftText)), 1, kInk), 0.6f),
          {W - 183, weekY});

    std::vector<std::string> boxes = bandit().treasureWeeklyReward.keys();
    std::ranges::sort(boxes, [](const std::string& a, const std::string& b) { return toNumber(a) < toNumber(b); });
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const std::string& id = boxes[index];
        const int needed = bandit().treasureWeeklyReward[id]["amount"].asInt();
        // Chests stand 110 apart from x 153, so the third is at 153 + 2 * 110 = 373.
        const Vec2 at{153 + 110 * static_cast<float>(index), H - 284};
        Skeleton* box = place(contentNode, Skeleton::create("effect_gold_baoxiang"), at, 1);
        weeklyBoxes[id] = box;
        // A claimed chest shows "end", whatever the count. With 10 plays needed, an unclaimed one
        // shows "begin" at 7 plays and "idle" from 10 on.
        const char* clip = bandit().isRewardWeekBox(id) ? "end" : record.weekOrder < needed ? "begin" : "idle";
        box->setAnimation(0, clip, true);
        box->setCompleteListener([this, box, id](const ClipEvent& event) {
            // Track 0 holds the looping state clip, whose completions must not claim anything.
            // Track 1 is used by tapBox alone, for the opening clip of a chest that can be
            // claimed.
            if (event.track != 1) return;
            bandit().rewardWeekBox(id, whileAlive(this, [this, claimed = WeakRef<Skeleton>(box)] {
                                       // The chest is held weakly, because a refreshView may have
                                       // removed it before the claim's callback runs. The rebuild
                                       // is handed to an action instead of being called here, as
                                       // it removes all the chests, this one included.
                                       if (claimed) claimed->removeFromParent();
                                       runAction(act::after(0, [this] { refreshView(); }));
                                   }));
            // Releases the lock that tapBox took when the opening clip began.
            GameController::getInstance()->unLockView();
        });
        // The arrow sits halfway back to the previous chest, 55 being half of the 110 spacing, so
        // the first chest has none.
        if (index > 0)
            place(contentNode,
                  sprite(bandit().canRewardWeekBoxOfId(id) ? "ui_turntable_arrow.png" : "ui_turntable_arrow_bg.png"),
                  {at.x - 55, at.y});
        place(contentNode, scaled(textLabel(std::to_string(needed), 1, kLabelCream), 0.6f), {at.x, at.y - 40}, 2);
    }
}

void OneArmBanditLayer::addPlayButton(float x, const char* picture, int count) {
    // This quote only feeds the icon and the price on the button. play asks for a new one when
    // tapped, since the balance may have changed since the button was built.
    const SlotQuote quote = bandit().quote(count);
    Button* button = place(contentNode, pictureButton(picture, [this, count] { play(count); }), {x, 158});
    const Vec2 iconAt{widthOf(button) / 2 - pictureSize(picture).width / 2 + 48, heightOf(button) / 2};
    const bool coins = quote.currency == SlotQuote::Coins;
    place(button, scaled(sprite(coins ? "icon_9041_goldMedal.png" : "icon_9037_reel.png"), 0.6f), iconAt, 1);
    place(button, scaled(numberLabel(std::to_string(quote.price), 1, kLabelCream), 0.7f), {iconAt.x + 45, iconAt.y}, 1);
}

void OneArmBanditLayer::play(int count) {
    SoundController::PlaySoundWithType(kButtonSound);
    // A tap while the light runs or a prize flashes gives the sound and nothing more, so two plays
    // cannot overlap on screen.
    if (spinState != 0) return;
    const SlotQuote quote = bandit().quote(count);
    // Neither the currency nor the room is known: nothing is spent on a guess.
    if (!quote.known) {
        tellSaveHeld();
        return;
    }
    if (!quote.payable) {
        TipsLayer::createSingle(localText(kBagFullText), "", {})->show();
        return;
    }
    startView(count, quote.currency == SlotQuote::Coins);
}

// Coins are settled at once and the result is shown directly. Coupons go through couponSpending,
// and the result comes back in a callback that may run later.
void OneArmBanditLayer::startView(int count, bool coinPlay) {
    if (coinPlay) return showPlay(bandit().playWithCoins(count));
    // The play is drawn in the commit that settles its coupons; the screen only shows what it drew.
    couponSpending().spend(
        {CouponPurchase::SlotMachinePlay, OneArmBanditManager::couponPrice(count), std::to_string(count)},
        whileAlive(this, [this](const CouponSpendOutcome& outcome) {
            // Checked again because another play may have started while the spending was under
            // way; its pending results must not be overwritten.
            if (spinState != 0) return;
            if (outcome.result == CouponSpendOutcome::NotSaved || outcome.result == CouponSpendOutcome::Held)
                return refreshView();
            if (outcome.result != CouponSpendOutcome::Given) return;
            if (outcome.given.empty()) return showPlay({});
            // The drawn ids arrive joined by semicolons: "3;7" becomes two prizes, shown in that
            // order.
            showPlay({.drawn = GameController::split(outcome.given, ";")});
        }));
}

// Outcomes other than Played return before the spin's state is touched, so the screen stays idle
// and the buttons keep working.
void OneArmBanditLayer::showPlay(const SlotPlay& result) {
    switch (result.outcome) {
        case SlotPlay::Played: break;
        case SlotPlay::BagFull: TipsLayer::createSingle(localText(kBagFullText), "", {})->show(); return;
        // The player has been told; the coins and the counts stand as the save holds them.
        case SlotPlay::NotSaved:
        case SlotPlay::Held: refreshView(); return;
        case SlotPlay::TooFewCoins:
        case SlotPlay::Unreadable: return;
    }
    lapCount = 0;
    // The light starts on the cell after the jackpot. The first lap is therefore one step short.
    lightIndex = 1;
    pendingResults = result.drawn;
    // With no prize to show or no cells to light, the state stays idle; otherwise the light would
    // run with nowhere to stop.
    spinState = pendingResults.empty() || cells.empty() ? 0 : 1;
    // The prizes are known seconds before their box shows them: their pictures are decoded now, in a frame of
    // their own after the one that made the play.
    if (spinState != 0)
        scheduleOnce("drawn prize pictures", PicturesAhead::kDelay,
                     [this, drawn = result.drawn](float) { preparePrizePictures(drawn); });
}

void OneArmBanditLayer::preparePrizePictures(const std::vector<std::string>& drawn) {
    for (const std::string& id : drawn) {
        const auto cell = std::ranges::find(cells, id, &OneArmBanditCell::getEntryId);
        // The jackpot's cell has no goods and so no pictures to prepare; an id without a cell is
        // skipped as well.
        if (cell == cells.end() || !(*cell)->getGoods()) continue;
        // A view made now finds its pictures where the box will.
        const RefPtr<Node> shown(GoodsView::createWithData((*cell)->getGoods()));
        prizePictures.prepare(picturesUnder(*shown));
    }
}

// With 13 cells the light takes 12 steps from index 1 to finish the first lap and 13 for the
// second, so it can stop on the 26th step at the earliest, when it is back at index 0. From then
// on it stops at the first cell whose id heads pendingResults.
void OneArmBanditLayer::showUpdate(float dt) {
    if (spinState != 1) return;
    stepTime += dt;
    if (stepTime < kLightStep || pendingResults.empty()) return;
    OneArmBanditCell* cell = cells[static_cast<std::size_t>(lightIndex)].get();
    if (lapCount < kFullLaps) {
        cell->showOnce();
    } else if (cell->getEntryId() == pendingResults.front()) {
        // State 2 holds the light still until the flash's callback either resumes it or ends the
        // play.
        spinState = 2;
        stepTime = 0;
        if (pendingResults.size() == 1) {
            pendingResults.clear();
            cell->showFlashing(whileAlive(this, [this] { endPlay(); }));
        } else {
            // lapCount is not reset between prizes, so the next one needs no full laps: the light
            // stops as soon as it meets the id. If the same id was drawn twice running, it goes
            // once round the ring first.
            pendingResults.erase(pendingResults.begin());
            cell->showFlashing(whileAlive(this, [this] { spinState = 1; }));
        }
        // Runs once for each prize the light stops on, so the lucky count climbs in step with the
        // prizes and not all at once.
        advanceLuckyDisplay();
    } else {
        cell->showOnce();
    }
    // The index moves on after a stop too, so the search for the next prize begins at the
    // following cell.
    if (++lightIndex >= static_cast<int>(cells.size())) {
        lightIndex = 0;
        ++lapCount;
    }
    stepTime = 0;
}

// A filled counter plays the big clip and lifts the coin above the other content of the panel; an
// ordinary step plays the small clip and puts it back to order 0. A step that wraps without
// filling changes only the label and the gauge.
void OneArmBanditLayer::advanceLuckyDisplay() {
    const LuckyShown next = OneArmBanditManager::nextLuckyShown(luckyShown);
    luckyShown = next.count;
    if (next.filled) {
        goldCoin->setAnimation(3, "trigger2", false);
        goldCoin->setZOrder(999);
        SoundController::PlaySoundWithType(kJackpotSound);
    } else if (!next.wrapped) {
        goldCoin->setAnimation(2, "trigger1", false);
        goldCoin->setZOrder(0);
    }
    if (luckyLabel) luckyLabel->setText(localText(kLuckyText, luckyShown));
    if (luckyGauge) luckyGauge->setPercentage(OneArmBanditManager::luckyPercent(luckyShown));
}

// The state goes back to idle before refreshView, so the rebuilt buttons and chests answer at
// once. The rewards come from the manager's lastRewardText, not from the ids the light followed,
// as those are used up by now.
void OneArmBanditLayer::endPlay() {
    spinState = 0;
    lapCount = 0;
    lightIndex = 1;
    MultifunctionControlManager::getInstance()->getRewardAndView(
        bandit().lastRewardText, {}, false, MultifunctionControlManager::MultifunctionRewardType::ShowOnly, false);
    refreshView();
}

// Touches

Rect OneArmBanditLayer::playArea() const {
    const Size window = windowSize();
    const float H = heightOf(panel);
    // The panel without 90 at its top and bottom, in window coordinates. In a 640 by 1136 window
    // with a panel 900 high, x is 45, y is 118 + 90 = 208, and the size is 550 by 720.
    return {window.width / 2 - 320 + 45, window.height / 2 - 568 + (1136 - H) / 2 + 90, 550, H - 180};
}

bool OneArmBanditLayer::onTouchBegan(const Touch& touch) {
    touchStart = touch.location;
    if (!playArea().contains(touch.location)) startedOutside = true;
    return true;
}

void OneArmBanditLayer::onTouchMoved(const Touch& touch) {
    // A touch that moves as far as kTapSlop is a drag, and a drag does not close the screen.
    if (touch.location.distance(touchStart) >= kTapSlop) startedOutside = false;
}

bool OneArmBanditLayer::tapBox(Vec2 point) {
    for (const auto& [id, box] : weeklyBoxes) {
        // The point is tested in the chest's own space, in a 98 by 96 box around its origin.
        if (!Rect{-49, -48, 98, 96}.contains(box->convertToNodeSpace(point))) continue;
        if (bandit().canRewardWeekBoxOfId(id)) {
            // The looping clip is cleared so that it does not play along with the opening one. The
            // view is locked until that clip completes, which keeps a second tap from starting the
            // claim again.
            box->clearTrack(0);
            box->setAnimation(1, "trigger", false);
            GameController::getInstance()->lockView(false, true);
        } else if (!bandit().isRewardWeekBox(id)) {
            present(OneArmBanditRewardPreviewLayer::create(id));
        }
        // A chest already claimed does nothing, yet still uses up the tap, so the touch is not
        // tried as one that closes the screen.
        return true;
    }
    return false;
}

void OneArmBanditLayer::onTouchEnded(const Touch& touch) {
    // Chests answer only when idle, because a claim ends in refreshView, which would reset the
    // cells in the middle of a spin.
    if (spinState == 0 && tapBox(touch.location)) return;
    // Closing takes a press and a release both outside the play area, and no spin. It stays the
    // last statement, since the layer may be destroyed by it.
    if (startedOutside && spinState == 0 && !playArea().contains(touch.location)) removeFromParent();
}
