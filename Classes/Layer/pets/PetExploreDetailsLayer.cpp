/*
 * Sets up a party in two steps around requests for the server time. init lays down the backdrop
 * and panel and asks; the first successful answer runs buildView, which places the fixed parts and
 * lets refeshView fill content_ with the pet rows and either a countdown or the send button.
 * Tapping send asks again, and sendPending_ tells the callback that this answer is to send the
 * party. The number of ticked pets lives outside the class in petExplore::chosenCount, so it is
 * zeroed whenever the rows are made anew.
 */
#include "Layer/pets/PetExploreDetailsLayer.h"

#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "Layer/pets/ExploreRewardsView.h"
#include "Layer/pets/PetExploreBoxLayer.h"
#include "Layer/pets/PetInfoExploreCell.h"
#include "data/PetData.h"
#include "engine/actions/Actions.h"
#include "engine/input/Events.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/RecordText.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kRewardsText = 731027, kMayBringText = 731028, kOnTheWayText = 731036, kNoBoxText = 731045;
/// A party takes two pets at most.
constexpr int kPartyLimit = PetExploreManager::kMostInParty;
constexpr int kPerRow = 3;
constexpr Size kDropListSize{252, 114}, kPetListSize{486, 415};
constexpr Vec2 kDropListCorner{267, 588}, kBoxButton{165, 660};
constexpr float kDropHeadingX = 391, kPetListBottom = 132, kRowGap = 10, kFirstRowDrop = 5;
constexpr Size kActiveArea{557, 950};
constexpr float kActiveInset = 30;
constexpr int kHeadingZ = 10;
constexpr float kBadgeGap = 20;
constexpr int kTickerTag = 7311;

PetExploreManager& explore() { return *PetExploreManager::getInstance(); }

}  // namespace

PetExploreDetailsLayer* PetExploreDetailsLayer::create(PetExploreData* record) {
    auto* screen = make<PetExploreDetailsLayer>();
    return screen->init(record) ? screen : nullptr;
}

PetExploreDetailsLayer::PetExploreDetailsLayer() {
    // The count outlives the screen and may still hold the ticks made on an earlier one.
    petExplore::chosenCount = 0;
    loadSheets({"general_ui_symbol.plist", "pet_prepare.plist", "pet_icon.plist", "general_equip_detail.plist"});
}

PetExploreDetailsLayer::~PetExploreDetailsLayer() {
    // Takes the screen off the listeners, so that an answer still on its way does not reach a
    // deleted object.
    GameController::getInstance()->removeHttpRequestTimeServerListener(this);
    unloadSheets({"pet_prepare.plist"});
}

bool PetExploreDetailsLayer::init(PetExploreData* record) {
    BaseLayer::staysOnBack(this);
    // The Back key does not close this screen, nor what lies beneath it.
    expedition_ = record;
    setContentSize(windowSize());
    playTapSound();
    place(this, dimmer(150), {});
    panel_ = place(this, sprite("ui_checkpoint_bg.png"), windowCentre());
    // Measured in the layer's coordinates from the panel's lower left corner, moved in by 30 both
    // ways. Its size is fixed and does not follow the picture.
    const Rect active{
        windowCentre() - Vec2{widthOf(panel_) / 2, heightOf(panel_) / 2} + Vec2{kActiveInset, kActiveInset},
        kActiveArea};
    onTapOutsideKeepingMark(
        this, [active](Vec2 point) { return active.contains(point); },
        [this] { exploreView::closePopup(this, panel_); });
    GameController::getInstance()->httpRequestTimeServer(this);
    listen(PET_EXPLORE_DETAILS_LAYER_REFRESH, [this] { refreshChoice(); });
    panel_->setScale(0.01f);
    panel_->runAction(act::scaleTo(0.2f, 1));
    return true;
}

// Runs however the screen leaves the scene. The map stopped acting on time answers when it opened
// this screen; the value true lets it act on them again and makes it ask for the time.
void PetExploreDetailsLayer::onExit() {
    events::postValue(PET_EXPLORE_LAYER_REFRESH, true);
    BaseLayer::onExit();
}

void PetExploreDetailsLayer::closePEDView() { removeFromParent(); }

void PetExploreDetailsLayer::httpRequestTimeServerCallback(bool success) {
    if (!success) {
        // Forgets the waiting send, so that a later successful answer is not taken for its
        // confirmation.
        sendPending_ = false;
        TipsLayer::createSingle(localText(kNoServerTimeText), "", {}, "CENTER")->show();
        return;
    }
    // Comes before the test of content_, which is already set by the time a send can be waiting.
    if (sendPending_) {
        send();
        return;
    }
    // An answer that finds the view built and no send waiting changes nothing.
    if (!content_) buildView();
}

void PetExploreDetailsLayer::buildView() {
    const Table entry = explore().exploreConfig[expedition_->id];
    const float w = widthOf(panel_), h = heightOf(panel_);
    place(panel_, textLabel(localText(entry["name"].asString()), 0.9f, kDarkInk), {w / 2 + 5, h - 72});
    place(panel_,
          textLabel(localText(entry["description"].asString()), 0.65f, kBrownInk, {.wrap = 400, .lineHeight = 30}),
          {w / 2 + 5, h - 115}, anchor::kTop);

    // Read from the record while building, so it speaks for a party already stored there. Ticks
    // made on this screen are marked by the badges of refreshChoice instead.
    const bool pair = PetExploreManager::partyMultiplier(*expedition_) > 1;
    fixedHeading_ = textLabel(localText(kRewardsText) + (pair ? " x2" : ""), 0.9f, kDarkInk);
    GameController::adapterLabelView(fixedHeading_, {230, 25});
    place(panel_, fixedHeading_, {w / 2 + 5, h - 197});

    const exploreView::AmountLabels amounts =
        exploreView::placeGoldAndBooks(panel_, entry, h - 242, 286, 419, kDarkInk);
    goldLabel_ = amounts.gold;
    bookLabel_ = amounts.books;

    if (!expedition_->box_id.empty()) {
        const Table box = explore().exploreConfig[expedition_->box_id];
        Label* boxName = textLabel(localText(box["name"].asString()), 0.7f, kDarkInk);
        GameController::adapterLabelView(boxName, {140, 36});
        place(panel_, boxName, {165, h - 242});
        const std::string picture = box["resource"].asString() + "_01.png";
        Button* boxButton = pictureButton(picture, [this] { present(PetExploreBoxLayer::create(expedition_)); },
                                          {.pressed = picture, .pressedScale = 1});
        place(panel_, scaled(boxButton, 0.65f), kBoxButton);
    } else {
        place(panel_, textLabel(localText(kNoBoxText), 0.7f, kDarkInk), {165, h - 242});
        place(panel_, sprite("ui_checkpoint_ash.png"), kBoxButton);
    }

    dropHeading_ = textLabel(localText(kMayBringText), 1, kDarkInk);
    shrinkToWidth(dropHeading_, 140);
    // Multiplies the scale that the shrinking left, where a plain 0.8 would undo it: a heading
    // shrunk to 0.5 ends at 0.4.
    dropHeading_->setScale(dropHeading_->getScale() * 0.8f);
    place(panel_, dropHeading_, {kDropHeadingX, h - 278}, kHeadingZ);
    place(panel_, sprite("ui_checkpoint_up_01.png"), {kDropHeadingX, h - 278 - 13});

    exploreView::dropList(this, panel_, kDropListCorner, kDropListSize, records::readList(entry["dropList"].asString()),
                          kPerRow)
        ->setDelegate(this);

    // Holds what refeshView throws away and builds again. Being set, it also tells the time
    // callback that the view stands.
    content_ = place(panel_, Node::create(), {});
    content_->setContentSize(panel_->getContentSize());
    refeshView();
}

void PetExploreDetailsLayer::refeshView() {
    petExplore::chosenCount = 0;
    content_->removeAllChildren();
    // The ticker runs on content_ itself, so removing the children does not end it. Left running
    // beside a new one, it would take secondsLeft_ down by two a second.
    content_->stopActionByTag(kTickerTag);
    rows_.clear();
    // These are plain pointers to children just removed. refreshChoice and showTimeLeft test them
    // for null before use.
    sendButton_ = nullptr;
    timeLabel_ = nullptr;
    const float w = widthOf(panel_);

    Sprite* divider = place(content_, sprite("ui_checkpoint_up_02.png"), {w / 2 + 5, 130}, anchor::kBottom, 1);
    for (const Pet* pet : PetManager::getInstance()->getPetList())
        rows_.push_back(PetInfoExploreCell::create(pet->getPetId(), expedition_));
    if (rows_.size() >= 2) {
        std::ranges::sort(rows_, [](const PetInfoExploreCell* a, const PetInfoExploreCell* b) {
            // False sorts before true, so the negation brings the tickable rows to the front, and
            // the pet id orders the rows within both groups. Tickable 9 and 3 with an untickable 1
            // come out as 3, 9, 1.
            return std::pair(!a->isTickable(), a->getPetId()) < std::pair(!b->isTickable(), b->getPetId());
        });
    }
    Node* rowsNode = Node::create();
    float used = 0;
    for (PetInfoExploreCell* row : rows_) {
        // The rows hang downwards from zero, placed by their centres. Rows 100 high would stand at
        // -55 and -165: the first gap of 5 and half a row, then a row and its gap of 10 further
        // down.
        place(rowsNode, row, {kPetListSize.width / 2, -kFirstRowDrop - PetInfoExploreCell::kSize.height / 2 - used});
        used += PetInfoExploreCell::kSize.height + kRowGap;
    }
    ScrollView* list = place(content_, verticalList(kPetListSize, rowsNode, used),
                             {divider->getPositionX() - widthOf(divider) / 2 + 2, kPetListBottom});
    list->setDelegate(this);

    if (!expedition_->team_ids.empty()) {
        place(content_, textLabel(localText(kOnTheWayText), 0.75f, {0, 0, 0}), {w / 2 + 5, 101});
        const long long end = toLong(expedition_->end_time), now = DataController::getNetworkTime();
        // An end equal to now is not yet over: it shows zero and closes at the first tick. After
        // closePEDView nothing here may touch the screen, as the removal can free it; that is also
        // why refeshView is the last call of buildView.
        if (end < now) {
            closePEDView();
            return;
        }
        secondsLeft_ = static_cast<int>(end - now);
        timeLabel_ = place(content_, textLabel("", 0.7f, {0, 0, 0}), {w / 2 + 5, 74});
        showTimeLeft();
        content_->runAction(act::repeatForever(act::sequence({act::delay(1), act::call([this] {
                                                                  if (secondsLeft_-- <= 1) {
                                                                      // Tests the old value while counting down. At 2 the
                                                                      // tick leaves 1 and shows it; at 1 it closes the
                                                                      // screen without showing zero.
                                                                      closePEDView();
                                                                      return;
                                                                  }
                                                                  showTimeLeft();
                                                              })})),
                            kTickerTag);
        return;
    }
    sendButton_ = pictureButton("ui_btn_checkpoint_adventure.png",
                                [this] {
                                    if (petExplore::chosenCount < 1) return;
                                    // Set before the request goes out, so that even an immediate
                                    // answer is taken as the go-ahead. The party is not fixed
                                    // here: send reads the ticks when the answer comes.
                                    sendPending_ = true;
                                    GameController::getInstance()->httpRequestTimeServer(this);
                                },
                                {.disabled = "ui_btn_checkpoint_adventure_disable.png"});
    // No row is ticked yet; refreshChoice enables the button once chosenCount reaches 1.
    sendButton_->setEnabled(false);
    place(content_, sendButton_, {w / 2 + 5, 88});
}

void PetExploreDetailsLayer::showTimeLeft() {
    if (timeLabel_) timeLabel_->setText(GameController::transformationTimeString(std::max(0, secondsLeft_)));
}

// Brings rows, badges and send button into line with chosenCount. It can run any number of times,
// since the badges are removed and the heading is put back before they are worked out again.
void PetExploreDetailsLayer::refreshChoice() {
    const bool full = petExplore::chosenCount >= kPartyLimit;
    for (PetInfoExploreCell* row : rows_) {
        // Skips the ticked rows, so that the two chosen pets can still be unticked.
        if (full && row->isTickable() && !row->isDimmed() && !row->isTicked()) {
            row->setDimmed(true);
            row->setTickable(false);
        } else if (!full && row->isDimmed() && !row->isTickable() && row->hasCheckBox()) {
            // Frees a row that is dimmed and locked but has a check box, which is how the branch
            // above leaves it. Rows without a check box stay as they were made.
            row->setDimmed(false);
            row->setTickable(true);
        }
    }
    for (Node* badge : badges_) badge->removeFromParent();
    badges_.clear();
    const float h = heightOf(panel_);
    dropHeading_->setPositionX(kDropHeadingX);
    if (full) {
        Sprite* badge = scaled(sprite("ui_checkpoint_x2.png"), 0.8f);
        // Moves the heading left by half the badge's width to make room for it: with a badge 40
        // wide it goes from 391 to 371. Starting from the constant keeps repeated calls from
        // pushing it further.
        dropHeading_->setPositionX(kDropHeadingX - widthOf(badge) / 2);
        badges_.push_back(place(
            panel_, badge, {dropHeading_->getPositionX() + widthOf(dropHeading_) / 2 + kBadgeGap, h - 278}, kHeadingZ));
        for (Label* amount : {goldLabel_, bookLabel_}) {
            // Either amount may have no label, and then it gets no badge.
            if (!amount) continue;
            const Rect box = amount->getBoundingBox();
            badges_.push_back(place(panel_, scaled(sprite("ui_checkpoint_x2.png"), 0.65f),
                                    {box.maxX() + kBadgeGap, amount->getPositionY()}));
        }
    }
    if (sendButton_) sendButton_->setEnabled(petExplore::chosenCount >= 1);
}

// Runs on the answer to the second time request. It collects the party from the rows as they are
// ticked now and hands it to the manager with the network time.
void PetExploreDetailsLayer::send() {
    sendPending_ = false;
    std::vector<PetInfoExploreCell*> chosen;
    for (PetInfoExploreCell* row : rows_) {
        if (!row->isDimmed() && row->isTicked()) chosen.push_back(row);
    }
    // Unticked while the time was on its way: nothing goes.
    if (chosen.empty()) return;

    std::vector<int> party;
    for (const PetInfoExploreCell* row : chosen) party.push_back(row->getPetId());
    if (!explore().sendParty(*expedition_, party, DataController::getNetworkTime())) {
        // The map beneath is drawn anew, from the records read again, as this closes.
        saveCycle::readBackAndTell();
    }
    // Closes whether or not the party was accepted; onExit then makes the map ask for the time.
    removeFromParent();
}
