// Every operation that pays or rewards, tried while the save refuses every write: the save stays as it was, the rules
// hold in memory what they held before, and the player is told once that it was not saved. The same tables run while
// another program holds the save, with an exclusive lock or a write of its own under way.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Layer/account/PhoneBindingLayer.h"
#include "Layer/account/RIRUSignInLayer.h"
#include "Layer/achievements/AchievementLayer.h"
#include "Layer/achievements/AdventureLicenseLayer.h"
#include "Layer/bag/BagRunesLayer.h"
#include "Layer/bag/RunesEntry.h"
#include "Layer/cards/MonsterCardRootLayer.h"
#include "Layer/casino/OneArmBanditLayer.h"
#include "Layer/casino/SpinnerLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/events/EventLayer.h"
#include "Layer/fishing/FishPondLayer.h"
#include "Layer/goods/BagBox.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/home/HeroHomeOutSideRoomRootLayer.h"
#include "Layer/looks/PayFaceChange.h"
#include "Layer/moregames/DiscoveryLayer.h"
#include "Layer/pets/PetExploreOverRewardLayer.h"
#include "Layer/pets/PetSkillLayer.h"
#include "Layer/pets/PetWarehouseLayer.h"
#include "Layer/shell/LoadingLayer.h"
#include "Layer/shops/CampShopLayer.h"
#include "Layer/shops/ShopScrollLayer.h"
#include "Layer/store/ExplorerSupplyLayer.h"
#include "Layer/store/StoreWidgets.h"
#include "Layer/summary/TotalLayer.h"
#include "Layer/tasks/NotesTaskLayer.h"
#include "Layer/town/LevelRewardNode.h"
#include "Layer/warehouse/WareHouseBox.h"
#include "Layer/warehouse/WareHouseLayer.h"
#include "data/GoodsData.h"
#include "data/PetData.h"
#include "data/PetExploreData.h"
#include "data/RunesData.h"
#include "engine/core/Value.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "foundation/CommonTexts.h"
#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/XqUtils.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/casino/DailyWheel.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/casino/SignDataManage.h"
#include "managers/casino/SpinnerRecord.h"
#include "managers/events/TolmEventManager.h"
#include "managers/fishing/FishManager.h"
#include "managers/home/HomeManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/RepairRules.h"
#include "managers/inventory/StoragePages.h"
#include "managers/looks/FaceChange.h"
#include "managers/looks/FashionManager.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "managers/profile/ShareUtil.h"
#include "managers/run/GameLogic.h"
#include "managers/shops/ShopTrade.h"
#include "managers/shops/TolmShopManager.h"
#include "managers/store/DiamondExchange.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/StorePack.h"
#include "managers/tasks/LevelRewardManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tasks/NotesTaskManager.h"
#include "managers/tasks/TaskRules.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "managers/town/TownsNPCManager.h"
#include "map/objects/TreasureItem.h"
#include "net/web/DiscoveryDataManager.h"
#include "platform/PurchasePlatform.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/pets/Pet.h"
#include "roles/skills/SkillManager.h"
#include "state/AccountRecords.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "tests/Layer/workshops/WorkshopTest.h"
#include "tests/journeys/RefusalTables.h"
#include "tests/support/InstalledGame.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TownTest.h"
#include "tests/support/WholeSave.h"
#include "tests/support/driver/DiskTap.h"
#include "tests/support/driver/Setups.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

using namespace refusal_tables;

/// The town's rows that still fail under a lock: none, as it stands.
constexpr std::span<const WaitingForAMend> kWaitingForAMend;

using Refusal = Refused<Driver>;

constexpr std::int64_t kPurchaseTime = 1'714'996'800;
constexpr int kPotion = 90030, kGoldBoost = 110020, kSprite = 102, kFrostCrownToken = 90603;
/// The crack's first event, whose one option shows a result of gold that leaving the dialogue gives.
constexpr int kFirstTownEvent = 2990001;

constexpr int kMouseCard = 11;
/// Five monsters killed: its reward waits.
constexpr int kFirstKills = 206001;

/// The mouse's card in the casting slot that the book's second level opens, as `slot` says the text keeps it, with
/// gold and diamonds enough; then the cards' screen at its casting tab.
void castingScreenWith(Driver& driver, const std::string& slot) {
    MonsterCardManager& cards = *MonsterCardManager::getInstance();
    ASSERT_TRUE(cards.addCardDataByCardId(kMouseCard));
    cards.cardBookLevel = 2;
    cards.castingText = slot;
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(cards.commitDataToDB());
    }
    cards.updateCardDatas();
    ASSERT_TRUE(game().addGold(TOLM_MODE_NORMAL, 10'000));
    holdDiamonds(1000);
    runningScene()->addChild(MonsterCardRootLayer::create(), zorder::kScreen);
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap("ui_card_btn_casting.png")) << driver.tree();
    driver.wait(1);
}

/// The book's refines, one of gold and one of diamonds, opened from the casting tab.
Refusal bookRefined(const char* name, const char* button) {
    return {name,
            [](Driver& driver) {
                castingScreenWith(driver, "");
                ASSERT_TRUE(driver.tap("ui_card_btn_refine.png")) << driver.tree();
                driver.wait(0.5f);
            },
            [button](Driver& driver) {
                ASSERT_TRUE(driver.tap(button)) << driver.tree();
                driver.wait(0.5f);
            }};
}

/// The slot machine's screen over the town.
void slotMachine(Driver& driver) {
    runningScene()->addChild(OneArmBanditLayer::create(), zorder::kScreen);
    driver.wait(1);
}

/// A pack of the store's own list, drawn for the day, bought as its card buys it.
Refusal packBought(const char* name, int packId, std::function<void(Driver&)> prepare = {}) {
    return {name,
            [packId, prepare](Driver& driver) {
                {
                    const DBUtil::PreparingSave preparing;
                    ASSERT_TRUE(DataController::setAllPackagesId(std::to_string(packId)));
                }
                ASSERT_TRUE(DataController::setPurchasedNumber("0"));
                holdDiamonds(500);
                if (prepare) prepare(driver);
            },
            [packId](Driver& driver) {
                const std::optional<store::StorePack> pack = store::StorePack::local(packId);
                ASSERT_TRUE(pack) << packId;
                store::buyPack(*pack, {}, store::cardlessSteps(*pack));
                driver.wait(0.5f);
            }};
}

/// The town's shop at that counter, with gold and diamonds enough.
void campShop(Driver& driver, CAMP_SHOP_TYPE counter) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(game().addGold(TOLM_MODE_NORMAL, 100'000));
    }
    holdDiamonds(1000);
    runningScene()->addChild(CampShopLayer::create(counter), zorder::kScreen);
    ASSERT_TRUE(driver.until([&driver] {
        const auto* shop = dynamic_cast<ShopLayer*>(driver.find("CampShopLayer"));
        return shop && shop->isShown;
    })) << driver.tree();
    driver.wait(0.5f);
}

ShopLayer& shopShown(Driver& driver) { return *dynamic_cast<ShopLayer*>(driver.find("CampShopLayer")); }

/// Items used from the bag in town, each of which gives what lasts, as the bag's screen uses them once the player has
/// tapped one twice: a piece of each is in the bag.
Refusal usedFromBag(const char* name, std::vector<int> goodsIds) {
    return {name,
            [goodsIds](Driver&) {
                for (const int goodsId : goodsIds) gain(goodsId, 1);
            },
            [goodsIds](Driver&) {
                for (const int goodsId : goodsIds) bag().getItem(TOLM_MODE_NORMAL, goodsId, false)->use({}, false);
            }};
}

constexpr int kBloodSword = 2001, kKeenEdge = 3001;
/// A race that the tavern sells for diamonds, and the bricks that the house takes as a donation.
constexpr int kGoblin = 300, kBrick = 90328;
/// A point of the expedition map and a box that its pets found there; the ice sprite and the rabbit went.
constexpr int kTrail = 1000, kOakBox = 2001, kIceSprite = 102, kRabbit = 103;

/// The runes of the blood sword, learned, over the town with the keen edge chosen, and rune score for it.
void runesOfTheBloodSword(Driver& driver) {
    SkillManager& skills = *SkillManager::getInstance();
    RunesData* keenEdge = skills.getRunesData(kKeenEdge);
    ASSERT_TRUE(keenEdge);
    // Runes are bought for a learned skill.
    skills.getSkillData(kBloodSword)->skill_level = 1;
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(game().addRunesScore(TOLM_MODE_NORMAL, keenEdge->unlock_price));
    }
    runningScene()->addChild(BagRunesLayer::create(skills.getSkillData(kBloodSword)), zorder::kScreen);
    driver.wait(0.5f);
    RunesEntry* cell = nullptr;
    for (Node* node : driver.shownNodes())
        if (auto* entry = dynamic_cast<RunesEntry*>(node); entry && entry->getData() == keenEdge) cell = entry;
    ASSERT_TRUE(cell) << driver.tree();
    driver.tap(cell);
    driver.wait(0.3f);
}

/// The ice sprite and the rabbit back from the trail with the oak box they found, its chests shown over the town.
void expeditionEnded(Driver& driver) {
    PetManager& pets = *PetManager::getInstance();
    {
        const DBUtil::PreparingSave preparing;
        for (const int petId : {kIceSprite, kRabbit}) EXPECT_TRUE(pets.addPetAndView(petId, false));
    }
    driver.wait(1);
    for (const char* over : {"PetPerformLayer", "UnlockBanner"})
        while (Node* show = driver.find(over)) show->removeFromParent();
    for (const int petId : {kIceSprite, kRabbit}) {
        pets.getPetByPetID(petId)->getPetData()->now_act_status = PetState::kExploring;
        ASSERT_TRUE(pets.savePetToSql(pets.getPetByPetID(petId)));
    }
    PetExploreManager& explore = *PetExploreManager::getInstance();
    const RefPtr<PetExploreData> trail = PetExploreData::create();
    trail->id = kTrail;
    trail->team_ids = fmt::format("{}_{}", kIceSprite, kRabbit);
    trail->box_id = std::to_string(kOakBox);
    trail->start_time = std::to_string(DataController::getNetworkTime() - 3600);
    trail->end_time = std::to_string(DataController::getNetworkTime() - 1);
    ASSERT_TRUE(sql::run(trail->makeUpdateSql(TOLM_MODE_NORMAL)));
    ASSERT_TRUE(explore.loadAllPetFromSql());
    ASSERT_TRUE(explore.recordOf(kTrail));
    runningScene()->addChild(PetExploreOverRewardLayer::create(explore.recordOf(kTrail)), zorder::kScreen);
    driver.wait(1);
}

/// A refused chest closes the overlay: the chests stand on their point, to be opened from the expeditions again.
constexpr const char* kChestsStayOnTheirPoint = "the overlay closes; its chests wait on their point";

/// Taps the chest of that name on the expedition's overlay.
void openChest(Driver& driver, const char* chest) {
    const Node* shown = driver.find(chest);
    ASSERT_TRUE(shown) << driver.tree();
    driver.tap(shown->getPosition() + Vec2{0, 20});
    driver.wait(0.5f);
}

/// The list of the more games, whose featured game, of version 3, gives 50 diamonds for its install and is
/// installed.
void moreGamesWithABonus(Driver& driver) {
    offerInstalledGameWithBonus();
    game().isMoreGameOpen = true;
    DiscoveryDataManager::shareDiscoveryDataManager()->readMoreGameData();
    ASSERT_EQ(DiscoveryDataManager::shareDiscoveryDataManager()->calculationMoreGameStatus(),
              DiscoveryDataManager::kGetBonus);
    DiscoveryLayer* page = DiscoveryLayer::create();
    page->initMoreGame();
    runningScene()->addChild(page, zorder::kScreen);
    driver.wait(0.5f);
}

const Refusal kRefusals[] = {
    {"a face changed at the barber's", [](Driver&) { holdDiamonds(1000); },
     [](Driver&) {
         PayFaceChange* barber = PayFaceChange::create();
         runningScene()->addChild(barber);
         barber->updataHeroView(FacePart::Hair, 1);
         barber->getStartCallTest();
     }},
    {"a spin of the wheel",
     [](Driver& driver) {
         // The day's wheel with its free spin.
         runningScene()->addChild(SpinnerLayer::create(), zorder::kScreen);
         driver.wait(1);
     },
     [](Driver& driver) {
         auto* wheel = dynamic_cast<SpinnerLayer*>(driver.find("SpinnerLayer"));
         ASSERT_NE(wheel, nullptr) << driver.tree();
         // A quick quarter turn of a finger on the wheel.
         const Vec2 centre{320, 628};
         driver.drag(centre + Vec2{150, 0}, centre + Vec2{0, -150}, 0.1f);
         driver.wait(0.5f);
     }},
    {"a spin of the wheel bought with tickets",
     [](Driver& driver) {
         gain(DailyWheel::kTicketId, 3);
         // The day's wheel, its free spin used and five bought, so that the next is paid with a ticket.
         runningScene()->addChild(SpinnerLayer::create(), zorder::kScreen);
         driver.wait(1);
         {
             const DBUtil::PreparingSave preparing;
             ASSERT_TRUE(SpinnerRecord::setCanRotate(false));
         }
         ASSERT_TRUE(SpinnerRecord::setSpins(5));
     },
     [](Driver& driver) {
         auto* wheel = dynamic_cast<SpinnerLayer*>(driver.find("SpinnerLayer"));
         ASSERT_NE(wheel, nullptr) << driver.tree();
         wheel->againRotateMenuCallback();
     }},
    {"goods of the slot machine's coin shop",
     [](Driver&) { ASSERT_TRUE(game().addHugeGoldCoin(TOLM_MODE_NORMAL, 40)); },
     [](Driver&) { (void)OneArmBanditManager::buyFromShop(kPotion, 3, 40, {}); }},
    {"a boost drunk in town", [](Driver&) { gain(kGoldBoost, 2); },
     [](Driver&) { bag().getItem(TOLM_MODE_NORMAL, kGoldBoost, false)->use({}, false); }},
    {"a pet's skin unlocked with its token",
     [](Driver& driver) {
         PetManager& pets = *PetManager::getInstance();
         {
             const DBUtil::PreparingSave preparing;
             EXPECT_TRUE(pets.addPetAndView(kSprite, false));
         }
         driver.wait(1);
         // The new pet's show and the banner of the pets' unlock would stand over the screen.
         for (const char* over : {"PetPerformLayer", "UnlockBanner"})
             while (Node* show = driver.find(over)) show->removeFromParent();
         gain(kFrostCrownToken, 1);
         runningScene()->addChild(PetWarehouseLayer::create(), zorder::kScreen);
         driver.wait(0.5f);
         ASSERT_TRUE(driver.tap("ui_prepare_btn_skin.png")) << driver.tree();
         driver.wait(0.5f);
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_prepare_btn_lock.png"));
         driver.wait(0.5f);
     }},
    {"a mail's reward received",
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_mail_icon.png"));
         ASSERT_TRUE(driver.until("A gift for the road")) << driver.tree();
         ASSERT_TRUE(driver.tap("ui_mailbox_article_01.png"));
         ASSERT_TRUE(driver.until("ui_mailbox_open_bg.png"));
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_btn_receive.png"));
         driver.wait(1);
     }},
    {"a gift code redeemed",
     [](Driver& driver) {
         runningScene()->addChild(RIRUSignInLayer::create(), zorder::kScreen);
         ASSERT_TRUE(driver.tap("4399_btn_exchange.png"));
         ASSERT_TRUE(driver.until("RedeemManageLayer"));
         ASSERT_TRUE(driver.tap("EditBox"));
         ASSERT_TRUE(driver.type("WELCOME"));
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("4399_btn_exchange.png"));
         driver.wait(1);
     },
     kNotSavedText, "the entry closes once its code is sent"},
    {"a chest of the explorer supply taken",
     [](Driver& driver) {
         ExploreSupplyManager& supply = *ExploreSupplyManager::getInstance();
         {
             const DBUtil::PreparingSave preparing;
             ASSERT_TRUE(supply.setAdventurerIsPay(1));
         }
         EXPECT_TRUE(game().setUnlockDifficulty(TOLM_MODE_NORMAL, 1));
         EXPECT_TRUE(game().setMaxFloor(TOLM_MODE_NORMAL, 10, 1));
         supply.refreshESVectorAndSort();
         ASSERT_TRUE(driver.tap("ui_left_btn_fund.png"));
         driver.wait(1.5f);
     },
     [](Driver& driver) {
         SupplyInfoCell* first = nullptr;
         for (Node* node : driver.shownNodes())
             if (auto* cell = dynamic_cast<SupplyInfoCell*>(node); cell && cell->row().id == 1) first = cell;
         ASSERT_TRUE(first && first->getChest()) << driver.tree();
         driver.tap(first->getChest());
         driver.wait(1);
     }},
    {"a town event's result",
     [](Driver& driver) {
         DataController::setTownsEventObjectID(kFirstTownEvent);
         runningScene()->addChild(EventLayer::create({}, 0), zorder::kScreen);
         driver.wait(1);
     },
     [](Driver& driver) {
         // The option shows its result in place of the event; leaving the dialogue applies it.
         ASSERT_TRUE(driver.tap("Hold them out")) << driver.tree();
         driver.wait(1);
         driver.tap(Vec2{20, 600});
         driver.wait(0.6f);
     },
     kNotSavedText, "leaving closes the dialogue before its result is applied"},
    {"the town's video watched for diamonds",
     [](Driver& driver) {
         // The wealth bar offers the video when the town is built with the videos switched on.
         game().isVideoOpen = true;
         LoadingLayer::start(LOADING_TYPE::TitleToTown);
         driver.step(2);
         ASSERT_TRUE(driver.until("TownsRootLayer"));
         driver.wait(0.6f);
         ASSERT_TRUE(driver.sees("fx-freegem")) << driver.tree();
     },
     [](Driver& driver) {
         driver.tap(driver.find("fx-freegem")->getPosition());
         driver.wait(0.5f);
         ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << driver.tree();
         driver.wait(0.5f);
     }},
    {"a share rewarded",
     [](Driver&) {
         game().isShareOpen = true;
         const DBUtil::PreparingSave preparing;
         ASSERT_TRUE(GameController::setShareTime(kPurchaseTime - 2 * 24 * 3600));
     },
     [](Driver&) { MyShareLibs::sharedSuccess(SHARE_TYPE::Facebook); }},
    {"a bound phone rewarded", [](Driver&) {}, [](Driver&) { PhoneBindingLayer::grantReward(nullptr); }},
    {"a purchase of diamonds delivered", [](Driver&) {},
     [](Driver&) { purchases::purchaseDelivered(kDiamondTierOne, kPurchaseTime, "desk-1-1"); },
     IapShopDataManage::kPaymentWaitsText},
    {"a purchase of the explorer supply delivered", [](Driver&) {},
     [](Driver&) { purchases::purchaseDelivered(kExplorerSupply, kPurchaseTime, "desk-1-2"); },
     IapShopDataManage::kPaymentWaitsText},
    {"a purchase of the adventure pass delivered", [](Driver&) {},
     [](Driver&) { purchases::purchaseDelivered(kAdventurePass, kPurchaseTime, "desk-1-3"); },
     IapShopDataManage::kPaymentWaitsText},
    {"a card's casting paid in gold",
     [](Driver& driver) { castingScreenWith(driver, fmt::format("1;{};0", kMouseCard)); },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_card_btn_1_casting.png")) << driver.tree();
         driver.wait(1);
     }},
    {"a card's casting hurried for diamonds",
     [](Driver& driver) {
         castingScreenWith(driver, fmt::format("1;{};{}", kMouseCard, DataController::getNetworkTime() + 3600));
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_card_btn_1_complete.png")) << driver.tree();
         driver.wait(1);
         ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << driver.tree();
         driver.wait(0.5f);
     }},
    {"a card's casting finished", [](Driver& driver) { castingScreenWith(driver, fmt::format("1;{};1", kMouseCard)); },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_card_btn_1_upgrade.png")) << driver.tree();
         driver.wait(1);
     }},
    bookRefined("the card book refined for gold", "ui_card_btn_1_refine_02.png"),
    bookRefined("the card book refined for diamonds", "ui_card_btn_1_refine_01.png"),
    {"a play of the slot machine for its coins",
     [](Driver& driver) {
         {
             const DBUtil::PreparingSave preparing;
             ASSERT_TRUE(game().addSlotMachine(TOLM_MODE_NORMAL, 5));
         }
         slotMachine(driver);
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_turntable_buy_01.png")) << driver.tree();
         driver.wait(1);
     }},
    {"a play of the slot machine for coupons",
     [](Driver& driver) {
         holdCoupons(driver, 500);
         slotMachine(driver);
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_turntable_buy_01.png")) << driver.tree();
         driver.wait(1);
     }},
    {"coupons exchanged for diamonds", [](Driver& driver) { holdCoupons(driver, 500); },
     [](Driver&) { (void)store::DiamondExchange::ofType(1).exchange({}); }},
    {"a chest of the slot machine's week",
     [](Driver&) {
         OneArmBanditManager& bandit = *OneArmBanditManager::getInstance();
         bandit.getCurrentOData()->weekOrder = 1000;
         const DBUtil::PreparingSave preparing;
         ASSERT_TRUE(OneArmBanditManager::commitDataToDB());
     },
     [](Driver&) {
         OneArmBanditManager& bandit = *OneArmBanditManager::getInstance();
         const std::vector<std::string> chests = bandit.treasureWeeklyReward.keys();
         ASSERT_FALSE(chests.empty());
         ASSERT_TRUE(bandit.canRewardWeekBoxOfId(chests.front()));
         bandit.rewardWeekBox(chests.front(), {});
     }},
    {"the adventure pass's levels taken at once",
     [](Driver& driver) {
         AdventureLicenseManager& pass = *AdventureLicenseManager::getInstance();
         pass.setAdventureLicenseIsPay(1);
         pass.exp = 100'000;
         pass.updateAdventureData();
         runningScene()->addChild(AdventureLicenseLayer::create(), zorder::kScreen);
         ASSERT_TRUE(driver.until("AdventureLicenseEquipCell", 5)) << driver.tree();
         driver.wait(1);
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_btn_license_receive.png")) << driver.tree();
         driver.wait(1);
     }},
    {"the experience of an adventure pass's task taken",
     [](Driver& driver) {
         AdventureLicenseManager& pass = *AdventureLicenseManager::getInstance();
         pass.addTaskDegreeOfCompletion(PassTaskType::KillMonster, 1000, {});
         runningScene()->addChild(AdventureLicenseLayer::create(), zorder::kScreen);
         ASSERT_TRUE(driver.until("AdventureLicenseEquipCell", 5)) << driver.tree();
         driver.wait(1);
         ASSERT_TRUE(driver.tap("ui_license_labe_task_02.png")) << driver.tree();
         driver.wait(0.5f);
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_btn_receive.png")) << driver.tree();
         driver.wait(0.5f);
     }},
    {"the seven lamps' reward",
     [](Driver& driver) {
         {
             const DBUtil::PreparingSave preparing;
             for (int lamp = 0; lamp < SignDataManage::kLamps; ++lamp)
                 ASSERT_TRUE(SignDataManage::getInstance()->lightForSpin());
         }
         runningScene()->addChild(SpinnerLayer::create(), zorder::kScreen);
         driver.wait(1);
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("item")) << driver.tree();
         driver.wait(0.5f);
     }},
    {"the reward of a floor reached",
     [](Driver& driver) {
         const LevelRewardData* first = LevelRewardManager::getInstance()->getData(1);
         ASSERT_TRUE(first);
         {
             const DBUtil::PreparingSave preparing;
             EXPECT_TRUE(game().setMaxFloor(TOLM_MODE_NORMAL, first->targetLevel, 1));
         }
         runningScene()->addChild(LevelRewardNode::create(), zorder::kScreen);
         driver.wait(1);
     },
     [](Driver& driver) {
         auto* node = dynamic_cast<LevelRewardNode*>(driver.find("LevelRewardNode"));
         ASSERT_TRUE(node) << driver.tree();
         node->getReward();
         driver.wait(0.5f);
     }},
    {"a main task's reward collected",
     [](Driver&) {
         NewTaskManager& tasks = *NewTaskManager::getInstance();
         ASSERT_TRUE(tasks.updateNewTaskDatas());
         ASSERT_FALSE(tasks.mainTaskDatas.empty());
         const auto& first = tasks.mainTaskDatas.front();
         first->progress = first->quantity;
         tasks.mainTasks = task_rules::listText(tasks.mainTaskDatas);
         {
             const DBUtil::PreparingSave preparing;
             ASSERT_TRUE(tasks.commitDataToDB());
         }
         ASSERT_TRUE(tasks.updateNewTaskDatas());
     },
     [](Driver&) {
         NewTaskManager& tasks = *NewTaskManager::getInstance();
         tasks.receiveNewTaskRewards(tasks.mainTaskDatas.front(), NewTaskList(tasks.mainTaskDatas), {});
     }},
    packBought("a store pack bought for diamonds", 3001),
    packBought("a store pack bought with coupons", 3002, [](Driver& driver) { holdCoupons(driver, 500); }),
    packBought("the store's free pack taken", 3003),
    packBought("the store's pack for a video taken", 5001),
    packBought("the first purchase's gift claimed", 6001,
               [](Driver&) { ASSERT_TRUE(GameController::setIsFirstPay(false)); }),
    {"an achievement's reward collected",
     [](Driver& driver) {
         AchievementManager& achievements = *AchievementManager::getInstance();
         {
             const DBUtil::PreparingSave preparing;
             for (int kill = 0; kill < 5; ++kill) achievements.doAchieveKillMonster();
         }
         ASSERT_TRUE(achievements.commitDataToDB());
         AchieveEntity* firstKills = achievements.getAllAchieveEntity(false).at(kFirstKills).get();
         ASSERT_TRUE(firstKills->waitsForCollection());
         loadSheets({"ui_noticeboard.plist"});  // as the notice board, whose tab it is
         AchievementLayer* screen = AchievementLayer::createWithCallback({});
         runningScene()->addChild(screen, zorder::kScreen);
         driver.wait(0.5f);
         screen->showDetail(firstKills);
         driver.wait(0.5f);
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_noticeboard_btn_getreward.png")) << driver.tree();
         driver.wait(0.5f);
     }},
    {"a pet's skill raised for pet books",
     [](Driver& driver) {
         {
             const DBUtil::PreparingSave preparing;
             EXPECT_TRUE(PetManager::getInstance()->addPetAndView(kSprite, false));
         }
         driver.wait(1);
         for (const char* over : {"PetPerformLayer", "UnlockBanner"})
             while (Node* show = driver.find(over)) show->removeFromParent();
         ASSERT_TRUE(PetManager::getInstance()->getGotoWarPet());
         ASSERT_TRUE(game().addPetBook(PetSkillLayer::petBookMode(), 100));
         runningScene()->addChild(PetSkillLayer::create(), zorder::kScreen);
         driver.wait(0.5f);
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_btn_upgrade.png")) << driver.tree();
         driver.wait(0.5f);
     }},
    {"a feature unlocked with its reward", [](Driver&) {},
     [](Driver&) { (void)TownsNPCManager::getInstance()->unlockFeatures(UNLOCK_FEATURES::DailyDungeon); }},
    {"a town's task handed in with its feature",
     [](Driver&) {
         ASSERT_TRUE(TownsNPCManager::getInstance()->npcCompleteSettlement("1001", true, UNLOCK_FEATURES::None));
     },
     [](Driver&) {
         (void)TownsNPCManager::getInstance()->npcCompleteSettlement("1001", false, UNLOCK_FEATURES::DailyDungeon);
     }},
    {"goods bought at the town's shop", [](Driver& driver) { campShop(driver, CAMP_SHOP_TYPE::Goods); },
     [](Driver& driver) {
         auto* row = dynamic_cast<ShopScrollLayer*>(driver.find("ShopScrollLayer"));
         ASSERT_TRUE(row && !row->getCells().empty()) << driver.tree();
         shopShown(driver).buyGoodsView(row->getCells().front().get(), 1);
         driver.wait(0.5f);
     }},
    {"goods sold at the town's shop",
     [](Driver& driver) {
         gain(kPotion, 3);
         campShop(driver, CAMP_SHOP_TYPE::Goods);
     },
     [](Driver& driver) {
         auto* bagShown = dynamic_cast<BagBox*>(driver.find("BagBox"));
         ASSERT_TRUE(bagShown) << driver.tree();
         GoodsView* potions = nullptr;
         for (GoodsView* cell : bagShown->pageGoodsViews)
             if (cell->getGoodsData()->goods_id == kPotion) potions = cell;
         ASSERT_TRUE(potions) << driver.tree();
         shopShown(driver).sellGoodsView(potions, 1);
         driver.wait(0.5f);
     }},
    {"the town shop's stock renewed for diamonds",
     [](Driver& driver) {
         campShop(driver, CAMP_SHOP_TYPE::Goods);
         // The free renewal of the day is used up.
         ASSERT_TRUE(driver.tap("toucharea")) << driver.tree();
         ASSERT_TRUE(driver.until([&driver] { return !driver.sees("ui_tolmshop_banner_blackcover.png"); }));
         driver.wait(0.5f);
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("toucharea"));
         driver.wait(0.5f);
         ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << driver.tree();
         driver.wait(1);
     }},
    {"the town's shop discounted for a video", [](Driver& driver) { campShop(driver, CAMP_SHOP_TYPE::Goods); },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_shop_btn_free.png")) << driver.tree();
         driver.wait(0.5f);
     }},
    {"a boost drunk at the town's potion counter", [](Driver& driver) { campShop(driver, CAMP_SHOP_TYPE::Potions); },
     [](Driver& driver) {
         driver.tap(Vec2{95 + 81 * 2, 960});
         ASSERT_TRUE(driver.tap("ui_shop_btn_drink.png")) << driver.tree();
         driver.wait(0.5f);
     }},
    usedFromBag("an egg used from the bag", {90504}),
    usedFromBag("a key used from the bag", {90215}),
    usedFromBag("the daily key's unlock", {90212}),
    usedFromBag("the explorer supply's voucher used from the bag", {90240}),
    usedFromBag("the adventure pass's voucher used from the bag", {90250}),
    usedFromBag("a costume used from the bag", {90280}),
    usedFromBag("a book of skills used from the bag", {110040}),
    usedFromBag("a book of runes used from the bag", {110050}),
    {"a rune unlocked for its score", runesOfTheBloodSword,
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_btn_unlock_1.png")) << driver.tree();
         driver.wait(0.5f);
     }},
    {"a section of the warehouse bought",
     [](Driver& driver) {
         holdDiamonds(5000);
         runningScene()->addChild(WareHouseLayer::create(), zorder::kScreen);
         driver.wait(0.5f);
     },
     [](Driver& driver) {
         auto* shelves = dynamic_cast<WareHouseBox*>(driver.find("WareHouseBox"));
         ASSERT_TRUE(shelves) << driver.tree();
         shelves->clickBuyBagPage();
         // While the save cannot be read, no price is asked: the player has been told so.
         if (!driver.sees(TipsLayer::kOkPicture)) return;
         ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << driver.tree();
         driver.wait(0.5f);
     }},
    {"a page of the bag bought", [](Driver& driver) { campShop(driver, CAMP_SHOP_TYPE::Goods); },
     [](Driver& driver) {
         auto* bagShown = dynamic_cast<BagBox*>(driver.find("BagBox"));
         ASSERT_TRUE(bagShown) << driver.tree();
         bagShown->clickBuyBagPage();
         // While the save cannot be read, no price is asked: the player has been told so.
         if (!driver.sees(TipsLayer::kOkPicture)) return;
         ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << driver.tree();
         driver.wait(0.5f);
     }},
    {"an expedition's party reward collected", expeditionEnded,
     [](Driver& driver) { openChest(driver, "pet_expedition_pouch"); }, kNotSavedText, kChestsStayOnTheirPoint},
    {"an expedition's box opened", expeditionEnded, [](Driver& driver) { openChest(driver, "pet_expedition_oakbox"); },
     kNotSavedText, kChestsStayOnTheirPoint},
    {"a fish caught at the town's pond",
     [](Driver& driver) {
         runningScene()->addChild(FishPondLayer::create({}), zorder::kScreen);
         driver.wait(1);
         // The catch has landed: forty gold.
         FishManager& fishing = *FishManager::getInstance();
         fishing.awardType = 0;
         fishing.awardGold = 40;
     },
     [](Driver& driver) {
         auto* pond = dynamic_cast<FishPondLayer*>(driver.find("FishPondLayer"));
         ASSERT_TRUE(pond) << driver.tree();
         pond->showReward();
         driver.wait(0.5f);
     }},
    {"a mission's reward collected",
     [](Driver& driver) {
         NotesTaskManager& missions = *NotesTaskManager::getInstance();
         missions.initTable();
         int finished = 100000, goal = 0;
         for (const auto& mission : missions.missions()) {
             if (mission->id >= finished) continue;
             finished = mission->id;
             goal = std::max(1, mission->maxNum);
         }
         {
             const DBUtil::PreparingSave preparing;
             ASSERT_TRUE(
                 sql::run(fmt::format("update table_Task set _taskStatus = {} where _taskId = {}", goal, finished)));
         }
         runningScene()->addChild(NotesTaskLayer::NotesTaskLayerCreate([] {}), zorder::kScreen);
         driver.wait(0.5f);
         ASSERT_EQ(missions.shownMissionIds[0], finished);
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("ui_noticeboard_btn_getreward.png")) << driver.tree();
         driver.wait(2);
     }},
    {"a race recruited at the tavern for diamonds", [](Driver&) { holdDiamonds(1000); },
     [](Driver&) {
         // As the tavern's row recruits it.
         MammoxBarManager::getInstance()->recruitRace(RaceData::analysisRaceID(kGoblin), {});
     }},
    {"bricks donated to the house",
     [](Driver& driver) {
         HomeManager::getInstance()->unlockHouse();
         driver.wait(1.5f);
         // The house's show of its first level would stand over the screen.
         while (Node* show = driver.find("PetPerformLayer")) show->removeFromParent();
         gain(kBrick, 40);
         runningScene()->addChild(HeroHomeOutSideRoomRootLayer::create(OUT_SIDE_CONSTRUCTION, ROMM_FURNITURE_TYPE{}),
                                  zorder::kScreen);
         driver.wait(0.5f);
         ASSERT_TRUE(driver.tap("donate")) << driver.tree();
         driver.wait(0.5f);
         ASSERT_TRUE(driver.tap("ui_btn_donate_plus.png")) << driver.tree();
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("give")) << driver.tree();
         driver.wait(0.5f);
     }},
    {"the bonus of an installed game collected", moreGamesWithABonus,
     [](Driver& driver) {
         ASSERT_TRUE(driver.tap("pic_moregame_maingame.png")) << driver.tree();
         driver.wait(0.5f);
     }},
};

class RefusingSave : public TownTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusingSave, ChangesNothingAndTellsThePlayerOnce) { refusedAndToldOnce(driver, GetParam(), heldInMemory); }

INSTANTIATE_TEST_SUITE_P(, RefusingSave, testing::ValuesIn(kRefusals),
                         [](const auto& row) { return testName(row.param.name); });

// On the way into the town the game brings what it keeps up to date on its own: the task lists, the packs, the pass and
// the town's buffs. With the save refusing every write from the moment the loading begins, none of it is kept, memory
// follows the save, and the player, who asked for none of it, is told once that the game tries again at its next start.
using RefusingSaveOnTheWayIntoTown = TownTest;

TEST_F(RefusingSaveOnTheWayIntoTown, FromTheTitleIsToldOnceAndChangesNothing) {
    const Refusal wayIntoTown{"the way from the title into the town", [](Driver&) {},
                              [](Driver& driver) {
                                  LoadingLayer::start(LOADING_TYPE::TitleToTown);
                                  driver.step(2);
                                  ASSERT_TRUE(driver.until("TownsRootLayer"));
                                  driver.wait(1);
                              },
                              kCatchUpNotSavedText, "a town brought up to date has nothing left to keep"};
    refusedAndToldOnce(driver, wayIntoTown, heldInMemory);
}

using RefusingSaveAtTheFirstStart = GameTest;

TEST_F(RefusingSaveAtTheFirstStart, TheWayIntoTheTownOfANewHeroIsToldOnceAndChangesNothing) {
    driver.launch();
    ASSERT_TRUE(driver.until("MainScene"));
    ASSERT_TRUE(nameNewHero());
    ASSERT_TRUE(driver.until("LoadingLayer", 0.1f));
    const WholeSave saveBefore = wholeSave();

    Notices& served = notices();
    Player player;
    serveNotices(&player);
    [this] {
        const RefusedWrites refused;
        // The new hero's story interlude plays over the loading screen before the town.
        ASSERT_TRUE(driver.until("BlackTextLayer", 20)) << driver.tree();
        for (int tap = 0; tap < 20 && !driver.sees("TownsRootLayer"); ++tap) {
            driver.tap(windowCentre());
            driver.wait(1);
        }
        ASSERT_TRUE(driver.until("TownsRootLayer")) << driver.tree();
        driver.wait(1);
    }();
    serveNotices(&served);

    EXPECT_EQ(tablesThatDiffer(saveBefore, wholeSave()), std::vector<std::string>{});
    EXPECT_EQ(player.told, std::vector{localText(kCatchUpNotSavedText)});
}

/// The same operations with only their commit refused: what a rule reads back of its own writes before the commit is
/// then what it wrote, and memory must be put back all the same.
class RefusingTheCommit : public RefusingSave {};

TEST_P(RefusingTheCommit, ChangesNothingAndTellsThePlayerOnce) {
    refusedAndToldOnce(driver, GetParam(), heldInMemory, Refusing::TheCommit);
}

INSTANTIATE_TEST_SUITE_P(, RefusingTheCommit, testing::ValuesIn(kRefusals),
                         [](const auto& row) { return testName(row.param.name); });

/// The same operations while another program holds the save locked, so that every read of it fails: none is taken
/// for its fallback, nothing changes in the save or in memory, and the player is told once that the save cannot be
/// read just now. Once the lock is gone, the same ask is kept.
class LockedSaveInTown : public RefusingSave {};

TEST_P(LockedSaveInTown, ChangesNothingAndTellsThePlayerOnce) {
    if (const char* why = waitingForAMend(kWaitingForAMend, Refusing::Locked, GetParam().name)) GTEST_SKIP() << why;
    refusedAndToldOnce(driver, GetParam(), heldInMemory, Refusing::Locked);
}

INSTANTIATE_TEST_SUITE_P(, LockedSaveInTown, testing::ValuesIn(kRefusals),
                         [](const auto& row) { return testName(row.param.name); });

/// And while another program writes to the save: its reads go on, and no write of the game's is taken.
class WriteLockedSaveInTown : public RefusingSave {};

TEST_P(WriteLockedSaveInTown, ChangesNothingAndTellsThePlayerOnce) {
    if (const char* why = waitingForAMend(kWaitingForAMend, Refusing::Writing, GetParam().name)) GTEST_SKIP() << why;
    refusedAndToldOnce(driver, GetParam(), heldInMemory, Refusing::Writing);
}

INSTANTIATE_TEST_SUITE_P(, WriteLockedSaveInTown, testing::ValuesIn(kRefusals),
                         [](const auto& row) { return testName(row.param.name); });

/// And while another program reads the save as the operation is kept: the operation opens free, decides and pays, and
/// only its commit is held. What the player is told comes from the operation's own answer: a save that another program
/// is using, not one that could not keep it.
class ReadLockedSaveInTown : public RefusingSave {};

TEST_P(ReadLockedSaveInTown, ChangesNothingAndTellsThePlayerOnce) {
    refusedAndToldOnce(driver, GetParam(), heldInMemory, Refusing::Reading);
}

INSTANTIATE_TEST_SUITE_P(, ReadLockedSaveInTown,
                         testing::ValuesIn(rowsNamed<Refusal>(kRefusals,
                                                              {
                                                                  "a face changed at the barber's",
                                                                  "a mail's reward received",
                                                                  "a gift code redeemed",
                                                                  "an achievement's reward collected",
                                                                  "a mission's reward collected",
                                                                  "the reward of a floor reached",
                                                                  "a pet's skin unlocked with its token",
                                                                  "a pet's skill raised for pet books",
                                                                  "a card's casting paid in gold",
                                                                  "a card's casting hurried for diamonds",
                                                                  "the card book refined for gold",
                                                                  "a rune unlocked for its score",
                                                                  "a section of the warehouse bought",
                                                                  "a page of the bag bought",
                                                                  "bricks donated to the house",
                                                                  "a play of the slot machine for coupons",
                                                                  "coupons exchanged for diamonds",
                                                                  "a store pack bought with coupons",
                                                                  "a spin of the wheel",
                                                                  "a spin of the wheel bought with tickets",
                                                                  "goods of the slot machine's coin shop",
                                                                  "a play of the slot machine for its coins",
                                                                  "a chest of the slot machine's week",
                                                                  "the seven lamps' reward",
                                                                  "a store pack bought for diamonds",
                                                                  "the first purchase's gift claimed",
                                                                  "a fish caught at the town's pond",
                                                                  "a share rewarded",
                                                                  "a bound phone rewarded",
                                                                  "the town's video watched for diamonds",
                                                                  "the bonus of an installed game collected",
                                                                  "a town event's result",
                                                                  "goods bought at the town's shop",
                                                                  "goods sold at the town's shop",
                                                                  "the town shop's stock renewed for diamonds",
                                                                  "a boost drunk at the town's potion counter",
                                                                  "an expedition's party reward collected",
                                                                  "an expedition's box opened",
                                                              })),
                         [](const auto& row) { return testName(row.param.name); });

// An operation whose commit the save refused is told once, whoever among its callers tells it, and in the words of
// what the save met: another program's lock as a save that another program is using just now, never as one that could
// not keep it. What the town holds in memory is read back once the lock is gone, at the start of the next frame and so
// under no caller, here with the house's experience that the other program changed meanwhile: an operation that opens
// before then is refused as held, and nothing is read back under it.
using RefusedCommits = TownTest;

TEST_F(RefusedCommits, AreToldOnceAsWhatTheSaveMetAndTheTownIsReadBackAtTheNextFrameOnceTheSaveCanBeRead) {
    const HomeManager& home = *HomeManager::getInstance();
    const int experienceBefore = home.exp;
    const auto refusedOperation = [](sql::Commit answer) {
        sql::Transaction operation;
        notActedOn(sql::run("update table_GameController set _gold = _gold where _id = 1"), "transaction");
        const sql::Commit kept = saveCycle::committed(operation);
        EXPECT_EQ(kept, answer);
        tellRefused(kept);
        tellSaveHeld();
        tellNotSaved();
    };
    Notices& served = notices();
    Player player;
    serveNotices(&player);
    {
        const RefusedWrites refused;
        refusedOperation(sql::Commit::NotSaved);
    }
    {
        LockedSave locked;
        refusedOperation(sql::Commit::Held);
        locked.change(fmt::format("insert into hero_home_appearance (exp) values ({})", experienceBefore + 7));
    }
    EXPECT_EQ(player.told, (std::vector{localText(kNotSavedText), localText(kUnreadableText)}));
    EXPECT_EQ(home.exp, experienceBefore) << "not read back while the save could not be read";

    {
        sql::Transaction quiet;
        EXPECT_FALSE(saveCycle::opened(quiet, sql::Needs::Reading)) << "the silent door, while the read-back is owed";
        EXPECT_EQ(player.told, (std::vector{localText(kNotSavedText), localText(kUnreadableText)})) << "and told none";
    }
    {
        sql::Transaction early;
        EXPECT_FALSE(saveCycle::openedOrTold(early)) << "an operation that opens while the read-back is owed";
    }
    EXPECT_EQ(home.exp, experienceBefore) << "nothing is read back under the operation that opened";
    EXPECT_EQ(player.told,
              (std::vector{localText(kNotSavedText), localText(kUnreadableText), localText(kUnreadableText)}));
    driver.step(1);
    serveNotices(&served);
    EXPECT_EQ(home.exp, experienceBefore + 7) << "read back at the start of the next frame";
    sql::Transaction next;
    EXPECT_TRUE(saveCycle::openedOrTold(next));
    EXPECT_TRUE(next.commit());
}

// The silent door answers as the told one for what the operation needs, under each of the other program's locks, and
// abandons what it refused, but tells nothing: the operations that ask it are tried again on their own.
TEST_F(RefusedCommits, AtTheSilentDoorAreAnsweredForWhatTheOperationNeedsAndToldNone) {
    struct Case {
        std::optional<LockedSave::Kind> lock;
        sql::Needs needs;
        bool opens;
    };
    constexpr Case kCases[] = {
        {std::nullopt, sql::Needs::Writing, true},           {std::nullopt, sql::Needs::Reading, true},
        {LockedSave::Writing, sql::Needs::Reading, true},    {LockedSave::Writing, sql::Needs::Writing, false},
        {LockedSave::Exclusive, sql::Needs::Reading, false}, {LockedSave::Exclusive, sql::Needs::Writing, false},
    };
    Notices& served = notices();
    Player player;
    serveNotices(&player);
    for (const Case& row : kCases) {
        const std::string name =
            fmt::format("lock {}, needs {}", row.lock ? static_cast<int>(*row.lock) : -1, static_cast<int>(row.needs));
        std::optional<LockedSave> locked;
        if (row.lock) locked.emplace(*row.lock);
        sql::Transaction operation;
        EXPECT_EQ(saveCycle::opened(operation, row.needs), row.opens) << name;
        EXPECT_EQ(operation.commit().kept(), row.opens) << name << ": a refused operation is abandoned";
    }
    serveNotices(&served);
    EXPECT_EQ(player.told, std::vector<std::string>{});
}

class RefusingSaveAtTheSmithy;

/// The same for the benches of the town's smithy: the bench is set up while the save takes writes, and its button
/// pressed while it refuses them.
using SmithyRefusal = Refused<RefusingSaveAtTheSmithy>;

class RefusingSaveAtTheSmithy : public TownWorkshopTest, public testing::WithParamInterface<SmithyRefusal> {
public:
    using TownWorkshopTest::dragFromBag;
    using TownWorkshopTest::driver;
    using TownWorkshopTest::gain;
    using TownWorkshopTest::kAnalyze;
    using TownWorkshopTest::kBaronsHelm;
    using TownWorkshopTest::kCaptainsHelm;
    using TownWorkshopTest::kGoldenSword;
    using TownWorkshopTest::kRemodel;
    using TownWorkshopTest::kSealedRelic;
    using TownWorkshopTest::kSmelt;
    using TownWorkshopTest::kStrengthen;
    using TownWorkshopTest::open;
    using TownWorkshopTest::press;
    using TownWorkshopTest::setDiamonds;

    /// The town's memory and the levels of the pieces in the bag.
    static std::string heldAtTheSmithy() {
        std::string held = heldInMemory() + "\nlevels";
        for (const GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag))
            if (goods->wasEquipment()) held += fmt::format(" {}:{}", goods->have_id, goods->strengthen_level);
        return held;
    }
};

/// A refused work empties the bench: the bag is read back from the save, and what lay on the bench lies in it again.
constexpr const char* kTheBenchIsEmptied = "the bench is emptied into the bag as read back";

const SmithyRefusal kSmithyRefusals[] = {
    {"a piece strengthened at the smithy",
     [](RefusingSaveAtTheSmithy& smithy) {
         smithy.gain(RefusingSaveAtTheSmithy::kBaronsHelm);
         smithy.gain(RefusingSaveAtTheSmithy::kCaptainsHelm);
         {
             const DBUtil::PreparingSave preparing;
             ASSERT_TRUE(game().addStrengtheningStone(TOLM_MODE_NORMAL, 100));
         }
         smithy.open(RefusingSaveAtTheSmithy::kStrengthen);
         smithy.dragFromBag(RefusingSaveAtTheSmithy::kBaronsHelm);
         smithy.dragFromBag(RefusingSaveAtTheSmithy::kCaptainsHelm);
     },
     [](RefusingSaveAtTheSmithy& smithy) {
         smithy.press("ui_smithy_btn_strengthen.png");
         smithy.driver.wait(1);
     },
     kNotSavedText, kTheBenchIsEmptied},
    {"a piece remodelled for diamonds at the smithy",
     [](RefusingSaveAtTheSmithy& smithy) {
         smithy.gain(RefusingSaveAtTheSmithy::kGoldenSword);
         smithy.setDiamonds(500);
         smithy.open(RefusingSaveAtTheSmithy::kRemodel);
         smithy.dragFromBag(RefusingSaveAtTheSmithy::kGoldenSword);
         smithy.driver.tap(Vec2{400, 1010 - 39});
     },
     [](RefusingSaveAtTheSmithy& smithy) {
         smithy.press("ui_smithy_btn_remodel.png");
         smithy.driver.wait(1);
     },
     kNotSavedText, kTheBenchIsEmptied},
    {"a relic analysed at the smithy",
     [](RefusingSaveAtTheSmithy& smithy) {
         const AnalysisTerms terms = AnalysisTerms::of(*smithy.gain(RefusingSaveAtTheSmithy::kSealedRelic));
         {
             const DBUtil::PreparingSave preparing;
             ASSERT_TRUE(game().addErmn(TOLM_MODE_NORMAL, terms.normalMaterial));
         }
         ASSERT_TRUE(game().addErms(TOLM_MODE_NORMAL, terms.specialMaterial));
         smithy.open(RefusingSaveAtTheSmithy::kAnalyze);
         smithy.dragFromBag(RefusingSaveAtTheSmithy::kSealedRelic);
     },
     [](RefusingSaveAtTheSmithy& smithy) {
         smithy.press("ui_smithy_btn_repair.png");
         smithy.driver.wait(1);
     },
     kNotSavedText, kTheBenchIsEmptied},
    {"a piece smelted at the smithy",
     [](RefusingSaveAtTheSmithy& smithy) {
         smithy.gain(RefusingSaveAtTheSmithy::kBaronsHelm);
         smithy.open(RefusingSaveAtTheSmithy::kSmelt);
         smithy.dragFromBag(RefusingSaveAtTheSmithy::kBaronsHelm);
     },
     [](RefusingSaveAtTheSmithy& smithy) {
         // The player's yes to its question comes from the notices.
         smithy.press("ui_smithy_btn_decompose.png");
         smithy.driver.wait(1);
     },
     kNotSavedText, kTheBenchIsEmptied},
};

TEST_P(RefusingSaveAtTheSmithy, ChangesNothingAndTellsThePlayerOnce) {
    refusedAndToldOnce(*this, GetParam(), heldAtTheSmithy);
}

INSTANTIATE_TEST_SUITE_P(, RefusingSaveAtTheSmithy, testing::ValuesIn(kSmithyRefusals),
                         [](const auto& row) { return testName(row.param.name); });

class LockedSaveAtTheSmithy : public RefusingSaveAtTheSmithy {};
TEST_P(LockedSaveAtTheSmithy, ChangesNothingAndTellsThePlayerOnce) {
    if (const char* why = waitingForAMend(kWaitingForAMend, Refusing::Locked, GetParam().name)) GTEST_SKIP() << why;
    refusedAndToldOnce(*this, GetParam(), heldAtTheSmithy, Refusing::Locked);
}
INSTANTIATE_TEST_SUITE_P(, LockedSaveAtTheSmithy, testing::ValuesIn(kSmithyRefusals),
                         [](const auto& row) { return testName(row.param.name); });

class WriteLockedSaveAtTheSmithy : public RefusingSaveAtTheSmithy {};
TEST_P(WriteLockedSaveAtTheSmithy, ChangesNothingAndTellsThePlayerOnce) {
    if (const char* why = waitingForAMend(kWaitingForAMend, Refusing::Writing, GetParam().name)) GTEST_SKIP() << why;
    refusedAndToldOnce(*this, GetParam(), heldAtTheSmithy, Refusing::Writing);
}
INSTANTIATE_TEST_SUITE_P(, WriteLockedSaveAtTheSmithy, testing::ValuesIn(kSmithyRefusals),
                         [](const auto& row) { return testName(row.param.name); });

class ReadLockedSaveAtTheSmithy : public RefusingSaveAtTheSmithy {};
TEST_P(ReadLockedSaveAtTheSmithy, ChangesNothingAndTellsThePlayerOnce) {
    refusedAndToldOnce(*this, GetParam(), heldAtTheSmithy, Refusing::Reading);
}
INSTANTIATE_TEST_SUITE_P(, ReadLockedSaveAtTheSmithy, testing::ValuesIn(kSmithyRefusals),
                         [](const auto& row) { return testName(row.param.name); });

}  // namespace
