/*
 * Follows a bought pack from the platform's success call to the goods in the player's hands.
 * playSuccess() records the pack as owed, PackGrants gives its goods when they can be taken, and
 * only then is the debt cleared, so the tests look at owedCount() beside the diamonds. A full bag
 * leaves the pack on offer in a box, and a server pack that is not listed yet stays owed; in both
 * cases a later grantOwed() settles the debt.
 */
#include <gmock/gmock.h>

#include "Layer/common/TipsLayer.h"
#include "foundation/DBUtil.h"
#include "foundation/SoleInstance.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/PackGrants.h"
#include "tests/net/web/WebTest.h"

using namespace engine;

namespace {

constexpr long long kMonday = 1'714'996'800;
constexpr int kChest = 102003;  // 300 diamonds among its goods
constexpr int kSword = 10000;

class PackGranting : public WebTest {
protected:
    PackGranting() {
        // What a pack brings is kept in the bag and the explorer's supplies.
        EXPECT_TRUE(EquipmentManager::getInstance()->initTable());
        EXPECT_TRUE(EquipmentManager::getInstance()->updateData(TOLM_MODE_NORMAL, false));
        EXPECT_TRUE(ExploreSupplyManager::getInstance()->initTable());
        // The looks that gained equipment unlocks are kept beside the bag, by the wardrobe that the game always has.
        EXPECT_TRUE(FashionManager::getInstance()->initTable());
        // A new store manager, made before the list and the counts are set, keeps the state of an
        // earlier test out.
        sole::makeAnew<IapShopDataManage>();
        EXPECT_TRUE(DataController::setAllPackagesId(std::to_string(kChest)));
        // The counts run parallel to the list of packs: one pack, one count.
        EXPECT_TRUE(DataController::setPurchasedNumber("0"));
    }
    ~PackGranting() override {
        // The packs belong to a manager that outlives the fixture and would otherwise be listed in
        // the next test.
        GiftPackageManager::getInstance()->packages.clear();
        sole::makeAnew<IapShopDataManage>();
    }

    static int diamonds() { return GameController::DB_getDiamond(DataController::DB_NAME); }
    static EquipmentManager& bag() { return *EquipmentManager::getInstance(); }
    static void buy(int product, const std::string& order) {
        IapShopDataManage::getInstance()->playSuccess(product, kMonday, order);
    }
    // Adds swords until the bag refuses one, so the helper needs no knowledge of how much the bag
    // holds.
    static void fillBag() {
        while (
            bag().addEquipmenOrItem(TOLM_MODE_NORMAL, bag().createEquipmentOrItem(TOLM_MODE_NORMAL, kSword), false)) {
        }
    }
    // Takes out the swords alone; whatever else lies in the bag stays.
    static void emptyBag() {
        const DBUtil::PreparingSave preparing;
        for (GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag))
            if (goods->goods_id == kSword) EXPECT_TRUE(bag().destoryEqupmentOrItem(goods));
    }
    static void listServerPack(int id) {
        auto pack = std::make_shared<GiftPackageData>();
        pack->id = id;
        pack->soldtype = "direct";
        pack->content = {{93002, 50}, {0, 3}};  // the second makes no goods
        GiftPackageManager::getInstance()->packages.push_back(pack);
    }
};

TEST_F(PackGranting, AMoneyPackGivesItsGoodsOnceWithNoStoreOpen) {
    const int before = diamonds();
    // Nothing but the platform's call is made: the goods arrive within it, with no grantOwed()
    // from the test.
    buy(kChest, "order-1");
    EXPECT_EQ(diamonds(), before + 300);
    EXPECT_EQ(PackGrants::owedCount(), 0);

    // The order number is what marks this as a repeat. It neither gives the goods nor leaves a new
    // debt for grantOwed() to find.
    buy(kChest, "order-1");
    PackGrants::getInstance()->grantOwed();
    EXPECT_EQ(diamonds(), before + 300) << "a delivered order gives nothing more";
}

TEST_F(PackGranting, AFullBagKeepsThePackOwedUntilThereIsRoom) {
    fillBag();
    const int before = diamonds();
    buy(kChest, "order-1");
    // Diamonds need no room in the bag, yet they wait too: the pack is given as a whole, not piece
    // by piece.
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(PackGrants::owedCount(), 1);
    EXPECT_EQ(PackGrants::getInstance()->offering(), kChest);

    // An offer is already up, and this call adds no second one: the single tap below leaves
    // nothing on offer.
    PackGrants::getInstance()->grantOwed();  // a second store, or the town, asks meanwhile
    ASSERT_TRUE(driver.tap(TipsLayer::kDiscardPicture));
    EXPECT_EQ(PackGrants::getInstance()->offering(), 0);
    EXPECT_EQ(PackGrants::owedCount(), 1) << "thrown away, the goods are still owed";

    emptyBag();
    // The second call finds no debt left, so the goods come once.
    PackGrants::getInstance()->grantOwed();
    PackGrants::getInstance()->grantOwed();
    EXPECT_EQ(diamonds(), before + 300);
    EXPECT_EQ(PackGrants::owedCount(), 0);
}

TEST_F(PackGranting, AServerPackIsCountedAndGivenButAddsNothingToTheRecharge) {
    listServerPack(7001);
    std::vector<int> announced;
    // The event carries the pack's id, which is kept to show that it is posted once and for the
    // right pack.
    runningScene()->listen("IAP_WEB_PACKAGE_SENT_REWARD",
                           [&](const Event& event) { announced.push_back(event.value<int>()); });
    const int before = diamonds();
    buy(7001, "server-1");
    EXPECT_THAT(announced, testing::ElementsAre(7001));
    EXPECT_EQ(GiftPackageManager::getInstance()->getPackagePurchasedNumberById(7001), 1);
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 0);
    // The 50 diamonds of the first entry. The entry that makes no goods neither adds anything nor
    // holds up the rest.
    EXPECT_EQ(diamonds(), before + 50);
    while (TipsLayer* shown = box()) shown->okCallback();

    // One bought before the server has listed its packs in this run waits for the list.
    GiftPackageManager::getInstance()->packages.clear();
    EXPECT_TRUE(PackGrants::owe(7002));
    // Nothing is known yet of what 7002 contains, so the debt is kept and not dropped as an
    // unknown pack.
    PackGrants::getInstance()->grantOwed();
    EXPECT_EQ(PackGrants::owedCount(), 1);
    listServerPack(7002);
    PackGrants::getInstance()->grantOwed();
    // 50 from each of the two server packs.
    EXPECT_EQ(diamonds(), before + 100);
    EXPECT_EQ(PackGrants::owedCount(), 0);
}

}  // namespace
