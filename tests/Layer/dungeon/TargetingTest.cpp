/*
 * Uses items that need a target cell, and the popup that shows found goods. aim() opens the
 * targeting overlay and records each answer that its callback gives, so a test can tell a use
 * (true), a cancel (false) and no answer at all. Cells are given relative to the centre of the
 * room, where the hero stands. The random source is replaced where a result depends on a roll.
 */
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "map/objects/TreasureItem.h"
#include "tests/support/FightTest.h"

using namespace engine;
using enum ItemSkillUsageType;

namespace {

constexpr const char* kRefusal = "cover_map_itemunable_2.png";

class Targeting : public FightTest {
protected:
    Targeting() { enterRoom(); }
    // The replaced source belongs to the whole program, not to the fixture, so it has to be reset
    // or later tests would draw the same fixed number.
    ~Targeting() override { random::setSource({}); }

    void aim(ItemSkillUsageType type) {
        screen().startItemSkillUsage(type, [this](bool used) { answers.push_back(used); });
    }

    bool isAiming() const { return driver.sees("ItemSkillUsageLayer") || driver.sees("HighlightGridLayer"); }

    std::vector<bool> answers;
};

TEST_F(Targeting, AMoveIgnoresCornersRefusesOccupiedCellsAndCarriesTheHeroToAFreeOne) {
    putMonster(kRoomCentre + Vec2(-2, 1));
    aim(MoveToCell);
    // The grid reaches three cells each way: 7 by 7 is 49, less the four corners is 45. The
    // monster's cell is therefore marked too, and is refused only when tapped.
    EXPECT_EQ(std::ranges::count(driver.shownNodes(), "cover_map_itemenable.png", &Node::describe), 45);
    // A corner and a cell one row too far. Both taps are ignored without a refusal.
    for (const Vec2 beyond : {Vec2(3, 3), Vec2(0, 4)}) {
        tapCell(kRoomCentre + beyond);
        EXPECT_FALSE(driver.sees(kRefusal));
    }

    tapCell(kRoomCentre + Vec2(-2, 1));
    ASSERT_TRUE(driver.sees(kRefusal));
    EXPECT_EQ(driver.find(kRefusal)->getWorldBoundingBox().centre(), pointOf(kRoomCentre + Vec2(-2, 1)));
    driver.wait(0.7f);
    EXPECT_FALSE(driver.sees(kRefusal));
    // A refusal is not an answer: the overlay stays open and takes the next tap.
    EXPECT_TRUE(answers.empty());

    tapCell(kRoomCentre + Vec2(3, 2));
    EXPECT_FALSE(isAiming());
    EXPECT_EQ(answers, std::vector{true});
    ASSERT_TRUE(untilStatus(HERO_STATUS::Free));
    EXPECT_EQ(hero().getVec(), kRoomCentre + Vec2(3, 2));
}

TEST_F(Targeting, AChestOpensFromAfarOnce) {
    const Vec2 cell = kRoomCentre + Vec2(2, 2);
    const TreasureItem* chest = putChest(cell);
    aim(OpenChest);
    tapCell(cell);
    EXPECT_TRUE(chest->isOpened());

    driver.wait(3);
    aim(OpenChest);
    tapCell(cell);
    EXPECT_TRUE(driver.sees(kRefusal));
    // The second aim was refused and gave no answer, so the list still holds just the first use.
    EXPECT_EQ(answers, std::vector{true});
}

TEST_F(Targeting, EightWallsInAHundredHideLoot) {
    const Vec2 cell = kRoomCentre + Vec2(0, 2);
    // The two rolls lie on either side of the limit: 7 still hides loot and 8 no longer does, so 0
    // to 7 make the eight in a hundred.
    for (const auto& [roll, clip] : {std::pair{8u, "fx_wallbreak"}, {7u, "fx_wallbreak_item"}}) {
        // The wall is put back each round, because breaking it leaves floor.
        map().updateTile(cell, TileType::Wall, true);
        random::setSource([roll] { return roll; });
        aim(BreakWall);
        tapCell(cell);
        EXPECT_EQ(map().getTileTypeAtCoord(cell), TileType::Floor);
        EXPECT_EQ(static_cast<Skeleton*>(driver.find("fx_wallbreak"))->getCurrentAnimation(0), clip);
        EXPECT_EQ(driver.until("GetGoodsLayer", 2), roll == 7);
    }
}

TEST_F(Targeting, OnlyTheLatestOverlayAnswersACancel) {
    aim(BreakWall);
    aim(OpenChest);
    EXPECT_FALSE(driver.sees("HighlightGridLayer#2"));
    ASSERT_TRUE(driver.tap("ui_btn_gaming_itemcancel.png"));
    EXPECT_FALSE(isAiming());
    // One answer for two aims: the replaced overlay goes without calling back.
    EXPECT_EQ(answers, std::vector{false});

    driver.step();
    aim(BreakWall);
    EXPECT_TRUE(driver.sees("cover_map_itemenable.png")) << "the grid's pictures are loaded again";
}

using GoodsPopup = Targeting;

TEST_F(GoodsPopup, DescribesGoodsByTheirKindAndLeavesByItselfOnlyWhenTold) {
    const auto show = [this](int goodsId, bool autoHide) {
        GoodsData* goods = bag().createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId);
        screen().showGoodsLayerWithGoods(goods, autoHide);
        driver.wait(0.3f);
        return goods;
    };
    const GoodsData* sword = show(kSword, true);
    EXPECT_TRUE(driver.sees(fmt::format("Attack {}-{}", sword->atk_min, sword->atk_max)));
    const GoodsData* armour = show(30001, true);
    EXPECT_TRUE(driver.sees(fmt::format("Defence {}", armour->defence)));
    EXPECT_FALSE(driver.sees("Attack"));
    // With the 0.3 seconds inside show() this is 1.5 seconds after opening. The banner is still in
    // place, and must be gone 0.4 seconds later.
    driver.wait(1.2f);
    EXPECT_EQ(driver.find("ui_banner_gaming_iteminfo.png")->getWorldBoundingBox().minX(), -10);
    EXPECT_TRUE(untilGone("GetGoodsLayer", 0.4f));

    const std::string description = show(kWingsGoodsId, false)->getDes();
    driver.wait(5);
    EXPECT_TRUE(driver.sees(description));
    screen().hideAnimGoodsLayer();
    EXPECT_TRUE(untilGone("GetGoodsLayer", 0.3f));
}

}  // namespace
