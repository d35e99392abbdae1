#include "tests/support/driver/Veteran.h"

#include <algorithm>
#include <vector>

#include "Layer/dungeon/GameLayer.h"
#include "Layer/shell/LoadingLayer.h"
#include "Layer/shell/LoadingSteps.h"
#include "app/GlobalSchedule.h"
#include "data/HeroData.h"
#include "data/PetData.h"
#include "engine/core/Random.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/events/TolmEventManager.h"
#include "managers/fishing/FishManager.h"
#include "managers/home/HomeManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/Inventory.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "managers/run/GameLogic.h"
#include "managers/story/CartoonManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/town/TownsNPCManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/pets/Pet.h"
#include "roles/skills/SkillManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "tests/support/driver/Driver.h"

using namespace engine;

namespace {

constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;
constexpr int kFirstGuideStep = 1000001, kLastGuideStep = 1000099;
constexpr int kDeepestFloor = 90, kCheckpoints = 10;
/// The level that the monsters' experience takes a hero to by the deepest of his floors, the 90th of Purgatory: the
/// level that a piece whose level follows his progress (the camp shop's, the floors') belongs to.
constexpr int kHeroLevel = 132;
constexpr int kBagPages = 3, kStoredGoods = 8;
constexpr int kMostDraws = 1000;
constexpr std::size_t kPets = 3, kCards = 3;
constexpr int kHouseLevel = 3, kTaskRounds = 5;
/// The name he gave his hero when he began, which the town's greeting and his own row on the boards show.
constexpr char kHeroName[] = "Maren";
/// The town's opening comics, which he saw on his first return from the second difficulty.
constexpr int kFirstOpeningEpisode = 90101, kLastOpeningEpisode = 90103;

void reach(TOLM_DIFFICULTY deepest) {
    notActedOn(game().setUnlockDifficulty(kNormal, deepest), "transaction");
    for (int difficulty = TOLM_DIFFICULTY_NORMAL; difficulty <= deepest; ++difficulty) {
        notActedOn(game().setMaxFloor(kNormal, kDeepestFloor, difficulty), "transaction");
        notActedOn(game().setVisitMaxFloor(kNormal, difficulty, kDeepestFloor), "transaction");
        notActedOn(game().setCheckPoint(kNormal, difficulty, kCheckpoints), "transaction");
    }
}

void openEverything() {
    notActedOn(GameController::setUnlockTolmMode(TOLM_MODE_DREAM), "transaction");
    notActedOn(game().setUnlockDifficulty(TOLM_MODE_DREAM, TOLM_DIFFICULTY_NIGHTMARE), "transaction");
    reach(TOLM_DIFFICULTY_PURGATORY);
    // The dream's nightmare waits for Hell.
    notActedOn(game().setFinishDiffculty(kNormal, TOLM_DIFFICULTY_HELL), "transaction");
    for (const auto unlock : {GameController::DB_setUnlockDailyDuplicate, GameController::DB_setUnlockRunes,
                              GameController::DB_setUnlockPet, GameController::DB_setUnlockPetExplore,
                              GameController::DB_setUnlockHome, GameController::DB_setCardSwitch})
        unlock(true);
}

void giveMoney() {
    notActedOn(game().addGold(kNormal, 2'000'000), "transaction");
    notActedOn(GameController::addDiamond(20'000), "transaction");
    notActedOn(GameController::addDreamScore(50'000), "transaction");
    notActedOn(GameController::addEndlessScore(50'000), "transaction");
    for (const auto add : {&GameController::addErmn, &GameController::addErms, &GameController::addRunesScore,
                           &GameController::addStrengtheningStone, &GameController::addModificationHammer})
        (game().*add)(kNormal, 5000);
}

/// Tables that lack what is asked for leave the veteran without it; the game itself says what is missing.
bool trainHero() {
    const HeroData* below = HeroManager::create(kNormal, kHeroLevel - 1);
    if (!below) return true;
    if (!HeroManager::getInstance()->addNowExp(below->exp + 1)) return false;
    if (!HeroManager::getInstance()->commitDataToDB(kNormal)) return false;
    // Half of the points are left to spend.
    SkillManager& skills = *SkillManager::getInstance();
    for (int draw = 0; draw < kMostDraws && !skills.skillVec.empty() && skills.freeSkillPoint > kHeroLevel / 2;
         ++draw) {
        SkillData* skill = skills.skillVec[random::between(0, std::ssize(skills.skillVec) - 1)];
        if (skills.judgeLearnSkill(skill)) notActedOn(skills.upgradeSkill(kNormal, skill), "transaction");
    }
    return true;
}

/// Answers whether the goods joined the bag, which a draw that does not fit leaves as it was.
bool gain(int goodsId) {
    GoodsData* goods = inventory().createEquipmentOrItem(kNormal, goodsId);
    if (!goods) return false;
    goods->setHaveNum(goods->wasEquipment() ? 1 : random::between(1, 30));
    goods->gild();
    return inventory().addEquipmenOrItem(kNormal, goods, true);
}

/// Any row of the two tables, except those that only let a currency be shown as goods.
void fillBag() {
    const Table tables[] = {inventory().getAttributeDict(kNormal), inventory().getItemDIct(kNormal)};
    for (int draw = 0; draw < kMostDraws && !inventory().judgeBagFull(); ++draw) {
        const Table& table = tables[draw % std::size(tables)];
        if (table.empty()) continue;
        const std::string& id = table.keys()[random::between(0, table.size() - 1)];
        if (EquipmentManager::isEquipmentByID(toInt(id)) || table[id]["price"].asInt() > 0) gain(toInt(id));
    }
}

void giveGoods() {
    notActedOn(GameController::setBagPageCount(kBagPages), "transaction");
    gain(kWingsGoodsId);
    fillBag();
    const GoodsList bag = inventory().getGoodsVec(GOODS_TYPE::Bag);
    for (int stored = 1; stored <= kStoredGoods && !bag.empty(); ++stored) {
        GoodsData* goods = bag[stored * bag.size() / (kStoredGoods + 1)];
        if (!goods->isWear && goods->goods_id != kWingsGoodsId)
            notActedOn(inventory().moveEquipmentOrItem(kNormal, goods), "transaction");
    }
    fillBag();
}

/// The first pets of the table, the first at war and the others away on an expedition, and at home the next that has
/// skins to try on; and the first cards, one in a casting slot and one set in the mosaic, so that their screens open
/// from the town. Within the veteran's one transaction, whose commit answers for what it writes.
void giveCompanions() {
    PetManager& pets = *PetManager::getInstance();
    const std::vector<std::string>& petIds = pets.petListConfig.keys();
    const auto firstOthers = petIds.begin() + static_cast<std::ptrdiff_t>(std::min(kPets, petIds.size()));
    const auto skinned = std::find_if(firstOthers, petIds.end(),
                                      [&](const std::string& id) { return pets.petListConfig[id]["skin"].size() > 0; });
    if (skinned != petIds.end()) {
        if (Pet* pet = pets.createPet(toInt(*skinned))) notActedOn(pets.addPetToList(pet), "transaction");
    }
    std::string party;
    for (std::size_t index = 0; index < std::min(kPets, petIds.size()); ++index) {
        const int petId = toInt(petIds[index]);
        Pet* pet = pets.getPetByPetID(petId) ? nullptr : pets.createPet(petId);
        if (!pet) continue;
        notActedOn(pets.addPetToList(pet), "transaction");
        if (!pets.getGotoWarPet()) {
            notActedOn(pets.setGotoWarPet(pet, true), "transaction");
        } else {
            party += (party.empty() ? "" : "_") + std::to_string(petId);
            ++pet->getPetData()->pet_explore_number;
            pet->getPetData()->now_act_status = PetState::kExploring;
            notActedOn(pets.savePetToSql(pet), "transaction");
        }
        notActedOn(pets.updateAttrData(petId, false, true), "transaction");
    }
    PetExploreManager& explore = *PetExploreManager::getInstance();
    notActedOn(explore.createMapBox(), "transaction");
    explore.loadAllPetFromSql();
    if (!party.empty() && !explore.records().empty()) {
        PetExploreData& expedition = *explore.records().front();
        const long long now = DataController::getNetworkTime();
        expedition.team_ids = party;
        expedition.start_time = std::to_string(now);
        expedition.end_time = std::to_string(now + game().generalConfig["adventureTime"].asInt() * 60LL);
        notActedOn(sql::run(expedition.makeUpdateSql(kNormal)), "transaction");
        explore.loadAllPetFromSql();
    }

    MonsterCardManager& cards = *MonsterCardManager::getInstance();
    const std::vector<std::string>& cardIds = cards.basisConfig.keys();
    for (std::size_t index = 0; index < std::min(kCards, cardIds.size()); ++index)
        // Within the veteran's one transaction, whose commit answers for it.
        notActedOn(cards.addCardDataByCardId(toInt(cardIds[index])), "transaction");
    const CardList owned = cards.getHaveCardDatas();
    if (!owned.empty()) cards.intoTheCardSlot(1, owned.front().get());
    if (owned.size() > 1) cards.mosaicCardForSlot(owned.back().get(), 1, 1);
    notActedOn(cards.addCardBookExp(MONSTER_CARD_UPGRADE_TYPE::Ordinary), "transaction");
}

/// A house of a few levels with furniture raised and changed in looks, and a set on each rack.
bool furnishHouse() {
    HomeManager& home = *HomeManager::getInstance();
    for (int level = 0; level < kHouseLevel; ++level) home.unlockHouse();
    for (const ROMM_FURNITURE_TYPE piece : {FURNITURE_HOUSE_NUMBER, FURNITURE_STREET_LAMP, FURNITURE_FENCE,
                                            FURNITURE_SOFA, FURNITURE_TABLE, FURNITURE_BED}) {
        while (home.getFurnitureOpenMaxLevel(piece) < home.level)
            if (!home.upgradeFurnitureLevel(piece)) return false;
        home.changeFurnitureShowView(piece, home.getFurnitureOpenMaxLevel(piece), 1);
    }
    for (const ROOM_TAB_TYPE rack : {ROOM_TAB_WEAPON_RACK, ROOM_TAB_SUIT_RACK}) {
        const std::vector<RackSetEntry> sets = home.getDisplayRackDataByType(rack);
        if (!sets.empty()) home.setHomeWeaponOrSuitExhibitionSwitch(sets.front().id, rack);
        home.updateRackDatas(rack);
    }
    return home.commitDataToDB();
}

/// The tasks of the notice board handed out and under way, achievements reached, and the pass's tasks counted. Answers
/// whether the save kept the tasks.
bool advanceTasks() {
    using Action = NewTaskManager::NewTaskDegreeOfCompletionType;
    NewTaskManager& tasks = *NewTaskManager::getInstance();
    bool written = tasks.updateNewTaskDatas();
    for (int round = 0; round < kTaskRounds; ++round) {
        for (const Action action : {Action::KillMonster, Action::GoldenTouch, Action::EnterFloor, Action::Strengthen,
                                    Action::Enchant, Action::LevelUp, Action::OpenChest, Action::CatchFish})
            written = tasks.updateTaskDegreeOfCompletion(action) && written;
    }

    AchievementManager& achievements = *AchievementManager::getInstance();
    achievements.doAchieveLevel(kHeroLevel);
    achievements.doAchieveEnterTolm();
    achievements.doAchieveUnlockDiffculty2();
    achievements.doAchieveUnlockDiffculty3();
    achievements.doAchieveUnlockDiffculty4();
    achievements.doAchieveCollectCoins(2'000'000);
    for (int round = 0; round < kDeepestFloor; ++round) {
        achievements.doAchieveEnterNextFloor();
        achievements.doAchieveKillMonster();
    }

    AdventureLicenseManager& pass = *AdventureLicenseManager::getInstance();
    pass.updateAdventureData();
    for (const PassTaskType type : {PassTaskType::SpendGold, PassTaskType::KillMonster, PassTaskType::LeaveFloor})
        pass.addTaskDegreeOfCompletion(type, kDeepestFloor);
    return written;
}

/// The town's NPCs have handed in every task and so offer their services, the card sage his cards; the house stands.
bool settleTown() {
    TolmEventManager& events = *TolmEventManager::getInstance();
    const Table& index = TownsNPCManager::getInstance()->missionIndex;
    for (const TOWNS_NPC_TYPE npc :
         {TOWNS_NPC_TYPE::Sartos, TOWNS_NPC_TYPE::Amanda, TOWNS_NPC_TYPE::Laotaipo, TOWNS_NPC_TYPE::Merlin}) {
        for (const Table task : index[static_cast<int>(npc)]) events.setChain(task["event_0"].asInt(), 0);
    }
    if (!events.commitDataToDB(kNormal)) return false;
    if (HomeManager::getInstance()->isUnlock == 0) HomeManager::getInstance()->unlockHouse();
    return true;
}

/// He read the opening comics long ago.
bool seeOpeningComics() {
    std::vector<int> episodes;
    for (int id = kFirstOpeningEpisode; id <= kLastOpeningEpisode; ++id) episodes.push_back(id);
    return CartoonManager::getInstance()->collectEpisodes(episodes).kept.kept();
}

/// He has caught today's fish already, so that the town's pond first offers him more.
bool fishOutToday() { return FishManager::storeCatches(FishManager::kDailyCatches, DataController::getNetworkTime()); }

}  // namespace

bool startAsVeteran(Driver& driver) {
    if (!driver.until("MainScene")) return false;
    for (int guide = kFirstGuideStep; guide <= kLastGuideStep; ++guide) DataController::setIsFinishGuide(guide, true);
    DataController::setIsDoneTheSlideGuide(true);
    DataController::setNeedShowBlackText(false);
    {
        const DBUtil::PreparingSave preparing;
        sql::Transaction whole;
        notActedOn(GameController::setIsCreatedCharacter(true), "transaction");
        DataController::setKTPlayUserNickName(kHeroName);
        for (int step = 0; step <= kLastLoadingStep; ++step) runLoadingStep(LOADING_TYPE::TitleToTown, step);
        openEverything();
        giveMoney();
        bool written = trainHero();
        giveGoods();
        giveCompanions();
        written = furnishHouse() && written;
        written = advanceTasks() && written;
        written = settleTown() && written;
        written = fishOutToday() && written;
        written = seeOpeningComics() && written;
        if (!written) whole.abandon();
        if (!whole.commit()) return false;
    }
    // What he reached was shown to him as he reached it.
    AchievementManager::getInstance()->forgetWaitingPopups();
    GlobalSchedule::start(0, 0);
    LoadingLayer::start(LOADING_TYPE::TitleToTown);
    return driver.until("TownsRootLayer");
}

bool descend(Driver& driver, TOLM_MODE mode, int floor) {
    // A run under way ends as a return by the portal ends it, with its gains, so that the next starts afresh: entered
    // from the dungeon, the loading would take up the run of its tables again, whatever the mode.
    if (GameLayer::getInstance()) {
        GameLogic::getInstance()->successBackToTowns();
        if (!driver.until("TownsRootLayer")) return false;
    }
    {
        const DBUtil::PreparingSave preparing;
        if (!game().setChooseTolmMode(mode) || !game().setCurrentFloor(floor)) return false;
        if (mode == TOLM_MODE_ENDLESS && !DataController::setEndlessDifficulty(1)) return false;
    }
    GameLogic::getInstance()->destroyHero();
    LoadingLayer::start(LOADING_TYPE::EnterDungeon);
    return driver.until("GameLayer");
}
