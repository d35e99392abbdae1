/*
 * Plays the tavern, the wardrobe and the barber's by touches, then checks both what the screen
 * shows and what the managers and the save hold. The usual path is to prepare the save, enter the
 * town, turn to a building, tap its boxes and act on the layer that opens; the fixture's helpers
 * each cover a stretch of it and count on the screen the stretch before has left. The tests share
 * the game's singletons, so starting amounts are set by difference. Coupon purchases also run
 * against a scripted web peer, and refused writes are staged for the length of a scope.
 */
#include "Layer/bag/BagRootLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/looks/FashionLayer.h"
#include "Layer/looks/PayFaceChange.h"
#include "Layer/shell/LoadingLayer.h"
#include "Layer/tavern/BarCell.h"
#include "Layer/tavern/BarLayer.h"
#include "Layer/tavern/RecruitHeroLayer.h"
#include "Layer/tavern/UnlockHeroesLayer.h"
#include "data/HeroData.h"
#include "data/ItemData.h"
#include "engine/io/HttpClient.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/home/HomeManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/pets/PetManager.h"
#include "managers/run/CouponSpending.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/pets/Pet.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/Player.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WebPeer.h"
#include "tests/support/driver/DiskTap.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// Race ids, by which card() finds a card in the tavern and getRaceDataById() a race already
// recruited.
constexpr int kRaccoon = 200, kGoblin = 300;
constexpr int kPup = 101;
/// How far from the town hero his pet stands, in points.
constexpr struct { float low, high; } kBesideHero{20, 100};
// In diamonds; the recruiting test holds exactly this much, so that paying leaves 0.
constexpr int kGoblinPrice = 200;
// The sword's goods id is also the id its costume is collected under. The sabre's price is in
// coupons, and its buff is looked for among the hero's buffs by id.
constexpr int kScaledSword = 210001, kSabreBuff = 5930001, kSabrePrice = 60;
constexpr int kFaceToken = 90321;

/// The range the hero's attack is drawn from at each blow, his buffs included.
struct AttackRange {
    int low = 0, high = 0;
};

AttackRange attackRange() {
    // The attributes are those last worked out, so hero().refreshAttrData() has to come first, or
    // a buff gained since may not be counted.
    const HeroData* worked = HeroManager::getInstance()->getAttrData();
    const TolmBuffManager* buffs = TolmBuffManager::getInstance();
    return {worked->atk_min + buffs->atkMinAddition, worked->atk_max + buffs->atkMaxAddition};
}

/// A player who dresses up: the tavern, the wardrobe and the barber's, from the town and by touches.
class LooksJourney : public DungeonTest {
protected:
    static MammoxBarManager& tavern() { return *MammoxBarManager::getInstance(); }
    static FashionManager& wardrobe() { return *FashionManager::getInstance(); }

    // A failed ASSERT in this or another helper returns from that helper alone; the test that
    // called it goes on, with the failure recorded.
    void enterTown() {
        LoadingLayer::start(LOADING_TYPE::TitleToTown);
        driver.step(2);
        ASSERT_TRUE(driver.until("TownsRootLayer"));
        driver.wait(0.6f);
    }

    void openAt(TOWNS_BUILDING building, std::initializer_list<std::string_view> boxes, std::string_view screen) {
        // The boxes are tapped in the order given, since a later one may belong to what an earlier
        // one opens, as "bound_1" and then "toucharea_right" on the way to the barber.
        ASSERT_TRUE(Player(driver).turnTo(building));
        for (const std::string_view box : boxes) ASSERT_TRUE(Player(driver).tapBox(box));
        ASSERT_TRUE(driver.until(screen)) << driver.tree();
        driver.wait(0.5f);
    }

    /// The hero's face as the game holds it.
    static std::tuple<int, int, int> heldFace() {
        // The three parts go into one tuple, so a single comparison notices a change in any of
        // them.
        const HeroManager& stored = *HeroManager::getInstance();
        return {stored.modelEye, stored.modelHelm, stored.modelMouth};
    }

    /// At the barber's, the next face of the first row is chosen.
    void chooseAnotherFace() {
        const PayFaceChangeCell* row = driver.find<PayFaceChangeCell>();
        ASSERT_TRUE(row) << driver.tree();
        // The tap lands 60 points to the right of the row's centre; that the face really differs
        // is for the caller to check.
        driver.tap(row->getWorldBoundingBox().centre() + Vec2{60, 0});
        driver.wait(0.3f);
    }

    /// From the town through the warehouse's back door, up to the keeper.
    void visitTheKeeper() {
        {
            // Destroyed at the end of this block, before the first touch, so the preparation does
            // not reach into the play that follows.
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setUnlockDifficulty(TOLM_MODE_NORMAL, 1));
            // With floor 31 reached, the raccoon's condition of floor 10 is met.
            EXPECT_TRUE(game().setMaxFloor(TOLM_MODE_NORMAL, 31, 1));
        }
        openAt(TOWNS_BUILDING::Warehouse, {"bound_3"}, "GameLayer");
        // The tavern is shown by a GameLayer just as a dungeon floor is, so the layer's name alone
        // would not tell them apart.
        ASSERT_TRUE(tavern().isInBar);
        driver.wait(1);
        askTheKeeper();
    }

    // Needs the tavern's map to be loaded, as the keeper is searched for among its cells. It may
    // be called again once the tavern's layer is closed.
    void askTheKeeper() {
        const auto& cells = map().mapData->tileDatas;
        const auto keeper = std::ranges::find(cells, OccupyType::TavernKeeper, &TileData::occupyType);
        ASSERT_NE(keeper, cells.end());
        // The walk's own result is dropped: what counts is that the keeper was reached, and the
        // BarLayer awaited next shows that.
        std::ignore = walkTo((*keeper)->coord());
        ASSERT_TRUE(driver.until("BarLayer")) << driver.tree();
        driver.wait(0.5f);
    }

    // Gives null when no card on show bears the id.
    BarCell* card(int raceId) const {
        for (Node* node : driver.shownNodes())
            if (auto* found = dynamic_cast<BarCell*>(node); found && found->getRaceId() == raceId) return found;
        return nullptr;
    }

    /// The new race's welcome plays out, and a tap sends it away.
    void welcome() {
        ASSERT_TRUE(driver.until("UnlockHeroesLayer"));
        driver.tap(windowCentre());
        EXPECT_TRUE(driver.sees("UnlockHeroesLayer")) << "it waits for its animation";
        // The tap before this one must do nothing, so the second waits until the locking layer is
        // gone. A layer that is still held but has no parent counts as gone too.
        ASSERT_TRUE(driver.until([] { return !game().lockViewLayer || !game().lockViewLayer->getParent(); }, 5));
        driver.wait(0.5f);
        driver.tap(windowCentre());
        driver.step(2);
        EXPECT_FALSE(driver.sees("UnlockHeroesLayer"));
    }

    void closeTavern() {
        driver.tap(Vec2{320, 40});
        driver.step(2);
        ASSERT_FALSE(driver.sees("BarLayer"));
    }

    // Looks for a part of the skeleton's description, not the whole of it. A null figure simply
    // gives false, which relies on the test for null standing first.
    static bool looksLike(const Hero* figure, std::string_view skeleton) {
        return figure && figure->getShownSkeleton()->describe().find(skeleton) != std::string::npos;
    }

    // A member, so each test starts with a peer of its own, with no answers or requests left from
    // another.
    WebPeer peer;
};

TEST_F(LooksJourney, TheTavernRecruitsByProgressThenByPaymentOnceTheHomeIsBuilt) {
    {
        const DBUtil::PreparingSave preparing;
        // Adds the difference, so the balance is 200 whatever it was: with 50 held it adds 150,
        // with 300 it takes away 100.
        EXPECT_TRUE(game().addDiamond(kGoblinPrice - GameController::getDiamond(DataController::DB_NAME)));
    }
    enterTown();
    visitTheKeeper();

    // The raccoon asks for floor 10 of the normal difficulty, which is behind the player.
    ASSERT_TRUE(card(kRaccoon) && card(kRaccoon)->stateButton()) << driver.tree();
    driver.tap(card(kRaccoon)->stateButton());
    welcome();
    ASSERT_TRUE(tavern().getRaceDataById(kRaccoon));

    closeTavern();
    // The tavern is closed before the home is unlocked and opened again after it, so the goblin's
    // card is met with the home already built.
    HomeManager::getInstance()->unlockHouse();
    askTheKeeper();
    // The goblin is paid for, so the card itself is tapped and leads to a layer of its own, where
    // the raccoon was had by its card's button.
    driver.tap(card(kGoblin));
    ASSERT_TRUE(driver.until("RecruitHeroLayer"));
    ASSERT_TRUE(driver.tap("ui_arrow_btn_recruit.png"));
    welcome();
    EXPECT_TRUE(tavern().getRaceDataById(kGoblin));
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 0);
    EXPECT_FALSE(driver.sees("RecruitHeroLayer"));

    // Choosing the raccoon dresses the hero at once.
    ASSERT_TRUE(card(kRaccoon)->stateButton());
    driver.tap(card(kRaccoon)->stateButton());
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(0.5f);
    EXPECT_EQ(tavern().getSetOffRace()->id, kRaccoon);
    EXPECT_TRUE(looksLike(&hero(), "huanxiong"));
    EXPECT_TRUE(driver.sees("In use..."));
}

TEST_F(LooksJourney, ThePetAtWarComesOutOfTheTavernAStepBehindTheHero) {
    PetManager& pets = *PetManager::getInstance();
    {
        const DBUtil::PreparingSave preparing;
        // The pup is listed first, because the one sent to war is then looked up in that list.
        EXPECT_TRUE(pets.addPetToList(pets.createPet(kPup)));
        EXPECT_TRUE(pets.setGotoWarPet(pets.getPetByPetID(kPup), true));
    }
    enterTown();
    ASSERT_TRUE(driver.find<Pet>()) << "the pup walks beside the town hero";
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setUnlockDifficulty(TOLM_MODE_NORMAL, 1));
        EXPECT_TRUE(game().setMaxFloor(TOLM_MODE_NORMAL, 31, 1));
    }
    // The steps of visitTheKeeper() are written out here, because the hero's place must be noted
    // between arriving and walking to the keeper.
    openAt(TOWNS_BUILDING::Warehouse, {"bound_3"}, "GameLayer");
    driver.wait(1);
    // The cell he arrives on is the one by the exit: from there a step down leads back to the
    // town.
    const Vec2 door = hero().getVec();
    askTheKeeper();
    driver.tap(card(kRaccoon)->stateButton());
    welcome();
    closeTavern();

    ASSERT_TRUE(walkTo(door));
    step(Direction::Down);
    // Both are asked for, so the town does not count as reached while the tavern is still on show.
    ASSERT_TRUE(driver.until([this] { return !driver.sees("GameLayer") && driver.sees("TownsRootLayer"); }));
    driver.wait(1);
    // Looked up afresh, since the pup found earlier walked in the town as it was before the
    // tavern.
    const Pet* pet = driver.find<Pet>();
    ASSERT_TRUE(pet);
    // A step behind him on the street, where he stands, and not running round from the far side of the ring.
    for (int look = 0; look < 3; ++look) {
        // Measured three times, a second apart, so a pup that arrives late or drifts away fails as
        // well. A distance of 60 passes, 10 is too near and 400 too far.
        const float apart = worldPositionOf(pet).distance(worldPositionOf(&hero()));
        EXPECT_GT(apart, kBesideHero.low) << "hidden behind him, after " << look << " s";
        EXPECT_LT(apart, kBesideHero.high) << "off the street, after " << look << " s";
        driver.wait(1);
    }
}

TEST_F(LooksJourney, TheRaceInUseShowsInTownInTheBagAndInARun) {
    // The race is given and chosen through the manager, without the tavern's screens, which have a
    // test of their own. It has to be owned before it is set off.
    tavern().addRaceAndView(kRaccoon);
    EXPECT_TRUE(tavern().setOffRace(kRaccoon));
    enterTown();
    EXPECT_TRUE(looksLike(&hero(), "huanxiong"));
    EXPECT_GT(TolmBuffManager::getInstance()->coinPercent, 0) << "the raccoon's talent finds more gold";

    ASSERT_TRUE(driver.tap("ui_icon_package.png")) << driver.tree();
    ASSERT_TRUE(driver.until("BagRootLayer"));
    driver.wait(0.5f);
    bool bagShowsRaccoon = false;
    // The town's hero is left out because he already looks like a raccoon and would pass the check
    // for the bag's own figure.
    for (Node* node : driver.shownNodes())
        if (auto* figure = dynamic_cast<Hero*>(node); figure && figure != &hero())
            bagShowsRaccoon |= looksLike(figure, "huanxiong");
    EXPECT_TRUE(bagShowsRaccoon);

    enterDungeon(1);
    EXPECT_EQ(hero().getRaceData()->id, kRaccoon);
    EXPECT_TRUE(looksLike(&hero(), "huanxiong"));
    EXPECT_GT(TolmBuffManager::getInstance()->coinPercent, 0);
}

TEST_F(LooksJourney, ACostumeIsTriedOnBoughtOnceWornAndGrantsItsBuff) {
    DataController::setWebUserID("7");
    peer.answerAll({R"({"status":0,"data":940})"});
    enterTown();
    openAt(TOWNS_BUILDING::Warehouse, {"bound_4"}, "FashionLayer");
    // The hero's attack is drawn from a range at each blow, so the range is what the costume must raise.
    hero().refreshAttrData();
    // Taken before the costume is tried on, so the comparison at the end covers all that the
    // costume brings.
    const AttackRange before = attackRange();

    ASSERT_TRUE(driver.tap("icon_fashion_1199.png"));
    driver.wait(0.3f);
    EXPECT_TRUE(driver.sees("ui_btn_buy_01.png")) << "on the figure, not yet owned";
    EXPECT_FALSE(FashionManager::getInstance()->getWearsFashionData().empty());
    // Empties the list of what entering the town and the wardrobe may have asked, so the count
    // below covers the purchase alone.
    peer.takeRequests();
    ASSERT_TRUE(driver.tap("ui_btn_buy_01.png"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    ASSERT_TRUE(driver.until([] { return FashionManager::getInstance()->fashionIds == "1199"; }));
    driver.wait(0.5f);

    const std::vector<WebPeer::Request> asked = peer.takeRequests();
    // Only the start of the body is compared, here {"change":-60,"payId":"spend-, because the rest
    // of the id is not known beforehand.
    const std::string spend = "{\"change\":-" + std::to_string(kSabrePrice) + ",\"payId\":\"spend-";
    EXPECT_EQ(
        std::ranges::count_if(asked, [&](const WebPeer::Request& request) { return request.body.starts_with(spend); }),
        1)
        << "one spend, under an id of its own";
    // The balance is the "data" of the service's answer.
    EXPECT_EQ(game().couponNumber, 940);
    EXPECT_TRUE(driver.sees("Your new look is on."));
    driver.tap(Vec2{320, 20});
    driver.wait(0.5f);
    EXPECT_EQ(hero().getShownSkeleton()->getAttachment("hero-weapon"), "weapon/hero-side-weapon-1199")
        << "the town's hero wears it over his sword";
    // Trying on fills fashionWears as well, so the temporary state is reverted first: what is
    // still worn after that was really bought.
    wardrobe().revertTempEventData();
    wardrobe().updateTable();
    EXPECT_EQ(wardrobe().fashionWears, "1199") << "bought and worn, for good";
    const auto& held = TolmBuffManager::getInstance()->heroBuffs;
    EXPECT_TRUE(std::ranges::any_of(held, [](const auto& buff) { return buff->id == kSabreBuff; }));
    hero().refreshAttrData();
    const AttackRange after = attackRange();
    // Both ends must rise; a single blow drawn from overlapping ranges could not show the gain.
    EXPECT_GT(after.low, before.low);
    EXPECT_GT(after.high, before.high);
}

TEST_F(LooksJourney, AFailedCouponAnswerChangesNothing) {
    DataController::setWebUserID("7");
    enterTown();
    openAt(TOWNS_BUILDING::Warehouse, {"bound_4"}, "FashionLayer");
    // Three ways to fail: the service refuses in a well-formed answer, the server fails with an
    // empty body, and a good answer comes too late.
    for (const WebPeer::Answer& answer : {WebPeer::Answer{R"({"status":1,"data":5})"}, WebPeer::Answer{"", 500},
                                          WebPeer::Answer{R"({"status":0,"data":5})", 200, 1500}}) {
        peer.answerAll(answer);
        // The answer takes 1500 ms and the read gives up after 50 ms. The late answer is the last
        // of the three, so the other two run with the timeout as it was.
        if (answer.delayMilliseconds > 0) http::setReadTimeout(0.05f);
        // From the second round on the costume is still tried on, as the round before has checked,
        // so its icon is not tapped again.
        if (!driver.sees("ui_btn_buy_01.png")) ASSERT_TRUE(driver.tap("icon_fashion_1199.png"));
        driver.wait(0.3f);
        ASSERT_TRUE(driver.tap("ui_btn_buy_01.png"));
        driver.wait(0.5f);
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        ASSERT_TRUE(driver.until([] { return !game().lockViewLayer || !game().lockViewLayer->getParent(); }, 5));
        driver.wait(0.5f);
        EXPECT_EQ(wardrobe().fashionIds, "") << answer.body;
        EXPECT_TRUE(driver.sees("ui_btn_buy_01.png")) << "the preview is as it was";
        // Cancel is tried first, so a box that offers a choice is not agreed to; OK serves a box
        // without it. Three rounds at most keep a box that will not close from hanging the test.
        for (int box = 0; box < 3 && driver.sees("TipsLayer"); ++box) {
            if (!driver.tap(TipsLayer::kCancelPicture)) ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
            driver.wait(0.5f);
        }
    }
    // Reads the save back over what memory holds, where the costume is still tried on, to show
    // that none of it was written.
    wardrobe().readSqlData(TOLM_MODE_NORMAL);
    EXPECT_EQ(wardrobe().fashionWears, "");
}

// The service takes the coupons and the disk refuses the costume, on a save that holds no wardrobe yet: the costume is
// not shown as owned, stays tried on for sale, and its Buy tells that it comes at the next start.
TEST_F(LooksJourney, ACostumeThatTheDiskRefusedStaysForSaleAndItsBuyTellsThatItComes) {
    DataController::setWebUserID("7");
    peer.answerAll({R"({"status":0,"data":940})"});
    enterTown();
    openAt(TOWNS_BUILDING::Warehouse, {"bound_4"}, "FashionLayer");
    ASSERT_TRUE(driver.tap("icon_fashion_1199.png"));
    driver.wait(0.3f);
    {
        DiskTap disk;
        bool owedWritten = false;
        // Writes pass until the first commit, which keeps the record of what is owed, and are
        // refused from then on, so the costume itself cannot be stored. The refusal ends with this
        // block.
        disk.afterCommit = [&] { owedWritten = true; };
        disk.allowWrite = [&] { return !owedWritten; };
        ASSERT_TRUE(driver.tap("ui_btn_buy_01.png"));
        driver.wait(0.5f);
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        ASSERT_TRUE(driver.until(localText(700191))) << driver.tree();
    }
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(0.5f);
    EXPECT_EQ(wardrobe().fashionIds, "") << "not owned, as the save holds it";
    EXPECT_EQ(wardrobe().fashionWears, "1199") << "still tried on";
    ASSERT_TRUE(driver.sees("ui_btn_buy_01.png"));

    // Emptied before the second Buy, so that an empty list afterwards proves that no spend was
    // sent.
    peer.takeRequests();
    ASSERT_TRUE(driver.tap("ui_btn_buy_01.png"));
    driver.wait(0.5f);
    EXPECT_TRUE(driver.sees(localText(700198))) << "its Buy answers: the costume comes";
    EXPECT_FALSE(driver.sees(localText(kSpendCouponsQuestion, kSabrePrice)));
    EXPECT_TRUE(peer.takeRequests().empty()) << "no second spend";
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));

    // The next start, with room on the disk, gives it once.
    couponSpending().settleOwed();
    ASSERT_TRUE(driver.until([] { return FashionManager::getInstance()->fashionIds == "1199"; }));
    EXPECT_EQ(game().couponNumber, 940);
}

TEST_F(LooksJourney, ACostumeOfHeldEquipmentIsCollectedOnArrivalInTown) {
    EquipmentManager& bag = *EquipmentManager::getInstance();
    GoodsData* sword = bag.createEquipmentOrItem(TOLM_MODE_NORMAL, kScaledSword);
    ASSERT_TRUE(bag.addEquipmentOrItemVec(TOLM_MODE_NORMAL, {sword}, true));
    EXPECT_EQ(wardrobe().fashionIds, "") << "gained quietly, as in a run";
    enterTown();
    // The costume goes by the sword's own id, though its icon, checked below, bears another
    // number.
    EXPECT_EQ(wardrobe().fashionIds, std::to_string(kScaledSword));
    openAt(TOWNS_BUILDING::Warehouse, {"bound_4"}, "FashionLayer");
    EXPECT_TRUE(driver.sees("icon_fashion_1101.png"));
}

TEST_F(LooksJourney, TheBarberTakesHisTokenOrElseDiamondsOnce) {
    EquipmentManager& bag = *EquipmentManager::getInstance();
    GoodsData* token = bag.createEquipmentOrItem(TOLM_MODE_NORMAL, kFaceToken);
    ASSERT_TRUE(bag.addEquipmentOrItemVec(TOLM_MODE_NORMAL, {token}, true));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addDiamond(1000 - GameController::getDiamond(DataController::DB_NAME)));
    }
    enterTown();
    auto before = heldFace();

    // The first round pays with the token and leaves the 1000 diamonds alone; the second finds no
    // token and pays 300, leaving 700. The order matters, as the token is gone after the first.
    for (const bool withToken : {true, false}) {
        openAt(TOWNS_BUILDING::Shop, {"bound_1", "toucharea_right"}, "PayFaceChange");
        ASSERT_EQ(driver.sees("icon_9031_shape"), withToken) << "the price shown";
        chooseAnotherFace();
        ASSERT_TRUE(driver.tap("ui_facechange_btn_change.png")) << driver.tree();
        driver.wait(0.5f);
        EXPECT_FALSE(driver.sees("PayFaceChange"));
        EXPECT_NE(heldFace(), before);
        EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), withToken ? 1000 : 700);
        EXPECT_EQ(bag.getItem(TOLM_MODE_NORMAL, kFaceToken, false), nullptr);
        // The second round must change the face again, so it is compared with the one just bought
        // and not with the first.
        before = heldFace();
    }
}

TEST_F(LooksJourney, AFaceThatTheSaveRefusesCostsNothingAndIsTold) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addDiamond(1000 - GameController::getDiamond(DataController::DB_NAME)));
    }
    enterTown();
    const auto before = heldFace();
    openAt(TOWNS_BUILDING::Shop, {"bound_1", "toucharea_right"}, "PayFaceChange");
    chooseAnotherFace();
    {
        // Refuses the face's table alone and for this block only; the notice is awaited inside it,
        // so the refusal lasts until the player has been told.
        const RefusedTable faces("hero_model");
        ASSERT_TRUE(driver.tap("ui_facechange_btn_change.png")) << driver.tree();
        EXPECT_TRUE(driver.until(localText(kNotSavedText))) << driver.tree();
    }
    // The balance is checked as the game gives it and as the save holds it, since a price taken in
    // just one of them would still be a loss.
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 1000);
    EXPECT_EQ(GameController::DB_getDiamond(DataController::DB_NAME), 1000);
    EXPECT_EQ(heldFace(), before);
    EXPECT_TRUE(driver.sees("PayFaceChange")) << "the choice stays, to be tried again";
}

}  // namespace
