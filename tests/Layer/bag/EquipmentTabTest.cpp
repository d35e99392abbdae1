/*
 * Exercises the equipment tab of the bag by dragging, tapping and double tapping goods in town and
 * in the dungeon. A drag onto the hero puts goods on and one onto the grid takes them off; results
 * are read from the hero's attributes, the record's isWear and the manager's lists. Reloading
 * through enterTown or killAndResume shows what was saved. Further tests cover destroying goods,
 * the panels of two races, the Back button and the guide for a full bag.
 */
#include "Layer/bag/BagEquipLayer.h"
#include "Layer/common/GameStatusLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "managers/tavern/MammoxBarManager.h"
#include "roles/monsters/MonsterBase.h"
#include "tests/Layer/bag/BagTest.h"
#include "tests/support/LockedSave.h"

using namespace engine;

namespace {

// Colours of the figures that preview a gain or a loss in an attribute.
constexpr Color kRise{27, 127, 0}, kFall{125, 26, 0};

class EquipmentTab : public BagTest {
protected:
    // Counts labels of exactly this colour above y 900, so the same colour lower on the screen is
    // left out.
    int figuresIn(Color color) const {
        return static_cast<int>(std::ranges::count_if(all<Label>(), [=](const Label* label) {
            return label->getColor() == color && worldPositionOf(label).y > 900;
        }));
    }
    // A picked cell is recognised by the animation on track 0 of its effect, so the name must
    // match the effect's own spelling.
    int marks() const {
        return static_cast<int>(std::ranges::count_if(
            all<Skeleton>(), [](const Skeleton* effect) { return effect->getCurrentAnimation(0) == "mutiselect"; }));
    }
    // The race is added before it is chosen. Call this before entering the dungeon, as the tests
    // below do.
    static void becomeRace(int id) {
        MammoxBarManager::getInstance()->addRaceAndView(id);
        EXPECT_TRUE(MammoxBarManager::getInstance()->setOffRace(id));
    }
};

TEST_F(EquipmentTab, WhatIsWornByDragInTownRaisesTheHeroAndSurvivesARestart) {
    enterTown();
    // Measured without the helm, so taking it off must give back exactly this value.
    const int life = hero().getMaxHp();
    const GoodsData* helm = gain(kHelm);
    openBag();

    driver.drag(placeOf(helm), kOnHero);
    EXPECT_GT(hero().getMaxHp(), life);
    EXPECT_TRUE(driver.sees(helm->getGoodsName()));
    closeBag();
    // Everything is read from the save again, so the record is looked up anew from here on instead
    // of through helm.
    enterTown();
    EXPECT_TRUE(held(kHelm, GOODS_TYPE::Worn));

    openBag();
    driver.drag(placeOf(held(kHelm)), kOnGrid);
    EXPECT_EQ(hero().getMaxHp(), life);
    driver.back();
    enterTown();
    EXPECT_FALSE(held(kHelm, GOODS_TYPE::Worn));
}

// While another program holds the save, the bag's purse shows the gold that it showed, not the fallback of a read that
// failed.
TEST_F(EquipmentTab, ThePurseKeepsItsGoldWhileTheSaveIsLocked) {
    enterTown();
    {
        const DBUtil::PreparingSave preparing;
        // Adds the difference to the present gold, so the purse ends at 4321 whatever it held:
        // from 100 it adds 4221.
        EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 4321 - game().getGold(TOLM_MODE_NORMAL)));
    }
    openBag();
    // The purse of the bag's status bars, not the town's banner behind the bag.
    const auto purse = [this] {
        for (const Label* label : all<Label>())
            for (const Node* above = label; above; above = above->getParent())
                if (dynamic_cast<const GameStatusLayer*>(above) && label->getText() == "4321") return true;
        return false;
    };
    // Has to hold before the lock, or the same check under the lock would prove nothing.
    ASSERT_TRUE(purse()) << driver.tree();
    {
        const LockedSave locked;
        // Leaves the status bars half a second in which to refresh while the save cannot be read.
        driver.wait(0.5f);
        EXPECT_TRUE(purse()) << driver.tree();
    }
}

TEST_F(EquipmentTab, WhatIsWornInTheDungeonSurvivesACrash) {
    enterDungeon();
    const int attack = hero().getHeroData()->atk_max;
    const GoodsData* sword = gain(kBetterSword);
    openBag();
    driver.drag(placeOf(sword), kOnHero);
    closeBag();
    EXPECT_GT(hero().getHeroData()->atk_max, attack);
    // The better sword must have replaced the one the hero began with.
    EXPECT_FALSE(held(kSword)->isWear);

    driver.enterBackground();
    driver.enterForeground();
    killAndResume();
    EXPECT_TRUE(held(kBetterSword, GOODS_TYPE::Worn));
}

TEST_F(EquipmentTab, TheDungeonStandsStillWhileTheBagIsOpen) {
    enterRoom();
    const MonsterBase* monster = putMonster(besideHero());
    step(Direction::Right);
    ASSERT_TRUE(untilStatus(HERO_STATUS::Fighting));
    const GoodsData* helm = gain(kHelm);
    openBag();
    // Taken once the bag is open, so that blows struck before do not count. Both values are copies
    // and must be unchanged after the 5 seconds below.
    const std::pair before{hero().getHp(), monster->currentHp};

    driver.drag(placeOf(helm), kOnHero);
    driver.wait(5);
    EXPECT_FALSE(helm->isWear) << "no dressing in a fight";
    EXPECT_EQ(std::pair(hero().getHp(), monster->currentHp), before);

    closeBag();
    EXPECT_TRUE(driver.sees("GameStatusLayer"));
    // With the bag closed the fight has to run on to its end.
    EXPECT_TRUE(untilStatus(HERO_STATUS::Free, 60));
}

TEST_F(EquipmentTab, ATapPreviewsTheGoodsAndAMissedDropChangesNothing) {
    enterDungeon();
    const GoodsData* helm = gain(kHelm);
    openBag();
    const Vec2 home = placeOf(helm);
    EXPECT_EQ(figuresIn(kRise), 0);

    // Two taps do not put the helm on; its gains appear in the rising colour, and nothing appears
    // in the falling one.
    doubleTap(helm);
    EXPECT_GT(figuresIn(kRise), 0);
    EXPECT_EQ(figuresIn(kFall), 0);

    // Neither a drop away from the slots nor a long press may wear the helm or move its cell.
    driver.drag(home, {520, 1000});
    driver.hold(home, 0.5f);
    EXPECT_FALSE(helm->isWear);
    EXPECT_EQ(placeOf(helm), home);
}

TEST_F(EquipmentTab, NothingIsTakenOffIntoAFullBag) {
    enterDungeon();
    const GoodsData* sword = held(kSword);
    // The sword is already worn, so once the bag is full there is no slot to take it off into.
    fillBag();
    openBag();
    const Vec2 slot = placeOf(sword);

    driver.drag(slot, kOnGrid);
    EXPECT_TRUE(says(kBagFullText));
    EXPECT_TRUE(sword->isWear);
    EXPECT_EQ(placeOf(sword), slot);
}

TEST_F(EquipmentTab, OnlyTwoQuickTapsOnTheSameItemUseIt) {
    enterRoom();
    // RefPtr keeps the record readable even if using the potions removes it from the bag.
    const RefPtr<GoodsData> potions = gain(kPotion, 2);
    const GoodsData* tooth = gain(kTooth);
    // Low health, so that a potion used by mistake would show as a rise.
    const int hp = HeroManager::getInstance()->nowHp = 10;
    openBag();

    // Two quick taps on different goods, then two on the potions 0.6 seconds apart: neither pair
    // may use anything.
    driver.tap(placeOf(tooth));
    driver.tap(placeOf(potions));
    driver.wait(0.6f);
    driver.tap(placeOf(potions));
    driver.wait(0.6f);
    EXPECT_EQ(hero().getHp(), hp);

    const int stock = potions->have_num;
    // Three quick taps make one double tap and a single one left over, so the stock falls by one
    // and not by two.
    doubleTap(potions);
    driver.tap(placeOf(potions));
    EXPECT_GT(hero().getHp(), hp);
    EXPECT_EQ(potions->have_num, stock - 1);
}

TEST_F(EquipmentTab, AnItemForTheFloorClosesTheBagAndABookAsksFirst) {
    enterRoom();
    const GoodsData* map = gain(kMap);
    // Held because cellOf still reads its have_id after the book has been used.
    const RefPtr<GoodsData> book = gain(kSkillBook);
    openBag();

    // The book comes first, since using the map closes the bag.
    doubleTap(book);
    ASSERT_TRUE(says(kResetSkillsQuestion));
    confirm();
    driver.wait(1);
    EXPECT_FALSE(cellOf(book));

    doubleTap(map);
    EXPECT_FALSE(driver.sees("BagRootLayer"));
    EXPECT_FALSE(held(kMap));
}

TEST_F(EquipmentTab, APotionIsGreyedOutInTown) {
    enterTown();
    const GoodsData* potion = gain(kPotion);
    // Read from the record, as the hero may own potions already and the stock need not be 1.
    const int stock = potion->have_num;
    openBag();
    doubleTap(potion);
    EXPECT_TRUE(cellOf(potion)->getDisable());
    EXPECT_EQ(potion->have_num, stock);
}

TEST_F(EquipmentTab, PickedGoodsAreDestroyedAcrossPagesButNotLockedOnes) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setBagPageCount(2));
    }
    enterDungeon();
    fillBag();
    const std::size_t before = bag().getGoodsVec(GOODS_TYPE::Bag).size();
    openBag();
    // Finds the box at every call, so the index counts within the page shown at that moment.
    const auto tapCellOfPage = [this](int index) {
        driver.tap(worldPositionOf(driver.find<BagBox>()->pageGoodsViews[index]));
    };

    // Locks the first cell: the button shows the unlocked state and a press changes it. The later
    // tap on this cell must then leave no mark.
    tapCellOfPage(0);
    press("ui_btn_iteminfo_unlock.png");
    press(kDestroyButton);
    tapCellOfPage(0);
    EXPECT_EQ(marks(), 0);
    // Cell 5 is picked; cell 6 is picked and let go again by its second tap, which leaves one
    // mark.
    for (const int index : {5, 6, 6}) tapCellOfPage(index);
    EXPECT_EQ(marks(), 1);
    press("ui_btn_equipment_page2_0.png");
    // The mark belongs to a cell of the first page, so none is shown here, but the pick itself is
    // kept.
    EXPECT_EQ(marks(), 0);
    tapCellOfPage(0);

    press(kConfirmDestroyButton);
    // One piece from each page is gone: cell 5 of the first and cell 0 of the second.
    EXPECT_EQ(bag().getGoodsVec(GOODS_TYPE::Bag).size(), before - 2);
    EXPECT_TRUE(driver.sees(kDestroyButton));
}

TEST_F(EquipmentTab, BackOrATapBesideTheGridOnlyEndsThePicking) {
    enterDungeon();
    openBag();
    const BagEquipLayer* tab = driver.find<BagEquipLayer>();

    press(kDestroyButton);
    // The sword is worn and so lies outside the grid, where a tap ends the picking and destroys
    // nothing.
    driver.tap(placeOf(held(kSword)));
    EXPECT_FALSE(tab->isDestroying());
    EXPECT_TRUE(held(kSword));

    press(kDestroyButton);
    driver.back();
    ASSERT_TRUE(driver.sees("BagRootLayer"));
    EXPECT_FALSE(tab->isDestroying());
    // A second Back closes the bag, after which tab must not be used.
    driver.back();
    EXPECT_FALSE(driver.sees("BagRootLayer"));
}

TEST_F(EquipmentTab, TheGoblinsSpareSlotsAnswerOnlyWhileTheyAreOpen) {
    becomeRace(300);
    enterDungeon();
    const GoodsData* ring = gain(kRing);
    openBag();
    constexpr Vec2 kRingSlot{458, 491};
    EXPECT_FALSE(says(511015)) << "the race panel covers the secondary attributes";

    // The slot is still closed, so this drop is refused; after the button has opened it, the same
    // drag puts the ring into the GoblinWorn list.
    driver.drag(placeOf(ring), kRingSlot);
    EXPECT_FALSE(ring->isWear);

    press("ui_race_btn_exclusive.png");
    driver.drag(placeOf(ring), kRingSlot);
    EXPECT_TRUE(held(kRing, GOODS_TYPE::GoblinWorn));
    const Vec2 slot = placeOf(ring);

    // The button works as a switch: while the slots are closed the ring cannot be dragged out, and
    // once they are open again it can.
    press("ui_race_btn_exclusive.png");
    driver.drag(slot, kOnGrid);
    EXPECT_TRUE(ring->isWear);

    press("ui_race_btn_exclusive.png");
    driver.drag(slot, kOnGrid);
    EXPECT_FALSE(ring->isWear);
}

TEST_F(EquipmentTab, ARacesSheetHoldsTheSecondaryAttributesUntilATapOutside) {
    becomeRace(200);
    enterDungeon();
    openBag();
    EXPECT_TRUE(driver.sees("Keen Nose"));
    EXPECT_FALSE(driver.sees("ui_race_btn_exclusive.png"));

    press("ui_tavern_more.png");
    EXPECT_TRUE(driver.sees(fmt::format("{}%", hero().getCritical())));
    // A touch that begins inside the sheet and ends outside must not close it; the tap made wholly
    // outside does.
    driver.drag(windowCentre(), {320, 100});
    EXPECT_TRUE(says(511015));
    driver.tap(Vec2{320, 100});
    EXPECT_FALSE(says(511015));
}

TEST_F(EquipmentTab, BackClosesARacesSheetAndTheNextBackTheBag) {
    becomeRace(200);
    enterDungeon();
    openBag();
    press("ui_tavern_more.png");
    ASSERT_TRUE(says(511015));
    // Back goes to the sheet first, so the bag needs a Back of its own.
    driver.back();
    driver.wait(0.3f);
    EXPECT_FALSE(says(511015));
    EXPECT_TRUE(driver.sees("BagEquipLayer"));
    driver.back();
    driver.wait(0.3f);
    EXPECT_FALSE(driver.sees("BagEquipLayer"));
}

TEST_F(EquipmentTab, AFullBagPointsTheNoviceAtDestroyingAndThenAtTheNextPage) {
    enterDungeon();
    fillBag();
    // Marks both guide steps as not yet done so that they can start. The second stays unfinished
    // until the first has been acknowledged.
    for (const int step : {1000018, 1000019}) DataController::setIsFinishGuide(step, false);
    openBag();
    ASSERT_TRUE(driver.until("ui_guide_btn_iknow.png", 3));
    EXPECT_FALSE(DataController::getIsFinishGuide(1000019));
    press("ui_guide_btn_iknow.png");
    EXPECT_TRUE(driver.until([] { return DataController::getIsFinishGuide(1000019); }, 3));
}

TEST_F(EquipmentTab, TheArchiveStaysShutInADream) {
    enterDungeon(kFirstMerchantFloor, TOLM_MODE_DREAM);
    // Starts on the skill tab so that a refused press can be seen: that tab must still be there
    // afterwards.
    openBag("skill");
    press("ui_packagetab_document_3.png");
    EXPECT_TRUE(driver.sees("BagSkillLayer"));
}

}  // namespace
