/*
 * Fills a modal panel with the cards that the manager offers for one slot type and passes the
 * tapped card to the caller's callback. init stores the request, builds the panel and then calls
 * showView, which creates, sorts and places the rows. Each row carries a closure that hands over
 * its card and then closes the picker. The touch listener handles the other way out, a tap beside
 * the panel.
 */
#include "Layer/cards/MonsterCardMosaicSelectLayer.h"

#include <algorithm>

#include "Layer/cards/CardWidgets.h"
#include "foundation/Text.h"
#include "managers/cards/MonsterCardManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kTitleInk{54, 41, 10};
constexpr Size kListView{444, 594};
constexpr float kColumn = 207, kRow = 247, kRowScale = 0.798f;

/// Higher levels first, then the cards that would complete a deck, special ones, higher qualities, higher ids.
bool pickedFirst(const MonsterCardDetailsCell* a, const MonsterCardDetailsCell* b) {
    // Both cells must hold a card, as it is dereferenced unchecked. The tuples are compared from
    // the left and a later field counts only on a tie: a level 3 card without the tag comes before
    // a level 2 card with it.
    const CardData& x = *a->getCard();
    const CardData& y = *b->getCard();
    return std::tuple(x.level, a->showsActivationTag(), x.isSpecial, x.quality, x.cardId) >
           std::tuple(y.level, b->showsActivationTag(), y.isSpecial, y.quality, y.cardId);
}

}  // namespace

MonsterCardMosaicSelectLayer* MonsterCardMosaicSelectLayer::create(MONSTER_CARD_MOSAIC_SELECT_TYPE type,
                                                                   Callback choice, bool showActivation) {
    return makeWithInit<MonsterCardMosaicSelectLayer>(type, std::move(choice), showActivation);
}

bool MonsterCardMosaicSelectLayer::init(MONSTER_CARD_MOSAIC_SELECT_TYPE type, Callback choice, bool showActivation) {
    loadSheets({"record_ui.plist", "record_btn_ui.plist", "card_ui.plist"});
    type_ = type;
    choice_ = std::move(choice);
    showActivation_ = showActivation;
    panel_ = cards::modalPanel(this, "ui_card_bg_03.png");
    Label* title =
        place(panel_, textLabel(localText(560011), 1, kTitleInk), {widthOf(panel_) / 2, heightOf(panel_) - 48});
    title->setScale(std::min(310 / std::max(widthOf(title), 1.0f), 0.85f));
    showView();

    TouchListener* touches = addTouchListener(true);
    touches->began = [this](const Touch& touch) {
        tapping_ = true;
        touchStart_ = touch.location;
        return true;
    };
    // Once the finger has strayed this far the touch counts as a drag until the next one begins,
    // even if it returns to its start.
    touches->moved = [this](const Touch& touch) {
        if (touch.location.distance(touchStart_) >= kTapSlop) tapping_ = false;
    };
    touches->ended = [this](const Touch& touch) {
        // The bounding box is in the coordinates of the panel's parent, so the touch is converted
        // to that space and not to the panel's own.
        const bool onPanel = panel_->getBoundingBox().contains(panel_->getParent()->convertToNodeSpace(touch.location));
        if (!onPanel && tapping_) back();
    };
    return true;
}

void MonsterCardMosaicSelectLayer::showView() {
    discard(scrollView_);
    rows_.clear();
    const CardList candidates = MonsterCardManager::getInstance()->getSelectViewCardDatas(type_);
    const int count = static_cast<int>(candidates.size());
    // Rounds up to whole rows: 5 cards give (5 - 1) / 2 + 1 = 3 rows and a height of 751. Zero is
    // handled apart because the division would still reserve one row for it.
    const float height = count == 0 ? 10 : kRow * static_cast<float>((count - 1) / 2 + 1) + 10;
    // The list comes first: the rows bound their taps by its window.
    Node* rows = Node::create();
    scrollView_ = place(panel_, verticalList(kListView, rows, height), {67, 52}, anchor::kBottomLeft);
    scrollView_->setDelegate(this);

    const auto pick = [this](MonsterCardDetailsCell* row) {
        // Holds the layer until back() has returned, as the callback or the removal may drop the
        // last other reference to it.
        const RefPtr<MonsterCardMosaicSelectLayer> keep(this);
        if (choice_) choice_(row->getCard().get());
        back();
    };
    for (const CardPtr& card : candidates) {
        rows_.push_back(MonsterCardDetailsCell::create(card, pick, scrollView_, showActivation_));
    }
    // The cells are sorted, not the cards, because the order depends on the activation tag; it
    // must come before placing, which goes by index.
    if (rows_.size() >= 2) std::ranges::sort(rows_, pickedFirst);
    for (int i = 0; i < count; ++i) {
        MonsterCardDetailsCell* row = rows_[i];
        // 0.399 is half of kRowScale, so these are half the drawn sizes. Index 3 lands in column 1
        // of row 1, shifted 207 right and 247 down; y is negative because the rows hang from the
        // list's top.
        const Size size = row->getContentSize();
        place(rows, scaled(row, kRowScale),
              {kColumn * static_cast<float>(i % 2) + size.width * 0.399f + 15,
               -(size.height * 0.399f) - 10 - kRow * static_cast<float>(i / 2)});
    }
}

void MonsterCardMosaicSelectLayer::back() { removeFromParent(); }
