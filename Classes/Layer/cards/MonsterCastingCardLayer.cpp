/*
 * Shows the casting slots and runs card upgrades in them. The layer waits for the time service,
 * builds its frame and then creates one row per slot from the manager's records; each row derives
 * its state from its record and offers the matching button. Actions ask for the time first, look
 * the slot up again when the answer comes, change it through the manager and post an event that
 * makes the layer rebuild its rows. Layer, rows and pending answers share one CastingClock, which
 * tells late answers whether the screen still lives.
 */
#include "Layer/cards/MonsterCastingCardLayer.h"

#include <algorithm>

#include "Layer/cards/CardWidgets.h"
#include "Layer/cards/MonsterCardBookRefineLayer.h"
#include "Layer/cards/MonsterCardMosaicSelectLayer.h"
#include "Layer/common/FilterSprite.h"
#include "Layer/common/HomeWidgets.h"
#include "Layer/common/TipsLayer.h"
#include "engine/actions/Actions.h"
#include "engine/input/Events.h"
#include "foundation/CommonTexts.h"
#include "foundation/DateUtils.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/Text.h"
#include "managers/cards/MonsterCardManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kPale{251, 255, 240}, kInk{57, 42, 4}, kLockedInk{20, 20, 20}, kWarningInk{252, 13, 29};
constexpr Color kCaptionInk{255, 240, 204};
constexpr int kTopBookLevel = MonsterCardManager::kTopBookLevel, kSlots = 5;
constexpr float kRowPitch = 152;
constexpr Size kListView{500, 480};
constexpr int kBookGuide = 1000069, kSlotsGuide = 1000070;

MonsterCardManager& manager() { return *MonsterCardManager::getInstance(); }

void tell(int textId) { TipsLayer::createSingle(localText(textId), "", {}, "CENTER")->show(); }

// Rows announce a change and do not call the layer, whose listener answers with refreshView. That
// discards the row that sent it, so the callbacks that post this hold the clock and the slot
// number instead of the row.
void refreshSlots() { events::post(MONSTER_CASTING_CARD_LAYER); }

/// The slot as it stands now, while the screen lives; null otherwise.
CastingPtr liveSlot(const CastingClock& clock, int slot) {
    return clock.screenAlive ? manager().getCastingData(slot) : nullptr;
}

}  // namespace

// A row

MonsterCastingCardCell* MonsterCastingCardCell::create(int slot, CastingPtr data, std::shared_ptr<CastingClock> clock) {
    return makeWithInit<MonsterCastingCardCell>(slot, std::move(data), std::move(clock));
}

bool MonsterCastingCardCell::init(int slot, CastingPtr data, std::shared_ptr<CastingClock> clock) {
    loadSheets({"home_global_ui.plist", "general_ui_symbol.plist"});
    setAnchorPoint(anchor::kCentre);
    slot_ = slot;
    data_ = std::move(data);
    clock_ = std::move(clock);
    // A slot without a record becomes a blank row. It still reports success, so the list gets a
    // node to place.
    if (!data_) return true;

    // castingSlotsAt gives how many slots are open at a book level: with 2 open, slots 1 and 2 can
    // be used and slot 3 is locked.
    locked_ = slot_ > manager().castingSlotsAt(manager().cardBookLevel);
    FilterSprite* background = cards::filterSprite("ui_card_listbg.png");
    setContentSize(background->getContentSize());
    placeCentred(this, background);
    if (locked_) {
        cards::grey(background);
        buildLocked();
        return true;
    }

    const CardPtr card = manager().getCardDataById(data_->cardId);
    const long long device = DateUtils::wholeSeconds();
    // Without a card, or with an end time of 0, the state stays kIdle. The end second itself
    // counts as finished. The device clock decides only what is drawn here; the buttons ask the
    // time service before they change anything.
    if (card && data_->endTime != 0) state_ = device >= data_->endTime ? kFinished : kUpgrading;
    const Vec2 slotPlace{pictureSize("ui_card_cardslot_01.png").width * 0.5f + 13, heightOf(this) * 0.5f};
    place(this, cards::plainButton("ui_card_cardslot_01.png", [this] { tapSlot(); }), slotPlace);
    place(this, sprite("ui_card_cardslot_03.png"), slotPlace);
    place(this, sprite("ui_card_btn_jia.png"), slotPlace);
    if (card) {
        auto* face = MonsterCardCell::create(card, true, false);
        // Fits the card to the slot's width; the lower bound of 1 avoids a division by zero for a
        // face without a width.
        face->setScale(pictureSize("ui_card_cardslot_01.png").width / std::max(widthOf(face), 1.0f));
        place(this, face, slotPlace);
        buildCard(card);
    } else {
        place(this, home::fitted(textLabel(localText(560014), 1, kInk), 0.6f, {300, 90}),
              {widthOf(this) * 0.5f + 50, heightOf(this) * 0.5f});
    }
    return true;
}

void MonsterCastingCardCell::buildLocked() {
    const MonsterCardManager& cards = manager();
    // Finds the first higher book level whose slot count equals this slot's number, for the text
    // that names it. If book level 2 opens 2 slots and level 3 opens 3, slot 3 names level 3.
    // Without a match the top level is named.
    int unlock = kTopBookLevel;
    for (int level = cards.cardBookLevel + 1; level <= kTopBookLevel; ++level) {
        if (cards.castingSlotsAt(level) == slot_) {
            unlock = level;
            break;
        }
    }
    const Vec2 slotPlace{pictureSize("ui_card_cardslot_01.png").width * 0.5f + 13, heightOf(this) * 0.5f};
    for (const char* picture : {"ui_card_cardslot_01.png", "ui_card_cardslot_03.png", "ui_home_lock.png"}) {
        cards::grey(place(this, cards::filterSprite(picture), slotPlace));
    }
    place(this, home::fitted(textLabel(localText(560012, unlock), 1, kLockedInk), 0.6f, {300, 90}),
          {widthOf(this) * 0.5f + 50, heightOf(this) * 0.5f});
}

void MonsterCastingCardCell::buildCard(const CardPtr& card) {
    MonsterCardManager& cards = manager();
    const float width = widthOf(this), height = heightOf(this);
    Sprite* caption = place(this, sprite("ui_card_title_03.png"),
                            {217.5f, height - 14 - pictureSize("ui_card_title_03.png").height * 0.5f});
    placeCentred(caption, textLabel(localText(560015), 0.75f, kInk));

    std::vector<Node*> lines;
    cards.addCardAttrNodes(lines, card.get(), true);
    // Spreads the lines around the row's middle by their count: one stands at 45, two at 63 and
    // 33, three at 75, 50 and 25.
    const float top = lines.size() == 2 ? 63 : lines.size() > 2 ? 75 : 45;
    const float step = lines.size() == 2 ? 30 : lines.size() > 2 ? 25 : 0;
    for (std::size_t i = 0; i < lines.size(); ++i) place(this, lines[i], {125, top - step * static_cast<float>(i)});

    // The book's level caps the card's. With a level 3 book a level 2 card gets the price and a
    // working button, while a level 3 card gets the warning and a grey picture that has no action.
    if (state_ == kIdle && card->level < cards.cardBookLevel) {
        // The coin is drawn at 0.7 of its size, so the price label starts at half its width times
        // 0.7, plus a gap of 5.
        Sprite* gold = place(this, scaled(sprite("symbol_gaming_money.png"), 0.7f), {width - 115, 75});
        place(this, titleLabel("x" + std::to_string(cards.calculateCardUpgradeCost(card.get())), 0.55f),
              {gold->getPositionX() + widthOf(gold) * 0.5f * 0.7f + 5, gold->getPositionY()}, anchor::kLeft);
        place(this, cards::plainButton("ui_card_btn_1_casting.png", [this] { upgrade(); }), {width - 73, 38});
    } else if (state_ == kIdle) {
        place(this, home::fitted(textLabel(localText(560016), 1, kWarningInk), 0.55f, {116, 50}), {width - 73, 64},
              anchor::kBottom);
        cards::grey(place(this, cards::filterSprite("ui_card_btn_1_casting.png"), {width - 73, 38}));
    } else if (state_ == kUpgrading) {
        const Size panelSize = pictureSize("ui_card_listbg_02.png");
        Sprite* panel = place(this, sprite("ui_card_listbg_02.png"),
                              {width - 14 - panelSize.width / 2, height - 19 - panelSize.height / 2});
        Label* left = place(panel, textLabel(localText(560017), 1, kInk), {panelSize.width * 0.5f, 39});
        left->setScale(std::min(120 / std::max(widthOf(left), 1.0f), 0.55f));
        remaining_ = MonsterCardManager::getInstance()->secondsLeft(data_.get());
        countdown_ = place(panel, titleLabel(GameController::transformationTimeString(remaining_), 0.55f, kPale),
                           {panelSize.width * 0.5f, 16});
        // The action runs on the label, a descendant of this row, so it ends with the row and the
        // captured pointer does not outlive it.
        countdown_->runAction(
            act::repeatForever(act::sequence({act::delay(1), act::call([this] { countdownStep(); })})));
        place(this, cards::plainButton("ui_card_btn_1_complete.png", [this] { speedUp(); }),
              {panel->getPositionX(), 38});
    } else {
        place(this, cards::plainButton("ui_card_btn_1_upgrade.png", [this] { finish(); }), {width - 73, 38});
    }
}

void MonsterCastingCardCell::countdownStep() {
    // The old value is tested, so the label shows zero for a full second: from 1 this tick writes
    // 0, and the next one finds 0 and goes on to ask. The count then keeps falling, and later
    // ticks come here again until the rows are rebuilt.
    const int old = remaining_--;
    if (old > 0) {
        countdown_->setText(GameController::transformationTimeString(remaining_));
        return;
    }
    // The device clock says it is over and the stored server time does not: ask again, but never pile requests up.
    CastingClock& clock = *clock_;
    if (clock.countdownAsking || clock.waitingForPlayer) return;
    clock.countdownAsking = true;
    // Both answers hold the shared clock and not this row, which a rebuild may have removed by
    // then. Success rebuilds the rows, which starts a fresh countdown if time is left. Failure
    // sets the flag that holds back further requests until a tap clears it.
    cards::askServerTime(
        [clock = clock_] {
            clock->countdownAsking = false;
            if (clock->screenAlive) refreshSlots();
        },
        [clock = clock_] {
            clock->countdownAsking = false;
            clock->waitingForPlayer = true;
        });
}

void MonsterCastingCardCell::tapped() {
    playTapSound();
    // All rows share the clock, so a tap in one row also lets the run-out countdown of another ask
    // again at its next tick.
    clock_->waitingForPlayer = false;
}

void MonsterCastingCardCell::tapSlot() {
    tapped();
    // A card that is upgrading or waiting to be collected cannot be swapped; the player gets a
    // message instead of the picker.
    if (state_ != kIdle) return tell(560013);
    // The picker can outlast this row, so it gets a copy of the number and no pointer to the row.
    const int slot = slot_;
    present(MonsterCardMosaicSelectLayer::create(
        MONSTER_CARD_MOSAIC_SELECT_TYPE::Casting,
        [clock = clock_, slot](const CardData* card) {
            // The picker runs this before it closes itself. The slot is looked up anew, and if the
            // screen has gone the choice is dropped.
            if (!liveSlot(*clock, slot)) return;
            manager().intoTheCardSlot(slot, card);
            refreshSlots();
        },
        false));
}

// The answer may come after the slot has changed, so the record is fetched again and data_ is not
// used. An emptied slot or one with an end time is left alone, which makes a second tap's answer
// harmless once the first has started the upgrade.
void MonsterCastingCardCell::upgrade() {
    tapped();
    cards::askServerTime([clock = clock_, slot = slot_] {
        const CastingPtr current = liveSlot(*clock, slot);
        if (!current || current->cardId == 0 || current->endTime != 0) return;
        const int result = manager().intoTheCardSlotUpgrade(current.get());
        // A start that worked rebuilds the rows, which switches this one to its countdown. The
        // other results handled here leave the rows as they are and show a notice.
        if (result == 0) refreshSlots();
        if (result == 1) tell(700019);
        if (result == MonsterCardManager::kNotSaved) tellNotSaved();
        if (result == MonsterCardManager::kHeld) tellSaveHeld();
    });
}

void MonsterCastingCardCell::speedUp() {
    tapped();
    cards::askServerTime([clock = clock_, slot = slot_] {
        const CastingPtr current = liveSlot(*clock, slot);
        if (!current || current->cardId == 0 || current->endTime == 0) return;
        // Remembered so that the confirmation can tell whether the slot still holds the card for
        // which the price was quoted.
        const int cardId = current->cardId;
        // Worked out after the service has answered, so the quoted price belongs to the time left
        // at that moment and not to when the row was drawn.
        const int price = manager().calculateEraseCDCose(current.get());
        const auto confirm = [clock, slot, cardId] {
            // The dialog can stay open for any length of time. Meanwhile the upgrade may have
            // ended or another card may have taken the slot, and in both cases the confirmation
            // does nothing.
            const CastingPtr still = liveSlot(*clock, slot);
            if (!still || still->cardId != cardId || still->endTime == 0) return;
            // The quoted price is not handed over; the manager gets the record alone, and result 2
            // leads to the offer to open the store.
            const int result = manager().accelerationCastingTime(still.get());
            if (result == 0) refreshSlots();
            if (result == MonsterCardManager::kNotSaved) tellNotSaved();
            if (result == MonsterCardManager::kHeld) tellSaveHeld();
            if (result == 2) {
                TipsLayer::createNormal(
                    localText(kTooFewDiamondsText), "",
                    [] { screens().openStore(kStoreDefaultTab, zorder::kOverScreen); }, {}, "CENTER")
                    ->show();
            }
        };
        TipsLayer::createNormal(localText(560018, price), "", confirm, {}, "CENTER")->show();
    });
}

void MonsterCastingCardCell::finish() {
    tapped();
    cards::askServerTime([clock = clock_, slot = slot_] {
        if (!clock->screenAlive) return;
        // Only the slot number is filled in and the other fields keep their defaults, so the
        // manager is told which slot is meant and nothing about its card.
        const CastingData asked{.slot = slot};
        if (manager().castingCardCompleteUpgrade(&asked) == 4) tell(560019);
        // The rows are rebuilt whatever the result was, after any message has been shown.
        refreshSlots();
    });
}

// The screen

MonsterCastingCardLayer* MonsterCastingCardLayer::create(float heightFactor) {
    return makeWithInit<MonsterCastingCardLayer>(heightFactor);
}

// Pending answers may keep the clock alive longer than the layer; clearing the flag is how they
// learn that it is gone.
MonsterCastingCardLayer::~MonsterCastingCardLayer() { clock_->screenAlive = false; }

void MonsterCastingCardLayer::onEnter() {
    Node::onEnter();
    clock_->screenAlive = true;
}

void MonsterCastingCardLayer::onExit() {
    clock_->screenAlive = false;
    Node::onExit();
}

bool MonsterCastingCardLayer::init(float heightFactor) {
    heightFactor_ = heightFactor;
    container_ = Node::create();
    // The size is set before the time service answers, because the frame reads it to centre and
    // scale the tab as soon as it is created. The container itself joins the layer in createView
    // and is held by a RefPtr until then.
    container_->setContentSize({612, 940 * heightFactor_});
    setContentSize(container_->getContentSize());
    cards::askServerTime(whileAlive(this, [this] { createView(); }));
    return true;
}

void MonsterCastingCardLayer::createView() {
    addChild(container_.get());
    // The holder is placed before the other pictures, so a list that is rebuilt later keeps its
    // place in the drawing order beneath them.
    listHolder_ = place(container_.get(), Node::create(), {}, anchor::kBottomLeft);
    const float width = widthOf(container_.get()), height = heightOf(container_.get());

    Sprite* title = place(container_.get(), sprite("ui_card_title_02.png"), {width * 0.5f, height - 72});
    bookLevel_ = placeCentred(title, titleLabel("", 0.85f, kPale));
    book_ = place(container_.get(), loopingSkeleton("mostercard_bookclose", "idle"), {width * 0.5f, height - 240});
    Sprite* line = place(container_.get(), sprite("ui_card_line_02.png"), {width * 0.5f, 0}, anchor::kBottom);
    Sprite* band = place(container_.get(), sprite("ui_card_titlebg.png"), {width * 0.5f, heightOf(line) - 10});
    placeCentred(band, textLabel(localText(560020), 0.85f, kCaptionInk));
    bookButton_ = place(container_.get(),
                        cards::plainButton("ui_card_btn_refine.png",
                                           [this] {
                                               playTapSound();
                                               clock_->waitingForPlayer = false;
                                               present(MonsterCardBookRefineLayer::create());
                                           }),
                        book_->getPosition() + Vec2{186, 0});
    // Registered once the level label and the list holder exist, since refreshView uses both
    // without a check.
    listen(MONSTER_CASTING_CARD_LAYER, [this] { refreshView(); });
    refreshView();
    checkGuide();
}

void MonsterCastingCardLayer::showBookLevel() {
    bookLevel_->setText(formatText("%s Lv.%d", localText(560001), manager().cardBookLevel));
}

void MonsterCastingCardLayer::refreshView() {
    showBookLevel();
    discard(scrollView_);
    listHolder_->removeAllChildren();
    slots_.clear();
    // All slots get an entry first, so a slot without a record still has its row and the map's
    // size gives the number of rows.
    for (int slot = 1; slot <= kSlots; ++slot) slots_[slot] = nullptr;
    MonsterCardManager& cards = manager();
    // Runs before the records are read, so the rows show the list as this call leaves it. Should
    // two records name the same slot, the later one is shown.
    cards.fixCastingDatas();
    for (const CastingPtr& record : cards.castingDatas) slots_[record->slot] = record;
    showBookLevel();

    Node* rows = Node::create();
    // Rows hang downwards at a fixed pitch whatever their own height. Five of them bring y to 5 +
    // 5 * 152 = 765, which becomes the height of the list and is more than its window of 480, so
    // it scrolls.
    float y = 5;
    for (int slot = 1; slot <= static_cast<int>(slots_.size()); ++slot) {
        auto* row = MonsterCastingCardCell::create(slot, slots_[slot], clock_);
        place(rows, named(row, formatText("slot%d", slot)), {widthOf(row) * 0.5f + 1, -(y + heightOf(row) * 0.5f)});
        y += kRowPitch;
    }
    scrollView_ = place(listHolder_, verticalList(kListView, rows, y), {65, 10}, anchor::kBottomLeft);
    scrollView_->setDelegate(this);
}

void MonsterCastingCardLayer::checkGuide() {
    // The delay lets the creator place and scale the layer first; world positions taken right away
    // could be wrong. As an action of this layer it is also dropped with it.
    runAction(act::after(0.1f, [this] {
        const Vec2 book = bookButton_->getParent()->convertToWorldSpace(bookButton_->getPosition());
        const Vec2 slots = container_->convertToWorldSpace({widthOf(container_.get()) * 0.5f, 268.5f});
        home::showGuideChain(this, {{kBookGuide, book}, {kSlotsGuide, slots}}, 0);
    }));
}
