/*
 * Plays a finger and a keyboard against menus, scroll views, tables, sliders and edit boxes. The
 * base fixture turns taps and pulls into the same input calls a real touch makes, and the derived
 * fixtures act as delegate or data source and record what the widget reports. Expected values
 * follow from small round sizes; results are read from pixels, offsets, the recorded lists or the
 * shared trace.
 */
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"
#include "tests/engine/PictureTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Widgets : public PictureTest {
protected:
    // An edit box in use is told of the touch before it begins, so its end of editing is reported
    // ahead of whatever the touch sets off. Changing this order would break the typing tests.
    static void tap(Vec2 point) {
        EditBox::dismissOutside(point);
        input::touchBegan(point);
        input::touchEnded(point);
    }

    /// Leaves the finger down.
    static void pull(Vec2 from, Vec2 by, int steps = 5) {
        input::touchBegan(from);
        for (int step = 1; step <= steps; ++step) {
            frames(1);
            input::touchMoved(from + by * step / steps);
        }
    }

    static Node* block(Color color) { return ColorLayer::create(color, {40, 40}); }

    /// A menu whose one item covers (0, 0) to (40, 40): red, green when pressed, blue when disabled.
    MenuItemSprite* putButton(MenuCallback callback) {
        auto* item = MenuItemSprite::create(block(colors::kRed), block(colors::kGreen), block(colors::kBlue), callback);
        Menu* menu = Menu::create(item);
        // The item is 40 wide and high and is centred on the menu's position, so (20, 20) puts its
        // corner at the origin.
        menu->setPosition(20, 20);
        scene->addChild(menu);
        return item;
    }
};

using Menus = Widgets;

TEST_F(Menus, AnItemShowsItsStateAndActsOnlyWhenLiftedOnIt) {
    MenuItem* item = putButton(note("tap"));
    input::touchBegan({10, 10});
    EXPECT_EQ(pixel(), colors::kGreen);
    // Sliding off the item takes back the pressed look, and lifting the finger there must not act.
    input::touchMoved({90, 10});
    EXPECT_EQ(pixel(), colors::kRed);
    input::touchEnded({90, 10});
    input::touchBegan({10, 10});
    input::touchCancelled();
    EXPECT_EQ(trace, "");

    // Turned over about its centre the item covers the same square, so the tap still has to hit
    // although its scale is negative.
    item->setScale(-1);
    tap({10, 10});
    item->setEnabled(false);
    tap({10, 10});
    EXPECT_EQ(pixel(), colors::kBlue);
    EXPECT_EQ(trace, "tap");
}

TEST_F(Menus, TouchesPassToWhatIsBehindUnlessAShownItemTakesThem) {
    putButton(note("back "));
    // Both buttons cover the same square; the one added later lies in front and takes the touch.
    Node* front = putButton(note("front "))->getParent();
    tap({10, 10});
    front->setVisible(false);
    tap({10, 10});
    scene->setVisible(false);
    tap({10, 10});
    EXPECT_EQ(trace, "front back ");
}

TEST_F(Menus, ACallbackMayReplaceItselfAndRemoveItsMenu) {
    // The callback drops its own function and its menu and then reads the captured word, which
    // works only if the running function is kept alive until it returns. Forty characters are more
    // than common string implementations store in place, so the word has memory of its own.
    const WeakRef<MenuItem> item = putButton([this, word = std::string(40, 'x')](MenuItem* self) {
        self->setCallback(nullptr);
        scene->removeAllChildren();
        pool::drain();
        trace = word;
    });
    frames(1);
    tap({10, 10});
    frames(1);
    EXPECT_EQ(trace, std::string(40, 'x'));
    EXPECT_FALSE(item);
}

TEST_F(Menus, AFadeReachesThePicturesAndAPauseLetsGoOfTheItem) {
    MenuItem* item = putButton(note("tap"));
    item->getParent()->setOpacity(100);
    input::touchBegan({10, 10});
    // The finger is still down. Leaving the scene lets go of the item, so after the return it is
    // red, not green, and carries its menu's opacity.
    scene->onExit();
    scene->onEnter();
    EXPECT_THAT(pixel(), LooksLike(colors::kRed.withAlpha(100)));
}

TEST_F(Menus, TextItemsStackAndReturnToTheirScale) {
    MenuItemLabel* first = MenuItemLabel::create("One", note("one"));
    MenuItemLabel* second = MenuItemLabel::create("Two", note("two"));
    second->setScale(0.5);
    Menu* menu = Menu::create({first, second});
    menu->alignItemsVertically(10);
    scene->addChild(menu);
    // The gap is measured between the boxes as shown, so the second item counts with its halved
    // height.
    EXPECT_FLOAT_EQ(first->getBoundingBox().minY() - second->getBoundingBox().maxY(), 10);
    tap(second->getWorldBoundingBox().centre());
    EXPECT_EQ(trace, "two");
    // Pressing and lifting must bring the item back to the scale it was given, not to 1.
    EXPECT_EQ(second->getScale(), 0.5);
}

/// A vertical view of 100 x 100 on content 300 high, showing the top.
class Scrolling : public Widgets, public ScrollViewDelegate {
protected:
    Scrolling() {
        // The content is 200 higher than the view: offset -200 shows its top and 0 its foot. The
        // delegate is set before the scroll to the top, so -200 is the first offset recorded.
        view->setDirection(ScrollView::Direction::Vertical);
        view->setContentSize({100, 300});
        view->setDelegate(this);
        view->scrollToTop();
    }

    void scrollViewDidScroll(ScrollView* scrolled) override { offsets.push_back(scrolled->getContentOffset().y); }
    float offset() const { return view->getContentOffset().y; }

    ScrollView* view = put(ScrollView::create({100, 100}));
    std::vector<float> offsets;
};

TEST_F(Scrolling, ChildrenGoIntoTheContainerAndAreClipped) {
    view->setViewSize({2, 1});
    view->setContentOffset({0, 0});
    view->addChild(block(colors::kRed), 3, 7);
    // The view's one child is the container, which receives the added nodes with their order and
    // tag.
    EXPECT_EQ(view->getChildren().size(), 1u);
    EXPECT_EQ(view->getContainer()->getChildByTag(7)->getZOrder(), 3);
    EXPECT_THAT(drawn(3, 2), ElementsAre("...", "rr."));
}

/// A row that counts the times it is visited.
struct CountedRow : Node {
    void visit(Renderer& renderer, const Affine& parentToWorld) override {
        ++visits;
        Node::visit(renderer, parentToWorld);
    }
    int visits = 0;
};

TEST_F(Scrolling, OnlyTheRowsNearTheViewAreVisitedAndWhatHangsOverARowStillShows) {
    view->setViewSize({1, 1});
    view->setContentSize({1, 100});
    // Half of the rows lie in a plain node that holds them, as a list's rows often do.
    Node* holder = Node::create();
    view->addChild(holder);
    std::vector<CountedRow*> rows;
    for (int y = 0; y < 100; ++y) {
        auto* row = make<CountedRow>();
        row->setContentSize({1, 1});
        row->setPosition({0, static_cast<float>(y)});
        (y < 50 ? static_cast<Node*>(view) : holder)->addChild(row);
        rows.push_back(row);
    }
    // A row above the view hangs its picture down into it, and one row has no size at all.
    rows[98]->setContentSize({});
    // Hung one below row 1, the block covers the pixel at the foot of the content, in front of row
    // 0.
    put(block(colors::kBlue), {0, -1}, rows[1]);
    view->setContentOffset({0, 0});
    EXPECT_THAT(drawn(1, 1), ElementsAre("b"));

    const auto visited = [&] {
        std::vector<int> indices;
        for (std::size_t index = 0; index < rows.size(); ++index)
            if (std::exchange(rows[index]->visits, 0) > 0) indices.push_back(static_cast<int>(index));
        return indices;
    };
    // Row 0 is in view, row 1 adjoins it and row 98 has no size. Scrolled by 50, the rows on
    // either side of row 50 join it, whether they lie in the view or in the holder.
    EXPECT_THAT(visited(), ElementsAre(0, 1, 98));
    view->setContentOffset({0, -50});
    drawn(1, 1);
    EXPECT_THAT(visited(), ElementsAre(49, 50, 51, 98));
}

TEST_F(Scrolling, RowsHangingFromAPageWhoseOwnBoxHasScrolledAwayAreStillDrawn) {
    view->setViewSize({1, 1});
    view->setContentSize({1, 100});
    // A list often hangs its rows below a plain layer of the view's size that stands at the top of the content.
    Layer* page = Layer::create();
    page->setContentSize({1, 1});
    view->addChild(page);
    page->setPosition({0, 99});
    // At 99 below the page, the row is at the foot of the content. There the page's own box is out
    // of view, so skipping the page together with its children would lose it.
    put(block(colors::kRed), {0, -99}, page);
    view->setContentOffset({0, -99});
    EXPECT_THAT(drawn(1, 1), ElementsAre("."));
    view->setContentOffset({0, 0});
    EXPECT_THAT(drawn(1, 1), ElementsAre("r")) << "the row at the foot of the list";
}

TEST_F(Scrolling, SetOffsetsAreReportedAndClampedOnlyWithoutBounce) {
    view->setContentOffset({0, 50});
    view->setBounceable(false);
    view->setContentOffset({0, 50});
    view->setContentOffset({0, -900});
    view->setContentSize({100, 60});
    view->setContentOffset({0, 0});
    // With bounce, 50 stands as set. Without it, 50 becomes 0 and -900 becomes -200. Content of 60
    // in a view of 100 has just one place, 100 - 60 = 40, which keeps it at the top.
    EXPECT_THAT(offsets, ElementsAre(-200, 50, 0, -200, 40));
}

TEST_F(Scrolling, ContentFollowsTheFingerAlongItsDirectionAndRunsOnAfterASwipe) {
    // 3 along the view's direction is too little to count as a scroll, and the 30 across it are
    // ignored.
    pull({50, 20}, {30, 3});
    EXPECT_FALSE(view->isTouchMoved());
    pull({50, 20}, {30, 50});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -150));
    // The finger rests for 20 frames before it lifts, so the speed of the pull has died away.
    frames(20);
    input::touchEnded({80, 70});
    frames(60);
    EXPECT_EQ(offset(), -150) << "a finger that rested does not throw";

    pull({50, 20}, {0, 60});
    input::touchEnded({50, 80});
    // The pull leads from -150 to -90; lifted in motion, the content runs on and stops at its
    // limit of 0.
    frames(120);
    EXPECT_EQ(offset(), 0);
}

TEST_F(Scrolling, ContentPulledBeyondItsEndSpringsBack) {
    pull({50, 90}, {0, -80});
    // Following the finger fully would give -280, so beyond the end the content moves less than
    // the finger.
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-200), testing::Gt(-280)));
    input::touchEnded({50, 10});
    frames(60);
    EXPECT_EQ(offset(), -200);
}

TEST_F(Scrolling, TouchCanBeSwitchedOffInMidTouchAndIsSharedWithTheScreenBehind) {
    addNode(nullptr, -1)->addTouchListener(true)->ended = [this](const Touch&) { trace += "behind"; };
    pull({50, 20}, {0, 50});
    // The view gives up the touch under way: the lift at y 99 neither moves nor throws the
    // content, while the listener behind still hears it.
    view->setTouchEnabled(false);
    input::touchEnded({50, 99});
    frames(60);
    EXPECT_EQ(offset(), -150);
    EXPECT_EQ(trace, "behind");
}

TEST_F(Scrolling, ZoomKeepsTheCentreAndItsLimits) {
    view->setContentSize({400, 400});
    view->setContentOffset({-150, -150});
    view->setZoomLimits(0.5, 1);
    view->setZoomScale(0.1);
    // The 0.1 is raised to the limit of 0.5. The view's centre lay on content point 200, now at
    // 100, so the offset is 50 - 100 = -50; the least offset is 100 - 400 * 0.5 = -100.
    EXPECT_EQ(view->getContentOffset(), Vec2(-50, -50));
    EXPECT_EQ(view->getMinOffset(), Vec2(-100, -100));
}

class Tables : public Widgets, public TableViewDataSource, public TableViewDelegate {
protected:
    int numberOfCellsInTableView(TableView*) override { return rows; }
    Size cellSizeForTable(TableView*) override { return {100, 40}; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIndex()); }
    TableViewCell* tableCellAtIndex(TableView* table, int) override {
        // A cell no longer in use is taken again before a new one is made, so cellsMade shows how
        // many were ever needed.
        if (TableViewCell* cell = table->dequeueCell()) return cell;
        ++cellsMade;
        return TableViewCell::create();
    }

    int rows = 100;
    int cellsMade = 0;
    std::vector<int> touched;
};

TEST_F(Tables, HoldAndReuseOnlyTheCellsInView) {
    TableView* table = put(TableView::create(this, {100, 100}));
    table->setDelegate(this);
    tap({50, 90});
    pull({50, 10}, {0, 80});
    input::touchEnded({50, 90});
    // Goes from the first row to the last in steps shorter than a cell. A view of 100 touches at
    // most four rows of 40, as in 10 + 40 + 40 + 10, hence the four cells made.
    for (int y = -3900; y <= 0; y += 30) table->setContentOffset({0, y});
    tap({50, 10});
    // The pull between the two taps is a scroll and touches no cell.
    EXPECT_THAT(touched, ElementsAre(0, 99));
    EXPECT_EQ(cellsMade, 4);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);

    rows = 1;
    table->reloadData();
    EXPECT_EQ(table->getContainer()->getChildren().size(), 1u);
    // A single row is shorter than the view and stands at its top: 100 - 40 = 60.
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace({}), Vec2(0, 60));
}

TEST_F(Widgets, ASliderClampsAndReportsEveryValue) {
    const auto bar = [](char color) { return Sprite::createWithFrame(frameOf({std::string(10, color)})); };
    Slider* slider = put(Slider::create(bar('k'), bar('g'), Sprite::create()));
    slider->setRange(1, 11);
    EXPECT_EQ(slider->getValue(), 1);

    std::vector<float> values;
    slider->setOnValueChanged([&](float value) { values.push_back(value); });
    slider->setValue(50);
    slider->setValue(11);
    tap({3, 0.5});
    EXPECT_THAT(drawn(10, 1), ElementsAre("gggkkkkkkk"));
    pull({5, 0.5}, {-50, 0}, 1);
    slider->setRange(2, 2);
    // 50 is cut to 11, and setting 11 again is reported too. The tap at 3 of 10 gives 1 + 3 = 4,
    // the finger landing at 5 gives 6, and dragging it far left gives 1. The new range lifts that
    // to 2.
    EXPECT_THAT(values, ElementsAre(11, 11, 4, 6, 1, 2));
}

class Typing : public Widgets, public EditBoxDelegate {
protected:
    Typing() { box->setDelegate(this); }

    void editBoxEditingDidBegin(EditBox*) override { trace += "begin "; }
    void editBoxTextChanged(EditBox*, const std::string& text) override { trace += text + " "; }
    void editBoxEditingDidEnd(EditBox*) override { trace += "end "; }
    void editBoxReturn(EditBox*) override { trace += "return "; }

    EditBox* box = put(EditBox::create({200, 40}, nullptr), {100, 0});
};

TEST_F(Typing, EditsWholeCharactersAndEndsBeforeAButtonActs) {
    putButton(note("button"));
    box->setText("a");
    box->setMaxLength(3);
    tap({150, 20});
    ASSERT_EQ(EditBox::getFocused(), box);
    // The limit of 3 counts characters, not bytes. The newline is dropped, two characters fit
    // behind the "a" and the last is cut off; the "y" then changes nothing and is not reported.
    box->insertText("龍\nЖx");
    box->insertText("y");
    box->deleteBackward();
    tap({10, 10});
    EXPECT_EQ(trace, "begin a龍Ж a龍 end return button");
    EXPECT_EQ(EditBox::getFocused(), nullptr);
}

TEST_F(Typing, ARemovedBoxGivesUpTheKeyboardQuietly) {
    tap({150, 20});
    box->removeFromParent();
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    // Neither an end nor a return is reported when the box leaves the stage.
    EXPECT_EQ(trace, "begin ");
}

TEST_F(Typing, AHintWiderThanTheBoxIsShownWholeButTypedTextKeepsItsSize) {
    // Searches the box's tree and returns the width on screen of the first label it meets, or 0 if
    // there is none.
    auto shownWidth = [this] {
        std::vector<Node*> nodes{box};
        while (!nodes.empty()) {
            Node* node = nodes.back();
            nodes.pop_back();
            if (auto* label = dynamic_cast<Label*>(node)) return label->getWorldBoundingBox().size.width;
            for (const auto& child : node->getChildren()) nodes.push_back(child.get());
        }
        return 0.0f;
    };
    const std::string longLine = "a hint that is very much wider than its box";
    box->setPlaceholder(longLine);
    EXPECT_GT(shownWidth(), 150);
    // The hint is shrunk to the box's 200, yet still fills most of it; typed text keeps its size
    // and may be wider than the box.
    EXPECT_LE(shownWidth(), 200);
    box->setText(longLine);
    EXPECT_GT(shownWidth(), 200);
    box->setText("");
    EXPECT_LE(shownWidth(), 200);
}

}  // namespace
