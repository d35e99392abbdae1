#include "tools/soak/Victim.h"

#include <fmt/format.h>

#include <map>

#include "data/EquipmentData.h"
#include "data/PetData.h"
#include "engine/io/Files.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "managers/inventory/Inventory.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/pets/PetManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/StairsReward.h"
#include "map/model/Direction.h"
#include "map/model/MapManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/pets/Pet.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "tests/support/driver/Steering.h"
#include "tests/support/driver/Veteran.h"
#include "tools/soak/Jobs.h"

using namespace engine;
using enum Ledger::Entry;

namespace {

constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;
constexpr int kMostRuns = 10, kMostFloorsOfARun = 3, kMostStepsOfAWalk = 200, kMostAnswers = 200;
constexpr int kMerchantFloors = 9, kRoomForLoot = 12;
/// The first floors of the normal mode, each followed by another one.
constexpr int kPlainFloorsBeforeMerchant = 9;
/// The golden touch's NPCs have the ids from its own on.
constexpr int kGoldenTouchIds = 1000;
constexpr int kFirstBossFloor = 1001, kBossFloors = 5;
/// How long the game stays down after a kill.
constexpr std::int64_t kRestartPause = 5 * 60;
constexpr char kConfirmButton[] = "ui_tips_btn_ok.png", kCancelButton[] = "ui_tips_btn_cancel.png";
/// A find that the full bag cannot take is let go: it was never among the belongings that the ledger follows.
constexpr char kDiscardButton[] = "ui_tips_btn_discard.png";

const TileDatas& tiles() { return MapManager::getInstance()->mapData->tileDatas; }

bool survivesTheWayHome(const GoodsData& goods) {
    return goods.wasEquipment() ? goods.rare >= kRarityGolden : goods.gold_point;
}

std::string floorMark() { return fmt::format("floor {} ", game().getCurrentFloor()); }

/// Some talks cost or give what no ledger expects.
bool wouldTalk(const TileData& tile) {
    return tile.occupyType == OccupyType::Npc || tile.occupyType == OccupyType::NpcPart ||
           (tile.occupyType >= OccupyType::GoldenTouch && tile.occupyType <= OccupyType::EventMonster);
}

}  // namespace

/// Each piece of equipment by its serial number, the items by their sums, plain and golden apart, and each pet by its
/// level, experience, skill levels, what it is busy with and its outings of the day.
std::string holdings(bool onlyWhatSurvives) {
    std::map<std::string, int> counts;
    for (const GoodsData* goods : inventory().getGoodsVec(GOODS_TYPE::Bag)) {
        if (onlyWhatSurvives && !survivesTheWayHome(*goods)) continue;
        counts[fmt::format("{}#{}{}", goods->goods_id, goods->wasEquipment() ? goods->have_id : 0,
                           goods->gold_point ? "g" : "")] += goods->have_num;
    }
    std::string text = fmt::format("gold {} exp {}", game().getGold(kNormal), HeroManager::getInstance()->nowExp);
    for (const auto& [goods, count] : counts) text += fmt::format(" {}x{}", goods, count);
    text += fmt::format(" books {}", game().getPetBook(kNormal));
    // By id, as the save does not keep the order in which they came.
    std::map<int, std::string> pets;
    for (const RefPtr<Pet>& pet : PetManager::getInstance()->getPetList()) {
        const PetData& record = *pet->getPetData();
        pets[record.id] = fmt::format(" pet {}:{}:{}:{}{}{}{}{}:{}:{}", record.id, record.now_level, record.now_exp,
                                      record.skill_one_level, record.skill_two_level, record.skill_three_level,
                                      record.skill_four_level, record.skill_five_level,
                                      static_cast<int>(record.now_act_status), record.pet_explore_number);
    }
    for (const auto& [id, pet] : pets) text += pet;
    return text;
}

std::string runHoldings() {
    std::string boosts;
    for (const ItemType boost : {ItemType::ExpBoost, ItemType::GoldBoost, ItemType::LuckBoost})
        if (TolmBuffManager::getInstance()->getBuffDataByBuffId(boostBuffOf(boost)))
            boosts += fmt::format(" {}", static_cast<int>(boost));
    int enchanted = 0;
    for (GoodsData* goods : inventory().getGoodsVec(GOODS_TYPE::Bag))
        if (const EquipmentData* piece = goods->asEquipment(); piece && piece->plusData) ++enchanted;
    int touched = 0;
    for (const TileData* tile : MapManager::getInstance()->mapData ? tiles() : TileDatas{})
        if (tile->occupyType == OccupyType::Npc && tile->isTriggered && tile->objectID >= NpcId::kGoldenTouch &&
            tile->objectID < NpcId::kGoldenTouch + kGoldenTouchIds)
            ++touched;
    // What a workshop's work takes and gives, and whether the stairs' cards were taken: cards still offered with
    // their reward in the bag, or a touch given again, would be granted twice.
    // And whether the first wings are still to come from a box, which gives them once.
    return fmt::format("{}{} boosts{} mp {} enchanted {} touched {} stairs {} wings {}", floorMark(), holdings(),
                       boosts, HeroManager::getInstance()->nowMp, enchanted, touched,
                       stairs_reward::taken() ? "taken" : "offered",
                       TreasureItemManager::getInstance()->getIsFirstPlayGetWings() ? "to come" : "found");
}

Victim::Victim(const desktop::Options& options, const std::string& ledgerPath, const std::string& keptFolder,
               std::uint32_t seed, Doom doom, bool fillsBagToFetch)
    : dataFolder_(options.dataFolder),
      keptFolder_(keptFolder),
      fillsBagToFetch_(fillsBagToFetch),
      random_(seed),
      ledger_(ledgerPath),
      driver_(options, seed, std::max(Driver::kStartTime, ledger_.clock + kRestartPause)) {
    if (doom.killed) {
        fuse_.emplace(random_, doom.errandTurn.has_value());
        fuse_->onBurnt = [this] {
            keepFiles();
            if (gateStage_) ledger_.note(GateKept, *gateStage_);
        };
        errandTurn_ = doom.errandTurn;
    }
    disk_.allowWrite = [this] {
        // With write-through off the managers answer from memory, which is all that may be asked in mid-write.
        if (ledger_.phase != "start-up" && !game().isWriteToDb) {
            if (const std::string now = runHoldings(); !ledger_.run.contains(now)) ledger_.note(MaybeSaved, now);
        }
        if (fuse_) fuse_->count(Fuse::Tick::Write);
        return true;
    };
    disk_.afterCommit = [this] {
        followGateEntry();
        if (fuse_) fuse_->count(Fuse::Tick::Commit);
    };
    // The other files that an errand changes, the settings among them, are written as a save's page is.
    files::watchWrites([this] {
        if (fuse_ && fuse_->inErrand()) fuse_->count(Fuse::Tick::Write);
    });
}

Victim::~Victim() { files::watchWrites({}); }

void Victim::live() {
    enter(Fuse::Phase::StartUp, "start-up");
    reachTown();
    finishPurchases();
    checkLasting();
    bool resumed = takeUpSave();
    // A fuse on the clock may outlast the runs of a fast machine: play on until it kills.
    for (int run = 0; run < (fuse_ ? kMostRuns : 1) || (fuse_ && fuse_->burnsOnTheClock()); ++run) {
        const bool errandsDue = fillsBagToFetch_ || (fuse_ && fuse_->awaitsErrand());
        const Errand* inTurn = errandInTurn();
        // A run continued while spends of its errand wait plays no other: those are held to it once it has ended.
        const bool inDungeon = inTurn && inTurn->inDungeon && ledger_.waiting.empty();
        for (int errands = 0; !resumed && !inDungeon && (!fuse_ || fuse_->allowsErrands()) &&
                              errands < (errandsDue ? 3 : 1) && random_() % (errandsDue ? 1 : 2) == 0;
             ++errands)
            runErrand();
        enter(Fuse::Phase::Run, "a run");
        if (!std::exchange(resumed, false)) startRun();
        if (inDungeon) runDungeonErrand();
        for (int floors = 1 + random_() % kMostFloorsOfARun; floors > 0; --floors) playFloor();
        goHome();
    }
    require(!fuse_, "the fuse never burnt down");
}

void Victim::enter(Fuse::Phase phase, const std::string& name) {
    ledger_.note(Phase, name);
    if (fuse_) fuse_->enter(phase);
}

// Starting again

void Victim::reachTown() {
    driver_.launch();
    enterTown();
}

void Victim::enterTown() {
    require(driver_.until("MainScene"), "the title does not come");
    takeUpReset();
    // The title opens the board of announcements over itself while there are any.
    if (driver_.until("AnnouncementLayer", 3)) driver_.back();
    if (GameController::getIsCreatedCharacter()) {
        require(driver_.tap("ui_main_btn_startgame2.png") && driver_.until("TownsRootLayer"), "the town does not come");
    } else {
        require(ledger_.town.empty(), "the character is lost");
        require(startAsVeteran(driver_), "the first town does not come");
    }
    driver_.wait(1);
    const DBUtil::PreparingSave cheats;
    DataController::setHeroATKMax(true);
    DataController::setHeroInvincible(true);
    require(DataController::setPetExploreSwitch(true), "the save does not keep the expedition's switch");
}

bool Victim::takeUpSave() {
    if (!DataController::getIsCrash()) {
        // A run that was cut short has ended since, and what waited with it comes now. A gate's run given up has
        // been summed up anew by its board.
        if (!ledger_.town.empty() && !gateRunSummedUp_ &&
            !settleWaitingSpends(ledger_.home, "in town, with no run to continue"))
            requireOneOf(ledger_.home, holdings(), "in town, with no run to continue");
        readGateBoards();
        ledger_.note(InTown, holdings());
        tally("starts with no run to continue");
        return false;
    }
    // Nothing that the town owes is handed over while the run waits, as the run would carry its own bag home over it.
    requireOneOf({ledger_.town}, holdings(), "in town, with a run to continue");
    // A run that a gate's entry made is not one that the ledger follows. One cut short in a paid chest's opening or in
    // a purchase from the merchant is continued, so that the chest is held to the diamonds and the ware to the gold.
    if (gateRunWaits() || (ledger_.paidChest.empty() && ledger_.merchantWare.empty() && random_() % 5 == 0)) {
        ledger_.note(GoingHome, ledger_.town);
        require(driver_.tap(kCancelButton) && !DataController::getIsCrash(), "the run cannot be given up");
        // The run's bag goes with it, the relic's goods handed over there too.
        if (!ledger_.runGoods.empty()) ledger_.note(RunGoods, "");
        if (!ledger_.paidChest.empty()) ledger_.note(PaidChest, "");
        if (!ledger_.merchantWare.empty()) ledger_.note(MerchantWare, "");
        // A gate's run is summed up by its board as it is given up.
        if (!settleWaitingSpends({ledger_.town}, "the run given up") && !gateRunSummedUp_)
            requireOneOf({ledger_.town}, holdings(), "the run given up");
        readGateBoards();
        ledger_.note(InTown, holdings());
        tally("runs given up");
        return false;
    }
    require(driver_.tap(kConfirmButton) && driver_.until("GameLayer"), "the run cannot be continued");
    requireOneOf(ledger_.run, runHoldings(), "in the continued run");
    checkRunGoods();
    checkPaidChest();
    checkMerchantWare();
    ledger_.note(Saved, runHoldings());
    tally("runs continued");
    return true;
}

// Playing

void Victim::startRun() {
    // The relics stand on the boss floors, whose offers they sell. The merchants' floors have few chests with goods to
    // gild, offer no stairs' cards, which only some plain floors' stairs do, and lie past the floors whose paid chests
    // ask a price.
    const Errand* inTurn = errandInTurn();
    const auto playing = [inTurn](Play errand) { return inTurn && inTurn->play == errand; };
    const bool atRelic = playing(&Victim::buyRelic);
    const bool atCards = playing(&Victim::takeStairsReward);
    const bool onPlainFloor = atCards || playing(&Victim::gildAtTheGoldenTouch) || playing(&Victim::openPaidChest);
    std::vector<int> plainFloors;
    for (int plain = 1; plain <= kPlainFloorsBeforeMerchant; ++plain) {
        const bool offersCards = !game().downstairsChoiceConfig[plain]["dropListID"].stringOr({}).empty();
        if (!atCards || offersCards) plainFloors.push_back(plain);
    }
    int floor = kMerchantFloorBase + 1 + static_cast<int>(random_() % kMerchantFloors);
    if (atRelic) floor = kFirstBossFloor + static_cast<int>(random_() % kBossFloors);
    if (onPlainFloor && !plainFloors.empty()) floor = plainFloors[random_() % plainFloors.size()];
    require(descend(driver_, kNormal, floor), "the dungeon does not come");
    ledger_.note(OnFloor, floorMark());

    // Gold for goods: a save that kept one side of this trade alone would show it.
    for (GoodsData* goods : inventory().getGoodsVec(GOODS_TYPE::Bag)) {
        if (inventory().judgeJoinBag(kRoomForLoot) && random_() % 8 != 0) continue;
        if (!goods->isWear && inventory().sellEquipmentOrItem(goods, 1))
            require(game().addGold(kNormal, 100), "the run does not take the gold of a sale");
    }
}

void Victim::playFloor() {
    settle();
    const auto walkToFirst = [this](auto isGoal) {
        const auto goal = std::ranges::find_if(tiles(), isGoal);
        return goal != tiles().end() && walkTo((*goal)->coord());
    };
    const int floor = game().getCurrentFloor();
    walkToFirst([](const TileData* tile) { return tile->occupyType == OccupyType::Chest; });
    if (random_() % 3 == 0) {
        driver_.enterBackground();
        ledger_.note(Saved, runHoldings());
        driver_.enterForeground();
    }
    if (game().getCurrentFloor() == floor)
        walkToFirst([](const TileData* tile) { return tile->type == TileType::Exit; });
    if (game().getCurrentFloor() == floor) return;
    ledger_.note(OnFloor, floorMark());
    tally("stairs taken");
}

bool Victim::walkTo(Vec2 goal, bool answersAtGoal) {
    const int floor = game().getCurrentFloor();
    for (int steps = 0; steps < kMostStepsOfAWalk && game().getCurrentFloor() == floor; ++steps) {
        const Direction ahead = steering::firstStep(currentHero()->getVec(), goal, wouldTalk);
        if (ahead == Direction::None) return false;
        const bool isLast = neighbourCell(currentHero()->getVec(), ahead) == goal;
        steering::step(driver_, currentHero()->judgeConfuse() ? opposite(ahead) : ahead);
        if (isLast && !answersAtGoal) return true;
        settle();
        if (isLast) return true;
    }
    return false;
}

/// Answers whatever has come up, until the hero is free. A paid chest gives the controls back as it opens, so the
/// full bag's question about its goods may still stand over a hero free to go.
void Victim::settle() {
    for (int answers = 0; !steering::isHeroFree() || driver_.sees(kDiscardButton); ++answers) {
        require(answers < kMostAnswers, "the hero does not come free");
        driver_.wait(0.3f);
        // A full bag's question may stand over a find's notice, whose button it hides: it is answered first.
        if (driver_.tap(kDiscardButton) || driver_.tap(kConfirmButton) || driver_.tap("ui_btn_godownstairs.png"))
            continue;
        if (driver_.sees("BlackTextLayer")) driver_.tap(windowCentre());
        if (driver_.sees("DramaContentLayer")) driver_.back();
    }
}

void Victim::goHome() {
    constexpr char kReturnButton[] = "ui_reward_btn_taptoreturn.png";
    settle();
    while (!currentHero()->backTown(nullptr, true)) playFloor();
    require(driver_.until(kReturnButton), "the summary does not come");
    driver_.wait(1);
    ledger_.note(GoingHome, holdings(true));
    enter(Fuse::Phase::Homecoming, "the return to town");
    require(driver_.tap(kReturnButton) && driver_.until("TownsRootLayer"), "the way home does not end in town");
    if (!settleWaitingSpends(ledger_.home, "back in town")) requireOneOf(ledger_.home, holdings(), "back in town");
    ledger_.note(InTown, holdings());
    tally("returns to town");
}

// Complaints

void Victim::require(bool holds, const std::string& complaint) const {
    if (!holds && std::getenv("SOAK_SHOT")) (void)driver_.shot(std::getenv("SOAK_SHOT"));
    if (!holds) throw std::runtime_error(fmt::format("in {}, {} before\n{}", ledger_.phase, complaint, driver_.tree()));
}

void Victim::requireOneOf(const std::set<std::string>& allowed, const std::string& found, const char* where) const {
    if (allowed.contains(found)) return;
    throw std::runtime_error(
        fmt::format("{}, the player has\n  {}\ninstead of\n  {}", where, found, fmt::join(allowed, "\n  ")));
}
