/*
 * Builds the cheat panel from the row table, one line with a check box or a text box per row, and
 * on confirm hands what was entered to the rows' actions. The boxes sit in two arrays, found by
 * row number through slotOf. In the dungeon the rows run in their own order and the toggles are
 * stored afterwards; elsewhere the text rows alone run, in table order, inside one saving step.
 * Both paths hold a reference to the panel while actions run. A tap that starts outside the panel
 * closes it, a drag does not.
 */
#include "Layer/debug/NewTestHelperLayer.h"

#include <map>

#include "Layer/debug/CheatRows.h"
#include "debug/CheatValues.h"
#include "engine/render/NineSlice.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "state/CurrentGame.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;
using cheatrows::Control;
using cheatrows::Row;

namespace {

constexpr float kRowHeight = 70;
constexpr float kRowMiddle = 35;
constexpr float kLabelScale = 0.7f;
constexpr Size kTextBoxSize{150, 42};
constexpr float kTextFontSize = 22;
constexpr int kConfirmZ = 999;
/// A touch that begins outside the panel and moves this far is a drag, not a tap that closes.
constexpr float kCloseReach = 10;

/// The rows with a check box and those with a text box, in the order of the panel's fields.
constexpr int kCheckRows[NewTestHelperLayer::kCheckRowCount] = {9, 10, 11, 17, 18, 19, 20};
// Slots and row numbers differ: row 12 sits in slot 8. A new text row must be listed here and
// counted in kTextRowCount, because placeTextBox indexes its array with the slot found here.
constexpr int kTextRows[NewTestHelperLayer::kTextRowCount] = {1,  2,  3,  4,  5,  6,  7,  8,  12, 13,
                                                              14, 15, 16, 21, 22, 23, 24, 25, 26, 27};
/// These two rows show and store the same toggle.
constexpr int kMonsterToggleRows[] = {11, 19};

bool storedToggle(int row) {
    switch (row) {
        case 9: return DataController::getHeroATKMax();
        case 10: return DataController::getHeroInvincible();
        case 11:
        case 19: return DataController::getMonsterInvincible();
        case 17: return DataController::getShowMapCoordinate();
        case 18: return DataController::getMapFullOpen();
        case 20: return DataController::getShowRareMonster();
        default: return false;
    }
}

template <std::size_t N>
int slotOf(const int (&rows)[N], int row) {
    for (std::size_t slot = 0; slot < N; ++slot)
        if (rows[slot] == row) return static_cast<int>(slot);
    return -1;
}

bool isTyped(const Row& row, const std::string& text) {
    // A blank box does not count. An id list counts with any text, a number from 1 up, so a 0 is
    // passed over like a blank.
    if (text.empty()) return false;
    return row.typed == cheatrows::Typed::IdList || cheats::typedNumber(text) >= 1;
}

}  // namespace

NewTestHelperLayer* NewTestHelperLayer::create() {
    auto* panel = make<NewTestHelperLayer>();
    return panel->init() ? panel : nullptr;
}

NewTestHelperLayer::NewTestHelperLayer() {
    loadSheets({"game_ui_package_reward.plist", "record_btn_ui.plist", "record_ui.plist"});
}

bool NewTestHelperLayer::init() {
    if (!BaseLayer::init()) return false;
    place(this, dimmer(128), {});
    listenToTouches(true);
    place(this, ColorLayer::create({30, 30, 30, 170}), {});
    background_ = place(this, sprite("ui_reward_bg_reward.png"), getContentSize().centre());
    showUI();
    return true;
}

void NewTestHelperLayer::showUI() {
    const Size panel = background_->getContentSize();
    container_ = place(background_, Node::create(), {0, 0}, anchor::kBottomLeft);
    container_->setContentSize(panel);

    const Size view{panel.width - 100, panel.height - 200};
    auto* content = Node::create();
    content->setAnchorPoint(anchor::kTopLeft);
    content->setContentSize(view);
    scrollView_ = ScrollView::create(view);
    scrollView_->setDirection(ScrollView::Direction::Vertical);
    scrollView_->addChild(content);
    scrollView_->setDelegate(this);
    place(container_, scrollView_, {50, 100}, anchor::kBottomLeft);

    // The labels start with their numbers, so that the map lays the rows out in number order.
    std::map<std::string, Control> layout;
    // Labels must be distinct, since the map keeps one entry for each. Strings compare by
    // character: "10" sorts before "2" but after "02".
    for (const Row& row : cheatrows::rows()) layout.emplace(row.label, row.control);

    const float rowCount = static_cast<float>(layout.size());
    // Twenty-seven rows need 70 * 27 + 10 = 1900. The first then sits at 1900 - 75 = 1825 and the
    // last at 1900 - 1895 = 5, which leaves 5 free at both ends. A list shorter than the view
    // takes the view's height, so that it still starts at the top.
    const float height = std::max(kRowHeight * rowCount + 10, view.height);
    int k = 0;
    for (const auto& [label, control] : layout) {
        ++k;
        auto* rowNode = place(content, Node::create(), {3, height - (kRowHeight * static_cast<float>(k) + 5)});
        auto* text =
            place(rowNode, bitmapLabel(kTextFont, label, kLabelScale, kDarkInk), {5, kRowMiddle}, anchor::kLeft);
        const Row* row = nullptr;
        for (const Row& candidate : cheatrows::rows())
            if (label == candidate.label) row = &candidate;

        if (control == Control::Check)
            placeCheckBox(rowNode, text, *row, view.width);
        else
            placeTextBox(rowNode, text, *row, view.width);
    }

    content->setContentSize({view.width, height});
    content->setPosition(0, height);
    scrollView_->setContentSize({view.width, height});
    // Scrolls to the first row: a view of 600 over 1900 needs an offset of 600 - 1900 = -1300.
    if (height > view.height) scrollView_->setContentOffset({0, view.height - height});

    auto* confirmItem =
        MenuItemSprite::create(sprite("ui_record_btn_determine.png"), sprite("ui_record_btn_determine.png"),
                               sprite("ui_record_btn_determine.png"), [this] { confirm(); });
    place(background_, Menu::create({confirmItem}), {panel.width * 0.5f, 56}, kConfirmZ);
}

void NewTestHelperLayer::placeCheckBox(Node* rowNode, Label* text, const Row& row, float viewWidth) {
    auto* box = CheckBox::create(sprite("ui_record_bg_02.png"), sprite("ui_record_bg_03.png"));
    box->setTouchEnabled(true);
    box->setSelected(storedToggle(row.number));
    const int number = row.number;
    // Ticking stores nothing yet; it just notes which of rows 11 and 19 was changed last, for
    // storeToggles.
    box->setOnChanged([this, number](bool) {
        if (slotOf(kMonsterToggleRows, number) >= 0) sharedToggleRow_ = number;
    });
    place(rowNode, box, {viewWidth - 40, kRowMiddle});
    checkBoxes_[static_cast<std::size_t>(slotOf(kCheckRows, number))] = box;
    // A long label stops short of its box rather than run under it.
    shrinkToWidth(text, (viewWidth - 40 - widthOf(box) / 2 - 15) / kLabelScale);
}

void NewTestHelperLayer::placeTextBox(Node* rowNode, Label* text, const Row& row, float viewWidth) {
    auto* ground = NineSlice::createWithFrameName("ui_record_btn_determine.png");
    ground->setOpacity(0);
    auto* box = EditBox::create(kTextBoxSize, ground);
    box->setFont(kTextFont, kTextFontSize);
    // The boxes have no ground of their own, so what is typed takes the ink of the labels on the paper.
    box->setTextColor(kDarkInk);
    box->setPlaceholder("Value:");
    place(rowNode, box, {viewWidth - 75, kRowMiddle});
    textBoxes_[static_cast<std::size_t>(slotOf(kTextRows, row.number))] = box;
    shrinkToWidth(text, (viewWidth - 75 - kTextBoxSize.width / 2 - 15) / kLabelScale);
}

CheckBox* NewTestHelperLayer::checkBoxOf(int row) const {
    const int slot = slotOf(kCheckRows, row);
    return slot < 0 ? nullptr : checkBoxes_[static_cast<std::size_t>(slot)];
}

EditBox* NewTestHelperLayer::textBoxOf(int row) const {
    const int slot = slotOf(kTextRows, row);
    return slot < 0 ? nullptr : textBoxes_[static_cast<std::size_t>(slot)];
}

void NewTestHelperLayer::confirm() {
    playTapSound();
    inDungeon() ? applyInDungeon() : applyElsewhere();
}

void NewTestHelperLayer::applyInDungeon() {
    // Read once before the first action, so that every row gets the same mode.
    const TOLM_MODE mode = chosenMode();
    // Keeps the panel and its boxes alive if an action takes it off the screen, as the later rows
    // and storeToggles still read them.
    const RefPtr kept(this);
    for (const int number : cheatrows::dungeonOrder()) {
        const Row& row = cheatrows::row(number);
        if (!row.apply) continue;
        // A check row acts whether ticked or not and learns the state from its input; a text row
        // acts when filled in.
        if (row.control == Control::Check) {
            row.apply({{}, 0, checkBoxOf(number)->isSelected(), mode, *this});
            continue;
        }
        const std::string text = textBoxOf(number)->getText();
        // The action gets a reference to this local text, so it must not keep the Input after it
        // returns.
        if (isTyped(row, text)) row.apply({text, cheats::typedNumber(text), false, mode, *this});
    }
    storeToggles();
}

// Rows 11 and 19 share a toggle: the box that was changed last says what it becomes.
void NewTestHelperLayer::storeToggles() {
    for (const int number : kCheckRows) {
        const bool shared = slotOf(kMonsterToggleRows, number) >= 0;
        const int other = number == kMonsterToggleRows[0] ? kMonsterToggleRows[1] : kMonsterToggleRows[0];
        if (shared && sharedToggleRow_ == other) continue;
        // With 19 changed last, row 11 is skipped above and 19 stores; with 11 last, the reverse.
        // With neither changed, row 11 is skipped here and 19 writes its box back, so the shared
        // toggle is stored once in each case.
        if (shared && sharedToggleRow_ == 0 && number == kMonsterToggleRows[0]) continue;
        cheatrows::row(number).store(checkBoxOf(number)->isSelected());
    }
}

void NewTestHelperLayer::applyElsewhere() {
    const TOLM_MODE mode = chosenMode();
    const RefPtr kept(this);
    // The rows typed in are kept together, or the developer is told that none of them was.
    const bool held = saveCycle::keptOrTold([&] {
        for (const Row& row : cheatrows::rows()) {
            // A row for both scenes has where 3, and 3 & 2 is not zero; a dungeon row gives 1 & 2
            // = 0. Check rows are passed over, so ticks take no effect outside the dungeon.
            if (!(row.where & cheatrows::kElsewhere) || !row.apply || row.control != Control::Text) continue;
            const std::string text = textBoxOf(row.number)->getText();
            if (isTyped(row, text)) row.apply({text, cheats::typedNumber(text), false, mode, *this});
        }
        return true;
    });
    notActedOn(held, "told");
}

bool NewTestHelperLayer::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    const Size size = background_->getContentSize();
    const Vec2 centre = windowCentre();
    const Rect panel({centre.x - size.width / 2, centre.y - size.height / 2}, size);
    if (!panel.contains(convertToNodeSpace(touch.location))) closePending_ = true;
    return true;
}

void NewTestHelperLayer::onTouchMoved(const Touch& touch) {
    // Measured from the start of the touch: a move by (3, 4) is 5 and still a tap, (6, 8) is 10
    // and cancels. Moving back does not restore it.
    if (touch.location.distance(touchStart_) >= kCloseReach) closePending_ = false;
}

void NewTestHelperLayer::onTouchEnded(const Touch&) {
    if (!closePending_) return;
    closePending_ = false;
    // May free the panel, so the flag is cleared before and no member is used after.
    removeFromParent();
}
