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

GameController& game() { return *GameController::getInstance(); }
EquipmentManager& bag() { return *EquipmentManager::getInstance(); }

void gain(int goodsId, int count) {
    GoodsData* goods = bag().createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId);
    goods->setHaveNum(count);
    ASSERT_TRUE(bag().addEquipmenOrItem(TOLM_MODE_NORMAL, goods, true)) << goodsId;
}

void holdDiamonds(int diamonds) {
    const DBUtil::PreparingSave preparing;
    ASSERT_TRUE(GameController::addDiamond(diamonds - GameController::getDiamond(DataController::DB_NAME)));
}

/// Coupons on the stand-in service's account, once the game has heard of them.
void holdCoupons(Driver& driver, int coupons) {
    ASSERT_TRUE(files::write(files::getWritablePath() + "coupons.txt", std::to_string(coupons)));
    ASSERT_TRUE(driver.until([coupons] { return game().getCoupon() == coupons; })) << "coupons";
}

/// What the rules hold in memory of the player's belongings, in one text to compare.
std::string heldInMemory() {
    std::string held = fmt::format("coupons {}", game().couponNumber);
    const GameController& counters = game();
    constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;
    held += fmt::format(" gold {} ermn {} erms {} runes {} petbooks {} slot {} coins {} stones {} hammers {}",
                        counters.getGold(kNormal), counters.getErmn(kNormal), counters.getErms(kNormal),
                        counters.getRunesScore(kNormal), counters.getPetBook(kNormal), counters.getSlotMachine(kNormal),
                        counters.getHugeGoldCoin(kNormal), counters.getStrengtheningStone(kNormal),
                        counters.getModificationHammer(kNormal));
    held += "\nbag";
    for (const GOODS_TYPE list : {GOODS_TYPE::Bag, GOODS_TYPE::Worn, GOODS_TYPE::Warehouse})
        for (const GoodsData* goods : bag().getGoodsVec(list))
            held += fmt::format(" {}:{}x{}", goods->have_id, goods->goods_id, goods->have_num);
    const HeroManager& hero = *HeroManager::getInstance();
    held += fmt::format("\nface {} {} {}", hero.modelEye, hero.modelMouth, hero.modelHelm);
    held += "\npets";
    for (const RefPtr<Pet>& pet : PetManager::getInstance()->getPetList()) {
        const PetData& data = *pet->getPetData();
        held += fmt::format(" {}:{} skills {} {} {} {} {}", data.id, data.pet_using_skin_id, data.skill_one_level,
                            data.skill_two_level, data.skill_three_level, data.skill_four_level, data.skill_five_level);
        for (const std::string& skin : pet->getPetData()->getSkinIDVector()) held += "+" + skin;
    }
    held += fmt::format("\nvideos {} {} {}", DataController::getADTownNum(), DataController::getADShopNum(),
                        DataController::getADRebirtNum());
    held += "\nbuffs";
    for (const BuffPtr& buff : TolmBuffManager::getInstance()->heroBuffs) held += fmt::format(" {}", buff->id);
    const ExploreSupplyManager& supply = *ExploreSupplyManager::getInstance();
    held += fmt::format("\nsupply {} {}", supply.getAdventurerIsPay(), supply.getAdventurerRewardRecord());
    for (const RefPtr<SupplyDataRef>& row : supply.rows()) held += fmt::format(" {}:{}", row->id, row->received);
    const AdventureLicenseManager& pass = *AdventureLicenseManager::getInstance();
    // Its tasks are left out: a read-back of the save fills the text of a pass that had not yet been read.
    held += fmt::format("\npass {} exp {} taken [{}] [{}]", pass.getAdventureLicenseIsPay(), pass.exp,
                        pass.normalReward, pass.payReward);
    const NewTaskManager& tasks = *NewTaskManager::getInstance();
    held += fmt::format("\ntasks [{}] [{}] [{}] [{}] done [{}] [{}]", tasks.mainTasks, tasks.branchTasks,
                        tasks.dailyTasks, tasks.weekTasks, tasks.completedMainTasks, tasks.completedBranchTasks);
    held += fmt::format("\ncamp renewed {} stock", shop_trade::lastRenewal(ShopCounter::Camp));
    for (const GoodsData* goods : TolmShopManager::getInstance()->campShopGoods)
        held += fmt::format(" {}:{}x{}@{}:{}", goods->have_id, goods->goods_id, goods->have_num, goods->price,
                            goods->diamondPrice);
    held += fmt::format("\npages of the bag {} of the warehouse {}", storage_pages::owned(PagedStore::Bag),
                        storage_pages::owned(PagedStore::Warehouse));
    held += "\nachievements collected";
    for (const auto& [id, entry] : AchievementManager::getInstance()->getAllAchieveEntity(false))
        if (entry->got) held += fmt::format(" {}", id);
    held += fmt::format("\nnpc tasks [{}] daily switch {} endless score {} unlocks shown {}",
                        DataController::getNewTaskString(), DataController::getDailyDuplicateSwitch(),
                        GameController::getEndlessScore(), TownsNPCManager::getInstance()->unlockShowQueue.size());
    held += "\nlevel rewards";
    for (const auto& reward : LevelRewardManager::getInstance()->rewards())
        held += fmt::format(" {}:{}", reward->rewardId, reward->received);
    const TolmEventManager& events = *TolmEventManager::getInstance();
    held += fmt::format("\ntown event {} conditions {} triggers {}", DataController::getTownsEventObjectID(),
                        XqUtils::intVecToString(events.eventConditions),
                        XqUtils::intVecToString(events.eventOptionTriggers));
    const HomeManager& home = *HomeManager::getInstance();
    held += fmt::format("\nhouse {} {} [{}] [{}]", home.level, home.exp, home.buildTask, home.unlockRate);
    held += fmt::format("\nunlocks {}:{}:{} costumes {}", GameController::getUnlockTolmMode(),
                        game().getUnlockDifficulty(TOLM_MODE_NORMAL), game().getUnlockDifficulty(TOLM_MODE_DREAM),
                        FashionManager::getInstance()->fashionIds);
    const MonsterCardManager& cards = *MonsterCardManager::getInstance();
    held +=
        fmt::format("\ncards book {} {} refines {} {} casting [{}] owned [{}]", cards.cardBookLevel, cards.cardBookExp,
                    cards.ordinaryNumber, cards.specialNumber, cards.castingText, cards.cardDataText);
    const OneArmBanditData& slot = *OneArmBanditManager::getInstance()->getCurrentOData();
    held += fmt::format("\nslot machine week {} lucky {} chests [{}]", slot.weekOrder, slot.lucky, slot.rewardBoxId);
    held += fmt::format("\nstore first {} recharge {} packs {} once {}", GameController::getIsFirstPay(),
                        GameController::getRechargeCumulativeAmount(), DataController::getPurchasedNumber(),
                        DataController::getOneTimeGiftBagId());
    held += "\nrunes";
    for (const auto& rune : SkillManager::getInstance()->runesVec)
        held += fmt::format(" {}:{}{}", rune->runes_id, rune->runes_level, rune->runes_judge_use ? "*" : "");
    held += "\nexpeditions";
    for (const auto& point : PetExploreManager::getInstance()->records())
        held += fmt::format(" {}:[{}]:[{}]", point->id, point->team_ids, point->box_id);
    held += " pets";
    for (const RefPtr<Pet>& pet : PetManager::getInstance()->getPetList())
        held += fmt::format(" {}:{}", pet->getPetData()->id, pet->getPetData()->now_act_status);
    const FishManager& fishing = *FishManager::getInstance();
    held += fmt::format("\nfish left today {} caught {}", fishing.fishingRemain, FishManager::catchesToday());
    held += "\nmissions";
    for (const auto& mission : NotesTaskManager::getInstance()->missions())
        held += fmt::format(" {}:{}", mission->id, mission->status);
    held += fmt::format(" shown {}", fmt::join(NotesTaskManager::getInstance()->shownMissionIds, ","));
    held += fmt::format("\nmore games' bonus taken up to {}", GameController::getMoreGameReceiveVersion());
    held += "\nraces";
    for (const RaceData* race : MammoxBarManager::getInstance()->raceList) held += fmt::format(" {}", race->id);
    return held;
}

/// One operation: what it needs before, made while the save takes writes, and the player's asking for it, as its screen
/// asks, while the save refuses them. Both stand on the same stage: the town of a launched game (its driver), a run's
/// floor or the smithy.
template <typename Stage>
struct Refused {
    const char* name;
    std::function<void(Stage&)> prepare;
    std::function<void(Stage&)> act;
    /// What the player is told: that nothing has changed, or for a payment that the platform took, that it waits.
    int told = kNotSavedText;
    /// Why the same stage cannot rightly ask for it a second time (its screen closed, the goods are gone), where it
    /// cannot; otherwise the player's next try, with the save taking writes again, must be kept.
    const char* onceOnTheStage = nullptr;
    /// What the run's memory rightly carries to its next save, where the operation happened whatever the save met (a
    /// foe fell, the hero died): memory holds it, the save does not yet, and no box says that nothing has changed.
    const char* carriedToTheNextSave = nullptr;
};

template <typename Stage>
void PrintTo(const Refused<Stage>& operation, std::ostream* out) {
    *out << operation.name;
}

/// Says yes to every question, and counts what it was told.
struct Player final : Notices {
    Notice tell(std::string text, Answer onOk) override {
        told.push_back(std::move(text));
        if (onOk) onOk();
        return {};
    }
    Notice ask(std::string, Answer onYes, Answer) override {
        if (onYes) onYes();
        return {};
    }
    std::vector<std::string> told;
};

/// How the save refuses: every write, as a read-only file does; or only the commit, as a disk that fills as the
/// commit writes the database itself, after each statement held and what it wrote could be read back, and has room
/// again for the journal to undo it.
/// Or another program holds the save: `Locked` with an exclusive lock, so that every read and write of the game on it
/// fails; `Writing` with a write of its own under way, so that the game's reads go on and its writes fail.
enum class Refusing { EveryWrite, TheCommit, Locked, Writing };

constexpr bool heldByAnother(Refusing refusing) {
    return refusing == Refusing::Locked || refusing == Refusing::Writing;
}

/// What the player is told of a save that another program holds.
constexpr int kHeldText = kUnreadableText;

/// The boxes that say that nothing has changed.
bool saysNothingChanged(const std::string& told) {
    return std::ranges::any_of(std::array{kNotSavedText, kUnreadableText, kCatchUpNotSavedText, kHeldText},
                               [&told](int text) { return told == localText(text); });
}

/// A row that still fails under one of the locks, named with why and whose mend it waits for: it is skipped with that
/// note until the mend is in, and then taken out of this list.
struct WaitingForAMend {
    Refusing refusing;
    std::string_view row;
    const char* why;
};

constexpr WaitingForAMend kWaitingForAMend[] = {
    {Refusing::Locked, "a purchase of diamonds delivered",
     "tells that nothing has changed and to try again, where the payment waits for its restore (screens: the "
     "purchase's door in IapShopCrediting)"},
    {Refusing::Locked, "a purchase of the explorer supply delivered",
     "tells that nothing has changed and to try again, where the payment waits for its restore (screens)"},
    {Refusing::Locked, "a purchase of the adventure pass delivered",
     "tells that nothing has changed and to try again, where the payment waits for its restore (screens)"},
    {Refusing::Locked, "a golden touch",
     "the missions' panel, refreshed inside the work, reads the npc tasks and stops the check build (readers)"},
    {Refusing::Locked, "an enchantment at the desk",
     "the missions' panel, refreshed inside the work, reads the npc tasks and stops the check build (readers)"},
    {Refusing::Locked, "a paid chest's goods let go for a full bag",
     "the run's commit under the goods' hand-over reads the save without asking whether it can (tables, with the "
     "door)"},
    {Refusing::Locked, "the stairs taken by their button",
     "the stairs button goes, the pass's step of the floor is counted in memory, and he is told twice (runfaults)"},
    {Refusing::Writing, "the stairs taken by their button",
     "the floor changes in memory, with its counts, while the save keeps the floor that he left (runfaults)"},
    {Refusing::Locked, "the summary's return to town", "the game ends as on a device that is full (handover)"},
    {Refusing::Writing, "the summary's return to town", "the game ends as on a device that is full (handover)"},
    {Refusing::Locked, "the return to town by wings", "the game ends as on a device that is full (handover)"},
    {Refusing::Writing, "the return to town by wings", "the game ends as on a device that is full (handover)"},
    {Refusing::Locked, "the return to town by the portal", "the game ends as on a device that is full (handover)"},
    {Refusing::Writing, "the return to town by the portal", "the game ends as on a device that is full (handover)"},
    {Refusing::Locked, "a foe slain",
     "told twice that nothing has changed, while memory rightly carries the fight's gains (runfaults)"},
    {Refusing::Writing, "a foe slain",
     "told twice that nothing has changed, while memory rightly carries the fight's gains (runfaults)"},
    {Refusing::Locked, "the fountain's wish paid for",
     "the pass's task counted under the gold's add reads the pass and stops the check build (runfaults), and a "
     "result in a run asks no door (tables, with the door)"},
    {Refusing::Writing, "the fountain's wish paid for",
     "the wish's gold is taken in memory while the box says that nothing has changed (tables, with the door)"},
    {Refusing::Locked, "a run given up after a death",
     "the run is not given up, and the loading reads the town back under the lock: the check build stops in the "
     "bag's read (readers)"},
    {Refusing::Writing, "a run given up after a death",
     "he arrives in town with the run not given up, told twice (readers)"},
    {Refusing::Locked, "an explorer hired",
     "the pass's task counted under the gold's add reads the pass and stops the check build (runfaults)"},
    {Refusing::Locked, "a revival given by a video",
     "keeping the revival reads the count of revivals and stops the check build (runfaults)"},
    {Refusing::Locked, "the first revival, which is free",
     "keeping the revival reads the count of revivals and stops the check build (runfaults)"},
};

/// Why the row waits under that refusal, or nothing.
const char* waitingForAMend(Refusing refusing, std::string_view row) {
    for (const WaitingForAMend& waiting : kWaitingForAMend)
        if (waiting.refusing == refusing && waiting.row == row) return waiting.why;
    return nullptr;
}

/// The operation prepared on its stage and asked for while the save refuses: afterwards no table of the save differs,
/// what `held` reads of the rules' memory is as before, and the player was told once that it was not saved. Then,
/// with the save taking writes again, asked for once more as it stands: now it is kept.
template <typename Stage>
void refusedAndToldOnce(std::type_identity_t<Stage>& stage, const Refused<Stage>& operation,
                        const std::function<std::string()>& held, Refusing refusing = Refusing::EveryWrite) {
    {
        const DBUtil::PreparingSave preparing;
        operation.prepare(stage);
    }
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // What a read-back of the town catches up on by itself (the highest serial that the stored goods carry, the best
    // worn set counted, the hero made whole) is written once the save takes writes again, so the row starts from the
    // town as read back, as it stands after any earlier refusal.
    if (refusing == Refusing::TheCommit) saveCycle::readBack();
    const WholeSave saveBefore = wholeSave();
    const std::string memoryBefore = held();
    const std::vector<int> popupsBefore = AchievementManager::getInstance()->waitingPopups();

    Notices& served = notices();
    Player player;
    serveNotices(&player);
    {
        std::optional<RefusedWrites> everyWrite;
        std::optional<DiskTap> disk;
        std::optional<LockedSave> locked;
        if (refusing == Refusing::EveryWrite) {
            everyWrite.emplace();
        } else if (refusing == Refusing::Locked) {
            locked.emplace(LockedSave::Exclusive);
        } else if (refusing == Refusing::Writing) {
            locked.emplace(LockedSave::Writing);
        } else {
            disk.emplace();
            disk->allowWriteToDatabase = [refused = false]() mutable { return std::exchange(refused, true); };
        }
        operation.act(stage);
    }
    serveNotices(&served);

    EXPECT_EQ(tablesThatDiffer(saveBefore, wholeSave()), std::vector<std::string>{});
    if (operation.carriedToTheNextSave == nullptr) {
        EXPECT_EQ(held(), memoryBefore);
        // A payment that the platform took waits for its restore whatever held the save: that stays what is told.
        const bool nothingHappened = operation.told == kNotSavedText;
        EXPECT_EQ(player.told,
                  std::vector{localText(heldByAnother(refusing) && nothingHappened ? kHeldText : operation.told)});
    } else {
        EXPECT_NE(held(), memoryBefore) << "memory carries " << operation.carriedToTheNextSave;
        EXPECT_LE(player.told.size(), 1U) << fmt::format("{}", fmt::join(player.told, " | "));
        EXPECT_EQ(std::ranges::count_if(player.told, saysNothingChanged), 0)
            << "memory carries " << operation.carriedToTheNextSave << ": "
            << fmt::format("{}", fmt::join(player.told, " | "));
    }
    // Nor is any achievement announced that its counts would have reached.
    std::vector<int> announced = AchievementManager::getInstance()->waitingPopups();
    std::erase_if(announced, [&popupsBefore](int id) { return std::ranges::count(popupsBefore, id) > 0; });
    EXPECT_EQ(announced, std::vector<int>{});

    if (testing::Test::HasFailure()) return;
    // What memory carries is kept by the run's next save, once the save takes writes again.
    if (operation.carriedToTheNextSave != nullptr) {
        const std::string carried = held();
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        EXPECT_NE(tablesThatDiffer(saveBefore, wholeSave()), std::vector<std::string>{})
            << "the next save keeps nothing of " << operation.carriedToTheNextSave;
        EXPECT_EQ(held(), carried);
        return;
    }
    // The player's next step: with the save taking writes again, the same ask on the same stage and the same open
    // screen, prepared nothing anew, is kept as a first try would have been.
    if (operation.onceOnTheStage != nullptr) return;
    Player again;
    serveNotices(&again);
    operation.act(stage);
    serveNotices(&served);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_NE(tablesThatDiffer(saveBefore, wholeSave()), std::vector<std::string>{}) << "asked again, nothing was kept";
    EXPECT_EQ(std::ranges::count_if(again.told, saysNothingChanged), 0)
        << fmt::format("{}", fmt::join(again.told, " | "));
}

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

/// A row's name as a test's: its words run together, each with a capital.
std::string testName(std::string_view words) {
    std::string name;
    bool capital = true;
    for (const char letter : words) {
        if (!std::isalnum(static_cast<unsigned char>(letter))) {
            capital = true;
            continue;
        }
        name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        capital = false;
    }
    return name;
}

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
    if (const char* why = waitingForAMend(Refusing::Locked, GetParam().name)) GTEST_SKIP() << why;
    refusedAndToldOnce(driver, GetParam(), heldInMemory, Refusing::Locked);
}

INSTANTIATE_TEST_SUITE_P(, LockedSaveInTown, testing::ValuesIn(kRefusals),
                         [](const auto& row) { return testName(row.param.name); });

/// And while another program writes to the save: its reads go on, and no write of the game's is taken.
class WriteLockedSaveInTown : public RefusingSave {};

TEST_P(WriteLockedSaveInTown, ChangesNothingAndTellsThePlayerOnce) {
    if (const char* why = waitingForAMend(Refusing::Writing, GetParam().name)) GTEST_SKIP() << why;
    refusedAndToldOnce(driver, GetParam(), heldInMemory, Refusing::Writing);
}

INSTANTIATE_TEST_SUITE_P(, WriteLockedSaveInTown, testing::ValuesIn(kRefusals),
                         [](const auto& row) { return testName(row.param.name); });

// An operation whose commit the save refused is told once, whoever among its callers tells it, and in the words of
// what the save met: another program's lock as a save that cannot be read just now, never as one that could not keep
// it. What the town holds in memory is read back, once the lock is gone, as the next operation opens, so that it
// decides on what the save holds, here the house's experience that the other program changed meanwhile.
using RefusedCommits = TownTest;

TEST_F(RefusedCommits, AreToldOnceAsWhatTheSaveMetAndTheTownIsReadBackAsTheNextOperationOpens) {
    const HomeManager& home = *HomeManager::getInstance();
    const int experienceBefore = home.exp;
    const auto refusedOperation = [](bool forLock) {
        sql::Transaction operation;
        notActedOn(sql::run("update table_GameController set _gold = _gold where _id = 1"), "transaction");
        EXPECT_FALSE(saveCycle::committed(operation));
        EXPECT_EQ(operation.unreadable(), forLock);
        tellNotSaved();
        tellUnreadable();
        tellNotSaved();
    };
    Notices& served = notices();
    Player player;
    serveNotices(&player);
    {
        const RefusedWrites refused;
        refusedOperation(false);
    }
    {
        LockedSave locked;
        refusedOperation(true);
        locked.change(fmt::format("insert into hero_home_appearance (exp) values ({})", experienceBefore + 7));
    }
    serveNotices(&served);
    EXPECT_EQ(player.told, (std::vector{localText(kNotSavedText), localText(kUnreadableText)}));

    EXPECT_EQ(home.exp, experienceBefore) << "not read back while the save could not be read";
    sql::Transaction next;
    EXPECT_EQ(home.exp, experienceBefore + 7);
    next.abandon();
    EXPECT_FALSE(next.commit());
}

class RefusingSaveInARun;

/// The same for an operation of a run, on a floor's empty room: the run's commit is refused, and the run's memory
/// must be as before it too.
using RunRefusal = Refused<RefusingSaveInARun>;

class RefusingSaveInARun : public DungeonWorkshopTest, public testing::WithParamInterface<RunRefusal> {
public:
    using DungeonWorkshopTest::awaitInput;
    using DungeonWorkshopTest::besideHero;
    using DungeonWorkshopTest::bumpInto;
    using DungeonWorkshopTest::dragFromBag;
    using DungeonWorkshopTest::driver;
    using DungeonWorkshopTest::gain;
    using DungeonWorkshopTest::hero;
    using DungeonWorkshopTest::kMoss;
    using DungeonWorkshopTest::kTooth;
    using DungeonWorkshopTest::kWornSword;
    using DungeonWorkshopTest::makeHeroMighty;
    using DungeonWorkshopTest::press;
    using DungeonWorkshopTest::put;
    using DungeonWorkshopTest::putChest;
    using DungeonWorkshopTest::putMonster;
    using DungeonWorkshopTest::step;

    /// The chest that opens for diamonds beside the hero, with its price in the purse, as the run's save holds it.
    void putPaidChest() {
        holdDiamonds(HeroManager::getInstance()->getOpenBoxDiamond());
        putChest(besideHero(), TreasureItem::kPaidChestId);
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    }
    TreasureItem* paidChest() { return GameLogic::getInstance()->getTreasureForVec(besideHero()); }
    /// The paid chest opened with the bag full: the goods' question shows, which the player makes up his mind about.
    void openPaidChestWithAFullBag() {
        while (!bag().judgeBagFull())
            ASSERT_TRUE(Hero::addEquipmenOrItem(bag().createEquipmentOrItem(TOLM_MODE_NORMAL, 10000)));
        putPaidChest();
        paidChest()->openIt({});
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << driver.tree();
        ASSERT_TRUE(driver.until(TipsLayer::kDiscardPicture, 1)) << driver.tree();
    }

    /// The explorer beside the hero, met with gold enough for any level, and his second level chosen.
    void meetExplorer() {
        ASSERT_TRUE(game().addGold(TOLM_MODE_NORMAL, 1000));
        npcCell = besideHero();
        put(npcCell, OccupyType::Explorer, NpcId::kExplorer);
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        step(Direction::Right);
        ASSERT_TRUE(driver.until("ExplorerLayer")) << driver.tree();
        driver.wait(0.5f);
        ASSERT_TRUE(driver.tap("ui_explore_money_2.png")) << driver.tree();
    }

    /// The stairs beside the hero, reached with these cards offered: their panel shows.
    void reachStairs(const std::string& cards) {
        DataController::setNextTolmRewardIDs(cards);
        putStairs(besideHero());
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        step(Direction::Right);
        ASSERT_TRUE(driver.sees("DownstairsChoiceLayer")) << driver.tree();
    }

    /// A relic beside the hero, bumped into: its offer shows, with its first goods picked.
    void bumpRelic() {
        npcCell = besideHero();
        map().makeRelicTreasureObject(npcCell, "1;1001;1");
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        step(Direction::Right);
        ASSERT_TRUE(driver.until("RelicLayer")) << driver.tree();
        driver.wait(1);
        const Node* panel = driver.find("ui_relic_bg_01.png");
        driver.tap(panel->convertToWorldSpace({132, 671}));
        ASSERT_TRUE(driver.tap("ui_btn_relic_select.png")) << driver.tree();
    }

    /// The merchant met with gold enough for any of his wares, on his screen: the first that he sells for gold is
    /// dragged into the bag.
    void meetMerchant() {
        ASSERT_TRUE(game().addGold(TOLM_MODE_NORMAL, 10'000));
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        ASSERT_EQ(setups::meetMerchant(driver), setups::Failure{});
        ASSERT_TRUE(driver.until("ShopScrollLayer")) << driver.tree();
        driver.wait(1);
    }
    void buyForGold() {
        auto* row = driver.find<ShopScrollLayer>();
        ASSERT_TRUE(row) << driver.tree();
        for (GoodsView* cell : row->getCells()) {
            if (cell->getGoodsData()->diamondPrice != 0) continue;
            const Vec2 from = worldPositionOf(cell);
            driver.drag(from, {from.x, 150});
            driver.step(2);
            // A stack asks how many; its first choice is one.
            if (driver.sees(TipsLayer::kOkPicture)) ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
            driver.wait(0.5f);
            return;
        }
        FAIL() << "the merchant sells nothing for gold";
    }

    /// The hero fallen with no free revival left and the coupons for a paid one, on the screen that offers it.
    void fallWithCoupons() {
        holdCoupons(driver, 500);
        fall(false);
    }
    /// The hero fallen, his first revival free or not, on the screen that offers one.
    void fall(bool firstIsFree) {
        DataController::setFirstRebirth(firstIsFree);
        game().isFirstRebirthRevive = false;
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        hero().beAttack(1'000'000, kNoDamage, ATTACK_TYPE::Pure, ATTACK_TYPE_LITTLE::None, false);
        ASSERT_TRUE(driver.until("GameReviveLayer"));
        driver.wait(0.5f);
    }

    /// The run's memory besides what the town's holds: the hero's health and mana, and whether the floor's NPC beside
    /// him is used up.
    std::string heldInTheRun() {
        // A run that ended has no hero.
        if (!run().getHero()) return heldInMemory() + "\nno hero";
        const bool usedUp = map().getTileDataAtCoord(npcCell) && map().getTileDataAtCoord(npcCell)->isTriggered;
        const HeroManager& record = *HeroManager::getInstance();
        std::string held =
            fmt::format("{}\nhero {} {} npc used {} explorer {} {} revivals {} first free {}\nmerchant", heldInMemory(),
                        hero().getHp(), hero().getMp(), usedUp, record.wasExplorer, record.explorerLevel,
                        GameController::getRevivalTimes(), DataController::getFirstRebirth());
        for (const GoodsData* ware : TolmShopManager::getInstance()->tolmShopGoods)
            held += fmt::format(" {}x{}", ware->goods_id, ware->have_num);
        // What the run counts waits in memory for its commit, as what the pass counts does for the operation's.
        const AdventureLicenseManager& pass = *AdventureLicenseManager::getInstance();
        held += fmt::format("\npass tasks [{}]", pass.task);
        for (const AdventureLicenseTaskData& task : pass.licenseTaskDatas)
            held += fmt::format(" {}:{}", task.taskId, task.degreeOfCompletion);
        held += "\nachievements";
        for (const auto& [id, entry] : AchievementManager::getInstance()->getAllAchieveEntity(false))
            if (entry->curValue != 0) held += fmt::format(" {}:{}", id, entry->curValue);
        const NewTaskManager& tasks = *NewTaskManager::getInstance();
        held += "\ntasks' progress";
        for (const NewTaskList* list :
             {&tasks.mainTaskDatas, &tasks.branchTaskDatas, &tasks.dailyTaskDatas, &tasks.weekTaskDatas})
            for (const auto& task : *list) held += fmt::format(" {}:{}", task->taskID, task->progress);
        // Where he stands, and what the screen offers him there.
        held +=
            fmt::format("\nfloor {} at {},{} stairs button {} summary {} revive {} town {}", game().getCurrentFloor(),
                        hero().getVec().x, hero().getVec().y, driver.sees("ui_btn_downstairs.png"),
                        driver.sees("TotalLayer"), driver.sees("GameReviveLayer"), driver.sees("TownsRootLayer"));
        return held;
    }

    /// Stairs seen from where he stands, with no cards waiting on them: the stairs button offers them.
    void seeStairs() {
        DataController::setNextTolmRewardIDs("");
        putStairs({9, 9});
        step(Direction::Up);
        ASSERT_TRUE(driver.sees("ui_btn_downstairs.png")) << driver.tree();
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    }
    /// The stairs button tapped, and the way down taken from the stairs' choice if it shows: he stands free on the
    /// next floor, or where he stood.
    void takeStairsByTheButton() {
        const int floor = game().getCurrentFloor();
        ASSERT_TRUE(driver.tap("ui_btn_downstairs.png")) << driver.tree();
        driver.wait(1);
        // Without cards he is asked whether to go down.
        if (driver.sees(TipsLayer::kOkPicture)) ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        if (driver.sees("ui_btn_godownstairs.png")) ASSERT_TRUE(driver.tap("ui_btn_godownstairs.png"));
        const auto arrived = [floor] {
            return game().getCurrentFloor() != floor && run().getHero() &&
                   run().getHero()->getHeroStatus() == HERO_STATUS::Free;
        };
        if (!driver.until(arrived, 5)) driver.wait(0.5f);
    }

    /// The run's summary over the floor, as a return to town brings it.
    void awaitSummary() {
        ASSERT_TRUE(driver.until("TotalLayer")) << driver.tree();
        driver.wait(1);
    }
    /// Its button, which takes him home: the loading's steps run, or a box stands over the summary.
    void returnHome() {
        ASSERT_TRUE(driver.tap("ui_reward_btn_taptoreturn.png")) << driver.tree();
        driver.wait(1);
        if (!driver.until("TownsRootLayer", 3)) driver.wait(0.5f);
    }
    /// The hero fallen, his first revival spent, gives the run up from the screen that offers a revival.
    void giveUp() {
        if (driver.sees("ui_btn_gaming_dead_giveup.png")) ASSERT_TRUE(driver.tap("ui_btn_gaming_dead_giveup.png"));
        // The run's summing up comes first, tapped on as a player does.
        for (int taps = 0; taps < 20 && !driver.sees("LoadingLayer") && !driver.sees("TipsLayer"); ++taps) {
            driver.tap(windowCentre());
            driver.wait(0.5f);
        }
        if (!driver.until([this] { return !driver.sees("LoadingLayer"); }, 5)) driver.wait(0.5f);
        driver.wait(1);
    }
    /// The fountain of the floors beside the hero, bumped into: its dialogue opens.
    void meetFountain() {
        ASSERT_TRUE(game().addGold(TOLM_MODE_NORMAL, 100));
        npcCell = besideHero();
        map().makeEventMonsterTransmitEventObject(npcCell, kFountain);
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
        step(Direction::Right);
        ASSERT_TRUE(driver.until("EventLayer")) << driver.tree();
        driver.wait(1);
    }
    static constexpr int kFountain = 2000001;
};

/// A refused hand-over closes the chest's question, and the goods stay owed in the save.
constexpr const char* kTheGoodsStayOwed = "the question closes; the goods stay owed";

const RunRefusal kRunRefusals[] = {
    {"a boost drunk in a run",
     [](RefusingSaveInARun& run) {
         run.gain(kGoldBoost, 2);
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
     },
     [](RefusingSaveInARun&) { bag().getGoldPointItem(kGoldBoost, false)->use({}, true); }},
    {"a golden touch",
     [](RefusingSaveInARun& run) {
         run.gain(RefusingSaveInARun::kTooth, 2);
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
         run.bumpInto(NpcId::kGoldenTouch);
         run.awaitInput();
         run.dragFromBag(RefusingSaveInARun::kTooth);
     },
     [](RefusingSaveInARun& run) { run.press("ui_goldenfinger_btn_goldenfinger.png"); }},
    {"an enchantment at the desk",
     [](RefusingSaveInARun& run) {
         run.gain(RefusingSaveInARun::kTooth, 3);
         run.gain(RefusingSaveInARun::kMoss, 2);
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
         run.bumpInto(NpcId::kEnchantment);
         run.awaitInput();
         for (const int id : {RefusingSaveInARun::kWornSword, RefusingSaveInARun::kTooth, RefusingSaveInARun::kMoss})
             run.dragFromBag(id);
     },
     [](RefusingSaveInARun& run) { run.press("btn_enchant_enchantconfirm.png"); }},
    {"a paid chest opened", [](RefusingSaveInARun& run) { run.putPaidChest(); },
     [](RefusingSaveInARun& run) { run.paidChest()->openIt({}); }},
    {"a paid chest's goods let go for a full bag", [](RefusingSaveInARun& run) { run.openPaidChestWithAFullBag(); },
     [](RefusingSaveInARun& run) { ASSERT_TRUE(run.driver.tap(TipsLayer::kDiscardPicture)); }, kNotSavedText,
     kTheGoodsStayOwed},
    {"a paid chest's goods taken once room is made",
     [](RefusingSaveInARun& run) {
         run.openPaidChestWithAFullBag();
         // He makes room in the bag, from which he comes back to the chest.
         const GoodsList held = bag().getGoodsVec(GOODS_TYPE::Equipment);
         ASSERT_TRUE(bag().destoryEqupmentOrItem(*std::ranges::find(held, false, &GoodsData::isWear)));
     },
     [](RefusingSaveInARun& run) { run.paidChest()->closeBagCallback(); }, kNotSavedText, kTheGoodsStayOwed},
    {"a stairs' first card taken", [](RefusingSaveInARun& run) { run.reachStairs("93001,250;90030,2"); },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_btn_godownstairs.png"));
         run.driver.wait(1);
     }},
    {"both of a stairs' cards taken for a video",
     [](RefusingSaveInARun& run) {
         run.reachStairs("5000001,1;90030,2");
         ASSERT_TRUE(run.driver.tap("ui_downstairs_card_01.png#1")) << run.driver.tree();
     },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_btn_godownstairs1.png"));
         run.driver.wait(1);
     }},
    {"a relic's goods bought with coupons", [](RefusingSaveInARun& run) { run.bumpRelic(); },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_btn_relic_buy.png"));
         // Fewer picks than it offers are asked about first.
         ASSERT_TRUE(run.driver.tap(TipsLayer::kOkPicture)) << run.driver.tree();
         run.driver.wait(1);
     }},
    {"a ware bought from the merchant for gold", [](RefusingSaveInARun& run) { run.meetMerchant(); },
     [](RefusingSaveInARun& run) { run.buyForGold(); }},
    {"an explorer hired", [](RefusingSaveInARun& run) { run.meetExplorer(); },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_explore_btn_achievement.png")) << run.driver.tree();
         run.driver.wait(0.5f);
     }},
    {"a revival given by a video", [](RefusingSaveInARun& run) { run.fallWithCoupons(); },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_btn_gaming_dead_free.png")) << run.driver.tree();
         run.driver.wait(1);
     }},
    {"a revival bought with coupons", [](RefusingSaveInARun& run) { run.fallWithCoupons(); },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_btn_gaming_dead_revival.png")) << run.driver.tree();
         run.driver.wait(1);
     }},
    {"the first revival, which is free", [](RefusingSaveInARun& run) { run.fall(true); },
     [](RefusingSaveInARun& run) {
         ASSERT_TRUE(run.driver.tap("ui_btn_gaming_dead_revival.png")) << run.driver.tree();
         run.driver.wait(1);
     }},
};

/// What happened on the floor whatever the save met, which the run's memory carries to its next save.
constexpr const char* kTheFightsGains = "the gold, the experience, the kill and the steps of the fight";
constexpr const char* kTheDeath = "the death and what it counts";
constexpr const char* kTheLoot = "the goods of the chest and what their finding counts";

/// The run's operations that only another program's hold on the save is tried with here: at a return to town a device
/// that refuses writes ends the game, and a fight's end or a death is no operation that such a device could refuse.
const RunRefusal kHeldInARun[] = {
    {"the stairs taken by their button", [](RefusingSaveInARun& run) { run.seeStairs(); },
     [](RefusingSaveInARun& run) { run.takeStairsByTheButton(); }},
    {"the summary's return to town",
     [](RefusingSaveInARun& run) {
         present(TotalLayer::create(nullptr));
         run.awaitSummary();
     },
     [](RefusingSaveInARun& run) { run.returnHome(); }},
    {"the return to town by wings",
     [](RefusingSaveInARun& run) {
         run.gain(kWingsGoodsId, 1);
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
         bag().getUseItem(kWingsGoodsId)->use([](bool) {}, true);
         ASSERT_TRUE(run.driver.tap(TipsLayer::kOkPicture)) << run.driver.tree();
         run.awaitSummary();
     },
     [](RefusingSaveInARun& run) { run.returnHome(); }},
    {"the return to town by the portal",
     [](RefusingSaveInARun& run) {
         run.put(run.besideHero(), OccupyType::ReturnPortal, 0);
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
         run.step(Direction::Right);
         run.awaitSummary();
     },
     [](RefusingSaveInARun& run) { run.returnHome(); }},
    {"a foe slain",
     [](RefusingSaveInARun& run) {
         run.makeHeroMighty();
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
     },
     [](RefusingSaveInARun& run) {
         run.putMonster(run.besideHero());
         run.step(Direction::Right);
         run.driver.wait(1.5f);
     },
     kNotSavedText, nullptr, kTheFightsGains},
    {"a chest's loot taken",
     [](RefusingSaveInARun& run) {
         run.putChest(run.besideHero());
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
     },
     [](RefusingSaveInARun& run) {
         run.step(Direction::Right);
         run.driver.wait(1.5f);
     },
     kNotSavedText, nullptr, kTheLoot},
    {"a death",
     [](RefusingSaveInARun&) {
         DataController::setFirstRebirth(false);
         game().isFirstRebirthRevive = false;
         ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
     },
     [](RefusingSaveInARun& run) {
         run.hero().beAttack(1'000'000, kNoDamage, ATTACK_TYPE::Pure, ATTACK_TYPE_LITTLE::None, false);
         ASSERT_TRUE(run.driver.until("GameReviveLayer")) << run.driver.tree();
         run.driver.wait(0.5f);
     },
     kNotSavedText, nullptr, kTheDeath},
    {"the fountain's wish paid for", [](RefusingSaveInARun& run) { run.meetFountain(); },
     [](RefusingSaveInARun& run) {
         if (!run.driver.sees("EventLayer")) {
             run.step(Direction::Right);
             ASSERT_TRUE(run.driver.until("EventLayer")) << run.driver.tree();
             run.driver.wait(1);
         }
         ASSERT_TRUE(run.driver.tap("Toss in 20 gold")) << run.driver.tree();
         run.driver.wait(1);
         // Leaving the dialogue applies the result that it shows.
         run.driver.tap(Vec2{20, 600});
         run.driver.wait(1);
     }},
    {"a run given up after a death", [](RefusingSaveInARun& run) { run.fall(false); },
     [](RefusingSaveInARun& run) { run.giveUp(); }},
};

/// Every row of the run's tables, as they are tried while another program holds the save.
std::vector<RunRefusal> runRowsUnderALock() {
    std::vector<RunRefusal> rows(std::begin(kRunRefusals), std::end(kRunRefusals));
    rows.insert(rows.end(), std::begin(kHeldInARun), std::end(kHeldInARun));
    return rows;
}

TEST_P(RefusingSaveInARun, ChangesNothingAndTellsThePlayerOnce) {
    refusedAndToldOnce(*this, GetParam(), [this] { return heldInTheRun(); });
}

INSTANTIATE_TEST_SUITE_P(, RefusingSaveInARun, testing::ValuesIn(kRunRefusals),
                         [](const auto& row) { return testName(row.param.name); });

/// The same operations with only their commit refused: what a rule reads back of its own writes before the commit is
/// then what it wrote, and memory must be put back all the same.
class RefusingTheCommitInARun : public RefusingSaveInARun {};

TEST_P(RefusingTheCommitInARun, ChangesNothingAndTellsThePlayerOnce) {
    refusedAndToldOnce(
        *this, GetParam(), [this] { return heldInTheRun(); }, Refusing::TheCommit);
}

INSTANTIATE_TEST_SUITE_P(, RefusingTheCommitInARun, testing::ValuesIn(kRunRefusals),
                         [](const auto& row) { return testName(row.param.name); });

/// The run's operations while another program holds the save, locked or writing: these and those that only a lock
/// refuses, as the return to town, which a device that refuses writes ends the game for.
class LockedSaveInARun : public RefusingSaveInARun {};

TEST_P(LockedSaveInARun, ChangesNothingAndTellsThePlayerOnce) {
    if (const char* why = waitingForAMend(Refusing::Locked, GetParam().name)) GTEST_SKIP() << why;
    refusedAndToldOnce(
        *this, GetParam(), [this] { return heldInTheRun(); }, Refusing::Locked);
}

INSTANTIATE_TEST_SUITE_P(, LockedSaveInARun, testing::ValuesIn(runRowsUnderALock()),
                         [](const auto& row) { return testName(row.param.name); });

class WriteLockedSaveInARun : public RefusingSaveInARun {};

TEST_P(WriteLockedSaveInARun, ChangesNothingAndTellsThePlayerOnce) {
    if (const char* why = waitingForAMend(Refusing::Writing, GetParam().name)) GTEST_SKIP() << why;
    refusedAndToldOnce(
        *this, GetParam(), [this] { return heldInTheRun(); }, Refusing::Writing);
}

INSTANTIATE_TEST_SUITE_P(, WriteLockedSaveInARun, testing::ValuesIn(runRowsUnderALock()),
                         [](const auto& row) { return testName(row.param.name); });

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
    if (const char* why = waitingForAMend(Refusing::Locked, GetParam().name)) GTEST_SKIP() << why;
    refusedAndToldOnce(*this, GetParam(), heldAtTheSmithy, Refusing::Locked);
}
INSTANTIATE_TEST_SUITE_P(, LockedSaveAtTheSmithy, testing::ValuesIn(kSmithyRefusals),
                         [](const auto& row) { return testName(row.param.name); });

class WriteLockedSaveAtTheSmithy : public RefusingSaveAtTheSmithy {};
TEST_P(WriteLockedSaveAtTheSmithy, ChangesNothingAndTellsThePlayerOnce) {
    if (const char* why = waitingForAMend(Refusing::Writing, GetParam().name)) GTEST_SKIP() << why;
    refusedAndToldOnce(*this, GetParam(), heldAtTheSmithy, Refusing::Writing);
}
INSTANTIATE_TEST_SUITE_P(, WriteLockedSaveAtTheSmithy, testing::ValuesIn(kSmithyRefusals),
                         [](const auto& row) { return testName(row.param.name); });

}  // namespace
