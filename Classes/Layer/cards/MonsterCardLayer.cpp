/*
 * Lists all cards or the decks in one scroll list under two tabs. A tab press sets `currentTab_`,
 * and `switchTabToType` then throws the old list away and builds the chosen one anew. Rows hang
 * from y = 0 downwards, and a running `top` holds the depth used so far, which `showList` finally
 * takes as the content height.
 */
#include "Layer/cards/MonsterCardLayer.h"

#include <algorithm>

#include "Layer/cards/CardWidgets.h"
#include "Layer/common/HomeWidgets.h"
#include "engine/actions/Actions.h"
#include "foundation/Text.h"
#include "managers/cards/MonsterCardManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kHeaderInk{54, 41, 10};
constexpr float kCardListWidth = 494, kDeckListWidth = 540, kListHeight = 850;
constexpr float kCardColumn = 246, kCardRow = 310, kDeckRow = 229;
constexpr int kOwnedHeader = 512009, kMissingHeader = 513077, kActivatedHeader = 560003;
constexpr int kListGuide = 1000071, kTabsGuide = 1000066;

MonsterCardManager& manager() { return *MonsterCardManager::getInstance(); }

// Tuples compare from left to right, smallest first, so negated flags and numbers put true and
// high values ahead. A new card of level 1 thus comes before an old one of level 9, and the id
// settles ties.
bool ownedFirst(const CardPtr& a, const CardPtr& b) {
    return std::tuple(!a->isNew, -a->level, !a->isSpecial, -a->quality, a->cardId) <
           std::tuple(!b->isNew, -b->level, !b->isSpecial, -b->quality, b->cardId);
}

// The same order without `isNew` and `level`, which play no part for cards not owned.
bool missingFirst(const CardPtr& a, const CardPtr& b) {
    return std::tuple(!a->isSpecial, -a->quality, a->cardId) < std::tuple(!b->isSpecial, -b->quality, b->cardId);
}

void header(Node* rows, const char* picture, Vec2 at, int textId, float scale) {
    Sprite* line = place(rows, sprite(picture), at);
    placeCentred(line, textLabel(localText(textId), scale, kHeaderInk));
}

/// Cards two to a row, hanging from `top`.
void placeCards(Node* rows, CardList cards, bool (*order)(const CardPtr&, const CardPtr&), float top) {
    // `cards` was taken by value, so the sort leaves the caller's list as it was.
    std::ranges::sort(cards, order);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // With no callback and no scroll view these cells are for looking at only.
        auto* row = MonsterCardDetailsCell::create(cards[i], {}, nullptr, false);
        const Size size = row->getContentSize();
        // The remainder picks the column and the quotient the row: card 3 goes to the right
        // column, one row or 310 down.
        place(rows, row,
              {static_cast<float>(i % 2) * kCardColumn + size.width / 2 + 3,
               -top - size.height / 2 - static_cast<float>(i / 2) * kCardRow});
    }
}

// Five cards need (5 - 1) / 2 + 1 = 3 rows. The cast to int comes first because an unsigned 0 - 1
// would wrap; as it is, -1 / 2 truncates to 0 and an empty list counts as one row.
float rowsOf(std::size_t count) { return static_cast<float>((static_cast<int>(count) - 1) / 2 + 1); }

}  // namespace

MonsterCardLayer* MonsterCardLayer::create(float heightFactor) { return makeWithInit<MonsterCardLayer>(heightFactor); }

bool MonsterCardLayer::init(float heightFactor) {
    heightFactor_ = heightFactor;
    createView();
    return true;
}

void MonsterCardLayer::createView() {
    container_ = Node::create();
    container_->setContentSize({612, 940 * heightFactor_});
    setContentSize(container_->getContentSize());
    addChild(container_);

    cardTab_ = pictureButton("ui_card_label_card_normal.png", withTapSound([this] { switchTabToCard(); }),
                             {.disabled = "ui_card_label_card.png", .pressedScale = 1});
    deckTab_ = pictureButton("ui_card_label_deck_normal.png", withTapSound([this] { switchTabToCardDeck(); }),
                             {.disabled = "ui_card_label_deck.png", .pressedScale = 1});
    const Size tab = pictureSize("ui_card_label_card_normal.png");
    const Vec2 at{tab.width / 2 + 6, heightOf(container_) - tab.height / 2};
    // The tabs are children of the layer, not of `container_`, so they survive the clearing on
    // each switch.
    place(this, cardTab_, at, 2);
    place(this, deckTab_, {at.x + 151, at.y}, 2);
    switchTabToType();
}

void MonsterCardLayer::switchTabToCard() {
    currentTab_ = kCards;
    switchTabToType();
}

void MonsterCardLayer::switchTabToCardDeck() {
    currentTab_ = kDecks;
    switchTabToType();
}

void MonsterCardLayer::switchTabToType() {
    // The deck vectors hold bare pointers to cells in the old list, so they are emptied together
    // with it, before any refill.
    discard(scrollView_);
    container_->removeAllChildren();
    decksOfThree_.clear();
    decksOfFour_.clear();
    decksOfFive_.clear();
    // The tab values start at 1 but the row of buttons at 0, hence the mapping.
    cards::chooseTab({cardTab_, deckTab_}, currentTab_ == kCards ? 0 : 1);
    if (currentTab_ == kCards) refreshCardView();
    if (currentTab_ == kDecks) refreshCardDeckView();
    checkGuide();
}

void MonsterCardLayer::showList(float width, float x, Node* rows, float height) {
    scrollView_ = place(container_, verticalList({width, kListHeight * heightFactor_}, rows, height), {x, 2},
                        anchor::kBottomLeft);
    scrollView_->setDelegate(this);
}

void MonsterCardLayer::refreshCardView() {
    Node* rows = Node::create();
    const CardList owned = manager().getHaveCardDatas();
    float top = 10;
    if (!owned.empty()) {
        header(rows, "ui_card_line.png", {247, -31}, kOwnedHeader, 0.85f);
        placeCards(rows, owned, ownedFirst, 52);
        // Four owned cards make two rows, so `top` becomes 2 * 310 + 52 = 672. The next header
        // then sits at 693 and the missing cards start at 714.
        top = rowsOf(owned.size()) * kCardRow + 52;
    }
    const CardList missing = manager().getNotHaveCardDatas();
    if (!missing.empty()) {
        header(rows, "ui_card_line.png", {247, -(top + 21)}, kMissingHeader, 0.85f);
        top += 42;
        placeCards(rows, missing, missingFirst, top);
    }
    showList(kCardListWidth, 59, rows, top + rowsOf(missing.size()) * kCardRow);
}

void MonsterCardLayer::refreshCardDeckView() {
    Node* rows = Node::create();
    const auto placeDeck = [rows](MonsterCardDeckCell* deck, float top, std::size_t i) {
        place(rows, deck, {270, -top - static_cast<float>(i) * kDeckRow - heightOf(deck) / 2});
    };
    // Deck ids are numbers held as text; compared as text, "10" would come before "9".
    const auto byNumber = [](const std::string& a, const std::string& b) { return toInt(a) < toInt(b); };

    std::vector<std::string> activated = manager().getAllCardDeckActivation();
    float top = 10;
    if (!activated.empty()) {
        header(rows, "ui_card_title.png", {270, -37}, kActivatedHeader, 0.8f);
        std::ranges::sort(activated, byNumber);
        for (std::size_t i = 0; i < activated.size(); ++i) placeDeck(MonsterCardDeckCell::create(activated[i]), 64, i);
        top = static_cast<float>(activated.size()) * kDeckRow + 64;
    }
    for (const Table deck : manager().deckConfig) {
        // Activated decks already stand in the section above, so they are not listed twice.
        if (std::ranges::count(activated, deck.key()) > 0) continue;
        auto* row = MonsterCardDeckCell::create(deck.key());
        // Sections go by deck size, which is known only once the cell is built. A deck without 3,
        // 4 or 5 cards gets no section and is not placed.
        switch (row->getCardCount()) {
            case 3: decksOfThree_.push_back(row); break;
            case 4: decksOfFour_.push_back(row); break;
            case 5: decksOfFive_.push_back(row); break;
            default: break;
        }
    }
    const std::pair<std::vector<MonsterCardDeckCell*>*, int> sections[] = {
        {&decksOfThree_, 560004}, {&decksOfFour_, 560005}, {&decksOfFive_, 560006}};
    // Each section that has decks takes 54 for its title and 229 a deck, so two decks move `top`
    // down by 512. An empty one is skipped with its title.
    for (auto [section, title] : sections) {
        if (section->empty()) continue;
        header(rows, "ui_card_title.png", {270, -(top + 27)}, title, 0.8f);
        std::ranges::sort(*section, byNumber, &MonsterCardDeckCell::getDeckId);
        top += 54;
        for (std::size_t i = 0; i < section->size(); ++i) placeDeck((*section)[i], top, i);
        top += static_cast<float>(section->size()) * kDeckRow;
    }
    showList(kDeckListWidth, 36, rows, top);
}

void MonsterCardLayer::checkGuide() {
    // The points are worked out when the delay ends, not when it is set, so they fit the list
    // shown at that moment.
    runAction(act::after(0.1f, [this] {
        const Vec2 list = scrollView_->getPosition();
        const Size view = scrollView_->getViewSize();
        const Vec2 listPoint = container_->convertToWorldSpace({list.x + view.width / 2, list.y + view.height - 374});
        // The tabs stand 151 apart, so 76 to the right of the first is about midway between them.
        const Vec2 tabsPoint = convertToWorldSpace(cardTab_->getPosition() + Vec2{76, 0});
        home::showGuideChain(this, {{kListGuide, listPoint}, {kTabsGuide, tabsPoint}}, 0);
    }));
}
