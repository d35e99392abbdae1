/*
 * Shows five pages of card slots, with the activated decks and the summed bonuses on two papers
 * below. Pressing an open slot presents a card list; the pick goes to the manager and an event is
 * posted, on which the screen redraws. Whatever changes hangs under `pageNode_` and is rebuilt at
 * each refresh, while the title, the book and the tabs stay on `panel_`. Slot ids run on across
 * the pages, five to a page.
 */
#include "Layer/cards/MonsterCardMosaicLayer.h"

#include <algorithm>

#include "Layer/cards/CardWidgets.h"
#include "Layer/cards/MonsterCardMosaicSelectLayer.h"
#include "Layer/common/HomeWidgets.h"
#include "engine/actions/Actions.h"
#include "engine/input/Events.h"
#include "foundation/Text.h"
#include "managers/cards/MonsterCardManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kPale{251, 255, 240}, kInk{57, 42, 4}, kListInk{105, 84, 49};
constexpr float kWidth = 612, kSlotRowY = 426, kSlotPitch = 99, kTabPitch = 60.5f;
constexpr Size kListView{200, 226};
constexpr int kPages = 5, kSlotsAPage = 5, kNothingText = 540004;
constexpr int kPagesGuide = 1000067, kSlotsGuide = 1000068;

MonsterCardManager& manager() { return *MonsterCardManager::getInstance(); }

}  // namespace

// A slot

MonsterCardMosaicCell* MonsterCardMosaicCell::create(std::string slotId, CardPtr card) {
    return makeWithInit<MonsterCardMosaicCell>(std::move(slotId), std::move(card));
}

bool MonsterCardMosaicCell::init(std::string slotId, CardPtr card) {
    setAnchorPoint(anchor::kCentre);
    slotId_ = std::move(slotId);
    card_ = std::move(card);
    // An empty id has no config row to read, so the cell stays without picture or button.
    if (slotId_.empty()) return true;

    const Table slot = manager().mosaicConfig[slotId_];
    const int type = slot["type"].intOr(1);
    const int level = slot["cardbookLevel"].intOr(0);
    const std::string picture = type == 1 ? "ui_card_cardslot_01.png" : "ui_card_cardslot_02.png";
    setContentSize(pictureSize(picture));
    // A slot that needs level 5 while the book is at 4 shows only the level it waits for.
    // Returning here leaves it without a button, so it cannot be chosen.
    if (level > manager().cardBookLevel) {
        Sprite* locked = placeCentred(this, sprite(picture));
        placeCentred(locked,
                     home::fitted(titleLabel(localText(560007, std::to_string(level)), 1, kPale), 0.55f, {70, 60}));
        return true;
    }
    // The button lies under the card's face or the plus sign, so filled and empty slots open the
    // same choice.
    placeCentred(this, cards::plainButton(picture, [this, type] { choose(type); }));
    if (card_) {
        placeCentred(this, scaled(MonsterCardCell::create(card_, true, false), 0.592f));
    } else {
        placeCentred(this, sprite("ui_card_btn_jia.png"));
    }
    return true;
}

void MonsterCardMosaicCell::choose(int type) {
    playTapSound();
    const int id = toInt(slotId_);
    // Undoes the numbering of `createCardSlot`: id 7 gives page 6 / 5 + 1 = 2 and slot 6 % 5 + 1 =
    // 2. Taking 1 off first keeps id 5 on page 1.
    const int page = (id - 1) / kSlotsAPage + 1, slot = (id - 1) % kSlotsAPage + 1;
    // The callback captures page and slot by value and not the cell, because a refresh of the
    // screen may destroy the cell before a card is picked.
    present(MonsterCardMosaicSelectLayer::create(
        static_cast<MONSTER_CARD_MOSAIC_SELECT_TYPE>(type),
        [page, slot](const CardData* card) {
            // The card is stored before the event is posted, since the listener reads the slots
            // from the manager again.
            manager().mosaicCardForSlot(card, page, slot);
            events::post(MONSTER_CARD_MOSAIC_LAYER);
        },
        true));
}

// The screen

MonsterCardMosaicLayer* MonsterCardMosaicLayer::create(float heightFactor) {
    return makeWithInit<MonsterCardMosaicLayer>(heightFactor);
}

bool MonsterCardMosaicLayer::init(float heightFactor) {
    loadSheets({"game_general_bag.plist", "general_equip_detail.plist"});
    heightFactor_ = heightFactor;
    createView();
    return true;
}

void MonsterCardMosaicLayer::createView() {
    panel_ = Node::create();
    panel_->setContentSize({kWidth, 940 * heightFactor_});
    setContentSize(panel_->getContentSize());
    addChild(panel_);
    // Made ahead of the first refresh, which clears it and fills it.
    pageNode_ = place(panel_, Node::create(), {}, anchor::kBottomLeft);
    const float height = heightOf(panel_);

    Sprite* title = place(panel_, sprite("ui_card_title_02.png"), {kWidth / 2, height - 72});
    placeCentred(title, titleLabel(localText(560008), 0.85f, kPale));
    book_ = place(panel_, loopingSkeleton("mostercard_bookopen", "idle"), {kWidth / 2, height - 240});
    Sprite* line = place(panel_, sprite("ui_card_line_02.png"), {kWidth / 2, 0}, anchor::kBottom);
    place(panel_, sprite("ui_card_titlebg.png"), {kWidth / 2, heightOf(line) - 10});

    // Indexed by `page - 1`, so the order here must follow the page numbers.
    void (MonsterCardMosaicLayer::*const actions[kPages])() = {
        &MonsterCardMosaicLayer::switchTabToMosaicOne, &MonsterCardMosaicLayer::switchTabToMosaicTwo,
        &MonsterCardMosaicLayer::switchTabToMosaicThree, &MonsterCardMosaicLayer::switchTabToMosaicFour,
        &MonsterCardMosaicLayer::switchTabToMosaicFives};
    float x = 0;
    for (int page = 1; page <= kPages; ++page) {
        // A page with no open slot wears the lock pictures, yet its tab can still be pressed.
        const bool open = manager().checkPasgeSlotAnyoneOpen(page);
        const std::string normal =
            open ? formatText("ui_btn_equipment_page%d_0.png", page) : "ui_btn_equipment_pagelock_0.png";
        const std::string chosen =
            open ? formatText("ui_btn_equipment_page%d_2.png", page) : "ui_btn_equipment_pagelock_1.png";
        // The member pointer is copied into the callback, because the array ends with this
        // function.
        Button* tab = pictureButton(normal, [this, action = actions[page - 1]](MenuItem*) { (this->*action)(); },
                                    {.disabled = chosen, .pressed = normal, .pressedScale = 1});
        // The first tab is placed from its own width, the others by steps of 60.5 from it, so the
        // third is 121 to the right of the first.
        x = page == 1 ? pictureSize(normal).width / 2 + 156 : x + kTabPitch;
        // `tabs_` is filled in page order, which `switchTabToType` relies on to find the chosen
        // one.
        tabs_.push_back(place(panel_, named(tab, formatText("page%d", page)), {x, 527}, 2));
    }
    switchTabToType();
    listen(MONSTER_CARD_MOSAIC_LAYER, [this] { refreshCardMosaicView(); });
    checkGuide();
}

// The page is stored first, because both the tab row and the slots are drawn from `currentPage_`.
void MonsterCardMosaicLayer::switchToPage(int page) {
    currentPage_ = page;
    playTapSound();
    switchTabToType();
}

void MonsterCardMosaicLayer::switchTabToMosaicOne() { switchToPage(1); }
void MonsterCardMosaicLayer::switchTabToMosaicTwo() { switchToPage(2); }
void MonsterCardMosaicLayer::switchTabToMosaicThree() { switchToPage(3); }
void MonsterCardMosaicLayer::switchTabToMosaicFour() { switchToPage(4); }
void MonsterCardMosaicLayer::switchTabToMosaicFives() { switchToPage(5); }

void MonsterCardMosaicLayer::switchTabToType() {
    // Pages count from 1 and tabs from 0; a page outside 1 to 5 would index past the row, so the
    // tabs are then left alone.
    if (currentPage_ >= 1 && currentPage_ <= kPages) cards::chooseTab(tabs_, currentPage_ - 1);
    refreshCardMosaicView();
}

void MonsterCardMosaicLayer::refreshCardMosaicView() {
    // Must come first: it removes the old nodes and fills `slots_`, from which `createCardSlot`
    // draws.
    clearAndUpdateNodes();
    createCardSlot();
    createDeckDes();
    createDeckAttribute();
}

void MonsterCardMosaicLayer::clearAndUpdateNodes() {
    slots_.clear();
    // Each slot gets an entry even without a card, as `createCardSlot` draws only what the map
    // holds.
    for (int slot = 1; slot <= kSlotsAPage; ++slot) slots_[slot] = nullptr;
    discard(deckList_);
    discard(bonusList_);
    pageNode_->removeAllChildren();
    for (const CardPtr& card : manager().getHaveCardDatas()) {
        // The place is kept on the card itself; a page or slot below 1 is taken as not placed.
        // Should two cards name the same slot, the later one in the list is shown.
        if (card->mosaicPage >= 1 && card->slotNumber >= 1 && card->mosaicPage == currentPage_) {
            slots_[card->slotNumber] = card;
        }
    }
}

void MonsterCardMosaicLayer::createCardSlot() {
    for (const auto& [slot, card] : slots_) {
        const int i = slot - 1;
        // Page 2 with `i` = 1 gives 10 + 1 - 4 = 7, the id that `choose` splits again. Page 1
        // starts at 1.
        const std::string id = std::to_string(currentPage_ * kSlotsAPage + i - 4);
        place(pageNode_, named(MonsterCardMosaicCell::create(id, card), "slot" + id),
              {kWidth / 2 - 196 + kSlotPitch * static_cast<float>(i), kSlotRowY});
    }
}

// `side` is -1 for the left paper and 1 for the right. Each keeps 5 from the middle, which leaves
// a gap of 10 between them.
Sprite* MonsterCardMosaicLayer::sidePanel(float side, int titleText, bool fitTitle) {
    const Size size = pictureSize("ui_card_paper.png");
    Sprite* paper =
        place(pageNode_, sprite("ui_card_paper.png"), {kWidth / 2 + side * (size.width / 2 + 5), size.height / 2 + 30});
    Sprite* title = place(paper, sprite("ui_card_title_03.png"), {size.width / 2, size.height - 38});
    Label* label = placeCentred(title, textLabel(localText(titleText), 0.7f, kInk));
    // Replaces the label's scale so that it fits 160: a width of 320 gets 0.5, while 200 would
    // allow 0.8 and stays at 0.7.
    if (fitTitle) label->setScale(std::min(160 / std::max(widthOf(label), 1.0f), 0.7f));
    return paper;
}

ScrollView* MonsterCardMosaicLayer::hangList(Sprite* paper, Node* rows, float height, bool empty) {
    // The text goes on the paper, outside the list. The list is made even without rows, so the
    // caller gets a view in either case.
    if (empty) {
        place(paper, textLabel(localText(kNothingText), 2.0f, kListInk),
              {widthOf(paper) / 2, heightOf(paper) / 2 - 24});
    }
    ScrollView* view = place(paper, verticalList(kListView, rows, height), {19, 23}, anchor::kBottomLeft);
    view->setDelegate(this);
    return view;
}

void MonsterCardMosaicLayer::createDeckDes() {
    Sprite* paper = sidePanel(-1, 560009, false);
    Node* rows = Node::create();
    std::vector<std::string> decks = manager().getAllCardDeckActivation();
    std::ranges::sort(decks, [](const std::string& a, const std::string& b) { return toInt(a) < toInt(b); });
    float y = 20;
    // The bullet's width is taken off the wrap width, so that a long name breaks inside the list.
    const float bullet = pictureSize("ui_iteminfo_icon_point.png").width;
    for (const std::string& deck : decks) {
        Sprite* point = place(rows, sprite("ui_iteminfo_icon_point.png"), {bullet / 2 + 1, -y});
        Label* name = textLabel(localText(manager().deckConfig[deck]["name"].stringOr("")), 0.6f, kListInk,
                                {.wrap = kListView.width - 8 - bullet});
        place(rows, name, {point->getPositionX() + bullet / 2 + 3, point->getPositionY() + 9}, anchor::kTopLeft);
        // The height is multiplied by the label's scale of 0.6: a name 40 high moves the next one
        // down by 24 + 5 = 29, and a wrapped name by more.
        y += heightOf(name) * 0.6f + 5;
    }
    deckList_ = hangList(paper, rows, y, decks.empty());
}

void MonsterCardMosaicLayer::createDeckAttribute() {
    Sprite* paper = sidePanel(1, 560010, true);
    Node* rows = Node::create();
    std::vector<Node*> lines;
    manager().allCardAttrNodes(lines);
    // Lines stand 25 apart from a first depth of 20, so three lie at 20, 45 and 70, and the height
    // passed below is 95.
    for (std::size_t i = 0; i < lines.size(); ++i) place(rows, lines[i], {30, -(20 + 25 * static_cast<float>(i))});
    bonusList_ = hangList(paper, rows, 20 + 25 * static_cast<float>(lines.size()), lines.empty());
}

void MonsterCardMosaicLayer::checkGuide() {
    // Points are read after the delay and turned into world space, each by the node that holds it.
    // The first is the middle tab, included only if three tabs exist; the second is the centre of
    // the slot row.
    runAction(act::after(0.1f, [this] {
        std::vector<home::GuideStop> chain;
        if (tabs_.size() >= 3) {
            const Button* pages = tabs_[2];
            chain.push_back({kPagesGuide, pages->getParent()->convertToWorldSpace(pages->getPosition())});
        }
        chain.push_back({kSlotsGuide, pageNode_->convertToWorldSpace({kWidth / 2, kSlotRowY})});
        home::showGuideChain(this, std::move(chain), 0);
    }));
}
