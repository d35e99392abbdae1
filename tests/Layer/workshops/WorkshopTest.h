/*
 * Gives workshop tests a player's hands and eyes: helpers that put goods into the bag, drag them
 * by id, press pictures and read what bag, grid and slots hold. WorkshopTest sits on the fixture
 * given as its template parameter, the town's or the dungeon's, and uses that one's driver. The
 * two classes at the end add the way to a bench in either place. Bag helpers ask the manager while
 * grid helpers ask the cells drawn, and the two may differ as long as a piece lies in a slot.
 */
#pragma once

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/workshops/WorkshopLayer.h"
#include "engine/core/Random.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/inventory/EquipmentManager.h"
#include "map/objects/NPCNode.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/TownTest.h"
#include "widgets/Builders.h"

/// What a player does in a workshop, on top of the place where it stands.
template <class Place>
class WorkshopTest : public Place {
protected:
    using Vec2 = engine::Vec2;
    using Place::driver;

    static constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;
    // Sample goods. The captain's pieces are golden and of level 3, the baron's of level 6; the king's are dark golden.
    static constexpr int kWornSword = 10000, kPlainHelm = 20000, kCaptainsHelm = 20003, kCaptainsBoots = 50003;
    static constexpr int kBaronsHelm = 20005, kKingsRing = 80007, kGoldenSword = 210005, kRelic = 220003,
                         kSealedRelic = 220004;
    static constexpr int kPotion = 90030, kTooth = 90130, kMoss = 90131, kFlint = 90132, kBlessing = 90320,
                         kProp = 90323;

    // Drop points, with y growing upwards: the bench near the top, the bag at the bottom. A tap on
    // kOnNpc falls outside the bench and closes it, but goods dropped there are taken.
    static constexpr Vec2 kOnBench{40, 1000};
    static constexpr Vec2 kOnNpc{150, 560};
    static constexpr Vec2 kOnBag{320, 100};
    static constexpr Vec2 kOnDetails{520, 600};

    // Takes back what alwaysDraw() has set, or the fixed draw would go on into the next test.
    ~WorkshopTest() override { engine::random::setSource({}); }

    static EquipmentManager& bag() { return *EquipmentManager::getInstance(); }
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static void setDiamonds(int count) {
        const DBUtil::PreparingSave preparing;
        // Adds the difference, which is negative when the purse holds more than wanted: going from
        // 100 to 70 adds -30.
        EXPECT_TRUE(GameController::addDiamond(count - diamonds()));
    }
    /// Every random draw from now on.
    static void alwaysDraw(std::uint32_t number) {
        engine::random::setSource([number] { return number; });
    }

    /// The newest record of that id in the bag.
    static GoodsData* held(int goodsId) {
        // The highest have_id wins, whether the record is worn, gilded or neither. Stays null when
        // the bag has none, which tests use to show that goods are gone.
        GoodsData* newest = nullptr;
        for (GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag)) {
            if (goods->goods_id == goodsId && (!newest || goods->have_id > newest->have_id)) newest = goods;
        }
        return newest;
    }

    // Plain and gilded pieces of one id are separate stacks, and this counts the one asked for; 0
    // if there is none.
    static int stackSize(int goodsId, bool gilded = false) {
        const GoodsData* stack = bag().getGoldPointItem(goodsId, gilded);
        return stack ? stack->have_num : 0;
    }

    static engine::RefPtr<GoodsData> gain(int goodsId, int count = 1, bool gilded = false) {
        const TOLM_MODE mode = EquipmentManager::effectiveMode();
        GoodsData* goods = bag().createEquipmentOrItem(mode, goodsId);
        goods->setHaveNum(count);
        goods->setGoldPoint(gilded);
        EXPECT_TRUE(bag().addEquipmenOrItem(mode, goods, false));
        // Looks the goods up again, so that the caller gets the record that the bag now holds.
        return held(goodsId);
    }

    WorkshopLayer* workshop() { return driver.template find<WorkshopLayer>(); }
    void awaitInput() {
        // A failure here ends this helper, not the test that called it.
        ASSERT_TRUE(driver.until([this] { return workshop() && workshop()->isShown; }));
    }

    /// Where the bag grid shows goods of that id, if it does.
    std::optional<Vec2> inGrid(int goodsId) {
        // Searches the page on show, so goods on another page are not found.
        for (GoodsView* cell : driver.template find<BagBox>()->pageGoodsViews) {
            if (cell->getGoodsData()->goods_id == goodsId) return worldPositionOf(cell);
        }
        return std::nullopt;
    }

    /// How many of that id the bag grid's page shows.
    int shownInGrid(int goodsId) {
        int count = 0;
        for (GoodsView* cell : driver.template find<BagBox>()->pageGoodsViews) {
            // Adds up plain and gilded stacks alike, unlike stackSize().
            if (cell->getGoodsData()->goods_id == goodsId) count += cell->getGoodsData()->have_num;
        }
        return count;
    }

    Vec2 placeOf(std::string_view name) {
        const engine::Node* node = driver.find(name);
        EXPECT_TRUE(node) << name;
        // A missing node is recorded as a failure and gives the origin, so the test can go on
        // without a null pointer.
        return node ? node->getWorldBoundingBox().centre() : Vec2{};
    }

    /// The id of the goods in the slot of that picture; 0 while it is empty.
    int inSlot(std::string_view picture) {
        for (engine::Node* child : driver.find(picture)->getChildren()) {
            if (const auto* cell = dynamic_cast<GoodsView*>(child)) return cell->getGoodsData()->goods_id;
        }
        return 0;
    }

    void dragFromBag(int goodsId, Vec2 to = kOnBench) {
        // Goods that the page on show lacks are looked for on the page of worn pieces or on the
        // first page; any on a later page end in the assertion. The bag must hold the goods.
        if (!inGrid(goodsId))
            press(held(goodsId)->isWear ? "ui_btn_equipment_pageequipped_0.png" : "ui_btn_equipment_page1_0.png");
        ASSERT_TRUE(inGrid(goodsId)) << goodsId;
        driver.drag(*inGrid(goodsId), to);
    }

    void press(std::string_view name) { EXPECT_TRUE(driver.tap(name)) << name; }
    bool says(int textId) { return driver.sees(localText(textId)); }
    void confirmBox() {
        press(TipsLayer::kOkPicture);
        driver.wait(0.5f);
    }
    void visitBackground() {
        driver.enterBackground();
        driver.enterForeground();
    }
};

/// The benches of the town's smithy.
class TownWorkshopTest : public WorkshopTest<TownTest> {
protected:
    static constexpr const char* kStrengthen = "toucharea_left01";
    static constexpr const char* kRemodel = "toucharea_left02";
    static constexpr const char* kSmelt = "toucharea_right01";
    static constexpr const char* kAnalyze = "toucharea_right02";

    void open(const char* bench, TOLM_MODE chosen = kNormal) {
        turnTo(TOWNS_BUILDING::Smithy);
        {
            // The mode is set before the bench is entered, so that it opens with that choice.
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseTolmMode(chosen));
        }
        tapBox("bound_1");
        tapBox(bench);
        awaitInput();
    }

    /// Forgets the bag, and reads it from the save.
    static void reload() { EXPECT_TRUE(bag().updateData(kNormal, false)); }
};

/// The services of the dungeon's NPCs.
class DungeonWorkshopTest : public WorkshopTest<DungeonTest> {
protected:
    DungeonWorkshopTest() { enterRoom(); }

    void bumpInto(int npcId) {
        // Kept so that a test can later ask the map about the NPC. It stands to the hero's right,
        // and the step below runs into it.
        npcCell = besideHero();
        put(npcCell, OccupyType::Npc, npcId);
        step(Direction::Right);
    }

    void close() {
        driver.tap(kOnNpc);
        driver.wait(1);
    }

    Vec2 npcCell;
};
