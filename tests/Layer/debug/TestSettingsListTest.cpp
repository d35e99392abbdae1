/*
 * Shows the list of test settings on its own and checks its rows, its two buttons and what it
 * hands over when done. The fixture connects both callbacks before the screen appears, and they
 * record their calls in its fields. Tests give the list its models, step once so that cells exist,
 * and then work the cells by touch. Edits are written back into the models, which the done
 * callback receives with a flag for changes.
 */
#include "Layer/debug/TestHelperUILayer.h"
#include "engine/ui/ControlSwitch.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

class TestSettingsList : public GameTest {
protected:
    TestSettingsList() {
        screen = TestHelperUILayer::create();
        screen->onRestoreDefaults = [this] { ++restores; };
        screen->onDone = [this](const TestHelperUILayer::Models& models, bool changed) {
            doneWith = models;
            doneChanged = changed;
        };
        driver.show(screen);
    }

    static RefPtr<TestHelperConfigModel> model(std::string title, std::string kind, std::string value) {
        return RefPtr(TestHelperConfigModel::create(std::move(title), std::move(kind), std::move(value)));
    }

    template <class Cell>
    Cell* cellAt(int index) const {
        // Null has two meanings here: the row is out of sight and has no cell, or its cell is of
        // another kind.
        return dynamic_cast<Cell*>(screen->getTableView()->cellAtIndex(index));
    }

    TestHelperUILayer* screen = nullptr;
    int restores = 0;
    // A copy of the list, so the values can still be read after the done button has removed the
    // screen.
    TestHelperUILayer::Models doneWith;
    bool doneChanged = false;
};

TEST_F(TestSettingsList, WithoutSettingsItHoldsTheButtonForTheDefaultsAlone) {
    // One row beyond the settings is reserved for the button.
    EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTableView()), 1);
    ASSERT_TRUE(driver.tap("恢复默认"));
    EXPECT_EQ(restores, 1);
    ASSERT_TRUE(driver.tap("完成"));
    // Asking for the defaults is not in itself a change.
    EXPECT_FALSE(doneChanged);
    EXPECT_EQ(driver.find<TestHelperUILayer>(), nullptr);
}

TEST_F(TestSettingsList, ASwitchFlippedTwiceSaysTrueOrFalseAndCountsAsAChange) {
    // Both "1" and "true" mean on, but flipping writes words. After two flips the first row says
    // "true" and not the original "1", and the change flag stays set.
    screen->setModels({model("fast", TestHelperConfigModel::kSwitch, "1"), model("slow", "switch", "false")});
    driver.step();
    auto* fast = cellAt<TestHelperSwitchCell>(0);
    ASSERT_NE(fast, nullptr);
    EXPECT_TRUE(fast->controlSwitch->isOn());
    EXPECT_FALSE(cellAt<TestHelperSwitchCell>(1)->controlSwitch->isOn());

    driver.tap(fast->controlSwitch);
    EXPECT_EQ(screen->getModels()[0]->value, "false");
    driver.tap(fast->controlSwitch);
    EXPECT_EQ(screen->getModels()[0]->value, "true");
    ASSERT_TRUE(driver.tap("完成"));
    EXPECT_TRUE(doneChanged);
    ASSERT_EQ(doneWith.size(), 2u);
    EXPECT_EQ(doneWith[0]->value, "true");
}

TEST_F(TestSettingsList, ATextIsTakenWhenTheKeyboardLetsGo) {
    screen->setModels({model("start floor", TestHelperConfigModel::kText, "1")});
    driver.step();
    auto* row = cellAt<TestHelperTextCell>(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->textField->getText(), "1");
    driver.tap(row->textField);
    ASSERT_EQ(EditBox::getFocused(), row->textField);
    // Put into the field directly, behind the "1" already there, which makes "15". The model keeps
    // "1" until a tap elsewhere takes the focus away.
    row->textField->insertText("5");
    EXPECT_EQ(screen->getModels()[0]->value, "1") << "nothing is taken while typing";
    driver.tap(Vec2{320, 200});
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    EXPECT_EQ(screen->getModels()[0]->value, "15");
    EXPECT_TRUE(screen->isChanged());
}

TEST_F(TestSettingsList, ScrolledRowsReuseOnlyCellsOfTheirOwnKind) {
    TestHelperUILayer::Models models;
    for (int i = 0; i < 60; ++i)
        models.push_back(model("setting " + std::to_string(i), i % 3 == 0 ? "switch" : "text", std::to_string(i % 2)));
    screen->setModels(models);
    driver.step();
    // Four upward drags bring the end of the list into view, and the wait lets the scrolling die
    // down.
    for (int flick = 0; flick < 4; ++flick) driver.drag({320, 200}, {320, 900});
    driver.wait(1);
    int seen = 0;
    for (int index = 0; index <= 60; ++index) {
        const auto* cell = dynamic_cast<ReusableTableViewCell*>(screen->getTableView()->cellAtIndex(index));
        if (!cell) continue;
        ++seen;

        const char* expected = index == 60      ? "TestHelperButtonCell"
                               : index % 3 == 0 ? "TestHelperSwitchCell"
                                                : "TestHelperTextCell";
        EXPECT_EQ(cell->getIdentifier(), expected) << index;
        // The last index is the button, which has no value, so it is left out of the cast.
        if (index < 60) EXPECT_EQ(static_cast<const TestHelperHandlerCell*>(cell)->value, std::to_string(index % 2));
    }
    // Rows out of sight are skipped above; without this the loop could pass having checked
    // nothing.
    EXPECT_GT(seen, 5);
    EXPECT_EQ(screen->getTableView()->cellAtIndex(0), nullptr) << "the first rows scrolled away";
}

}  // namespace
