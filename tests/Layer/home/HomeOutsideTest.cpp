/*
 * Taps through the house screens with the test driver and compares what they show with the state
 * in the HomeManager singleton, the gold and the bag. HomeOutside supplies the helpers that stock
 * goods and gold and lead from the shop to the screen. HomeBuilt derives from it and starts with
 * the house unlocked, the server time set and the random source constant, so that the day's tasks
 * come out the same in each run. Where a save is to be refused, a RefusedTable lives for an inner
 * block, and the checks after that block run with the save writable again.
 */
#include <functional>

#include "Layer/goods/GoodsView.h"
#include "Layer/home/HeroHomeOutSideRoomRootLayer.h"
#include "Layer/home/HomeDelivery.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/home/HomeManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "tests/support/Player.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TownTest.h"

using namespace engine;
using enum TOWNS_BUILDING;

namespace {

constexpr int kBrick = 90328, kTooth = 90130;

class HomeOutside : public TownTest {
protected:
    static HomeManager& home() { return *HomeManager::getInstance(); }

    // Puts the whole count on one object before adding it, so gain(kBrick, 12) makes one add of 12
    // and not twelve adds. A failed assertion returns from this helper alone; the test that called
    // it goes on.
    static void gain(int goodsId, int count) {
        GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId);
        goods->setHaveNum(count);
        ASSERT_TRUE(EquipmentManager::getInstance()->addEquipmenOrItem(TOLM_MODE_NORMAL, goods, true));
    }

    // Reaches the wanted total by adding the difference, which may be negative: with 1000 held,
    // setGold(600) adds -400. The guard lives until the function returns, so the addition runs
    // within its scope.
    static void setGold(int gold) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, gold - game().getGold(TOLM_MODE_NORMAL)));
    }

    // Takes two taps, first bound_1 and then toucharea_soleft, to reach the layer that
    // HomeBuilt::openHousePart reaches with a single tap on a part of the house.
    void openHouseFromTheKeeper() {
        turnTo(Shop);
        tapBox("bound_1");
        tapBox("toucharea_soleft");
        ASSERT_TRUE(driver.sees("HeroHomeOutSideRoomRootLayer")) << driver.tree();
    }

    // The half second after the tap gives the screen time to act on it, so callers can check the
    // outcome at once. A tap that fails ends this helper early and prints the node tree.
    void press(std::string_view name) {
        ASSERT_TRUE(driver.tap(name)) << name << "\n" << driver.tree();
        driver.wait(0.5f);
    }

    /// Gives all that the dialog offers, by its plus button, and confirms the thanks.
    void giveAll(int presses) {
        // The dialog starts at one, so the amount given is one more than the presses: giveAll(2)
        // delivers 3 teeth, and giveAll(19) takes 20 bricks.
        for (int press = 0; press < presses; ++press) {
            ASSERT_TRUE(driver.tap("ui_btn_donate_plus.png"));
            driver.wait(0.1f);
        }
        press("give");
        answer(true);
    }
};

// The dialog takes up the lower goods id first, so the teeth (90130) go before the bricks (90328),
// and the unlock button has to stay away until both are delivered. Paying 500 of the 600 gold
// leaves 100 and closes the screen.
TEST_F(HomeOutside, TheHouseIsUnlockedByDeliveringItsGoodsAndPayingThePriceItShows) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setHomeSwitch(true));
    }
    gain(kBrick, 12);
    gain(kTooth, 3);
    setGold(600);
    openHouseFromTheKeeper();
    EXPECT_FALSE(driver.sees("unlock"));
    press("ui_home_btn_deliver.png");
    ASSERT_TRUE(driver.sees("HomeDonateLayer"));
    giveAll(2);
    EXPECT_EQ(home().getHomeUnlockDataByGoodsId(kTooth)->haveDeliverNum, 3) << "the lower goods id comes first";
    EXPECT_TRUE(driver.sees("3/3"));
    press("ui_home_btn_deliver.png");
    giveAll(9);

    ASSERT_TRUE(driver.sees("unlock"));
    // The closing quote and the opening one belong to the search, so a label reading 1500 or 5000
    // would not pass for the price.
    EXPECT_NE(driver.tree().find("Label \"500\""), std::string::npos) << "the price charged";
    press("unlock");
    EXPECT_EQ(home().isUnlock, 1);
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), 100);
    EXPECT_FALSE(driver.sees("HeroHomeOutSideRoomRootLayer"));
}

}  // namespace

namespace {

constexpr long long kMay6Noon = 1714996800;
constexpr int kFlint = 90132;

class HomeBuilt : public HomeOutside {
protected:
    // Unlocks the house without goods or price, which leaves it at level 1. With the time set and
    // each draw answering 0, the day's tasks are 101, 102 and 102, as the tests below expect.
    HomeBuilt() {
        home().unlockHouse();
        DataController::setNetWorkTime(kMay6Noon);
        // Of the three candidate tasks, the moss twice.
        random::setSource([] { return 0u; });
    }
    // The source belongs to the random module and not to the fixture, so without this the constant
    // zeros would go on into later tests of the same process.
    ~HomeBuilt() override { random::setSource({}); }

    // Enters the town on each call, so a test may stock goods and gold first and a loop may come
    // back here after leaving the screen.
    void openHousePart(std::string_view box) {
        enterTown();
        turnTo(Shop);
        tapBox(box);
        ASSERT_TRUE(driver.sees("HeroHomeOutSideRoomRootLayer")) << driver.tree();
    }
};

// Experience comes from two sides: the flint task brings 10 and 20 donated bricks bring 20 more.
// At 30 the donate button gives way to the upgrade, which costs 200 of the 1000 gold and sets the
// experience back to 0.
TEST_F(HomeBuilt, ADayTaskAndADonationGiveExperienceAndTheRaiseIsPaidOnce) {
    gain(kFlint, 2);
    gain(kBrick, 40);
    setGold(1000);
    openHousePart("bound_level_house");
    ASSERT_TRUE(driver.sees("HomeBuildLayer"));
    EXPECT_EQ(home().buildTask, "101,0;102,0;102,0");
    press("ui_home_btn_deliver.png");
    answer(true);
    EXPECT_EQ(home().exp, 0) << "no moss, no building";
    // The driver counts equal pictures from the other end of the list: the plain name reached a
    // moss task, while #3 reaches the first entry, the flint task 101.
    press("ui_home_btn_deliver.png#3");
    answer(true);
    EXPECT_EQ(home().exp, 10);
    EXPECT_EQ(home().buildTask, "101,1;102,0;102,0");
    EXPECT_TRUE(driver.sees("ui_home_finish.png"));

    press("donate");
    // Ten experience are there already, so 10 + 20 = 30 fills the level, and 20 of the 40 bricks
    // have to stay in the bag.
    giveAll(19);
    EXPECT_EQ(home().exp, 30) << "the dialog offers no more than the level still needs";
    EXPECT_EQ(home().getItemOrCurrencyNumberByGoodsId(kBrick), 20);
    ASSERT_TRUE(driver.sees("upgrade"));
    EXPECT_FALSE(driver.sees("donate"));
    press("upgrade");
    EXPECT_EQ(home().level, 2);
    EXPECT_EQ(home().exp, 0);
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), 800);
    EXPECT_FALSE(driver.sees("HeroHomeOutSideRoomRootLayer"));
}

TEST_F(HomeBuilt, ARaiseThatTheSaveRefusesIsToldAndKeepsItsPrice) {
    setGold(1000);
    // Thirty is the amount at which the upgrade button came up in the test above. It is set and
    // committed directly, so no task or donation touches the bag or the gold beforehand.
    home().exp = 30;
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(home().commitDataToDB());
    }
    openHousePart("bound_level_house");
    ASSERT_TRUE(driver.sees("upgrade"));
    {
        // The refusal covers the press alone. The message, the gold and the level are looked at
        // after the block, and the raise could then be asked for again.
        const RefusedTable full("hero_home_appearance");
        press("upgrade");
    }
    EXPECT_TRUE(driver.sees(localText(kNotSavedText)));
    // The gold is read in two ways, once from the save and once from the running game; a price
    // taken in just one of them would fail one of the two checks.
    EXPECT_EQ(GameController::getGold(TOLM_MODE_NORMAL, false), 1000) << "the save keeps the price";
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), 1000);
    EXPECT_EQ(home().level, 1);
    answer(true);
    EXPECT_TRUE(driver.sees("HomeBuildLayer")) << "the raise can be asked again";
}

// Runs two ways of giving through the same refusal. Each pass has to leave experience, tasks, moss
// and bricks as they were, which is also what lets the second pass start from the same state.
TEST_F(HomeBuilt, GoodsGivenThatTheSaveRefusesAreToldOnceAndNotThanked) {
    constexpr int kMoss = 90131;
    gain(kMoss, 4);
    gain(kBrick, 40);
    const struct {
        const char* what;
        // Holds a lambda that captures the fixture, since the steps differ: a day task needs one
        // press, a donation also needs its dialog opened and an amount chosen.
        std::function<void()> give;
    } givings[] = {
        {"a day task", [this] { press("ui_home_btn_deliver.png"); }},
        {"a donation",
         [this] {
             press("donate");
             ASSERT_TRUE(driver.tap("ui_btn_donate_plus.png"));
             press("give");
         }},
    };
    for (const auto& giving : givings) {
        SCOPED_TRACE(giving.what);
        openHousePart("bound_level_house");
        ASSERT_TRUE(driver.sees("HomeBuildLayer"));
        {
            const RefusedTable full("hero_home_appearance");
            giving.give();
        }
        EXPECT_TRUE(driver.sees(localText(kNotSavedText)));
        EXPECT_FALSE(driver.sees(localText(514018))) << "nothing was given";
        answer(true);
        // One answer has to clear the screen of messages; a second notice waiting behind the first
        // would show here.
        EXPECT_FALSE(driver.sees("TipsLayer")) << "told once";
        EXPECT_EQ(home().exp, 0);
        EXPECT_EQ(home().buildTask, "101,0;102,0;102,0");
        EXPECT_EQ(home().getItemOrCurrencyNumberByGoodsId(kMoss), 4);
        EXPECT_EQ(home().getItemOrCurrencyNumberByGoodsId(kBrick), 40);
        // Goes back twice, with time for each step, before the next pass enters the town again.
        driver.back();
        driver.wait(0.5f);
        driver.back();
        driver.wait(0.5f);
    }
}

TEST_F(HomeBuilt, ATaskTextStaysClearOfItsGoodsIconAndItsButton) {
    openHousePart("bound_level_house");
    auto* screen = driver.find<HomeBuildLayer>();
    ASSERT_NE(screen, nullptr);
    // Leaves a single task in place of the day's three, so that the searches below can find just
    // one text, one icon and one button. The screen has to be redrawn, since the field is changed
    // behind its back.
    home().buildTask = "104,0";
    screen->refreshView();
    driver.wait(0.5f);

    const HomeUnlockDeliverData task = home().getBuildHomeDatas().at(0);
    // The label is looked for by the text it should show, built from the task's own record. A
    // differing text therefore fails as a missing label and not as an overlap.
    const std::string text = localText(task.describe, task.needNum);
    const Node* label = driver.find(text);
    const auto* icon = driver.find<GoodsView>();
    const Node* button = driver.find("ui_home_btn_deliver.png");
    ASSERT_TRUE(label && icon && button) << text << "\n" << driver.tree();
    // The boxes are taken in world space because the three nodes need not share a parent, and
    // boxes in different local spaces cannot be compared.
    const Rect words = label->getWorldBoundingBox();
    EXPECT_FALSE(words.intersects(icon->rareBox->getWorldBoundingBox())) << text;
    EXPECT_FALSE(words.intersects(button->getWorldBoundingBox())) << text;
}

TEST_F(HomeBuilt, ATasksGoodsShowTheCountItAsksFor) {
    openHousePart("bound_level_house");
    std::vector<std::pair<int, std::string>> shown;
    for (Node* node : driver.shownNodes()) {
        const auto* cell = dynamic_cast<HomeBuildCell*>(node);
        if (!cell) continue;
        for (const RefPtr<Node>& child : cell->getChildren()) {
            if (!dynamic_cast<GoodsView*>(child.get())) continue;
            // Joins the texts of the labels directly under the goods view, so a missing label
            // gives an empty string and an extra one a longer number; either differs from the
            // count asked for.
            std::string count;
            for (const RefPtr<Node>& mark : child->getChildren())
                if (const auto* label = dynamic_cast<Label*>(mark.get())) count += label->getText();
            shown.emplace_back(cell->record().needNum, count);
        }
    }
    ASSERT_EQ(shown.size(), 3u) << driver.tree();
    // Guards the comparison itself: if the first task asked for one, a view that showed a fixed 1
    // could pass unnoticed.
    EXPECT_NE(shown[0].first, 1) << "a task that asks for more than one";
    for (const auto& [asked, count] : shown) EXPECT_EQ(count, std::to_string(asked));
}

// Unlocking once more lifts the house to level 2, which allows the second sign but not the third.
// The sign costs 200, so 250 gold fall to 50.
TEST_F(HomeBuilt, AFurnitureLevelIsBoughtAndItsLookShown) {
    home().unlockHouse();  // level 2
    setGold(250);
    openHousePart("bound_level_lupai");
    ASSERT_TRUE(driver.sees("HomeOutSideViewLayer"));
    Node* second = driver.find("level2");
    ASSERT_TRUE(second);
    driver.tap(second);
    answer(true);
    EXPECT_EQ(home().houseNumberLevel, 2);
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), 50);
    // The node is looked up again after the purchase, because the earlier pointer would dangle if
    // the view had rebuilt its cells.
    second = driver.find("level2");
    // The point 114 to the right of the cell's centre is in the cell's own coordinates and has to
    // be turned into world coordinates before the driver can tap it.
    driver.tap(second->convertToWorldSpace(second->getContentSize().centre() + Vec2{114, 0}));
    driver.wait(0.5f);
    EXPECT_EQ(home().getFurnitureLevel(FURNITURE_HOUSE_NUMBER), 2);
    EXPECT_EQ(home().getFurnitureIndex(FURNITURE_HOUSE_NUMBER), 2);

    driver.tap(driver.find("level3"));
    EXPECT_FALSE(driver.sees("TipsLayer")) << "level 3 waits for the house";
    press("ui_home_btn_furniture.png");
    EXPECT_TRUE(driver.sees("HomeFurnitureViewLayer"));
}

}  // namespace

namespace {

// A kind from another tab falls back to the first of the tab pressed, as the fence gives way to
// the sofa under furniture. Pressing the tab that is already open keeps the kind, as the last case
// shows with the fence.
TEST_F(HomeOutside, EachTabKeepsAKindOfItsOwnAndFallsBackToItsFirst) {
    const struct {
        HOUSE_OUT_SIDE_TYPE tab;
        ROMM_FURNITURE_TYPE kind;
        // A pointer to a member function, called on the screen just created, so the cases switch
        // tabs without looking for the buttons.
        void (HeroHomeOutSideRoomRootLayer::*press)();
        ROMM_FURNITURE_TYPE shown;
    } cases[] = {
        {OUT_SIDE_CONSTRUCTION, FURNITURE_HOUSE_NUMBER, &HeroHomeOutSideRoomRootLayer::switchTabToFurniture,
         FURNITURE_SOFA},
        {OUT_SIDE_FURNITURE, FURNITURE_TABLE, &HeroHomeOutSideRoomRootLayer::switchTabToAppearance,
         FURNITURE_HOUSE_NUMBER},
        {OUT_SIDE_APPEARANCE, FURNITURE_FENCE, &HeroHomeOutSideRoomRootLayer::switchTabToFurniture, FURNITURE_SOFA},
        {OUT_SIDE_APPEARANCE, FURNITURE_FENCE, &HeroHomeOutSideRoomRootLayer::switchTabToAppearance, FURNITURE_FENCE},
    };
    home().unlockHouse();
    for (const auto& [tab, kind, press, shown] : cases) {
        auto* screen = HeroHomeOutSideRoomRootLayer::create(tab, kind);
        driver.show(screen);
        (screen->*press)();
        EXPECT_EQ(screen->furnitureKind, shown) << tab << " " << kind;
    }
}

// Around the centre (320, 568) the kept area runs from 35 to 605 across and from 113 to 1023
// upwards. The points lie just inside or outside those edges: 118 keeps the screen and 103 closes
// it. The last touch starts inside and ends at a height of 60, so the place where it ends decides.
TEST_F(HomeOutside, ATouchEndingBesideThePanelsMiddleClosesTheScreen) {
    // The panel stands centred, 1050 high: its middle keeps the screen open, 570 wide and 70 short of each edge.
    const struct {
        Vec2 from, to;
        bool closes;
    } touches[] = {
        {{320, 568}, {320, 568}, false},  {{320, 118}, {320, 118}, false}, {{320, 103}, {320, 103}, true},
        {{40, 568}, {40, 568}, false},    {{30, 568}, {30, 568}, true},    {{320, 1018}, {320, 1018}, false},
        {{320, 1028}, {320, 1028}, true}, {{320, 600}, {600, 60}, true},
    };
    home().unlockHouse();
    for (const auto& [from, to, closes] : touches) {
        // The reference keeps the screen alive after it has closed itself, so its parent can still
        // be asked for; a bare pointer could dangle by then.
        const RefPtr<HeroHomeOutSideRoomRootLayer> screen =
            HeroHomeOutSideRoomRootLayer::create(OUT_SIDE_CONSTRUCTION, {});
        driver.show(screen);
        if (from == to) {
            driver.tap(from);
        } else {
            driver.drag(from, to);
        }
        driver.step();
        EXPECT_EQ(screen->getParent() == nullptr, closes) << from.x << " " << from.y << " to " << to.x << " " << to.y;
        screen->removeFromParent();
    }
}

}  // namespace
