#pragma once

#include <functional>
#include <string>
#include <vector>

#include "debug/TestHelperConfigModel.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"

namespace engine {
class ControlSwitch;
class Label;
class MenuItem;
class MenuItemLabel;
}  // namespace engine
class Button;

/// A table view whose cells are reused by their identifier.
class ReusableTableView : public engine::TableView {
public:
    static ReusableTableView* create();  ///< The game never calls it.
    static ReusableTableView* create(engine::TableViewDataSource* dataSource, engine::Size size);
    static ReusableTableView* create(engine::TableViewDataSource* dataSource, engine::Size size,
                                     engine::Node* container);

    using TableView::TableView;

    /// The first cell that scrolled away with this identifier, taken out of those waiting; null when none has it.
    engine::TableViewCell* dequeueCell(const std::string& identifier);
};

class ReusableTableViewCell : public engine::TableViewCell {
public:
    static ReusableTableViewCell* create(const std::string& identifier);  ///< The game never calls it.
    virtual bool init(const std::string& identifier);

    const std::string& getIdentifier() const { return identifier_; }
    void setIdentifier(const std::string& identifier) { identifier_ = identifier; }  ///< The game never calls it.

private:
    std::string identifier_;
};

/// A row with a title and a value, which tells its handler when the value was edited.
class TestHelperHandlerCell : public ReusableTableViewCell {
public:
    bool init(const std::string& identifier) override;
    virtual void setTestValue(const std::string& value) { this->value = value; }

    engine::Label* titleLabel = nullptr;
    std::function<void()> handler;
    std::string value;
};

class TestHelperSwitchCell : public TestHelperHandlerCell {
public:
    static TestHelperSwitchCell* create(const std::string& identifier);
    bool init(const std::string& identifier) override;
    /// Off for "0" and "false", on for any other text.
    void setTestValue(const std::string& value) override;
    void onSwitch(engine::ControlSwitch* sender);

    engine::ControlSwitch* controlSwitch = nullptr;
};

class TestHelperTextCell : public TestHelperHandlerCell, public engine::EditBoxDelegate {
public:
    static TestHelperTextCell* create(const std::string& identifier);
    bool init(const std::string& identifier) override;
    void setTestValue(const std::string& value) override;
    /// Takes the text when the keyboard lets go of the field, and lets it go.
    bool onTextFieldDetachWithIME(engine::EditBox* field) override;

    engine::EditBox* textField = nullptr;
};

class TestHelperButtonCell : public ReusableTableViewCell {
public:
    static TestHelperButtonCell* create(const std::string& identifier);
    bool init(const std::string& identifier) override;
    void setTitle(const std::string& title);
    void onButton(engine::MenuItem* sender);

    Button* button = nullptr;
    std::function<void()> handler;
};

/// The developers' list of test settings: a switch or a text for each, and a button that asks for the defaults.
/// It reads and writes nothing itself; its opener gives it the settings and hears what became of them.
class TestHelperUILayer : public engine::Layer, public engine::TableViewDataSource {
public:
    using Models = std::vector<engine::RefPtr<TestHelperConfigModel>>;

    static TestHelperUILayer* create();
    TestHelperUILayer();
    ~TestHelperUILayer() override;
    bool init();

    void setModels(Models models);
    const Models& getModels() const { return models_; }
    bool isChanged() const { return changed_; }
    ReusableTableView* getTableView() const { return tableView_; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    int numberOfCellsInTableView(engine::TableView* table) override;

    std::function<void()> onRestoreDefaults;
    std::function<void(Models, bool changed)> onDone;

private:
    ReusableTableView* tableView_ = nullptr;
    bool changed_ = false;
    Models models_;
};
