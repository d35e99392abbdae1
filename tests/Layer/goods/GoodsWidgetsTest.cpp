/*
 * Tests the widgets that display goods: the single cell, the paged grid with its locked tabs, the
 * detail box and the hero's equipment panel. The fixture is itself the listener of grid, box and
 * panel, and their callbacks raise one shared counter, so a test learns that something was
 * reported but not by which widget. Widgets are placed on a stage, driven by taps and drags, and
 * judged by the visible nodes, their places and colours, and by gold, diamonds and page count.
 * Balances that a test depends on are written inside a PreparingSave scope before the first tap.
 */
#include "Layer/common/BaseLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/BagBox.h"
#include "Layer/goods/GoodsDescription.h"
#include "Layer/goods/GoodsDetailBox.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/goods/HeroPanel.h"
#include "Layer/goods/UnknownItemPanelLayer.h"
#include "data/EquipmentData.h"
#include "engine/render/Image.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "tests/Layer/ScreenTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/LockedSave.h"

using namespace engine;

namespace {

class GoodsWidgets : public ScreenTest,
                     public BagBoxListener,
                     public GoodsDetailBoxListener,
                     public EquipLayerListener {
protected:
    // The equipment table is loaded before a test body runs, because piece() creates equipment
    // from a goods id.
    GoodsWidgets() { EXPECT_TRUE(EquipmentManager::getInstance()->initTable()); }

    void switchPageCallback() override { ++reports; }
    void detailBoxCallback(GoodsData*) override { ++reports; }
    void switchEquipCallback() override { ++reports; }

    BagBox* showGrid(Node* parent) {
        return place(parent, BagBox::createWithListener(this, BagBox_Type::Service), {320, 200});
    }

    /// Taps the first locked tab and agrees to the price.
    void buyPage() {
        // The locks are numbered from the last page backwards: with one page owned the first lock
        // is #4, with three owned it is #2. With all five owned the number would be 0, so there
        // must be a page left to buy.
        const int locked = 5 - GameController::getBagPageCount();
        ASSERT_TRUE(driver.tap(fmt::format("ui_btn_equipment_pagelock_0.png#{}", locked)));
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    }

    static EquipmentData* piece(int goodsId) { return EquipmentData::create(kNormal, goodsId, false, false); }

    // Shared by the three callbacks and not reset, so a check covers everything since the fixture
    // was made.
    int reports = 0;
};

TEST_F(GoodsWidgets, ACellShowsEachMarkOnce) {
    GoodsData* item = looseItem(7);
    item->lock = item->new_goods = true;
    item->strengthen_level = 14;
    GoodsView* cell = place(stage, GoodsView::createWithData(item), {100, 100});
    EXPECT_TRUE(driver.sees("+14"));
    item->strengthen_level = 15;
    cell->updateView();
    // The cell already had its marks when updateView ran, so a higher count would mean that old
    // ones were left in place.
    EXPECT_EQ(cell->getChildren().size(), 5u);
    EXPECT_TRUE(driver.sees("MAX"));
    // The cell is centred on x 100 and reaches 44 to each side. The amount ends 13 inside the
    // right edge, at 131.
    EXPECT_EQ(driver.find("7")->getWorldBoundingBox().maxX(), 100 + 44 - 13);

    // The same amount of 7 is no longer drawn once the type is Equipment.
    item->goodsType = GOODS_TYPE::Equipment;
    cell->updateView();
    EXPECT_FALSE(driver.sees("7"));
}

TEST_F(GoodsWidgets, ATapOnACellOpensItsPopupOnTheOtherHalfOfTheWindow) {
    struct Case {
        float cellX;
        float travel;
        bool opens;
        bool onTheRight;
    };
    const float middle = windowCentre().x;
    // A drag of 9 points still counts as a tap, one of 10 does not. A cell exactly on the middle
    // line belongs to the left half, so its popup opens on the right; one point further it opens
    // on the left, at x 25.
    const Case cases[] = {{100, 0, true, true},
                          {100, 9, true, true},
                          {100, 10, false, false},
                          {middle, 0, true, true},
                          {middle + 1, 0, true, false}};
    for (const auto [cellX, travel, opens, onTheRight] : cases) {
        GoodsView* cell = place(stage, GoodsView::createWithData(looseItem()), {cellX, 300});
        cell->addViewTouchListener();
        driver.drag({cellX, 300}, {cellX, 300 + travel});
        auto* popup = driver.find<UnknownItemPanelLayer>();
        EXPECT_EQ(popup != nullptr, opens) << cellX << " moved " << travel;
        if (popup) {
            EXPECT_EQ(popup->getPositionX() != 25, onTheRight) << cellX << ": the popup keeps 25 points from the edge";
            // Removed in each round, or the next find could return the old popup.
            popup->removeFromParent();
        }
        cell->removeFromParent();
    }
}

TEST_F(GoodsWidgets, ACellScrolledOutOfItsListTakesNoTaps) {
    auto* list = place(stage, ScrollView::create({200, 200}), {100, 100});
    // At y 300 the cell lies outside the view, which is 200 high; at y 100 it lies inside. The
    // cell is also given the list it sits in, unlike the cells placed on the bare stage.
    GoodsView* cell = place(list->getContainer(), GoodsView::createWithData(looseItem(), list), {100, 300});
    cell->addViewTouchListener();
    driver.tap(worldPositionOf(cell));
    EXPECT_FALSE(driver.find<UnknownItemPanelLayer>());
    cell->setPositionY(100);
    driver.tap(worldPositionOf(cell));
    EXPECT_TRUE(driver.find<UnknownItemPanelLayer>());
}

TEST_F(GoodsWidgets, GildingRedrawsTheFrameUnderTheMarks) {
    // A gilded cell must look exactly like a cell drawn at its new rarity: marks included.
    const auto cellOf = [&](int rare, Vec2 at) {
        GoodsData* item = looseItem(7);
        item->rare = rare;
        item->lock = true;
        item->strengthen_level = 14;
        return place(stage, GoodsView::createWithData(item), at);
    };
    // Compares two squares of 88 by 88 pixels around the given centres, with no tolerance. Both
    // are read from one picture, so they belong to the same frame.
    const auto looksAlike = [&](Vec2 one, Vec2 other) {
        const Image shot = driver.picture();
        const auto pixel = [&](Vec2 at, int dx, int dy) {
            return shot.at(static_cast<int>(at.x) + dx, shot.getHeight() - 1 - static_cast<int>(at.y) - dy);
        };
        for (int dy = -44; dy < 44; ++dy) {
            for (int dx = -44; dx < 44; ++dx) {
                if (pixel(one, dx, dy) != pixel(other, dx, dy)) return false;
            }
        }
        return true;
    };
    // Gilding raises rarities 1 and 2 to 3 but leaves 4 alone instead of lowering it.
    for (const auto [rare, gildedRare] : {std::pair{1, 3}, {2, 3}, {4, 4}}) {
        SCOPED_TRACE(rare);
        // Each round uses the same two places, so the cells of the previous one are cleared first.
        stage->removeAllChildren();
        GoodsView* gilded = cellOf(rare, {300, 300});
        gilded->doGoldPoint();
        cellOf(gildedRare, {100, 300});
        EXPECT_EQ(gilded->getGoodsData()->rare, gildedRare);
        EXPECT_TRUE(looksAlike({100, 300}, {300, 300}));
    }
}

TEST_F(GoodsWidgets, TheGridPagesLooseGoodsAndKeepsWornOnesApart) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setBagPageCount(2));
    }
    // Two of the 24 goods are worn, which leaves 22 loose: 21 fill the first page and one goes to
    // the second. The worn ones stand first in the list, so cell 8 holds goods[10] and the cell on
    // page 2 holds goods[23].
    const GoodsList goods = looseItems(24);
    goods[0]->isWear = goods[1]->isWear = true;
    BagBox* grid = showGrid(stage);
    grid->updateBag(goods);
    EXPECT_EQ(grid->pageGoodsViews.size(), 21u);
    EXPECT_EQ(grid->cellAt(worldPositionOf(grid->pageGoodsViews[8]))->getGoodsData(), goods[10]);

    ASSERT_TRUE(driver.tap("ui_btn_equipment_page2_0.png"));
    ASSERT_EQ(grid->pageGoodsViews.size(), 1u);
    EXPECT_EQ(grid->pageGoodsViews[0]->getGoodsData(), goods[23]);
    ASSERT_TRUE(driver.tap("ui_btn_equipment_pageequipped_0.png"));
    EXPECT_EQ(grid->pageGoodsViews.size(), 2u);
    // One report for each of the two tab taps; updateBag gives none.
    EXPECT_EQ(reports, 2);
}

TEST_F(GoodsWidgets, PagesCostGoldFirstAndDiamondsAfter) {
    {
        const DBUtil::PreparingSave preparing;
        // Adding the difference brings the gold to exactly 499, one short of the price of the
        // first page.
        EXPECT_TRUE(game().addGold(kNormal, 499 - game().getGold(kNormal)));
        EXPECT_TRUE(GameController::DB_setDiamond(7000));
    }
    showGrid(stage);
    buyPage();
    EXPECT_TRUE(driver.sees(localText(kTooLittleGoldText)));
    // Closes the message about the gold, so that the lock can be tapped again.
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 1));
    }
    // The first purchase takes the 500 gold and leaves the diamonds at 7000. The next three cost
    // 1000, 3000 and 3000 diamonds.
    for (const int diamondsLeft : {7000, 6000, 3000, 0}) {
        buyPage();
        EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamondsLeft);
    }
    EXPECT_EQ(game().getGold(kNormal), 0);
    EXPECT_EQ(GameController::getBagPageCount(), 5);
    EXPECT_FALSE(driver.sees("ui_btn_equipment_pagelock_0.png"));
}

TEST_F(GoodsWidgets, APageIsStillGrantedWhenItsScreenClosedUnderTheQuestion) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 500));
    }
    Node* screen = place(stage, Node::create(), {});
    // The grid that asks the question is removed along with its screen before the answer, so the
    // purchase must not depend on the grid still being there.
    showGrid(screen)->clickBuyBagPage();
    screen->removeFromParent();
    driver.step(2);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    EXPECT_EQ(GameController::getBagPageCount(), 2);
}

// While another program holds the save, the lock's tab quotes no price that the save could not give, and a question
// already open answers that the save cannot be read, not that the diamonds are too few. The page is bought once after.
TEST_F(GoodsWidgets, APageIsNeitherOfferedNorBoughtWhileTheSaveIsLocked) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setBagPageCount(3));
        EXPECT_TRUE(GameController::DB_setDiamond(20'000));
    }
    showGrid(stage);
    const std::string question = localText(700020, 3000);
    // Three pages are owned, so the first lock is #2, by the same count as in buyPage.
    const auto tapLock = [this] { return driver.tap("ui_btn_equipment_pagelock_0.png#2"); };
    AgreeingPlayer player;
    serveNotices(&player);
    {
        const LockedSave locked;
        ASSERT_TRUE(tapLock());
        EXPECT_FALSE(driver.sees(TipsLayer::kOkPicture)) << "no question is asked";
    }
    EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});

    ASSERT_TRUE(tapLock());
    ASSERT_TRUE(driver.sees(question)) << driver.tree();
    {
        // Locked between question and answer: agreeing closes the question and adds a second
        // notice, but changes neither pages nor diamonds.
        const LockedSave locked;
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        EXPECT_FALSE(driver.sees(TipsLayer::kOkPicture)) << driver.tree();
    }
    EXPECT_EQ(player.told, std::vector(2, localText(kUnreadableText)));
    EXPECT_EQ(GameController::getBagPageCount(), 3);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 20'000);

    ASSERT_TRUE(tapLock());
    ASSERT_TRUE(driver.sees(question)) << driver.tree();
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    // player is a local object, so it is detached again before it goes out of scope.
    serveNotices(nullptr);
    EXPECT_EQ(player.told.size(), 2U);
    EXPECT_EQ(GameController::getBagPageCount(), 4);
    // 20,000 less the price of 3,000, taken once although the player agreed twice.
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 17'000);
}

TEST_F(GoodsWidgets, TheDetailBoxMarksImprovedValuesAndTogglesTheLock) {
    const RefPtr<EquipmentData> sword = piece(10000);
    sword->baseData->atk_min = 710;
    // 712 is above its base of 710 and is drawn in green; 720 equals its base and keeps the dark
    // ink.
    sword->atk_min = 712;
    sword->baseData->atk_max = sword->atk_max = 720;
    sword->new_goods = true;
    sword->sell_price = 4321;
    auto* box = place(stage, GoodsDetailBox::createWithListener(this, GoodsDetailBox_Type::Shop), windowCentre());
    box->showGoodsBox(sword, GoodsDetailBox_ShowType::Sell);
    // Showing a piece clears its mark as new, so the box changes the data it is given.
    EXPECT_FALSE(sword->new_goods);
    EXPECT_EQ(driver.find("712")->getColor(), Color(27, 127, 0));
    EXPECT_EQ(driver.find("720")->getColor(), kDarkInk);
    EXPECT_TRUE(driver.sees("4321"));

    ASSERT_TRUE(driver.tap("ui_btn_iteminfo_unlock.png"));
    EXPECT_TRUE(sword->lock);
    // Null empties the box, and the lock button goes with the rest.
    box->showGoodsBox(nullptr);
    EXPECT_FALSE(driver.sees("ui_btn_iteminfo_locked.png"));
    EXPECT_EQ(reports, 2);
}

TEST_F(GoodsWidgets, TheDetailBoxShowsBothMainValuesWhateverTheyAre) {
    constexpr int kGreaves = 40000;
    const RefPtr<EquipmentData> greaves = piece(kGreaves);
    greaves->hp = greaves->baseData->hp = 0;
    greaves->defence = greaves->baseData->defence = 4;
    greaves->quality = 7;
    greaves->sell_price = 4321;
    auto* box = place(stage, GoodsDetailBox::createWithListener(this, GoodsDetailBox_Type::Shop), windowCentre());
    box->showGoodsBox(greaves, GoodsDetailBox_ShowType::Sell);
    const Node* life = driver.find(localText(goods_description::kLifeText) + " ");
    const Node* defence = driver.find(localText(goods_description::kDefenceText) + " ");
    ASSERT_TRUE(life && defence) << "Life 0 is left out\n" << driver.tree();
    // World y grows upwards, so the larger minY belongs to the upper line.
    EXPECT_GT(life->getWorldBoundingBox().minY(), defence->getWorldBoundingBox().minY()) << "life comes first";
    const auto* zero = dynamic_cast<const Label*>(driver.find("0"));
    ASSERT_NE(zero, nullptr);
    // The whole text is compared and the height matched to the life line, so a 0 from elsewhere in
    // the box does not pass.
    EXPECT_EQ(zero->getText(), "0");
    EXPECT_NEAR(zero->getWorldBoundingBox().centre().y, life->getWorldBoundingBox().centre().y, 1);
}

TEST_F(GoodsWidgets, TheShopDetailBoxKeepsLargeFiguresOnTheCard) {
    auto* box = place(stage, GoodsDetailBox::createWithListener(this, GoodsDetailBox_Type::Shop), windowCentre());
    const auto rightOf = [this](const std::string& text) { return driver.find(text)->getWorldBoundingBox().maxX(); };

    const RefPtr<EquipmentData> sword = piece(10000);
    sword->atk_min = sword->baseData->atk_min = 17517;
    sword->atk_max = sword->baseData->atk_max = 30530;
    sword->quality = 1234567;
    box->showGoodsBox(sword, GoodsDetailBox_ShowType::Buy);
    const float cardRight = driver.find("ui_banner_iteminfo_shop.png")->getWorldBoundingBox().maxX();
    EXPECT_LE(rightOf("30530"), cardRight);
    EXPECT_LE(rightOf("1234567"), cardRight);

    // Gloves: the defence line runs below the attack's height, beside the quality mark.
    const RefPtr<EquipmentData> gloves = piece(10000);
    // Created from the same goods id as the sword; the slot is what makes the box treat the piece
    // as gloves.
    gloves->equipSlot = EquipSlot::Gloves;
    gloves->hp = gloves->baseData->hp = 7;
    gloves->defence = gloves->baseData->defence = 987654321;
    gloves->quality = 55;
    box->showGoodsBox(gloves, GoodsDetailBox_ShowType::Buy);
    const Node* life = driver.find("7");
    const Node* defence = driver.find("987654321");
    ASSERT_TRUE(life && defence);
    EXPECT_LT(rightOf("987654321"), driver.find("symbol_rank_equipmentlevel.png")->getWorldBoundingBox().minX());
    // The short 7 has the same scale as the long defence, so both lines match in size.
    EXPECT_FLOAT_EQ(life->getScale(), defence->getScale());
}

// Goods with 14 lines of description, more than the box shows at once. The private override is
// still reached by a virtual call through the base class.
class Wordy : public GoodsData {
    std::vector<std::string> getEnchantDes() const override { return std::vector<std::string>(14, "line"); }
};

TEST_F(GoodsWidgets, TheDetailBoxPointsToWhatIsScrolledAway) {
    auto* goods = make<Wordy>();
    goods->setIconName("symbol_ore.png");
    place(stage, GoodsDetailBox::createWithListener(nullptr, GoodsDetailBox_Type::Bag), windowCentre())
        ->showGoodsBox(goods);
    // At the start only the arrow for the text below is shown. Both arrows use one picture, so
    // number and height tell them apart.
    const float lowerArrowY = placeOf("ui_wordarrow_up.png").y;
    EXPECT_FALSE(driver.sees("ui_wordarrow_up.png#2"));
    // A drag of 40 points leaves text hidden at both ends, so both arrows show. The long drag
    // after it reaches the end, where only the upper arrow remains.
    driver.drag({320, 450}, {320, 490});
    EXPECT_TRUE(driver.sees("ui_wordarrow_up.png#2"));
    driver.drag({320, 450}, {320, 1000});
    EXPECT_FALSE(driver.sees("ui_wordarrow_up.png#2"));
    EXPECT_GT(placeOf("ui_wordarrow_up.png").y, lowerArrowY);
}

TEST_F(GoodsWidgets, AttackSpeedHasThreeWords) {
    // A speed below, at and above 1.0 gives a different word each time.
    const std::pair<float, int> cases[] = {{0.75f, 512004}, {1.0f, 512005}, {1.2f, 512006}};
    for (const auto& [speed, textId] : cases) EXPECT_EQ(GoodsDetailBox::getAttackSpeed(speed), localText(textId));
}

TEST_F(GoodsWidgets, TheHeroPanelFillsItsSlotsAndSwitchesSets) {
    ASSERT_TRUE(HeroManager::getInstance()->initTable());
    Hero* figure = Hero::create(1, nullptr);
    figure->initSide(true, false);
    auto* panel =
        place(stage, HeroPanel::createWithAdapterAndHero({piece(10000), piece(20000)}, figure, this), windowCentre());
    // The place in the list does not decide the slot: 10000 comes first and still lands in equip6.
    EXPECT_EQ(panel->getChildByName<GoodsView>("equip6")->getGoodsData()->goods_id, 10000);
    EXPECT_EQ(panel->getChildByName("equip0")->getPosition(), panel->slotSprites[0]->getPosition());

    // The button's picture follows the set in use: a tap on 01 selects set 2 and brings up 02.
    ASSERT_TRUE(driver.tap("ui_banner_equipment_facelift_01.png"));
    EXPECT_EQ(game().getChooseEquipID(kNormal), 2);
    EXPECT_TRUE(driver.sees("ui_banner_equipment_facelift_02.png"));
    EXPECT_EQ(reports, 1);
}

}  // namespace
