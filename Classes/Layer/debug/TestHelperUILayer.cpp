/*
 * Shows a list of config models as rows that edit them, with a button row at the end for restoring
 * defaults. A model's kind picks the cell class, and cells are reused by identifier, so
 * tableCellAtIndex fills a cell anew each time it is asked for one. A cell turns what the user
 * does into a string and calls its handler, which copies a differing value into the model and
 * marks the set as changed. The done item hands the models and that mark to onDone, then removes
 * the screen.
 */
#include "Layer/debug/TestHelperUILayer.h"

#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlSwitch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr char kFont[] = "Helvetica";
constexpr char kSwitchSheet[] = "controlswitch_res.plist";
constexpr char kSwitchCell[] = "TestHelperSwitchCell";
constexpr char kTextCell[] = "TestHelperTextCell";
constexpr char kButtonCell[] = "TestHelperButtonCell";
constexpr float kCellHeight = 55;
constexpr float kCellMiddle = kCellHeight / 2;
constexpr float kRowFontSize = 30;

Label* blackLabel(std::string text, float size, const char* font = kFont) {
    return systemLabel(std::move(text), size, colors::kBlack, font);
}

template <class Cell>
Cell* made(const std::string& identifier) {
    auto* cell = make<Cell>();
    return cell->init(identifier) ? cell : nullptr;
}

}  // namespace

// The list

ReusableTableView* ReusableTableView::create() { return create(nullptr, {}, nullptr); }

ReusableTableView* ReusableTableView::create(TableViewDataSource* dataSource, Size size) {
    return create(dataSource, size, nullptr);
}

ReusableTableView* ReusableTableView::create(TableViewDataSource* dataSource, Size size, Node* container) {
    auto* table = make<ReusableTableView>(dataSource, size, container);
    // A source asked for cells during this load is called before create has returned, so it must
    // use the table it is handed and not a pointer it has yet to receive.
    table->reloadData();
    return table;
}

TableViewCell* ReusableTableView::dequeueCell(const std::string& identifier) {
    // Cells of another class or identifier are passed over. tableCellAtIndex casts the result
    // statically, so an identifier must stay with one cell class.
    return TableView::dequeueCell([&identifier](TableViewCell* cell) {
        const auto* reusable = dynamic_cast<ReusableTableViewCell*>(cell);
        return reusable && reusable->getIdentifier() == identifier;
    });
}

ReusableTableViewCell* ReusableTableViewCell::create(const std::string& identifier) {
    return made<ReusableTableViewCell>(identifier);
}

bool ReusableTableViewCell::init(const std::string& identifier) {
    identifier_ = identifier;
    setContentSize({windowSize().width, kCellHeight});
    return true;
}

// The rows

bool TestHelperHandlerCell::init(const std::string& identifier) {
    if (!ReusableTableViewCell::init(identifier)) return false;
    titleLabel = place(this, blackLabel("Title", kRowFontSize), {10, kCellMiddle}, anchor::kLeft);
    return true;
}

TestHelperSwitchCell* TestHelperSwitchCell::create(const std::string& identifier) {
    return made<TestHelperSwitchCell>(identifier);
}

bool TestHelperSwitchCell::init(const std::string& identifier) {
    if (!TestHelperHandlerCell::init(identifier)) return false;
    controlSwitch = ControlSwitch::create(sprite("switch-mask.png"), sprite("switch-on.png"), sprite("switch-off.png"),
                                          sprite("switch-thumb.png"), systemLabel("On", 16, {}, "Arial-BoldMT"),
                                          systemLabel("Off", 16, {}, "Arial-BoldMT"));
    controlSwitch->setOnValueChanged([this](bool) { onSwitch(controlSwitch); });
    place(this, controlSwitch, {windowSize().width - widthOf(controlSwitch) - 10, kCellMiddle}, anchor::kLeft);
    return true;
}

void TestHelperSwitchCell::setTestValue(const std::string& text) {
    TestHelperHandlerCell::setTestValue(text);
    // Everything but "0" and "false" switches on, "1" and "FALSE" included.
    controlSwitch->setOn(text != "0" && text != "false");
}

void TestHelperSwitchCell::onSwitch(ControlSwitch* sender) {
    // The switch writes words back: a model that held "1" holds "true" after going off and on
    // again.
    value = sender->isOn() ? "true" : "false";
    if (handler) handler();
}

TestHelperTextCell* TestHelperTextCell::create(const std::string& identifier) {
    return made<TestHelperTextCell>(identifier);
}

bool TestHelperTextCell::init(const std::string& identifier) {
    if (!TestHelperHandlerCell::init(identifier)) return false;
    const float left = titleLabel->getBoundingBox().maxX() + 10;
    textField = EditBox::create({windowSize().width - 10 - left, kCellHeight}, nullptr);
    textField->setPlaceholder("Value");
    textField->setFont(kFont, kRowFontSize);
    textField->setDelegate(this);
    textField->setRightAligned(true);
    textField->setTextColor(colors::kBlack);
    place(this, textField, {left, kCellMiddle}, anchor::kLeft);

    TouchListener* listener = addTouchListener(false);
    listener->began = [](const Touch&) { return true; };
    listener->ended = [this](const Touch& touch) {
        textField->containsWorldPoint(touch.location) ? textField->beginEditing() : textField->endEditing();
    };
    return true;
}

void TestHelperTextCell::setTestValue(const std::string& text) {
    TestHelperHandlerCell::setTestValue(text);
    textField->setText(text);
}

bool TestHelperTextCell::onTextFieldDetachWithIME(EditBox* field) {
    // The typed text is copied into value here; until then the model keeps the old one.
    value = field->getText();
    if (handler) handler();
    return false;
}

TestHelperButtonCell* TestHelperButtonCell::create(const std::string& identifier) {
    return made<TestHelperButtonCell>(identifier);
}

bool TestHelperButtonCell::init(const std::string& identifier) {
    if (!ReusableTableViewCell::init(identifier)) return false;
    auto* item = MenuItemLabel::create(blackLabel("", kRowFontSize), [this](MenuItem* sender) { onButton(sender); });
    button = placeCentred(this, Button::create(item));
    return true;
}

void TestHelperButtonCell::setTitle(const std::string& title) {
    static_cast<MenuItemLabel*>(button->item())->setText(title);
    // The button was made around an empty label, so its size has to follow the new text and the
    // item be centred in it again.
    button->setContentSize(button->item()->getContentSize());
    button->item()->setPosition(button->getContentSize().centre());
}

void TestHelperButtonCell::onButton(MenuItem*) {
    if (handler) handler();
}

// The screen

TestHelperUILayer* TestHelperUILayer::create() {
    auto* screen = make<TestHelperUILayer>();
    return screen->init() ? screen : nullptr;
}

// The sheet is held for the life of the screen, since the table can ask for a new switch cell, and
// so for its sprites, at a later time.
TestHelperUILayer::TestHelperUILayer() { loadSheets({kSwitchSheet}); }

TestHelperUILayer::~TestHelperUILayer() { unloadSheets({kSwitchSheet}); }

bool TestHelperUILayer::init() {
    const Size window = windowSize();
    place(this, ColorLayer::create(colors::kWhite), {});
    Label* title = blackLabel("测试工具", 45);
    place(this, title, {window.width / 2, window.height - heightOf(title) / 2});

    auto* done = MenuItemLabel::create(blackLabel("完成", 35), [this] {
        // The callback may itself take the screen away; the reference keeps it valid for
        // removeFromParent.
        const RefPtr kept(this);
        if (onDone) onDone(models_, changed_);
        removeFromParent();
    });
    const Rect titleBox = title->getBoundingBox();
    done->setAnchorPoint(anchor::kLeft);
    done->setPosition(10, (titleBox.minY() + titleBox.maxY()) / 2);
    place(this, Menu::create({done}), {0, 0}, anchor::kBottomLeft);

    // Created with the models still empty, so the first load has the restore button as its one
    // row.
    tableView_ = ReusableTableView::create(this, {window.width, window.height - heightOf(title) - 10});
    tableView_->setFillOrder(TableView::FillOrder::TopDown);
    place(this, tableView_, {0, 0}, anchor::kBottomLeft);

    TouchListener* listener = addTouchListener(true);
    listener->began = [](const Touch&) { return true; };
    return true;
}

void TestHelperUILayer::setModels(Models models) {
    models_ = std::move(models);
    // Needs the table that init creates. Until this reload the rows on screen still belong to the
    // old models; changed_ is left as it was.
    tableView_->reloadData();
}

Size TestHelperUILayer::cellSizeForTable(TableView*) { return {windowSize().width, kCellHeight}; }

// The extra row is the restore button: three models give four rows, with the button at index 3.
int TestHelperUILayer::numberOfCellsInTableView(TableView*) { return static_cast<int>(models_.size()) + 1; }

TableViewCell* TestHelperUILayer::tableCellAtIndex(TableView* table, int index) {
    auto* list = static_cast<ReusableTableView*>(table);
    if (index >= static_cast<int>(models_.size())) {
        auto* cell = static_cast<TestHelperButtonCell*>(list->dequeueCell(kButtonCell));
        if (!cell) cell = TestHelperButtonCell::create(kButtonCell);
        cell->setTitle("恢复默认");
        cell->handler = [this] {
            if (onRestoreDefaults) onRestoreDefaults();
        };
        return cell;
    }

    TestHelperConfigModel* model = models_[static_cast<std::size_t>(index)];
    TestHelperHandlerCell* cell = nullptr;
    if (model->kind == TestHelperConfigModel::kText) {
        cell = static_cast<TestHelperTextCell*>(list->dequeueCell(kTextCell));
        if (!cell) cell = TestHelperTextCell::create(kTextCell);
    } else if (model->kind == TestHelperConfigModel::kSwitch) {
        cell = static_cast<TestHelperSwitchCell*>(list->dequeueCell(kSwitchCell));
        if (!cell) cell = TestHelperSwitchCell::create(kSwitchCell);
    } else {
        return nullptr;
    }
    // A reused cell still carries another row's title, value and handler, so all three are set on
    // each request.
    cell->titleLabel->setText(model->title);
    cell->setTestValue(model->value);
    // The handler lives in the cell, so it holds the cell by plain pointer; a counted reference
    // would make a cycle that keeps the cell alive. The model is counted, so it stays valid for
    // the cell after setModels replaces the list.
    cell->handler = [this, cell, kept = RefPtr(model)] {
        // Ending an edit with the text as it was must not mark the models as changed.
        if (cell->value == kept->value) return;
        kept->value = cell->value;
        changed_ = true;
    };
    return cell;
}
