/*
 * Plays the smithy's benches for strengthening and remodelling in the town, the dungeon and the
 * dream. Many tests set the random draw or the purse right at a limit, then read level, material
 * and purse back, often after a reload or a kill. The town fixture also tells which goods lie in
 * the three slots, and LockedSmithy builds on it to open a bench while the save cannot be read.
 * What pays depends on the place: stones, props and diamonds in the town, gold or diamonds in the
 * dungeon, gold for remodelling in the dream.
 */
#include <fmt/core.h>

#include "Layer/common/TipsLayer.h"
#include "Layer/common/WealthStatusBar.h"
#include "engine/text/Label.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/SoleInstance.h"
#include "managers/inventory/SmithyRules.h"
#include "tests/Layer/workshops/WorkshopTest.h"
#include "tests/support/LockedSave.h"

using namespace engine;

namespace {

constexpr const char* kTarget = "ui_smithy_banner_target.png";
constexpr const char* kStrengthenButton = "ui_smithy_btn_strengthen.png";
constexpr const char* kRemodelButton = "ui_smithy_btn_remodel.png";

/// The window is narrower than the bench, and shows its lower part.
constexpr Vec2 kMaterialSlot{335, 980}, kBlessingSlot{469, 980};
// Banners run downwards, 39 apart: the first at y 1010, the second at 971.
constexpr Vec2 attributeBanner(int index) { return {400, 1010 - 39 * index}; }

class TownSmithy : public TownWorkshopTest {
protected:
    static int stones() { return game().getStrengtheningStone(kNormal); }

    /// What lies in the target, material and blessing slots.
    std::array<int, 3> slots() {
        std::array<int, 3> ids{};
        for (Node* node : driver.shownNodes()) {
            const auto* cell = dynamic_cast<GoodsView*>(node);
            const Vec2 at = worldPositionOf(node);
            // Slots are told apart by place alone. The limit of 900 leaves out the bag's cells,
            // and x picks the slot: kMaterialSlot at 335 gives index 1, kBlessingSlot at 469 gives
            // 2. A slot without goods stays 0.
            if (cell && at.y > 900) ids[at.x < 260 ? 0 : at.x < 400 ? 1 : 2] = cell->getGoodsData()->goods_id;
        }
        return ids;
    }

    /// Level 6 on level 3: a chance of 40, for 30 stones.
    void setUpLongShot(TOLM_MODE chosen = kNormal) {
        gain(kBaronsHelm);
        gain(kCaptainsHelm);
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().addStrengtheningStone(kNormal, 100));
        }
        open(kStrengthen, chosen);
        // The order decides the roles: the first piece dropped on the bench becomes the target,
        // the second the material.
        dragFromBag(kBaronsHelm);
        dragFromBag(kCaptainsHelm);
    }
};

TEST_F(TownSmithy, StrengtheningIsPaidOnceFromTheNormalPurseEvenWithTheDreamChosen) {
    setUpLongShot(TOLM_MODE_DREAM);
    EXPECT_TRUE(driver.sees("40%"));
    // With a chance of 40, 39 is the highest draw that succeeds.
    alwaysDraw(39);
    // The place is taken once and tapped twice, because press() would fail if the first tap took
    // the button away. The 100 - 30 = 70 stones at the end show that one tap paid.
    const Vec2 button = placeOf(kStrengthenButton);
    driver.tap(button);
    driver.tap(button);
    visitBackground();
    awaitInput();

    EXPECT_TRUE(says(513040));
    EXPECT_EQ(slots(), (std::array{kBaronsHelm, 0, 0}));
    reload();
    EXPECT_EQ(held(kBaronsHelm)->strengthen_level, 1);
    EXPECT_FALSE(held(kCaptainsHelm));
    EXPECT_EQ(GameController::getStrengtheningStone(kNormal, false), 70);
}

TEST_F(TownSmithy, BlessingsAreLimitedToTheStackAndLostWithAFailure) {
    gain(kBlessing, 3, true);
    setUpLongShot();
    dragFromBag(kBlessing, kBlessingSlot);
    driver.tap(Vec2{320, 1100});
    EXPECT_FALSE(driver.sees("CampSmithSliderLayer"));
    EXPECT_EQ(slots()[2], 0);

    dragFromBag(kBlessing, kBlessingSlot);
    // Five steps against a stack of three: the bonus stops at 3 * 5 = 15. One step back leaves two
    // blessings, and 40 + 10 = 50.
    for (int i = 0; i < 5; ++i) press("ui_btn_donate_plus.png");
    EXPECT_TRUE(driver.sees("(+15%)"));
    press("ui_btn_donate_reduce.png");
    press("ui_btn_outer_deliver.png");
    EXPECT_TRUE(driver.sees("50%"));

    // A draw equal to the chance fails. The two blessings are lost, 3 - 2 = 1, along with the
    // material and 30 stones, while the target itself stays.
    alwaysDraw(50);
    press(kStrengthenButton);
    awaitInput();
    EXPECT_TRUE(says(513041));
    EXPECT_EQ(held(kBaronsHelm)->strengthen_level, 0);
    EXPECT_FALSE(held(kCaptainsHelm));
    EXPECT_EQ(stackSize(kBlessing, true), 1);
    EXPECT_EQ(stones(), 70);
}

TEST_F(TownSmithy, ABlessingThatIsNoLongerHeldGivesNoBonus) {
    gain(kBlessing, 1, true);
    setUpLongShot();
    dragFromBag(kBlessing, kOnNpc);
    EXPECT_TRUE(driver.sees("45%"));
    {
        const DBUtil::PreparingSave preparing;
        // Uses the blessing up in the bag while the bench still shows it in its slot.
        EXPECT_TRUE(bag().useItem(held(kBlessing), 1));
    }
    // 42 lies between the chance without the blessing, 40, and the one with it, 45, so a bonus
    // that is still granted would show as a success.
    alwaysDraw(42);
    press(kStrengthenButton);
    EXPECT_EQ(held(kBaronsHelm)->strengthen_level, 0);
}

TEST_F(TownSmithy, NothingChangesWithTooFewStonesOrAtTheHighestLevel) {
    gain(kKingsRing)->setStrengthenLevel(kMaxStrengthenLevel);
    setUpLongShot();
    {
        const DBUtil::PreparingSave preparing;
        // Adds a negative amount, 29 - 100 = -71, to end one stone below the price of 30.
        EXPECT_TRUE(game().addStrengtheningStone(kNormal, 29 - stones()));
    }
    press(kStrengthenButton);
    EXPECT_TRUE(says(700156));
    confirmBox();
    EXPECT_EQ(stones(), 29);
    EXPECT_TRUE(held(kCaptainsHelm));

    dragFromBag(kKingsRing, placeOf(kTarget));
    EXPECT_TRUE(says(521017));
    EXPECT_FALSE(driver.sees(kStrengthenButton));
}

TEST_F(TownSmithy, WhatThePlayerKeepsNeverBecomesTheMaterial) {
    // The worn ring and the locked boots are what the player keeps: either may be the target,
    // neither the material.
    bag().wearEquipment(gain(kKingsRing)->asEquipment(), kChosenWearer);
    gain(kCaptainsBoots)->setLock(true);
    for (const int id : {kBaronsHelm, kCaptainsHelm, kRelic, kPlainHelm}) gain(id);
    gain(kBlessing, 1, true);
    open(kStrengthen);
    const Vec2 target = placeOf(kTarget);

    // Rows build on one another. Each gives the slots after its move as target, material and
    // blessing, with 0 for those left out; a row whose slots equal the previous ones is a refused
    // move. Swapping target and material is refused while the locked boots are the target, and
    // goes through once the baron's helm has replaced them. A worn ring that becomes the target
    // also empties the blessing slot.
    const struct {
        int fromBag;  ///< 0 for a drag that starts at `from`
        Vec2 from, to;
        std::array<int, 3> slots;
    } moves[] = {
        {kRelic, {}, target, {}},
        {kPlainHelm, {}, target, {}},
        {kBlessing, {}, kBlessingSlot, {}},
        {kCaptainsBoots, {}, kOnBench, {}},
        {kCaptainsBoots, {}, kMaterialSlot, {}},
        {kCaptainsBoots, {}, kOnNpc, {kCaptainsBoots}},
        {kCaptainsHelm, {}, kOnNpc, {kCaptainsBoots, kCaptainsHelm}},
        {0, target, kMaterialSlot, {kCaptainsBoots, kCaptainsHelm}},
        {0, kMaterialSlot, target, {kCaptainsBoots, kCaptainsHelm}},
        {kBaronsHelm, {}, target, {kBaronsHelm, kCaptainsHelm}},
        {kBlessing, {}, kOnBench, {kBaronsHelm, kCaptainsHelm, kBlessing}},
        {0, target, kMaterialSlot, {kCaptainsHelm, kBaronsHelm, kBlessing}},
        {kKingsRing, {}, kMaterialSlot, {kCaptainsHelm, kBaronsHelm, kBlessing}},
        {kKingsRing, {}, kOnBench, {kKingsRing, kBaronsHelm}},
        {0, target, kOnBag, {0, kBaronsHelm}},
        {0, kMaterialSlot, target, {kBaronsHelm}},
    };
    for (const auto& move : moves) {
        move.fromBag ? dragFromBag(move.fromBag, move.to) : driver.drag(move.from, move.to);
        // Stops at the first wrong row, since the later ones would start from the wrong slots. The
        // subtraction gives the row's index.
        ASSERT_EQ(slots(), move.slots) << "move " << &move - moves;
    }
}

TEST_F(TownSmithy, RemodellingTakesPropsBeforeDiamondsAndLocksTheOtherAttributes) {
    const RefPtr<EquipmentData> sword = gain(kGoldenSword)->asEquipment();
    // The two banners tapped below need an attribute each.
    ASSERT_GE(sword->addAttrVec.size(), 2u);
    gain(kProp, 1, true);
    setDiamonds(70);
    open(kRemodel, TOLM_MODE_DREAM);
    dragFromBag(kGoldenSword);
    EXPECT_TRUE(says(513043));

    driver.tap(attributeBanner(1));
    // The first round takes the one prop and leaves the 70 diamonds alone; the second finds no
    // prop and costs 65. The 5 that remain are too few for a third.
    for (const int diamondsLeft : {70, 5}) {
        press(kRemodelButton);
        awaitInput();
        EXPECT_EQ(diamonds(), diamondsLeft);
        EXPECT_FALSE(held(kProp));
    }
    press(kRemodelButton);
    EXPECT_TRUE(says(kTooFewDiamondsText));
    press(TipsLayer::kCancelPicture);
    driver.wait(0.5f);

    // With attribute 1 reformed, another has to be unlocked with hammers, and there are not enough
    // yet.
    driver.tap(attributeBanner(0));
    EXPECT_TRUE(says(700155));
    confirmBox();
    {
        const DBUtil::PreparingSave preparing;
        // One hammer more than the price, so that the 1 left over proves the exact charge.
        EXPECT_TRUE(game().addModificationHammer(kNormal, smithy::unlockPrice(*sword) + 1));
    }
    driver.tap(attributeBanner(0));
    confirmBox();
    awaitInput();

    reload();
    const EquipmentData* saved = held(kGoldenSword)->asEquipment();
    // The unlocked attribute counts as reformed, which makes two, but unlocking is not counted
    // among the two remodels.
    EXPECT_EQ(smithy::reformedAttributeCount(*saved), 2);
    EXPECT_EQ(saved->reform_num, 2);
    EXPECT_EQ(saved->unlock_reform_num, 1);
    EXPECT_EQ(game().getModificationHammer(kNormal), 1);
    EXPECT_EQ(diamonds(), 5);
}

/// What a bench's grid and strip show of the room and the stones while another program holds the save locked.
class LockedSmithy : public TownSmithy {
protected:
    // Pages and stones are set before a test takes the lock, and the reload lets the manager learn
    // of its three pages.
    LockedSmithy() {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(GameController::setBagPageCount(3));
            EXPECT_TRUE(game().addStrengtheningStone(kNormal, 100));
        }
        reload();
    }

    /// The smithy's menu, from which a bench opens without writing anything.
    void toTheBenches() {
        // Stands in for open(), which also sets the chosen mode and so cannot run under the lock.
        turnTo(TOWNS_BUILDING::Smithy);
        tapBox("bound_1");
    }
    void openBench() {
        tapBox(kStrengthen);
        awaitInput();
    }

    /// How many tabs of owned pages and how many padlocks the grid shows.
    std::pair<int, int> tabs() {
        // Counting goes up from 1 and ends at the first tab that is missing. For the padlocks,
        // which share one picture, the number after # picks the next of them.
        int owned = 0;
        // A page's tab shows its second picture while the page is shown.
        while (driver.sees(fmt::format("ui_btn_equipment_page{}_0.png", owned + 1)) ||
               driver.sees(fmt::format("ui_btn_equipment_page{}_2.png", owned + 1)))
            ++owned;
        int locks = 0;
        while (driver.sees(fmt::format("ui_btn_equipment_pagelock_0.png#{}", locks + 1))) ++locks;
        return {owned, locks};
    }
    /// The number on the strip of stones over the bag.
    std::string stonesShown() {
        const auto* strip = driver.find<WealthStatusBar>();
        // The two texts keep a missing strip or label apart from a label that is there but empty,
        // which the locked test expects.
        if (!strip) return "no strip";
        for (const auto& panel : strip->getChildren()) {
            if (!panel->isVisible()) continue;
            for (const auto& child : panel->getChildren()) {
                if (const auto* label = dynamic_cast<const Label*>(child.get())) return label->getText();
            }
        }
        return "no number";
    }
    /// How many boxes say that the save cannot be read just now.
    int toldUnreadable() {
        int boxes = 0;
        while (driver.sees(fmt::format("{}#{}", localText(kUnreadableText), boxes + 1))) ++boxes;
        return boxes;
    }
};

TEST_F(LockedSmithy, ABenchShowsThePagesAsTheSaveLastToldThemAndNoStonesOnAGuessUntilItCanReadThem) {
    toTheBenches();
    {
        const LockedSave locked;
        openBench();
        EXPECT_EQ(tabs(), std::pair(3, 2));
        EXPECT_EQ(stonesShown(), "") << "no strip has read the stones yet";
        EXPECT_EQ(toldUnreadable(), 1);
        confirmBox();
    }
    driver.back();
    driver.wait(1);
    // Opens the bench anew with the lock gone, so that it reads the stones this time.
    toTheBenches();
    openBench();
    EXPECT_EQ(stonesShown(), "100");
    EXPECT_EQ(toldUnreadable(), 0);
}

TEST_F(LockedSmithy, AGridThatTheSaveNeverToldItsPagesOffersNoneAndIsRightAtItsNextDraw) {
    toTheBenches();
    {
        const LockedSave locked;
        // As a game that has not read its bag since it started.
        sole::makeAnew<EquipmentManager>();
        openBench();
        EXPECT_EQ(tabs(), std::pair(1, 0));
        EXPECT_FALSE(driver.sees("ui_btn_equipment_page2_0.png"));
        EXPECT_EQ(toldUnreadable(), 1);
        confirmBox();
    }
    // Tapping a tab draws the grid again; with the lock released, that is enough to show the three
    // pages and two padlocks.
    press("ui_btn_equipment_page1_0.png");
    EXPECT_EQ(tabs(), std::pair(3, 2));
}

class DungeonSmithy : public DungeonWorkshopTest {
protected:
    void choose(const char* service) {
        bumpInto(NpcId::kSmithy);
        // Gives the NPC's menu time to come up before its touch area is pressed.
        driver.wait(0.5f);
        press(service);
        awaitInput();
    }
};

TEST_F(DungeonSmithy, AStrengtheningPaidInDiamondsSurvivesACrash) {
    gain(kCaptainsHelm)->setStrengthenLevel(5);
    gain(kBaronsHelm);
    setDiamonds(100);
    choose("toucharea_left01");
    dragFromBag(kCaptainsHelm);
    dragFromBag(kBaronsHelm);
    press(kStrengthenButton);

    // The kill follows the press without waiting for the bench, so the payment of 90 diamonds and
    // the new level must already be in the save.
    killAndResume();
    EXPECT_EQ(diamonds(), 10);
    EXPECT_EQ(held(kCaptainsHelm)->strengthen_level, 6);
    EXPECT_FALSE(held(kBaronsHelm));
}

TEST_F(DungeonSmithy, SoDoesARemodel) {
    gain(kGoldenSword);
    setDiamonds(50);
    choose("toucharea_left02");
    dragFromBag(kGoldenSword, kOnNpc);
    driver.tap(attributeBanner(0));
    press(kRemodelButton);

    killAndResume();
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(held(kGoldenSword)->reform_num, 1);
}

TEST_F(DungeonSmithy, TheFirstLevelsCostGoldAndTheHeroWalksOnAfterwards) {
    gain(kCaptainsHelm);
    gain(kBaronsHelm);
    // One coin short of the price of 675, so that a single coin more lets it through and leaves 0.
    EXPECT_TRUE(game().addGold(kNormal, 674 - game().getGold(kNormal)));
    choose("toucharea_left01");
    dragFromBag(kCaptainsHelm);
    dragFromBag(kBaronsHelm);
    press(kStrengthenButton);
    EXPECT_TRUE(says(kTooLittleGoldText));
    confirmBox();

    EXPECT_TRUE(game().addGold(kNormal, 1));
    press(kStrengthenButton);
    awaitInput();
    EXPECT_EQ(game().getGold(kNormal), 0);
    close();
    step(Direction::Up);
    EXPECT_EQ(hero().getVec(), (kRoomCentre + Vec2{0, 1}));
}

// Not built on DungeonWorkshopTest, whose constructor already enters a room in the default mode.
// The NPC is therefore put down by hand.
class DreamSmithy : public WorkshopTest<DungeonTest> {};

TEST_F(DreamSmithy, RemodellingCostsTheDreamsGoldAndNoDiamonds) {
    enterRoom(TOLM_MODE_DREAM);
    const RefPtr<GoodsData> sword = gain(kGoldenSword);
    // Sets the purse to the exact price, 20 * level + 30, which would be 130 for level 5, so that
    // nothing is left.
    EXPECT_TRUE(game().addGold(TOLM_MODE_DREAM, 20 * sword->level + 30 - game().getGold(TOLM_MODE_DREAM)));
    setDiamonds(50);
    put(besideHero(), OccupyType::Npc, NpcId::kSmithy);
    step(Direction::Right);
    driver.wait(0.5f);
    press("toucharea_left02");
    awaitInput();
    dragFromBag(kGoldenSword, kOnNpc);
    driver.tap(attributeBanner(0));
    press(kRemodelButton);
    awaitInput();

    EXPECT_EQ(sword->reform_num, 1);
    EXPECT_EQ(game().getGold(TOLM_MODE_DREAM), 0);
    EXPECT_EQ(diamonds(), 50);
}

}  // namespace
