#include "engine/core/Scheduler.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/Sql.h"
#include "foundation/UMengUtil.h"
#include "foundation/WholeRange.h"
#include "managers/achievements/AchievementManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace achievements {

/// Which modes and scenes let a hook count.
enum class CountRule {
    /// Not in a dream while its dungeon is shown.
    Run,
    RunWithoutEndless,
    Normal,
    NormalAndEndless,
    Always,
};

enum class WriteMode {
    /// As the store's switches say: at once out of a run, with the commit in a run.
    Switch,
    /// At once into both tables, so that a lost run keeps it.
    Both,
};

struct Hook {
    int firstId;
    int count;
    CountRule rule;
    WriteMode mode = WriteMode::Switch;
};

}  // namespace achievements

namespace {

using achievements::CountRule;
using achievements::Hook;
using achievements::WriteMode;

constexpr Hook kKillMonster{206001, 5, CountRule::Run};
constexpr Hook kKillNamedMonster{200101, 3, CountRule::Always};
constexpr Hook kKillBoss{200201, 3, CountRule::Run};
constexpr Hook kLevel{201001, 7, CountRule::Run};
constexpr Hook kEnterTolm{204001, 5, CountRule::Run};
constexpr Hook kEnterNextFloor{205001, 5, CountRule::Run};
constexpr Hook kUnlockDifficulty2{207001, 1, CountRule::RunWithoutEndless};
constexpr Hook kUnlockDifficulty3{207002, 1, CountRule::RunWithoutEndless};
constexpr Hook kUnlockDifficulty4{207003, 1, CountRule::Normal};
constexpr Hook kFinishAllLevels{207004, 1, CountRule::NormalAndEndless};
constexpr Hook kGoldenBox{208001, 5, CountRule::Run};
constexpr Hook kWoodenBox{208006, 5, CountRule::Run};
constexpr Hook kItemBox{208011, 5, CountRule::Run};
constexpr Hook kMaterialBox{208016, 5, CountRule::Run};
constexpr Hook kCoinBag{208021, 5, CountRule::Run};
constexpr Hook kRune{208026, 3, CountRule::Run};
constexpr Hook kGoldenEquip{209001, 5, CountRule::Run};
constexpr Hook kDarkGoldenEquip{209006, 5, CountRule::Run};
constexpr Hook kEquipLevel{211001, 5, CountRule::Run};
constexpr Hook kSecretRoom{213001, 5, CountRule::Run};
constexpr Hook kDigWall{214001, 3, CountRule::Run};
constexpr Hook kCompleteMission{215001, 5, CountRule::Run};
constexpr Hook kFirstComic{216009, 1, CountRule::Always, WriteMode::Both};
constexpr Hook kDeaths{217001, 3, CountRule::Run, WriteMode::Both};
constexpr Hook kStrengthenLevel{218001, 4, CountRule::Run};
constexpr Hook kStrengthenAbove14{218005, 5, CountRule::Run};
constexpr Hook kEnchanting{219001, 5, CountRule::Run};
constexpr Hook kGoldPointing{220001, 5, CountRule::Run};
constexpr Hook kDreamDifficulty1{221001, 1, CountRule::Always};
constexpr Hook kDreamDifficulty2{221002, 1, CountRule::Always};
constexpr Hook kRabbitExplore{222001, 1, CountRule::Always};
constexpr Hook kSignIns{223001, 5, CountRule::Always, WriteMode::Both};
constexpr Hook kFirstPay{224001, 1, CountRule::Always, WriteMode::Both};
constexpr Hook kShare{225001, 1, CountRule::Always, WriteMode::Both};
constexpr Hook kRating{226001, 1, CountRule::Always, WriteMode::Both};
constexpr Hook kFishing{227001, 3, CountRule::Normal};
constexpr Hook kGoldCollected{212001, 5, CountRule::Run};

constexpr int kNamedMonster = 1001, kFirstNamedMonsterTwo = 1037, kLastNamedMonsterTwo = 1039;
constexpr int kNamedMonsterTwoOffset = 199067;
constexpr int kNoStep = 0;

/// One of the boss, feat, suit and chapter entries, whose id the caller chooses.
constexpr Hook chosen(int achievementId) { return {achievementId, 1, CountRule::Run}; }

bool counts(CountRule rule) {
    const TOLM_MODE mode = chosenMode();
    const bool dreamOutsideDungeon = mode == TOLM_MODE_DREAM && !inDungeon();
    switch (rule) {
        case CountRule::Run: return mode == TOLM_MODE_NORMAL || mode == TOLM_MODE_ENDLESS || dreamOutsideDungeon;
        case CountRule::RunWithoutEndless: return mode == TOLM_MODE_NORMAL || dreamOutsideDungeon;
        case CountRule::Normal: return mode == TOLM_MODE_NORMAL;
        case CountRule::NormalAndEndless: return mode == TOLM_MODE_NORMAL || mode == TOLM_MODE_ENDLESS;
        case CountRule::Always: return true;
    }
    return false;
}

/// The entry of a named boss on a difficulty; 0 for any other boss.
int namedBossAchievement(int bossId, TOLM_DIFFICULTY difficulty) {
    const bool firstWorld = bossId >= 5001 && bossId <= 5005, secondWorld = bossId >= 5101 && bossId <= 5105;
    if (difficulty == TOLM_DIFFICULTY_NORMAL && firstWorld) return 202001 + 2 * (bossId - 5001);
    if (difficulty == TOLM_DIFFICULTY_NIGHTMARE && firstWorld) return 202002 + 2 * (bossId - 5001);
    if (difficulty == TOLM_DIFFICULTY_HELL && secondWorld) return bossId + 196910;
    if (difficulty == TOLM_DIFFICULTY_PURGATORY && secondWorld) return bossId + 196915;
    return kNoStep;
}

}  // namespace

AchieveEntity* AchievementManager::doAchieveFunc(int achievementId, int value) {
    const auto found = achieveDict.find(achievementId);
    if (found == achieveDict.end()) return nullptr;
    AchieveEntity* entry = found->second;
    const int before = entry->curValue;
    const int after = value < 0 ? before + 1 : std::max(before, value);
    // A count that stays where it stood, as a level already reached, has nothing to write.
    if (after == before) return nullptr;
    if (before < entry->goal && after >= entry->goal) showAchieve(entry);
    entry->curValue = after;
    entry->changed = true;
    return entry;
}

bool AchievementManager::count(const Hook& hook, int value) {
    if (!counts(hook.rule)) return true;
    std::vector<AchieveEntity*> advanced;
    for (int id = hook.firstId; id < hook.firstId + hook.count; ++id) advanced.push_back(doAchieveFunc(id, value));
    return write(advanced, hook.mode == WriteMode::Both);
}

void AchievementManager::advance(const Hook& hook, int value) {
    // Out of a run a hook writes within the operation that it counts, whose commit answers for it; in a run it
    // changes memory for the run's commit.
    notActedOn(count(hook, value), "transaction");
}

bool AchievementManager::write(const std::vector<AchieveEntity*>& advanced, bool toBothTables) {
    if (!toBothTables && !writeToDb) return true;
    sql::Statements updates;
    for (const AchieveEntity* entry : advanced) {
        if (toBothTables) {
            updates.push_back(makeAchieveSQL(entry, true));
            updates.push_back(makeAchieveSQL(entry, false));
        } else {
            updates.push_back(makeAchieveSQL(entry, writeToTemp));
        }
    }
    std::erase(updates, std::string());
    return updates.empty() || sql::run(updates);
}

// Fights

void AchievementManager::doAchieveKillMonster() { advance(kKillMonster); }

void AchievementManager::doAchieveKillSpecifyMonster(int monsterId) {
    if (monsterId == kNamedMonster) advance(kKillNamedMonster);
}

void AchievementManager::doAchieveKillSpecifyMonsterTwo(int monsterId) {
    if (monsterId >= kFirstNamedMonsterTwo && monsterId <= kLastNamedMonsterTwo)
        advance({monsterId + kNamedMonsterTwoOffset, 1, CountRule::Always});
}

void AchievementManager::doAchieveKillBoss() { advance(kKillBoss); }

void AchievementManager::doAchieveKillSpecifyBoss(int bossId, TOLM_DIFFICULTY difficulty) {
    if (const int id = namedBossAchievement(bossId, difficulty); id != kNoStep) advance(chosen(id));
}

void AchievementManager::doAchieveSpecialKillBoss(int achievementId) { advance(chosen(achievementId)); }
void AchievementManager::doAchieveDeadTimes() {
    // Counted at once in both tables, so that the run lost with the death keeps the count. One that the save refused
    // waits in memory for the commit that follows the death, the revival's or the give-up's, which writes the deaths
    // into both tables too: the save then holds what memory counts.
    notActedOn(saveCycle::keptOrLogged([this] { return count(kDeaths); }, "the count of deaths"), "retried");
}

bool AchievementManager::keepDeaths() {
    sql::Statements updates;
    for (int id = kDeaths.firstId; id < kDeaths.firstId + kDeaths.count; ++id)
        if (const auto found = achieveDict.find(id); found != achieveDict.end())
            updates.push_back(makeAchieveSQL(found->second.get(), false));
    // Mostly what the last commit left there already, and then not sent again.
    static sql::KeptBatch written;
    return updates.empty() || written.run(updates);
}

// Progress

void AchievementManager::doAchieveLevel(int level) { advance(kLevel, level); }
void AchievementManager::doAchieveEnterTolm() { advance(kEnterTolm); }
void AchievementManager::doAchieveEnterNextFloor() { advance(kEnterNextFloor); }
void AchievementManager::doAchieveUnlockDiffculty2() { advance(kUnlockDifficulty2); }
void AchievementManager::doAchieveUnlockDiffculty3() { advance(kUnlockDifficulty3); }
void AchievementManager::doAchieveUnlockDiffculty4() { advance(kUnlockDifficulty4); }
void AchievementManager::doAchieveFinishAllLevel() { advance(kFinishAllLevels); }
void AchievementManager::doAchieveUnlockDreamDiffculty1() { advance(kDreamDifficulty1); }
void AchievementManager::doAchieveUnlockDreamDiffculty2() { advance(kDreamDifficulty2); }
void AchievementManager::doAchieveCompleteMission() { advance(kCompleteMission); }
void AchievementManager::doAchieveCollectDrama(int achievementId) { advance(chosen(achievementId)); }
void AchievementManager::doAchieveCartoon1() { advance(kFirstComic); }

// Finds

void AchievementManager::doAchieveCollectCoins(int amount) {
    if (amount < 1 || !counts(kGoldCollected.rule)) return;
    std::vector<AchieveEntity*> advanced;
    for (int id = kGoldCollected.firstId; id < kGoldCollected.firstId + kGoldCollected.count; ++id) {
        const auto found = achieveDict.find(id);
        if (found == achieveDict.end()) continue;
        AchieveEntity* entry = found->second;
        // A lifetime's gold must not wrap round to a negative count.
        const int after = whole::sum(entry->curValue, amount);
        if (entry->curValue < entry->goal && after >= entry->goal) showAchieve(entry);
        entry->curValue = after;
        entry->changed = true;
        advanced.push_back(entry);
    }
    notActedOn(write(advanced, false), "transaction");
}

void AchievementManager::doAchieveOpenGoldenBox() { advance(kGoldenBox); }
void AchievementManager::doAchieveOpenWoodenBox() { advance(kWoodenBox); }
void AchievementManager::doAchieveOpenItemBox() { advance(kItemBox); }
void AchievementManager::doAchieveOpenMaterialBox() { advance(kMaterialBox); }
void AchievementManager::doAchieveOpenCoinBag() { advance(kCoinBag); }
void AchievementManager::doAchieveGetRune() { advance(kRune); }
void AchievementManager::doAchieveOpenSecretRoom() { advance(kSecretRoom); }
void AchievementManager::doAchieveDigWall() { advance(kDigWall); }
void AchievementManager::doAchieveTolmFishing() { advance(kFishing); }

// Equipment

void AchievementManager::doAchieveGetGoldenEquip() { advance(kGoldenEquip); }
void AchievementManager::doAchieveGetDarkGoldenEquip() { advance(kDarkGoldenEquip); }
void AchievementManager::doAchieveGetSpecialEquip(int achievementId) { advance(chosen(achievementId)); }
void AchievementManager::doAchieveEquipLV(int qualitySum) {
    // What is worn changes in memory until the bag is closed: the highest sum of it is counted at once, in a commit of
    // its own, as it never falls.
    notActedOn(saveCycle::keptOrLogged([this, qualitySum] { return count(kEquipLevel, qualitySum); },
                                       "the worn set's achievement"),
               "retried");
}
void AchievementManager::doAchieveIntensifyEquip(int level) { advance(kStrengthenLevel, level); }
void AchievementManager::doAchieveIntensifyMaxEquip() { advance(kStrengthenAbove14); }
void AchievementManager::doAchieveEnchantingTimes() { advance(kEnchanting); }
void AchievementManager::doAchieveGoldPointing() { advance(kGoldPointing); }

// The player and the world outside

void AchievementManager::doAchieveRabbitPetExplore() { advance(kRabbitExplore); }
void AchievementManager::doAchieveLoginTimes() { advance(kSignIns); }
void AchievementManager::doAchieveFirstPay() { advance(kFirstPay); }

void AchievementManager::doAchieveShare() {
    // Reloading a store that holds a run's progress would throw that progress away.
    if (achieveDict.empty()) getAllAchieveEntityFromDB(false);
    advance(kShare);
}

void AchievementManager::doAchieveGiveComment() {
    scheduler::global().addOnce("achievement rating", 2.0f,
                                [this](float seconds) { selDoAchieveGiveComment(seconds); });
}

void AchievementManager::selDoAchieveGiveComment(float) {
    // The rating's count, its mark and its time are kept together, or the player is told.
    const bool kept = saveCycle::keptOrTold([this] {
        advance(kRating);
        return GameController::setIsGotGiveCommentReward(true) &&
               GameController::setCommentTime(DataController::getNetworkTime());
    });
    if (kept) UMengUtil::userOperation(USER_OPERATION_KEY::Rate);
}
