/*
 * Drives the pet screens by taps and drags, then checks both what is drawn and what the managers
 * hold. The fixture gives the hero two pets, removes the shows they bring up and hangs the screen
 * under test on the room, where nodes are found by name, picture or text. Two tests refuse writes
 * during a purchase to see that neither the price nor the gain is booked. The layout tests compare
 * world boxes with y growing upwards, so a box stands above another when its minY is not below the
 * other's maxY.
 */
#include "Layer/common/TipsLayer.h"
#include "Layer/pets/PetDetailsLayer.h"
#include "Layer/pets/PetEquipLayer.h"
#include "Layer/pets/PetPanel.h"
#include "Layer/pets/PetRootLayer.h"
#include "Layer/pets/PetSkillLayer.h"
#include "Layer/pets/PetWarehouseLayer.h"
#include "data/PetData.h"
#include "data/PetSkillData.h"
#include "engine/input/Events.h"
#include "engine/text/Label.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/Text.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "tests/roles/HeroTest.h"
#include "tests/support/RefusedWrites.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kPup = 101, kSprite = 102;
constexpr int kFrostCrownToken = 90603;
constexpr int kClaws = 120014;

/// The hero in his room, the pup at war and the ice sprite resting, with a screen of theirs over everything.
class PetScreens : public HeroTest {
protected:
    // The table is loaded before the pets are added. The pup comes first, and the tests count on
    // it being at war while the sprite rests.
    PetScreens() {
        EXPECT_TRUE(pets().initTable());
        EXPECT_TRUE(pets().addPetAndView(kPup, false));
        EXPECT_TRUE(pets().addPetAndView(kSprite, false));
        // The second lets the shows of both pets come up, so that the loop below finds them; one
        // that came later could cover the screen under test.
        driver.wait(1);
        // These tests are about the screens, not the shows of the new pets.
        while (Node* show = driver.find("PetPerformLayer")) show->removeFromParent();
    }

    static PetManager& pets() { return *PetManager::getInstance(); }
    // Dereferences the lookup unchecked, which holds because the constructor has added the pup
    // before a test body runs.
    static Pet& pup() { return *pets().getPetByPetID(kPup); }

    // Hands back the concrete type, so a test can call the screen's own methods. The pointer does
    // not own the screen; a test that closes it keeps a RefPtr.
    template <class Screen>
    Screen* open(Screen* screen) {
        room->addChild(screen, 999);
        driver.wait(0.5f);
        return screen;
    }

    // Later matches are asked for with a number, so nth 2 of "card" looks for "card#2". A missing
    // node gives (-1, -1) instead of a null dereference, and the check after the tap or drag then
    // has to catch it.
    Vec2 centreOf(std::string_view name, int nth = 1) const {
        const Node* node = driver.find(nth == 1 ? std::string(name) : fmt::format("{}#{}", name, nth));
        return node ? node->getWorldBoundingBox().centre() : Vec2{-1, -1};
    }
};

// Plays the opener of the root layer and counts how often it is told of the close, so that a
// second call would show up as well as a missing one.
class Closing : public PetRootLayerListener {
public:
    void closePetRootCallback() override { ++closed; }
    int closed = 0;
};

}  // namespace

TEST_F(PetScreens, TheRosterSendsARestingPetToWarAndThePetAtWarToRest) {
    open(PetWarehouseLayer::create());
    EXPECT_TRUE(driver.sees("pet_101_side")) << "the pup stands on the stand";
    const Rect crack = driver.find("dailytolm_vortexcrack")->getWorldBoundingBox();
    for (Node* node : driver.shownNodes()) {
        if (dynamic_cast<Label*>(node))
            EXPECT_FALSE(crack.intersects(node->getWorldBoundingBox()))
                << node->describe() << " under the stone's crack";
    }
    // The war button belongs to a resting pet. Only the sprite rests here, so the picture name
    // alone picks the right row.
    ASSERT_TRUE(driver.tap("ui_prepare_btn_war.png"));
    driver.wait(0.5f);
    ASSERT_NE(pets().getGotoWarPet(), nullptr);
    EXPECT_EQ(pets().getGotoWarPet()->getPetId(), kSprite) << "one pet at war, the other called back";
    EXPECT_EQ(pup().getPetData()->now_act_status, PetState::kResting);
    EXPECT_GT(centreOf("ui_prepare_btn_rest.png").y, centreOf("ui_prepare_btn_war.png").y)
        << "the pet at war heads the list";

    // The rest button now sits in the sprite's row. Tapping it calls back the only pet at war and
    // puts no other in its place, so the lookup gives null.
    ASSERT_TRUE(driver.tap("ui_prepare_btn_rest.png"));
    driver.wait(0.5f);
    EXPECT_EQ(pets().getGotoWarPet(), nullptr);
    EXPECT_TRUE(driver.sees(localText("731001")));
}

TEST_F(PetScreens, ASkinIsPreviewedThenUnlockedWithItsTokenButNotWorn) {
    Pet& sprite = *pets().getPetByPetID(kSprite);
    {
        // The sprite goes to war before the roster opens, because no row is picked in this test
        // and the skin cards checked below are the sprite's.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(pets().setGotoWarPet(&sprite, true));
    }
    auto* roster = open(PetWarehouseLayer::create());
    ASSERT_TRUE(driver.tap("ui_prepare_btn_skin.png"));
    driver.wait(0.5f);
    ASSERT_TRUE(roster->inSkinMode());
    EXPECT_TRUE(driver.sees(localText("731016"))) << "without its token the skin cannot be unlocked";

    driver.tap(centreOf("ui_prepare_background.png"));
    driver.wait(0.3f);
    EXPECT_EQ(roster->previewedSkin(), "10202") << "a card not owned is only previewed";
    EXPECT_TRUE(driver.sees(localText("731015")));
    // The preview lives in the roster alone; the pet's own data must still name the skin it wore
    // before.
    EXPECT_EQ(sprite.getPetData()->pet_using_skin_id, "normal");

    EquipmentManager& bag = *EquipmentManager::getInstance();
    ASSERT_TRUE(bag.addEquipmenOrItem(kNormal, bag.createEquipmentOrItem(kNormal, kFrostCrownToken), true));
    // The token went into the bag behind the open roster's back, so the event tells the screen to
    // look again before the lock button is tapped.
    events::post("PET_LAYER_REFRESH");
    driver.wait(0.2f);
    ASSERT_TRUE(driver.tap("ui_prepare_btn_lock.png"));
    driver.wait(1.2f);
    const Pet& owner = *pets().getPetByPetID(kSprite);
    // One skin goes by two ids here: the list of owned skins records "3", while the preview and
    // the worn skin use "10202".
    EXPECT_EQ(owner.getPetData()->getSkinIDVector(), std::vector<std::string>{"3"});
    EXPECT_EQ(owner.getPetData()->pet_using_skin_id, "normal") << "unlocking does not make the pet wear it";
    EXPECT_EQ(bag.getItem(kNormal, kFrostCrownToken, false), nullptr) << "the token is spent";
    ASSERT_TRUE(driver.sees("PetGetSkinLayer"));
    // The layer announcing the skin has to be tapped away first, or the next tap would not reach
    // the card beneath it.
    driver.tap(windowCentre());
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("PetGetSkinLayer"));

    // The same tap as in the preview step, with another outcome because the skin is now owned.
    driver.tap(centreOf("ui_prepare_background.png"));
    driver.wait(0.5f);
    EXPECT_EQ(pets().getPetByPetID(kSprite)->getPetData()->pet_using_skin_id, "10202")
        << "a tap on an owned card wears it";

    ASSERT_TRUE(driver.tap("ui_prepare_btn_list.png"));
    driver.wait(0.3f);
    EXPECT_FALSE(roster->inSkinMode());
}

TEST_F(PetScreens, AnUnlockThatTheSaveCannotKeepIsToldAndLeavesTheTokenAndTheCardLocked) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(pets().setGotoWarPet(pets().getPetByPetID(kSprite), true));
    }
    EquipmentManager& bag = *EquipmentManager::getInstance();
    // The token is in the bag before the roster is built, so no refresh event is needed here.
    ASSERT_TRUE(bag.addEquipmenOrItem(kNormal, bag.createEquipmentOrItem(kNormal, kFrostCrownToken), true));
    open(PetWarehouseLayer::create());
    ASSERT_TRUE(driver.tap("ui_prepare_btn_skin.png"));
    driver.wait(0.5f);
    {
        // Writes are refused only while this object lives. The block spans the tap and the wait,
        // so that the whole unlock falls within it, and the checks below run after it has ended.
        const RefusedWrites full;
        ASSERT_TRUE(driver.tap("ui_prepare_btn_lock.png"));
        driver.wait(0.5f);
    }
    EXPECT_TRUE(driver.sees(localText(kNotSavedText)));
    EXPECT_FALSE(driver.sees("PetGetSkinLayer"));
    // An unlock changes two things, the token count and the list of skins. Both are checked, since
    // keeping just one of the changes would cost the player the token or give the skin away.
    ASSERT_NE(bag.getItem(kNormal, kFrostCrownToken, false), nullptr) << "the token is still in the bag";
    EXPECT_TRUE(pets().getPetByPetID(kSprite)->getPetData()->getSkinIDVector().empty());
    EXPECT_TRUE(driver.sees("ui_prepare_btn_lock.png"));
}

TEST_F(PetScreens, ASkillIsUpgradedForPetBooksOnlyWhenThereAreEnough) {
    auto* tab = open(PetSkillLayer::create());
    EXPECT_EQ(tab->getSelectedRow(), PetSkillLayer::kFirstSkillRow);
    // The pointer is kept across the upgrade, so the later checks also need the level to be raised
    // in this same object.
    PetSkillData* first = pup().getSkillDataById(1001);
    ASSERT_EQ(first->skill_level, 1);

    {
        const DBUtil::PreparingSave preparing;
        // Adding the negative of the present count leaves exactly zero books, whatever the hero
        // started with.
        EXPECT_TRUE(game().addPetBook(PetSkillLayer::petBookMode(), -game().getPetBook(PetSkillLayer::petBookMode())));
    }
    ASSERT_TRUE(driver.tap("ui_btn_upgrade.png"));
    driver.wait(0.3f);
    EXPECT_TRUE(driver.sees(localText("731014")));
    EXPECT_EQ(first->skill_level, 1);
    // The notice about missing books must be closed before the upgrade button can be tapped again.
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(0.5f);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addPetBook(PetSkillLayer::petBookMode(), 100));
    }
    ASSERT_TRUE(driver.tap("ui_btn_upgrade.png"));
    driver.wait(0.3f);
    EXPECT_EQ(first->skill_level, 2) << driver.tree();
    // The level is held twice, in the skill's data and in the pet's own record, and an upgrade has
    // to move both.
    EXPECT_EQ(pup().getPetData()->skill_one_level, 2);
    EXPECT_EQ(game().getPetBook(PetSkillLayer::petBookMode()), 100 - 8) << "the cost of level 2";
}

TEST_F(PetScreens, AnUpgradeThatTheSaveCannotKeepIsToldAndLeavesTheBooksAndTheLevel) {
    open(PetSkillLayer::create());
    PetSkillData* first = pup().getSkillDataById(1001);
    const TOLM_MODE mode = PetSkillLayer::petBookMode();
    {
        const DBUtil::PreparingSave preparing;
        // Brings the count to exactly 100 from any start: with 30 books it adds 70, with 130 it
        // takes 30 away.
        EXPECT_TRUE(game().addPetBook(mode, 100 - game().getPetBook(mode)));
    }
    {
        const RefusedWrites full;
        ASSERT_TRUE(driver.tap("ui_btn_upgrade.png"));
        driver.wait(0.3f);
    }
    EXPECT_TRUE(driver.sees(localText(kNotSavedText)));
    // The level in both places and the books must all stand as before, though the upgrade was
    // affordable.
    EXPECT_EQ(first->skill_level, 1);
    EXPECT_EQ(pup().getPetData()->skill_one_level, 1);
    EXPECT_EQ(game().getPetBook(mode), 100);
}

TEST_F(PetScreens, TheSkillTabsPanelsAndTheBooksLineStandClearOfOneAnother) {
    open(PetSkillLayer::create());
    const Rect books = driver.find(localText("513072"))->getWorldBoundingBox();
    const Rect button = driver.find("ui_btn_upgrade.png")->getWorldBoundingBox();
    EXPECT_GE(books.minY(), button.maxY()) << "the pet books stand on the upgrade button";
    const Rect top = driver.find("ui_skill_bg_01.png")->getWorldBoundingBox();
    const Rect list = driver.find("ui_skill_bg_03.png")->getWorldBoundingBox();
    EXPECT_LE(list.maxY(), top.minY()) << "the skill list covers the pet's frame";
}

TEST_F(PetScreens, TheDetailsShowEachSkillsCostUnderItsIconNotOnIt) {
    loadSheets({"general_ui_symbol.plist"});  // as the roster, which opens the details
    open(PetDetailsLayer::create(kPup));
    driver.wait(0.5f);
    // A skill's cost is either the bean picture or the text 513044, so both are gathered in one
    // list. A node that matched both would still count once.
    std::vector<Rect> icons, costs;
    for (Node* node : driver.shownNodes()) {
        const std::string seen = node->describe();
        if (seen.find("ui_skill_blue_01.png") != std::string::npos) icons.push_back(node->getWorldBoundingBox());
        if (seen.find("ui_pets_bean_01.png") != std::string::npos ||
            seen.find(localText("513044")) != std::string::npos)
            costs.push_back(node->getWorldBoundingBox());
    }
    // The exact counts matter: with an empty list the loops below would compare nothing and the
    // test would pass.
    ASSERT_EQ(icons.size(), 5u) << driver.tree();
    ASSERT_EQ(costs.size(), 5u) << driver.tree();
    // Each cost is held against all five icons, 25 pairs in total, so a cost that slips onto a
    // neighbour's icon is caught too.
    for (const Rect& cost : costs)
        for (const Rect& icon : icons) EXPECT_FALSE(cost.intersects(icon)) << "a skill's cost covers its icon";
}

TEST_F(PetScreens, TheSkillTextsFillTheFirstOfEachPlaceholderWithoutSigns) {
    PetSkillData* skill = PetSkillData::create(1001);
    // The value -5 is written as 5, the first |value2 becomes 7, and the second |value2 stays in
    // the text as it is.
    skill->description = "|value1 and |value2, again |value2";
    skill->skill_attr.value1 = -5;
    skill->skill_attr.value2 = 7;
    EXPECT_EQ(PetSkillLayer::transSkillDes(skill), "5 and 7, again |value2");
}

TEST_F(PetScreens, TheEquipmentPanelStandsBetweenTheFiguresAndTheBagGrid) {
    Closing opener;
    const RefPtr<PetRootLayer> root = open(PetRootLayer::createWithListener(&opener));
    const Rect backdrop = driver.find("ui_pets_equipment_line.png")->getWorldBoundingBox();
    const Rect grid = driver.find("ui_banner_itemlist.png")->getWorldBoundingBox();
    const Rect details = driver.find("ui_banner_iteminfo.png")->getWorldBoundingBox();
    const Rect figures = driver.find("ui_banner_equipment_top.png")->getWorldBoundingBox();
    // From the top the order is figures, then backdrop and detail box, then bag grid. Edges may
    // touch, as the comparisons allow equal values.
    EXPECT_GE(backdrop.minY(), grid.maxY()) << "the pet's backdrop lies over the bag grid";
    EXPECT_GE(details.minY(), grid.maxY()) << "the detail box lies over the bag grid";
    for (const Rect& panel : {backdrop, details})
        EXPECT_LE(panel.maxY(), figures.minY()) << "a panel covers the line under the figures";
}

TEST_F(PetScreens, TheEquipmentScoresSymbolStandsFourPointsBeforeTheSumAndTwoHigher) {
    Closing opener;
    const RefPtr<PetRootLayer> root = open(PetRootLayer::createWithListener(&opener));
    auto* panel = driver.find<PetPanel>();
    ASSERT_NE(panel, nullptr);
    const Node* plate = panel->getChildByName("lineSp");
    ASSERT_NE(plate, nullptr);
    // Looks the symbol and the sum up anew on each call, so it still works if an update replaces
    // them. Being a lambda that returns nothing, it may use ASSERT, but a failure there leaves
    // only the lambda and not the test.
    const auto expectBeside = [plate](const char* when) {
        const Node* symbol = nullptr;
        const Label* sum = nullptr;
        for (const RefPtr<Node>& child : plate->getChildren()) {
            if (child->describe() == "symbol_rank_equipmentlevel.png") symbol = child.get();
            if (auto* label = dynamic_cast<const Label*>(child.get())) sum = label;
        }
        ASSERT_NE(symbol, nullptr) << when;
        ASSERT_NE(sum, nullptr) << when;
        const Rect symbolBox = symbol->getWorldBoundingBox(), sumBox = sum->getWorldBoundingBox();
        // Measured from the symbol's right edge to the sum's left edge: a symbol ending at x 100
        // needs a sum starting at 104, give or take 0.01.
        EXPECT_NEAR(sumBox.minX() - symbolBox.maxX(), 4, 0.01f) << when << ", the sum " << sum->getText();
        EXPECT_NEAR(symbolBox.centre().y - sumBox.centre().y, 2, 0.01f) << when;
    };
    expectBeside("as built");
    EquipmentManager& bag = *EquipmentManager::getInstance();
    GoodsData* claws = bag.createEquipmentOrItem(kNormal, kClaws);
    // Five digits widen the sum, so the gap of four points holds only if the two are placed again
    // by the new width. The claws go straight to the panel and never into the bag.
    claws->quality = 12345;
    panel->updateView({claws});
    expectBeside("after a longer sum");
}

TEST_F(PetScreens, PetEquipmentIsWornAndTakenOffByDrags) {
    EquipmentManager& bag = *EquipmentManager::getInstance();
    // The claws are in the bag before the root layer is built, so their icon is there to be
    // dragged.
    ASSERT_TRUE(bag.addEquipmenOrItem(kNormal, bag.createEquipmentOrItem(kNormal, kClaws), true));
    Closing opener;
    const RefPtr<PetRootLayer> root = open(PetRootLayer::createWithListener(&opener));
    driver.wait(0.5f);
    ASSERT_NE(root->equipTab(), nullptr);

    ASSERT_TRUE(driver.sees("icon_equipment_120014.png"));
    const Rect experienceBar = driver.find("ui_equipment_playerstate_xp_2.png")->getWorldBoundingBox();
    for (const char* figure : {"symbol_gaming_atk.png", "symbol_monsterattribute_fire_1.png"})
        EXPECT_LT(driver.find(figure)->getWorldBoundingBox().maxY(), experienceBar.minY())
            << figure << " below the bars";
    // Dropping the icon on the pet's backdrop puts the claws on. Worn goods are looked up by pet
    // id, here the pup's.
    driver.drag(centreOf("icon_equipment_120014.png"), centreOf("ui_pets_equipment_line.png"));
    driver.wait(0.3f);
    ASSERT_EQ(bag.getWearEquipmentVec(kPup).size(), 1u);
    EXPECT_EQ(bag.getWearEquipmentVec(kPup)[0]->goods_id, kClaws);

    // The way back starts at the slot the claws now fill and ends on the bag.
    driver.drag(centreOf("equip1"), centreOf("BagBox"));
    driver.wait(0.3f);
    EXPECT_TRUE(bag.getWearEquipmentVec(kPup).empty());
    int inBag = 0;
    // Each comparison adds 0 or 1, so the sum counts the claws in the bag: 0 would mean lost, 2
    // doubled.
    for (const GoodsData* goods : bag.getGoodsVec(GOODS_TYPE::Bag)) inBag += goods->goods_id == kClaws;
    EXPECT_EQ(inBag, 1) << "no goods lost or doubled";

    // Going back must both tell the opener, exactly once, and take the layer out of the room. The
    // RefPtr keeps the layer valid for the last check.
    driver.back();
    EXPECT_EQ(opener.closed, 1);
    EXPECT_FALSE(root->getParent());
}
