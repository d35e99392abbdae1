/*
 * Operates the cheat panel by touch, in the dungeon and in town, and compares the game's state
 * before and after a confirm. A fixture enters the game and opens the panel; PanelHand then
 * scrolls to numbered rows, fills or ticks them and confirms. Which rows take effect depends on
 * where the panel was opened. The panel stays open after a confirm and its rows keep their
 * contents, so a later confirm in the same test applies the earlier rows again.
 */
#include "Layer/common/TipsFlutterManager.h"
#include "Layer/debug/NewTestHelperLayer.h"
#include "debug/TestHelper.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "foundation/DataController.h"
#include "managers/inventory/EquipmentManager.h"
#include "map/model/MapData.h"
#include "map/model/TileData.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/TownTest.h"

using namespace engine;

namespace {

/// Fills rows and presses confirm by real touches; the list is scrolled to a row by hand first.
class PanelHand {
public:
    explicit PanelHand(Driver& driver) : driver_(driver) {}

    // Searched for on each call and not remembered, so the answer turns null once the panel has
    // closed.
    NewTestHelperLayer* panel() const { return driver_.find<NewTestHelperLayer>(); }

    // Needs an open panel. Typing replaces what the row held. A failed ASSERT leaves just this
    // helper, and the test itself goes on.
    void fill(int row, const std::string& text) {
        EditBox* box = panel()->textBoxOf(row);
        ASSERT_NE(box, nullptr) << row;
        reveal(box);
        driver_.tap(box);
        // Shows that the tap landed on this box before text is sent to whatever has the focus.
        ASSERT_EQ(EditBox::getFocused(), box) << row;
        ASSERT_TRUE(driver_.type(text));
    }

    // Flips the box, so a second call on the same row unticks it.
    void tick(int row) {
        CheckBox* box = panel()->checkBoxOf(row);
        ASSERT_NE(box, nullptr) << row;
        reveal(box);
        driver_.tap(box);
    }

    /// Under the list, in the middle of the panel's foot.
    void confirm() {
        // A fixed point, y = 568 - 480 + 56 = 144, and not a node: if the button moves, confirms
        // miss it.
        driver_.tap(Vec2{320, 568 - 480 + 56});
        driver_.step();
    }

private:
    void reveal(Node* box) {
        // The box sits exactly four levels below the list. Another nesting makes the cast give
        // null and the assertion fail.
        auto* list = dynamic_cast<ScrollView*>(box->getParent()->getParent()->getParent()->getParent());
        ASSERT_NE(list, nullptr);
        const Rect view = list->getViewRect();
        const float y = box->convertToWorldSpace(box->getContentSize().centre()).y;
        const Vec2 offset = list->getContentOffset();
        // Shifts the content by the distance from the box to the middle of the view. With a view
        // from 200 to 800 and a box at 650, the offset drops by 150 and the box comes to 500. The
        // step lets the list settle before the tap.
        list->setContentOffset({offset.x, offset.y + ((view.minY() + view.maxY()) / 2 - y)});
        driver_.step();
    }

    Driver& driver_;
};

class CheatsInTheDungeon : public DungeonTest {
protected:
    // The menu item has to be set up before it can be tapped; the town fixture puts the panel
    // straight into the scene instead.
    void open(int floor = 1) {
        enterDungeon(floor);
        screen().setUpTestHelperMenu();
        ASSERT_TRUE(driver.tap("测试工具"));
        ASSERT_NE(hand.panel(), nullptr);
    }

    // Counts monsters of exactly this rarity on the floor in play. Places without a tile are
    // passed over.
    static int rareOnFloor(int rarity) {
        const MapData& floor = *map().getMapData(0);
        int count = 0;
        for (int x = 0; x < floor.width; ++x)
            for (int y = 0; y < floor.height; ++y)
                if (const TileData* tile = floor.tileAt(x, y);
                    tile && tile->occupyType == OccupyType::Monster && tile->rare == rarity)
                    ++count;
        return count;
    }

    // Keeps a reference to the driver, which belongs to a base class and is therefore built
    // earlier and destroyed later.
    PanelHand hand{driver};
};

class CheatsInTown : public TownTest {
protected:
    void open() {
        enterTown();
        runningScene()->addChild(NewTestHelperLayer::create(), 999);
        driver.step();
        ASSERT_NE(hand.panel(), nullptr);
    }

    PanelHand hand{driver};
};

TEST_F(CheatsInTheDungeon, TheDungeonsRowsApplyAndTheTownsDoNot) {
    open();
    // Starting values are read first, since the rows for gold, runes and experience add to what is
    // there.
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    const int runes = game().getRunesScore(TOLM_MODE_NORMAL);
    const int experience = HeroManager::getInstance()->nowExp;
    const int difficulty = game().getUnlockDifficulty(TOLM_MODE_NORMAL);
    const int mode = GameController::getUnlockTolmMode();
    const int tickets = GameController::getEndlessScore();
    hand.fill(4, "100");
    // The leading digits count, so "12abc" gives 12 experience.
    hand.fill(6, "12abc");
    hand.fill(7, "3");
    // Rows 2, 3 and 8 belong to the town; their values must stay as they were.
    hand.fill(2, "3");
    hand.fill(3, "2");
    hand.fill(8, "5");
    hand.tick(9);
    hand.tick(17);
    hand.confirm();

    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 100);
    EXPECT_EQ(game().getRunesScore(TOLM_MODE_NORMAL), runes + 3);
    EXPECT_EQ(HeroManager::getInstance()->nowExp, experience + 12);
    EXPECT_TRUE(DataController::getHeroATKMax());
    EXPECT_TRUE(DataController::getShowMapCoordinate());
    EXPECT_EQ(game().getUnlockDifficulty(TOLM_MODE_NORMAL), difficulty);
    EXPECT_EQ(GameController::getUnlockTolmMode(), mode);
    EXPECT_EQ(GameController::getEndlessScore(), tickets);
    EXPECT_NE(hand.panel(), nullptr) << "the panel stays open";
}

TEST_F(CheatsInTheDungeon, TheRareMonsterRowsTogetherMakeTheFloorAnew) {
    open();
    // Held, so that a new floor cannot be given the old one's address.
    const std::shared_ptr<MapData> before = map().mapData;
    // With none to begin with, whatever is counted later comes from the cheat.
    ASSERT_EQ(rareOnFloor(4), 0);
    hand.fill(21, "2");
    hand.confirm();
    EXPECT_EQ(map().getMapData(0), before.get()) << "a count without a rarity does nothing";
    EXPECT_EQ(TestHelper::getInstance()->rareMonsterCount, 0);

    // Row 21 still holds its 2, so this confirm carries both count and rarity.
    hand.fill(22, "4");
    hand.confirm();
    EXPECT_NE(map().getMapData(0), before.get());
    EXPECT_EQ(TestHelper::getInstance()->rareMonsterCount, 2);
    EXPECT_EQ(TestHelper::getInstance()->rareMonsterRare, 4);
    // Monsters in the hero's way are never rare, so a floor may have none to give it to: each confirm makes a new one.
    for (int attempt = 0; attempt < 5 && rareOnFloor(4) == 0; ++attempt) hand.confirm();
    EXPECT_GE(rareOnFloor(4), 1);
    // The count of 2 is an upper limit; fewer may find a suitable monster.
    EXPECT_LE(rareOnFloor(4), 2);
    EXPECT_NE(run().getHero(), nullptr);
}

TEST_F(CheatsInTheDungeon, TheMonsterToggleKeepsTheStateOfTheBoxThatWasChanged) {
    open();
    hand.tick(11);
    hand.confirm();
    EXPECT_TRUE(DataController::getMonsterInvincible());

    // Rows 11 and 19 drive the same toggle. Row 11 stays ticked throughout, yet unticking row 19
    // at the end switches it off: the box changed since the last confirm wins, not the one that
    // happens to be ticked.
    hand.tick(19);
    hand.confirm();
    EXPECT_TRUE(DataController::getMonsterInvincible()) << "row 19, opened unticked, was ticked";
    hand.tick(19);
    hand.confirm();
    EXPECT_FALSE(DataController::getMonsterInvincible());
}

TEST_F(CheatsInTheDungeon, TheBuffSetAddsThreeBuffsAndNoTipAndAnyOtherBuffOneWithATip) {
    open();
    TolmBuffManager& buffs = *TolmBuffManager::getInstance();
    const std::size_t held = buffs.heroBuffs.size();
    // 9999 names a set of three buffs and not a single one. The absence of a tip has to be checked
    // before the next confirm, which brings one.
    hand.fill(23, "9999");
    hand.confirm();
    ASSERT_EQ(buffs.heroBuffs.size(), held + 3);
    EXPECT_EQ(buffs.getBuffDataByBuffId(5070004)->targetValues.front(), 500);
    EXPECT_EQ(buffs.getBuffDataByBuffId(5000002)->targetValues.front(), 50);
    EXPECT_EQ(buffs.getBuffDataByBuffId(5070011)->timerType, 5);
    EXPECT_FALSE(driver.sees(TipsFlutterManager::kNodeName));

    hand.fill(23, "5000001");
    hand.confirm();
    // One more than the set's three: the new number replaced 9999 in the row, so the set is not
    // added again.
    EXPECT_EQ(buffs.heroBuffs.size(), held + 4);
    EXPECT_TRUE(driver.sees(TipsFlutterManager::kNodeName));
}

TEST_F(CheatsInTheDungeon, ValuesThatNameNothingAreLeftOut) {
    open();
    const int floor = game().getCurrentFloor();
    TolmBuffManager& buffs = *TolmBuffManager::getInstance();
    const std::size_t held = buffs.heroBuffs.size();
    const std::size_t goods = EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Bag).size();
    hand.fill(1, "123456");
    hand.fill(12, "99999999;abc;");
    // Lists are split at semicolons, and a goods entry needs a known number and a count. The four
    // entries of row 13 lack the count, have zero, have a letter, or name unknown goods.
    hand.fill(13, "90010;90010:0;90010:x;77777:3;");
    hand.fill(15, "999999:1;2005;");
    hand.fill(23, "4242");
    hand.fill(24, "31337");
    hand.fill(4, "abc");
    hand.confirm();
    EXPECT_EQ(game().getCurrentFloor(), floor);
    EXPECT_EQ(buffs.heroBuffs.size(), held);
    EXPECT_EQ(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Bag).size(), goods);
    EXPECT_NE(run().getHero(), nullptr);

    // The same goods with a proper count are accepted, so the count was what failed before. Two
    // pieces fill one place in the bag, hence one more and not two.
    hand.fill(13, "90010:2;");
    hand.confirm();
    EXPECT_EQ(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Bag).size(), goods + 1);
}

TEST_F(CheatsInTheDungeon, ATapOutsideClosesAndADragFromOutsideDoesNot) {
    open();
    // Starts and ends outside the panel, so its movement alone keeps the panel open. It goes first
    // because the tap closes it.
    driver.drag({10, 10}, {10, 200});
    EXPECT_NE(hand.panel(), nullptr);
    driver.tap(Vec2{10, 10});
    EXPECT_EQ(hand.panel(), nullptr);
}

TEST_F(CheatsInTown, TheTownsRowsApplyAndTheDungeonsDoNot) {
    open();
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    const int tickets = GameController::getEndlessScore();
    const bool attack = DataController::getHeroATKMax();
    hand.fill(2, "3");
    hand.fill(3, "2");
    // Mode 2 is TOLM_MODE_DREAM.
    hand.fill(4, "40");
    hand.fill(8, "5");
    // Rows 1, 21, 22 and 9 work in the dungeon alone. Row 1 would lead to another floor, which the
    // last check excludes by finding the town still there.
    hand.fill(1, "5");
    hand.fill(21, "2");
    hand.fill(22, "2");
    hand.tick(9);
    hand.confirm();

    EXPECT_EQ(game().getUnlockDifficulty(TOLM_MODE_NORMAL), 3);
    EXPECT_EQ(GameController::getUnlockTolmMode(), TOLM_MODE_DREAM);
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 40);
    EXPECT_EQ(GameController::getEndlessScore(), tickets + 5);
    EXPECT_EQ(TestHelper::getInstance()->rareMonsterCount, 0);
    EXPECT_EQ(DataController::getHeroATKMax(), attack) << "toggles are stored only in the dungeon";
    EXPECT_NE(driver.find<TownsRootLayer>(), nullptr);
}

TEST_F(CheatsInTown, ADifficultyOrModeOutOfRangeIsLeftOut) {
    open();
    const int difficulty = game().getUnlockDifficulty(TOLM_MODE_NORMAL);
    const int mode = GameController::getUnlockTolmMode();
    // Both rows get the same text in each pass. Zero and 5 are refused as well as the far values,
    // while 3 and 2 are accepted in the test above.
    for (const char* text : {"5", "99", "0", "-1"}) {
        hand.fill(2, text);
        hand.fill(3, text);
        hand.confirm();
        EXPECT_EQ(game().getUnlockDifficulty(TOLM_MODE_NORMAL), difficulty) << text;
        EXPECT_EQ(GameController::getUnlockTolmMode(), mode) << text;
    }
    // Nothing is compared afterwards; the confirm merely has to come through.
    hand.fill(25, "424242");
    hand.confirm();
}

}  // namespace
