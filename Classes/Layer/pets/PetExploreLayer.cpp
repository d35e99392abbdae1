/*
 * Shows the expedition map in a scrolling window and keeps it in step with the server's clock.
 * askTime lets one request out at a time; its answer hands the time to the manager, and
 * refreshView then rebuilds the sign and the points from the records. A tap on a point clears
 * answerHandling_, which holds such redraws back until the details screen's closing event sets it
 * and asks again. Countdowns tick locally and lead back to askTime or refreshView. Buttons look a
 * record up by point id when tapped, since a refresh may have replaced the one they were drawn
 * from.
 */
#include "Layer/pets/PetExploreLayer.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "Layer/common/BaseLayer.h"
#include "Layer/common/HelperLayer.h"
#include "Layer/common/TipsFlutterManager.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/pets/PetExploreBoxLayer.h"
#include "Layer/pets/PetExploreDetailsLayer.h"
#include "Layer/pets/PetExploreExamineLayer.h"
#include "Layer/pets/PetExploreOverRewardLayer.h"
#include "data/PetExploreData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/RecordText.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "platform/UPManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kRecallText = 700167, kRefreshedText = 731032, kAllBusyText = 731033, kSomeBusyText = 731034,
              kSignTitleText = 731035, kAwayText = 731024;
constexpr char kVideoPlace[] = "ad_video_pet_explore";
constexpr Size kViewport{424, 656};
// The window first shows the map from (123, 351) to (547, 1007): the offset is the map's shift, so
// its signs are reversed.
constexpr Vec2 kViewportCorner{72, 80}, kStartOffset{-123, -351};
constexpr Vec2 kSignTitle{110, 160};
constexpr float kRefreshY = 93, kButtonInset = 80;
constexpr Color kSignInk{241, 226, 202}, kPointInk{81, 55, 31};
constexpr Size kCloseArea{518, 911};
// Counted from the window's centre. With its size, the area reaches from -259 to 259 across and
// from -424 to 487 upwards.
constexpr Vec2 kCloseAreaCorner{-320 + 61, -568 + 144};
constexpr int kButtonZ = 100, kFrameZ = 10, kSignZ = 11;
// Stands on the paid button when there is no price list or the count is negative; in both cases
// payForRefresh does nothing.
constexpr int kUnknownPrice = 99;
constexpr int kMostDots = 6;
/// The screen looks at the clock every second, and takes a difference of more than this for time it did not play.
constexpr std::int64_t kLookMilliseconds = 1000, kClockSlackMilliseconds = 2000;

struct PointLook {
    int id;
    const char* picture;
    Vec2 position;
};
/// Where the points stand on the map picture; any other point goes to its corner.
constexpr PointLook kPointLooks[] = {{1000, "ui_prepare_level1.png", {250, 800}},
                                     {1001, "ui_prepare_level2.png", {555, 560}}};
constexpr PointLook kOtherPoint{0, "ui_prepare_level1.png", {0, 0}};

const PointLook& lookOf(int pointId) {
    for (const PointLook& look : kPointLooks) {
        if (look.id == pointId) return look;
    }
    return kOtherPoint;
}

PetExploreManager& explore() { return *PetExploreManager::getInstance(); }

/// A pet that the owner has carries a bonus that the map shows.
bool anyShownBonus() {
    const PetExploreManager& manager = explore();
    for (const Pet* pet : PetManager::getInstance()->getPetList()) {
        const std::string bonuses =
            PetManager::getInstance()->petListConfig[pet->getPetId()]["petExpeditionbuff"].stringOr("");
        if (bonuses.empty() || bonuses == "0") continue;
        for (const std::string& bonusId : records::readList(bonuses)) {
            // Applies the same test as the list of the examine popup, so the button that opens it
            // appears when there is a banner to show. The first match settles it.
            if (bonusId != "0" && manager.exploreBuffConfig[bonusId]["mapIcon"].intOr(0) != 0) return true;
        }
    }
    return false;
}

/// A party is out, or came home and left a box to open.
bool isUnderWay(const PetExploreData& record) {
    // The times tell a box that a party left behind from one that merely lies on an idle point,
    // whose times are empty.
    return !record.team_ids.empty() ||
           (!record.box_id.empty() && !record.start_time.empty() && !record.end_time.empty());
}

Button* growingButton(const std::string& picture, std::function<void()> action) {
    return pictureButton(picture, withTapSound(std::move(action)));
}

}  // namespace

PetExploreLayer* PetExploreLayer::create() { return makeWithInit<PetExploreLayer>(); }

PetExploreLayer::PetExploreLayer() {
    loadSheets({"pet_explorer_btn.plist", "pet_explorer_details.plist", "pet_explorer_bg.plist", "ui_tips_btn.plist",
                "pet_prepare.plist", "pet_explorer_examine.plist", "ui_tips.plist"});
}

PetExploreLayer::~PetExploreLayer() {
    unloadSheets({"pet_explorer_btn.plist", "pet_explorer_details.plist", "pet_explorer_bg.plist",
                  "pet_explorer_examine.plist"});
    // An answer may still be on its way when the map closes, and it must not reach a deleted
    // object.
    GameController::getInstance()->removeHttpRequestTimeServerListener(this);
}

bool PetExploreLayer::init() {
    setContentSize(windowSize());
    playTapSound();
    TouchListener* touches = addTouchListener(true);
    touches->began = [this](const Touch& touch) {
        touchStart_ = touch.location;
        if (!Rect(windowCentre() + kCloseAreaCorner, kCloseArea).contains(touch.location)) closeCandidate_ = true;
        return true;
    };
    touches->moved = [this](const Touch& touch) {
        // Straying as far as kTapSlop withdraws the mark, so a drag that ends beside the panel
        // does not close the screen.
        if (touch.location.distance(touchStart_) >= kTapSlop) closeCandidate_ = false;
    };
    touches->ended = [this](const Touch& touch) {
        // The close area and the panel's box differ, so both are asked: a touch that begins
        // outside the area but is lifted on the panel closes nothing.
        if (closeCandidate_ && !panel_->getBoundingBox().contains(touch.location)) close();
    };
    BaseLayer::closeOnBack(this, [this] { close(); });
    place(this, dimmer(150), {});
    panel_ = place(this, sprite("ui_prepare_up.png"), windowCentre());
    const float w = widthOf(panel_), h = heightOf(panel_);

    Sprite* stone = place(panel_, sprite("ui_prepare_stone.png"), {w / 2, h / 2 + 30}, kFrameZ);
    place(stone, loopingSkeleton("dailytolm_vortexcrack", "idle"), {widthOf(stone) / 2 - 8, heightOf(stone) - 76});
    sign_ = place(panel_, sprite("ui_checkpoint_wood.png"), {-8, -14}, anchor::kBottomLeft, kSignZ);
    buildButtons();

    map_ = Node::create();
    map_->setAnchorPoint(anchor::kBottomLeft);
    // The size is taken from the picture here, although refreshView places the picture itself,
    // because the scroll window needs its content size before the first answer comes.
    map_->setContentSize(pictureSize("ui_prepare_bg3.png"));
    viewport_ = ScrollView::create(kViewport);
    viewport_->setDirection(ScrollView::Direction::Both);
    place(viewport_, map_, {}, anchor::kBottomLeft);
    viewport_->setContentSize(map_->getContentSize());
    viewport_->setContentOffset(kStartOffset);
    viewport_->setDelegate(this);
    place(panel_, viewport_, kViewportCorner, -1);

    // Sign and map stay empty until this is answered.
    askTime();
    listen(PET_EXPLORE_LAYER_REFRESH, [this](const Event& event) {
        // An event without a value counts as true. The flag is set before asking: if a request is
        // already out, askTime does nothing, and the answer to that earlier request then redraws
        // the map.
        answerHandling_ = event.value<bool>(true);
        askTime();
    });
    followClock();
    panel_->setScale(0.01f);
    panel_->runAction(act::scaleTo(0.3f, 1));
    return true;
}

/// The countdowns count the seconds that the screen plays. Time spent in the background, or a clock set on, passes
/// without them: the first look at the clock afterwards finds it, and the map asks the server again and is drawn anew.
void PetExploreLayer::followClock() {
    lastLook_ = clock::nowMilliseconds();
    runAction(act::repeatForever(act::sequence({act::delay(1), act::call([this] {
                                                    const std::int64_t now = clock::nowMilliseconds();
                                                    // A look is due 1000 ms after the last, with 2000 ms
                                                    // of slack either way. After 1200 ms the difference
                                                    // is 200 and nothing happens; after 30 seconds in
                                                    // the background it is 29000 and the server is
                                                    // asked. The absolute value catches a clock set back
                                                    // as well.
                                                    if (std::abs(now - lastLook_ - kLookMilliseconds) >
                                                        kClockSlackMilliseconds)
                                                        askTime();
                                                    // Moved on after a jump too, so that one jump asks
                                                    // once.
                                                    lastLook_ = now;
                                                })})));
}

void PetExploreLayer::buildButtons() {
    const float w = widthOf(panel_), h = heightOf(panel_);
    place(panel_, growingButton("ui_btn_help.png", [] { present(HelperLayer::create(HELPER_LAYER_TYPE::PetExplore)); }),
          {w - kButtonInset, h - 75}, kButtonZ);
    const bool bonuses = anyShownBonus();
    if (bonuses) {
        place(panel_, growingButton("ui_btn_examine_buff.png", [] { present(PetExploreExamineLayer::create()); }),
              {w - kButtonInset, h - 145}, kButtonZ);
    }
    Button* recall = growingButton("ui_btn_pet_recall.png", [this] {
        TipsLayer::createNormal(localText(kRecallText), "",
                                whileAlive(this,
                                           [this] {
                                               // A recall that the save refused is told, the map read back.
                                               if (!PetExploreManager::recallPetExploreData())
                                                   saveCycle::readBackAndTell();
                                               // Redraws after a refusal as well, because the
                                               // records read back may differ from what the map
                                               // shows.
                                               refreshView();
                                           }),
                                {}, "CENTER")
            ->show();
    });
    // Moves up into the examine button's place when that button is absent.
    place(panel_, recall, {w - kButtonInset, h - (bonuses ? 215 : 145)}, kButtonZ);
}

void PetExploreLayer::askTime() {
    // An expedition that has run out calls this again every second until the map is redrawn; those
    // calls end here while a request is out.
    if (timeAsked_) return;
    timeAsked_ = true;
    GameController::getInstance()->httpRequestTimeServer(this);
}

void PetExploreLayer::httpRequestTimeServerCallback(bool success) {
    // Cleared ahead of all the branches, so that a failed or ignored answer does not block the
    // next request.
    timeAsked_ = false;
    if (!success) {
        // The countdowns ask again each second: one box is enough.
        if (std::exchange(failureShown_, true)) return;
        TipsLayer::createSingle(localText(kNoServerTimeText), "", whileAlive(this, [this] { failureShown_ = false; }),
                                "CENTER")
            ->show();
        return;
    }
    // While the details screen is open the answer is dropped, the manager's update included.
    // Nothing is lost, since that screen's closing asks again.
    if (!answerHandling_) return;
    // The day's reset and the automatic refresh wait for a save that can be read: the map shows the points as the save
    // last told them.
    if (const std::optional<int> countdown = explore().takeServerTime()) mapCountdown_ = *countdown;
    refreshView();
}

void PetExploreLayer::scrollViewDidScroll(ScrollView* view) {
    const Vec2 offset = view->getContentOffset();
    const Size content = view->getContentSize(), shown = view->getViewSize();
    // Keeps the map's edges from being pulled into the window. A map 800 wide in the window of 424
    // may shift between -376 and 0. For a map smaller than the window, min makes the lower limit
    // 0, as std::clamp needs a lower bound that does not exceed the upper.
    const Vec2 clamped{std::clamp(offset.x, std::min(0.0f, -(content.width - shown.width)), 0.0f),
                       std::clamp(offset.y, std::min(0.0f, -(content.height - shown.height)), 0.0f)};
    // Written back only when it changed: setting the offset may bring the view here again, and the
    // equal value then ends it.
    if (clamped != offset) view->setContentOffset(clamped);
}

void PetExploreLayer::close() {
    // A second tap or the Back key during the shrink would otherwise start another removal.
    if (std::exchange(closing_, true)) return;
    panel_->runAction(act::sequence({act::scaleTo(0.2f, 0), act::call([this] { removeFromParent(); })}));
}

// Rebuilds the sign and the map from the records as they stand, without asking for the time. The
// countdowns run on the labels removed here, so they end with them and need no stopping.
void PetExploreLayer::refreshView() {
    sign_->removeAllChildren();
    map_->removeAllChildren();
    place(map_, sprite("ui_prepare_bg3.png"), {}, anchor::kBottomLeft);
    buildSign();
    for (const Table entry : explore().exploreConfig) {
        // The table also holds the boxes; entries of type 1 are the points.
        if (entry["type"].asInt() == 1) drawPoint(entry.intKey());
    }
}

void PetExploreLayer::buildSign() {
    place(sign_, titleLabel(localText(kSignTitleText), 0.7f, kSignInk), kSignTitle);
    Label* countdown = place(sign_, titleLabel(GameController::transformationTimeString(mapCountdown_), 0.7f, kSignInk),
                             kSignTitle - Vec2{0, 25});
    countdown->runAction(act::repeatForever(
        act::sequence({act::delay(1), act::call([this, countdown] {
                           // Looks at the value before the step, so the redraw comes once, on
                           // reaching zero: 2 shows 1, then 1 triggers it. Afterwards the count
                           // runs on below zero and the sign shows zero. It is a member, so a
                           // rebuilt sign goes on where the old one stopped.
                           const int before = mapCountdown_--;
                           if (before == 1) {
                               // Written before refreshView, which removes this label; it must not
                               // be touched afterwards.
                               countdown->setText(GameController::transformationTimeString(0));
                               refreshView();
                           } else {
                               countdown->setText(GameController::transformationTimeString(std::max(0, mapCountdown_)));
                           }
                       })})));
    buildRefreshControl(sign_);
}

void PetExploreLayer::buildRefreshControl(Node* at) {
    const Vec2 where{kSignTitle.x, kRefreshY};
    switch (explore().refreshOffer()) {
        case MapRefreshOffer::Free:
            place(at, growingButton("ui_btn_checkpoint_refresh_01.png", [this] { refreshBox(false); }), where);
            break;
        case MapRefreshOffer::Video:
            place(at, growingButton("ui_btn_checkpoint_refresh_02.png", [this] { watchVideo(); }), where);
            break;
        case MapRefreshOffer::Paid: {
            const std::vector<int> prices = PetExploreManager::refreshPrices();
            const int count = explore().explore_pay_refresh_number;
            // The count of paid refreshes picks the price: with prices 10, 20 and 30, a count of 1
            // shows 20. The button is drawn with the price of that moment, while payForRefresh
            // asks the manager for it again.
            const int price = prices.empty() || count < 0 ? kUnknownPrice : prices[static_cast<std::size_t>(count)];
            Button* paid = place(at, growingButton("ui_btn_refresh.png", [this] { payForRefresh(); }), where);
            placeCentred(paid, titleLabel(std::to_string(price), 0.7f, kSignInk));
            break;
        }
        case MapRefreshOffer::None: break;
    }
}

void PetExploreLayer::drawPoint(int pointId) {
    const PetExploreData* record = explore().recordOf(pointId);
    if (!record) return;
    const PointLook& look = lookOf(pointId);
    const Vec2 at = look.position;
    const long long now = DataController::getNetworkTime();
    // The end time counts only for a point that is under way; an idle one has no party to have
    // come home. At the very second of the end the point still counts down, from zero.
    const bool over = isUnderWay(*record) && toLong(record->end_time) < now;

    Button* point = pictureButton(look.picture,
                                  [this, pointId] {
                                      PetExploreData* current = explore().recordOf(pointId);
                                      // A party whose time has run out since the drawing opens
                                      // nothing here; its reward is reached through the button
                                      // laid over the point at the next redraw.
                                      if (!current || (toLong(current->end_time) < DataController::getNetworkTime() &&
                                                       !current->team_ids.empty()))
                                          return;
                                      // From here on, time answers leave the map alone until the
                                      // details screen posts its refresh event.
                                      answerHandling_ = false;
                                      present(PetExploreDetailsLayer::create(current));
                                  },
                                  {.pressedScale = 1});
    place(map_, point, at);
    place(map_, textLabel(localText(explore().exploreConfig[pointId]["name"].asString()), 0.67f, kPointInk),
          at + Vec2{5, -56.5f});

    // Comes before the test below, because an idle point shows its box too.
    drawChest(pointId, *record, at);

    if (!isUnderWay(*record)) return;
    if (over) {
        Button* reward = pictureButton(look.picture, [this, pointId] { openReward(pointId); }, {.pressedScale = 1});
        // The second button has the point's picture but is fully transparent. Lying above the
        // point at order 10, it takes the taps there, so that they open the reward and not the
        // party set-up.
        reward->item()->setOpacity(0);
        place(map_, reward, at, 10);
        return;
    }
    drawExpedition(pointId, *record, look.picture, at, now);
}

/// The chest of the point, or the pocket of goods when it brings no chest; either marked while it can be collected.
void PetExploreLayer::drawChest(int pointId, const PetExploreData& record, Vec2 at) {
    const bool collectable = PetExploreManager::canReward(&record);
    if (!record.box_id.empty()) {
        if (collectable) place(map_, sprite("ui_checkpoint_point.png"), at + Vec2{50, -33}, 1);
        const std::string picture = collectable
                                        ? "ui_checkpoint_box.png"
                                        : explore().exploreConfig[record.box_id]["resource"].asString() + "_02.png";
        place(map_,
              growingButton(picture,
                            [this, pointId] {
                                PetExploreData* current = explore().recordOf(pointId);
                                if (!current) return;
                                // Asked again at the tap, as the answer may have changed since the
                                // chest was drawn: it then opens the reward, and until then a look
                                // at the contents.
                                if (PetExploreManager::canReward(current)) {
                                    openReward(pointId);
                                } else {
                                    present(PetExploreBoxLayer::create(current));
                                }
                            }),
              at + Vec2{85, -53});
    } else if (collectable) {
        place(map_, sprite("ui_checkpoint_bag_pocket.png"), at + Vec2{80, -53});
        place(map_, sprite("ui_checkpoint_point.png"), at + Vec2{50, -33}, 1);
    }
}

/// The word "away" with its dots, and the time left, counting down to the moment the server is asked again.
void PetExploreLayer::drawExpedition(int pointId, const PetExploreData& record, const char* picture, Vec2 at,
                                     long long now) {
    const float pictureHeight = pictureSize(picture).height;
    Node* running = place(map_, Node::create(), at - Vec2{0, pictureHeight / 2 + 20});
    Label* away = place(running, textLabel(localText(kAwayText), 0.7f, kPointInk), {-24, 0}, anchor::kLeft);
    away->setTag(1);
    place(running, sprite("ui_checkpoint_sword.png"), {-44, 0});
    // The parameter is const, so the record is fetched again to write its remaining seconds, which
    // the ticker below counts down.
    PetExploreData* counted = explore().recordOf(pointId);
    counted->remain_time = static_cast<int>(toLong(record.end_time) - now);
    Label* left = place(
        running, textLabel(GameController::transformationTimeString(counted->remain_time), 0.7f, kPointInk), {0, -25});
    away->runAction(act::repeatForever(act::sequence({act::delay(0.5f), act::call([away] {
                                                          // The tag holds the number of dots to write next. It
                                                          // runs from 1 to 6 and starts over, so the word
                                                          // stands without dots for the first half second
                                                          // alone.
                                                          const int dots = away->getTag();
                                                          away->setText(localText(kAwayText) + std::string(dots, '.'));
                                                          away->setTag(dots >= kMostDots ? 1 : dots + 1);
                                                      })})));
    // The ticker shares ownership, so the record stays alive even if a refresh replaces it in the
    // manager while the label still ticks.
    const RefPtr<PetExploreData> kept = counted;
    left->runAction(act::repeatForever(act::sequence({act::delay(1), act::call([this, left, kept] {
                                                          // With 1 second left the next tick reaches zero and
                                                          // asks the server. Later ticks ask again, which
                                                          // covers a failed answer; a handled one redraws the
                                                          // map and removes this label.
                                                          if (--kept->remain_time <= 0) askTime();
                                                          left->setText(GameController::transformationTimeString(
                                                              std::max(0, kept->remain_time)));
                                                      })})));
}

void PetExploreLayer::openReward(int pointId) {
    if (PetExploreData* current = explore().recordOf(pointId)) present(PetExploreOverRewardLayer::create(current));
}

void PetExploreLayer::watchVideo() {
    // The map may be closed while the video plays, so the callback holds it weakly and checks
    // before using it.
    const WeakRef<PetExploreLayer> screen(this);
    UPManager::getInstance()->checkADReady(AdEventType::PetExpedition, kVideoPlace, [screen] {
        // The refresh is given back whether or not the map is still open; one that the save did not keep leaves the
        // view uncounted, to be watched again.
        const UPManager::VideoReward given = UPManager::giveCounted(
            AdEventType::PetExpedition, [] { return PetExploreManager::getInstance()->giveBackFreeRefresh(); });
        if (given == UPManager::VideoReward::NotSaved) tellNotSaved();
        if (given == UPManager::VideoReward::Held) tellSaveHeld();
        if (given != UPManager::VideoReward::Given) return;
        SoundController::PlaySoundWithType(kRewardSound);
        // The plain pointer is good here because the action runs on the map itself and goes with
        // it. The answer to the request redraws the sign with the refresh now on offer.
        if (PetExploreLayer* map = screen.get()) map->runAction(act::after(0.1f, [map] { map->askTime(); }));
    });
}

// Checks whether the player can afford the refresh before anything is changed. A balance equal to
// the price is enough; with less, the dialog's button leads to the store.
void PetExploreLayer::payForRefresh() {
    const std::vector<int> prices = PetExploreManager::refreshPrices();
    const int count = explore().explore_pay_refresh_number;
    if (prices.empty() || count < 0) return;
    const std::optional<int> price = explore().nextRefreshPrice();
    if (!price) return;
    // The quote's balance as the save holds it; the refresh decides on it again as it pays.
    const std::optional<int> diamonds = GameController::knownDiamond();
    if (!diamonds) {
        tellSaveHeld();
        return;
    }
    if (*diamonds < *price) {
        TipsLayer::createNormal(
            localText(kTooFewDiamondsText), "", [] { screens().openStore(kStoreDefaultTab, zorder::kOverScreen); }, {},
            "CENTER")
            ->show();
        return;
    }
    refreshBox(true);
}

void PetExploreLayer::refreshBox(bool paid) {
    SoundController::PlaySoundWithType(kRewardSound);
    PetExploreManager& manager = explore();
    // The free refresh is spent once the count reaches 1; a tap on a button drawn before that goes
    // no further.
    if (!paid && manager.explore_free_refresh_number >= 1) return;
    int cost = 0;
    if (paid) {
        const std::optional<int> price = manager.nextRefreshPrice();
        if (!price) return;
        cost = *price;
    }
    refreshNow(cost, paid, false);
}

// The first call comes with othersAgreed false. If some points are busy, nothing is redrawn and
// the player is asked; consent calls this again with the same cost and the flag set. Outcomes that
// leave the switch by break go on to the redraw, and those that return leave the map as it is.
void PetExploreLayer::refreshNow(int cost, bool paid, bool othersAgreed) {
    switch (explore().refreshByHand(paid, cost, othersAgreed)) {
        case MapRefresh::Done:
            TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Text, 0, 0, localText(kRefreshedText));
            break;
        case MapRefresh::SomeBusy:
            TipsLayer::createNormal(localText(kSomeBusyText), "",
                                    whileAlive(this, [this, cost, paid] { refreshNow(cost, paid, true); }), {},
                                    "CENTER")
                ->show();
            return;
        case MapRefresh::AllBusy:
            TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Text, 0, 0, localText(kAllBusyText));
            return;
        // This case and the next read the save back, which may replace the records, so both go on
        // to the redraw as a finished refresh does.
        case MapRefresh::NotSaved: saveCycle::readBackAndTell(); break;
        case MapRefresh::Held:
            saveCycle::readBack();
            tellSaveHeld();
            break;
        // Nothing changed, and the player has been told.
        case MapRefresh::Unreadable: return;
    }
    // The old records are gone: the map must not keep pointing at them until the time comes.
    refreshView();
    // The redraw above used the time and countdown already at hand; the answer to this brings the
    // current ones and draws the map again.
    askTime();
}
