#pragma once

// What the operations' tables share: a row, the ways in which the save refuses it, what the rules hold in memory of
// the player's belongings, and the trial of a row on its stage.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/GoodsData.h"
#include "data/PetData.h"
#include "data/PetExploreData.h"
#include "data/RunesData.h"
#include "engine/io/Files.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Text.h"
#include "foundation/XqUtils.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/events/TolmEventManager.h"
#include "managers/fishing/FishManager.h"
#include "managers/home/HomeManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/StoragePages.h"
#include "managers/looks/FashionManager.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "managers/shops/ShopTrade.h"
#include "managers/shops/TolmShopManager.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/tasks/LevelRewardManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/tasks/NotesTaskManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "managers/town/TownsNPCManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/pets/Pet.h"
#include "roles/skills/SkillManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WholeSave.h"
#include "tests/support/driver/DiskTap.h"
#include "tests/support/driver/Driver.h"

namespace refusal_tables {

inline GameController& game() { return *GameController::getInstance(); }
inline EquipmentManager& bag() { return *EquipmentManager::getInstance(); }

inline void gain(int goodsId, int count) {
    GoodsData* goods = bag().createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId);
    goods->setHaveNum(count);
    ASSERT_TRUE(bag().addEquipmenOrItem(TOLM_MODE_NORMAL, goods, true)) << goodsId;
}

inline void holdDiamonds(int diamonds) {
    const DBUtil::PreparingSave preparing;
    ASSERT_TRUE(GameController::addDiamond(diamonds - GameController::getDiamond(DataController::DB_NAME)));
}

/// Coupons on the stand-in service's account, once the game has heard of them.
inline void holdCoupons(Driver& driver, int coupons) {
    ASSERT_TRUE(engine::files::write(engine::files::getWritablePath() + "coupons.txt", std::to_string(coupons)));
    ASSERT_TRUE(driver.until([coupons] { return game().getCoupon() == coupons; })) << "coupons";
}

/// What the rules hold in memory of the player's belongings, in one text to compare.
inline std::string heldInMemory() {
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
    for (const engine::RefPtr<Pet>& pet : PetManager::getInstance()->getPetList()) {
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
    for (const engine::RefPtr<SupplyDataRef>& row : supply.rows())
        held += fmt::format(" {}:{}", row->id, row->received);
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
    for (const engine::RefPtr<Pet>& pet : PetManager::getInstance()->getPetList())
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
/// fails; `Writing` with a write of its own under way, so that the game's reads go on and its writes fail; `Reading`
/// with a read of its own under way, so that the operation opens free, decides and writes, and only its commit fails.
enum class Refusing { EveryWrite, TheCommit, Locked, Writing, Reading };

constexpr bool heldByAnother(Refusing refusing) {
    return refusing == Refusing::Locked || refusing == Refusing::Writing || refusing == Refusing::Reading;
}

/// What the player is told of a save that another program holds.
constexpr int kHeldText = kUnreadableText;

/// The boxes that say that nothing has changed.
inline bool saysNothingChanged(const std::string& told) {
    return std::ranges::any_of(std::array{kNotSavedText, kUnreadableText, kCatchUpNotSavedText, kHeldText},
                               [&told](int text) { return told == localText(text); });
}

/// A row that still fails under one of the locks, named with why and whose mend it waits for: each table lists them,
/// and such a row is skipped with that note until the mend is in, and then taken out of its list.
struct WaitingForAMend {
    Refusing refusing;
    std::string_view row;
    const char* why;
};

/// Why the row waits under that refusal in that list, or nothing.
inline const char* waitingForAMend(std::span<const WaitingForAMend> list, Refusing refusing, std::string_view row) {
    for (const WaitingForAMend& waiting : list)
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
        } else if (refusing == Refusing::Reading) {
            locked.emplace(LockedSave::Reading);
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

/// The rows of a table of those names, in the order named; a name that the table lacks is a fault of the list.
template <typename Row>
std::vector<Row> rowsNamed(std::span<const Row> table, std::initializer_list<std::string_view> names) {
    std::vector<Row> rows;
    for (const std::string_view name : names) {
        const auto found = std::ranges::find(table, name, [](const Row& row) { return std::string_view(row.name); });
        if (found == table.end()) throw std::logic_error(fmt::format("no row named \"{}\"", name));
        rows.push_back(*found);
    }
    return rows;
}

/// A row's name as a test's: its words run together, each with a capital.
inline std::string testName(std::string_view words) {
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

}  // namespace refusal_tables
