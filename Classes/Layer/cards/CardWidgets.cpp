/*
 * Builds three views of monster cards: a single face, a tappable row with the card's attributes,
 * and a deck with small faces. The row and the deck both reuse the face, and all three read their
 * texts and pictures from MonsterCardManager's tables or card records. Cards the player does not
 * own are shown in grey unless the face is told to keep its colour. The functions in the cards
 * namespace supply sprites, panels, buttons and tabs for these views and for other screens.
 */
#include "Layer/cards/CardWidgets.h"

#include <algorithm>

#include "Layer/common/FilterSprite.h"
#include "Layer/common/HomeWidgets.h"
#include "foundation/SoundController.h"
#include "foundation/Text.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kFaceInk{251, 255, 240}, kGreyInk{228, 228, 228}, kDeckInk{50, 36, 5};
constexpr int kOrdinaryKind = 1;
constexpr float kNameScale = 0.65f, kDeckDescriptionScale = 0.55f;

MonsterCardManager& manager() { return *MonsterCardManager::getInstance(); }

std::string frameOf(bool ordinary, int quality) {
    const std::string kind = ordinary ? "ordinary" : "elite";
    // Qualities 3, 4 and 5 give frames 2, 3 and 4, and any other quality gives frame 1. An elite
    // card of quality 5 thus uses "ui_card_frame_elite_04.png".
    const int number = quality >= 3 && quality <= 5 ? quality - 1 : 1;
    return formatText("ui_card_frame_%s_0%d.png", kind, number);
}

}  // namespace

namespace cards {

void grey(FilterSprite* picture) {
    // Null is accepted and ignored.
    if (picture) picture->setFilterMat(GameController::greyFilterMatrix);
}

// Tries the name as a sprite frame first and then hands it to create. The callers here place the
// result without testing it, so the last step must still supply a sprite.
FilterSprite* filterSprite(const std::string& frame) {
    // A missing picture has been reported by then; an empty sprite stands in for it.
    if (FilterSprite* picture = FilterSprite::createWithSpriteFrameName(frame)) return picture;
    if (FilterSprite* picture = FilterSprite::create(frame)) return picture;
    return FilterSprite::create();
}

Sprite* modalPanel(Node* popup, const std::string& picture) {
    place(popup, dimmer(150), {});
    return place(popup, sprite(picture), windowCentre());
}

Button* plainButton(const std::string& picture, std::function<void()> action) {
    // One picture serves the normal, pressed and disabled states, and the pressed scale of 1 keeps
    // the size, so the button looks the same in each.
    return pictureButton(picture, [action = std::move(action)](MenuItem*) { action(); },
                         {.disabled = picture, .pressed = picture, .pressedScale = 1});
}

void chooseTab(const std::vector<Button*>& tabs, std::size_t chosen) {
    // The chosen tab is disabled so that it cannot be tapped again, and the others are enabled. An
    // index past the end leaves all of them enabled.
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->setEnabled(i != chosen);
}

void askServerTime(std::function<void()> onStored, std::function<void()> onFailed) {
    MultifunctionControlManager::getInstance()->httpRequestTimeServer(std::move(onStored), std::move(onFailed));
}

}  // namespace cards

// The face

MonsterCardCell* MonsterCardCell::create(CardPtr card, bool showLevel, bool keepColour) {
    return makeWithInit<MonsterCardCell>(std::move(card), showLevel, keepColour);
}

bool MonsterCardCell::init(CardPtr card, bool showLevel, bool keepColour) {
    loadSheets({"box_quality_sheet.plist", "card_ui.plist", "monstercard_ui.plist"});
    setAnchorPoint(anchor::kCentre);
    card_ = std::move(card);
    // The level is shown only for a card the player owns, whatever the caller asked for. The null
    // test must come before isOwned is read.
    showLevel_ = showLevel && card_ && card_->isOwned;
    keepColour_ = keepColour;
    // A missing card or the id 0 still gives a valid cell, but an empty one whose size is not set
    // here.
    if (!card_ || card_->cardId == 0) return true;

    const Table basis = manager().basisConfig[card_->cardId];
    // A card without a "type" counts as ordinary, and one without a "quality" falls to 0 and so to
    // the first frame.
    const bool ordinary = basis["type"].intOr(kOrdinaryKind) == kOrdinaryKind;
    frame_ = cards::filterSprite(frameOf(ordinary, basis["quality"].intOr(0)));
    setContentSize(frame_->getContentSize());
    placeCentred(this, frame_);

    // Every picture and label is collected as it is made, so that the greying at the end reaches
    // them all. A part added to the face later has to join one of the two lists.
    std::vector<FilterSprite*> pictures{frame_};
    pictures.push_back(placeCentred(
        frame_, cards::filterSprite(ordinary ? "ui_card_cardback_01.png" : "ui_card_cardback_02.png"), -1));
    pictures.push_back(placeCentred(frame_, cards::filterSprite(basis["resource"].stringOr("")), -1));
    FilterSprite* plate =
        place(frame_, cards::filterSprite(ordinary ? "ui_card_cardname_01.png" : "ui_card_cardname_02.png"),
              {widthOf(frame_) / 2, 24});
    pictures.push_back(plate);
    std::vector<Label*> labels;
    labels.push_back(placeCentred(plate, home::fitted(bitmapLabel(ordinary ? kTitleFont : kTextFont,
                                                                  localText(basis["name"].stringOr("")), 1, kFaceInk),
                                                      kNameScale, {130, 30})));
    if (showLevel_) {
        FilterSprite* badge = place(frame_, cards::filterSprite("ui_card_grade_01.png"), {12, 164});
        pictures.push_back(badge);
        labels.push_back(place(badge, numberLabel(std::to_string(card_->level), 0.6f, kFaceInk, 0),
                               {widthOf(badge) / 2 + 1, heightOf(badge) / 2}));
    }
    if (card_->isNew) {
        const bool chinese = GameController::getIsInspection();
        pictures.push_back(
            chinese ? place(frame_, FilterSprite::create("banner_itemlist_newitem-cn.png"), {widthOf(frame_) - 36, 139})
                    : place(frame_, cards::filterSprite("banner_itemlist_newitem.png"), {widthOf(frame_) - 10, 165}));
    }
    // Both conditions matter: the row passes keepColour as false and lets an unowned card turn
    // grey, while the deck passes true and shows it in full colour.
    if (!card_->isOwned && !keepColour_) {
        for (FilterSprite* picture : pictures) cards::grey(picture);
        for (Label* label : labels) label->setColor(kGreyInk);
    }
    return true;
}

// The row

MonsterCardDetailsCell* MonsterCardDetailsCell::create(CardPtr card, Callback callback, ScrollView* scrollView,
                                                       bool showActivation) {
    return makeWithInit<MonsterCardDetailsCell>(std::move(card), std::move(callback), scrollView, showActivation);
}

// Unlike the face, the row needs a card, since its owned state is read without a null test.
bool MonsterCardDetailsCell::init(CardPtr card, Callback callback, ScrollView* scrollView, bool showActivation) {
    loadSheets({"card_ui.plist"});
    setAnchorPoint(anchor::kCentre);
    card_ = std::move(card);
    callback_ = std::move(callback);
    scrollView_ = scrollView;
    showActivation_ = showActivation;

    paper_ = cards::filterSprite("ui_card_paper.png");
    setContentSize(paper_->getContentSize());
    placeCentred(this, paper_);
    const float width = widthOf(paper_), height = heightOf(paper_);
    face_ = place(paper_, MonsterCardCell::create(card_, true, false), {width / 2, height - 106});
    activationShown_ = showActivation_ && manager().checkCardIsActivationTag(card_->cardId);
    if (activationShown_) place(paper_, sprite("ui_card_title_activation.png"), {width / 2, 106});

    std::vector<Node*> lines;
    manager().addCardAttrNodes(lines, card_.get(), false);
    const std::size_t count = lines.size();
    // The start and the step depend on the number of lines: one stands at 52, two at 70 and 40,
    // three at 82, 57 and 32.
    float top = count <= 1 ? 52 : count == 2 ? 70 : 82;
    const float step = count <= 1 ? 0 : count == 2 ? 30 : 25;
    // The activation title takes room at height 106, so the lines start lower but keep their step:
    // two then stand at 52 and 22.
    if (activationShown_) top = 52;
    for (std::size_t i = 0; i < count; ++i) place(paper_, lines[i], {55, top - step * static_cast<float>(i)});

    // Only the paper is greyed here, because the face has already done the same for its own parts.
    if (!card_->isOwned) cards::grey(paper_);
    // Without a callback no listener is added, and the row does not react to touches.
    if (callback_) {
        TouchListener* touches = addTouchListener(false);
        touches->began = [this](const Touch& touch) { return onTouchBegan(touch); };
        touches->moved = [this](const Touch& touch) { onTouchMoved(touch); };
        touches->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    }
    return true;
}

bool MonsterCardDetailsCell::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    tapValid_ = false;
    // The row's box is in its parent's coordinates, so the touch is converted before the test. The
    // second test, in world coordinates, refuses touches on a part of the row that has scrolled
    // out of the list's view.
    const bool onRow = getParent() && getBoundingBox().contains(getParent()->convertToNodeSpace(touch.location));
    if (!onRow || !getClickRect().contains(touch.location)) return false;
    tapValid_ = true;
    return true;
}

void MonsterCardDetailsCell::onTouchMoved(const Touch& touch) {
    // Once the finger has moved kTapSlop or more from its start the tap is lost, even if it comes
    // back, so dragging the list does not open a card.
    if (touch.location.distance(touchStart_) >= kTapSlop) tapValid_ = false;
}

void MonsterCardDetailsCell::onTouchEnded(const Touch&) {
    // The flag is cleared before the callback runs, so one touch reports at most one tap.
    if (!std::exchange(tapValid_, false)) return;
    playTapSound();
    callback_(this);
}

Rect MonsterCardDetailsCell::getClickRect() const {
    const ScrollView* list = scrollView_.get();
    // If the list is gone or not attached, the whole window counts as its view and the row's own
    // box decides alone.
    if (!list || !list->getParent()) return {{}, windowSize()};
    return {list->getParent()->convertToWorldSpace(list->getPosition()), list->getViewSize()};
}

// The deck

MonsterCardDeckCell* MonsterCardDeckCell::create(std::string deckId) {
    return makeWithInit<MonsterCardDeckCell>(std::move(deckId));
}

bool MonsterCardDeckCell::init(std::string deckId) {
    loadSheets({"card_ui.plist"});
    setAnchorPoint(anchor::kCentre);
    deckId_ = std::move(deckId);
    background_ = cards::filterSprite("ui_card_bg_02.png");
    setContentSize(background_->getContentSize());
    placeCentred(this, background_);
    // Without an id only the background is built, and the card count is not set here.
    if (deckId_.empty()) return true;

    const Table deck = manager().deckConfig[deckId_];
    Label* name = place(background_, textLabel("<" + localText(deck["name"].stringOr("")) + ">", 0.65f, kDeckInk),
                        {29, heightOf(background_) - 28}, anchor::kLeft);
    place(background_,
          home::fitted(textLabel(localText(deck["des"].stringOr("")), 1, kDeckInk), kDeckDescriptionScale, {480, 50}),
          {name->getPositionX(), name->getPositionY() - 15}, anchor::kTopLeft);

    const std::vector<std::string> ids = GameController::split(deck["cardID"].stringOr(""), ";");
    // Counts the ids listed in the table, including those for which no card is found below.
    cardCount_ = static_cast<int>(ids.size());
    int shown = 0;
    for (const std::string& id : ids) {
        const CardPtr card = manager().getCardDataById(toInt(id));
        // An unknown id is skipped without leaving a gap, as shown advances only for placed faces.
        // For "3;7;9" with no card 7, the count is 3 while two faces stand at 64 and 163.
        if (!card) continue;
        place(background_, scaled(MonsterCardCell::create(card, false, true), 0.55f), {shown++ * 99.0f + 64, 69});
    }
    return true;
}
