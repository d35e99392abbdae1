/*
 * Follows pets from the egg in the bag to the hero's side: hatching, an expedition with its wait
 * and its rewards, an egg of a pet already owned, and a pet that walks and fights in the dungeon.
 * In town, hatch leaves the bag open for the next egg, so closeBag has to come before anything
 * else in the town is tapped. The expedition is ended by moving the driver's time on, and its
 * rewards are checked as differences from amounts noted before.
 */
#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "data/PetData.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/inventory/Inventory.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/pets/Pet.h"
#include "tests/support/JourneyTest.h"
#include "tests/support/Player.h"
#include "tests/support/TownTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kPup = 101, kIceSprite = 102, kRabbit = 103;
// An egg's goods id is this base plus the pet's id: 90400 + 101 = 90501 is the pup's egg.
constexpr int kEggBase = 90400;
constexpr int kTrail = 1000;
// Gold and books are kept as counters and not as goods in the bag, so goodsCount treats these two
// ids apart.
constexpr int kGold = 93001, kPetBooks = 93007;
/// An expedition of the sample tables takes an hour, less the ice sprite's ten minutes.
constexpr int kExpeditionSeconds = 50 * 60;

PetManager& pets() { return *PetManager::getInstance(); }
PetExploreManager& explore() { return *PetExploreManager::getInstance(); }

/// Opens the bag if need be and double-taps the egg.
testing::AssertionResult hatch(Driver& driver, int petId) {
    Player player(driver);
    if (!driver.sees("BagRootLayer")) {
        if (auto opened = player.press("ui_icon_package.png"); !opened) return opened;
        player.readOn();
    }
    const GoodsView* egg = nullptr;
    // Only cells on show are searched, so an egg that is in the bag but not visible ends in the
    // failure below, with the node tree printed.
    for (Node* node : driver.shownNodes()) {
        const auto* cell = dynamic_cast<GoodsView*>(node);
        if (cell && cell->getGoodsData()->goods_id == kEggBase + petId) egg = cell;
    }
    if (!egg) return testing::AssertionFailure() << "no egg of " << petId << "\n" << driver.tree();
    // The place is worked out once, before the first tap. The cell is not used after that, as
    // hatching may take it away.
    const Vec2 at = worldPositionOf(egg);
    driver.tap(at);
    driver.tap(at);
    // An egg that refuses to hatch also ends here after the wait. The failure is returned and not
    // raised, so a test can expect it with ASSERT_FALSE.
    if (!driver.until("PetPerformLayer", 3)) return testing::AssertionFailure() << "no show for " << petId;
    // The show swallows everything until its end scene, which a tap closes.
    for (int taps = 0; taps < 20 && driver.sees("PetPerformLayer"); ++taps) {
        driver.wait(1);
        driver.tap(windowCentre());
    }
    if (driver.sees("PetPerformLayer")) return testing::AssertionFailure() << "the show stays";
    // Whatever the hatching leaves to be read is dismissed, so that the next egg can be tapped.
    player.readOn();
    return testing::AssertionSuccess();
}

/// A player who has found three eggs, hatches them and sends two of his pets out.
class PetJourney : public TownTest {
protected:
    PetJourney() {
        // Given in the constructor, so every test of this fixture begins with these three eggs in
        // the bag.
        for (const int petId : {kPup, kIceSprite, kRabbit}) {
            EXPECT_TRUE(inventory().addEquipmenOrItem(
                TOLM_MODE_NORMAL, inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, kEggBase + petId), true));
        }
    }

    void closeBag() {
        driver.back();
        driver.wait(0.5f);
        Player(driver).readOn();
        ASSERT_FALSE(driver.sees("BagRootLayer")) << driver.tree();
    }

    void openMap() {
        // Turning is skipped where the town already stands at this building, as it does when the
        // map is opened a second time.
        if (town().getCurrentBuilding() != TOWNS_BUILDING::Crack) turnTo(TOWNS_BUILDING::Crack);
        tapBox("bound_2");
        tapBox("toucharea_left01");
        ASSERT_TRUE(driver.until("PetExploreLayer"));
        driver.wait(1);
    }

    int goodsCount(int goodsId) const {
        if (goodsId == kGold) return game().getGold(TOLM_MODE_NORMAL);
        if (goodsId == kPetBooks) return game().getPetBook(TOLM_MODE_NORMAL);
        const GoodsData* item = inventory().getItem(TOLM_MODE_NORMAL, goodsId, false);
        // Goods that the bag does not hold count as zero, so a caller can compare amounts before
        // and after without checking for null.
        return item ? item->have_num : 0;
    }
};

}  // namespace

TEST_F(PetJourney, HatchedPetsGoOnAnExpeditionAndBringItsRewardsHomeOnceTheServerTimeHasPassedItsEnd) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setPetExploreSwitch(true));
    }
    ASSERT_TRUE(hatch(driver, kPup));
    ASSERT_NE(pets().getGotoWarPet(), nullptr);
    EXPECT_EQ(pets().getGotoWarPet()->getPetId(), kPup) << "the first pet goes to war";
    ASSERT_TRUE(hatch(driver, kIceSprite));
    ASSERT_TRUE(hatch(driver, kRabbit));
    closeBag();
    // Only the first pet goes to war by itself; the later ones rest, and so are free to be sent
    // out.
    EXPECT_EQ(pets().getPetByPetID(kRabbit)->getPetData()->now_act_status, PetState::kResting);
    EXPECT_TRUE(driver.sees("Pet")) << "the pup walks beside the town hero";

    openMap();
    ASSERT_TRUE(driver.sees("ui_prepare_level1.png")) << driver.tree();
    EXPECT_EQ(explore().automatic_refresh, 1) << "the first time lays the boxes";

    ASSERT_TRUE(driver.tap("ui_prepare_level1.png"));
    ASSERT_TRUE(driver.until("PetExploreDetailsLayer"));
    driver.wait(1.5f);
    ASSERT_TRUE(driver.tap("ui_btn_hook_01.png"));
    driver.wait(0.3f);
    // The same picture stands on more than one button, and #2 means the second of those on show.
    // The two taps thus pick two different pets, which the team's text below confirms.
    ASSERT_TRUE(driver.tap("ui_btn_hook_01.png#2"));
    driver.wait(0.3f);
    EXPECT_TRUE(driver.sees("ui_checkpoint_x2.png")) << "a party of two brings twice as much";
    ASSERT_TRUE(driver.tap("ui_btn_checkpoint_adventure.png"));
    ASSERT_TRUE(driver.until([] { return !explore().recordOf(kTrail)->team_ids.empty(); }, 3));
    // A reference to the manager's own record, read only until the map is closed; after the wait
    // the record is asked for again.
    const PetExploreData& sent = *explore().recordOf(kTrail);
    EXPECT_EQ(sent.team_ids, "102_103");
    // Both times are stored as text and turned into numbers first. The span has to be 3000
    // seconds: 3600 less the sprite's 600.
    EXPECT_EQ(toLong(sent.end_time) - toLong(sent.start_time), kExpeditionSeconds);
    EXPECT_EQ(toLong(sent.start_time), DataController::getNetworkTime()) << "on the server's clock";
    EXPECT_EQ(pets().getPetByPetID(kRabbit)->getPetData()->now_act_status, PetState::kExploring);
    driver.wait(1);
    EXPECT_TRUE(driver.sees(localText(731024) + ".")) << "the party is on its way";

    // The player puts the game away for the hour, and comes back to the map.
    driver.tap(Vec2{10, 10});
    ASSERT_TRUE(driver.until([this] { return !driver.sees("PetExploreLayer"); }, 2));
    // Five seconds more than the expedition takes, so that its end has surely passed when the map
    // opens again.
    driver.passTime(kExpeditionSeconds + 5);
    openMap();
    // The box's id is copied, and the amounts are noted, before any chest is opened, because the
    // reward changes what they are compared with.
    const std::string box = explore().recordOf(kTrail)->box_id;
    const Table boxEntry = explore().exploreConfig[box];
    const int gold = goodsCount(kGold), books = goodsCount(kPetBooks);
    ASSERT_TRUE(driver.tap("ui_prepare_level1.png"));
    ASSERT_TRUE(driver.until("PetExploreOverRewardLayer"));
    driver.wait(0.5f);
    // Not every chest need be there: those that are shown are tapped, a little above their
    // position, and the others are passed over.
    for (const char* chest : {"pet_expedition_pouch", "pet_expedition_oakbox", "pet_expedition_ironbox"}) {
        if (const Node* shown = driver.find(chest)) driver.tap(worldPositionOf(shown) + Vec2{0, 20});
        driver.wait(0.3f);
        Player(driver).readOn();
    }
    ASSERT_TRUE(driver.until([this] { return !driver.sees("PetExploreOverRewardLayer"); }, 3)) << driver.tree();
    // The trail's 50 gold and 2 books, twice over for a party of two, and the box's once.
    EXPECT_EQ(goodsCount(kGold) - gold, 2 * 50 + (boxEntry ? boxEntry["gold"].asInt() : 0));
    // A box without an entry in the table adds nothing. With 3 books in the box the difference
    // would be 2 * 2 + 3 = 7.
    EXPECT_EQ(goodsCount(kPetBooks) - books, 2 * 2 + (boxEntry ? boxEntry["petSkillBook"].asInt() : 0));
    EXPECT_EQ(pets().getPetByPetID(kRabbit)->getPetData()->now_act_status, PetState::kResting);
    EXPECT_FALSE(PetExploreManager::canReward(explore().recordOf(kTrail))) << "paid once";
    driver.wait(1);
}

TEST_F(PetJourney, AnEggOfAPetAlreadyHatchedIsGreyedAndKept) {
    ASSERT_TRUE(hatch(driver, kRabbit));
    closeBag();
    // The fixture's own rabbit egg was used up by the first hatching, so this new one is the only
    // one, and the count below has to be 1.
    ASSERT_TRUE(inventory().addEquipmenOrItem(
        TOLM_MODE_NORMAL, inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, kEggBase + kRabbit), true));
    // By itself this would also hold if no egg were found; the count and the greyed cell below
    // show that the egg is there and was refused.
    ASSERT_FALSE(hatch(driver, kRabbit));
    EXPECT_EQ(goodsCount(kEggBase + kRabbit), 1) << "nothing hatched, nothing taken";
    EXPECT_FALSE(driver.sees("PetPerformLayer"));
    // Stays false when no cell of that egg is on show, so the check after the loop covers its
    // presence as well.
    bool greyed = false;
    for (Node* node : driver.shownNodes())
        if (const auto* cell = dynamic_cast<GoodsView*>(node);
            cell && cell->getGoodsData()->goods_id == kEggBase + kRabbit)
            greyed = cell->getDisable();
    EXPECT_TRUE(greyed);
    ASSERT_TRUE(hatch(driver, kPup)) << "the other eggs still hatch";
}

namespace {

/// A hero whose pup, hatched in town, is at war. Eggs hatch only in town (see above).
class PetInTheDungeon : public JourneyTest {
protected:
    PetInTheDungeon() {
        // The pets' table is set up before the pup is added to it.
        EXPECT_TRUE(pets().initTable());
        EXPECT_TRUE(pets().addPetAndView(kPup, false));
    }
};

}  // namespace

TEST_F(PetInTheDungeon, AHatchedPetFollowsTheHeroDownTheStairsAndFightsBesideHim) {
    enterDungeon(1);
    ASSERT_TRUE(settle());
    Pet* pet = pets().getGotoWarPet();
    ASSERT_NE(pet, nullptr) << "the first pet goes to war at once";

    ASSERT_TRUE(goDown());
    ASSERT_TRUE(settle());
    // Asked for again after the stairs, so that the checks below use the pet of the new floor and
    // not a pointer from the old one.
    pet = pets().getGotoWarPet();
    ASSERT_TRUE(pet && pet->getParent()) << "the pet is on the new floor";
    EXPECT_LT(pet->getPosition().distance(hero().getPosition()), 200) << "beside the hero";

    // Noted before the hero walks off; a pet that stayed behind would still be at this place a
    // second later.
    const Vec2 before = pet->getPosition();
    ASSERT_TRUE(walkTo(besideHero(Direction::Left)));
    driver.wait(1);
    EXPECT_NE(pet->getPosition(), before) << "and follows him";

    MonsterBase* monster = putSparringPartner(400);
    // Holds the monster beyond its death. Once the floor lets go of it, the bare pointer could
    // dangle while judgeAlive is still being asked.
    const RefPtr<MonsterBase> kept = monster;
    startFight();
    ASSERT_TRUE(driver.until([&] { return pet->getPetStatus() == PET_STATUS::Fighting; }, 5)) << "the pet joins in";
    // The fight gets up to 60 seconds, far more than the 5 allowed above for the pet to join in,
    // which must happen first.
    ASSERT_TRUE(driver.until([&] { return !kept->judgeAlive(); }, 60));
    EXPECT_EQ(pet->getPetData()->now_skillbean, 1) << "a kill gives the pet a skill bean";
}
