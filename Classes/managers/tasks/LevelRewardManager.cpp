/*
 * Turns the ladders of levelReward.plist into chests and keeps in a table which of them are
 * collected. initTable and updateTable write the rungs that the save lacks; setUpFromDB rebuilds
 * rewards_ from the rows and joins them to their texts and rewards, which are not stored. getData
 * then finds the next chest of a difficulty, and collect checks it, grants its contents and marks
 * it within one transaction.
 */
#include "managers/tasks/LevelRewardManager.h"

#include <algorithm>
#include <optional>

#include "data/GoodsData.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/SqlTable.h"
#include "foundation/Text.h"
#include "foundation/UMengUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

constexpr char kTable[] = "levelReward";
constexpr int kRungsPerDifficulty = 10000;
/// The ids in a rung's rewards that stand for gold and for diamonds.
constexpr char kGoldId[] = "101", kDiamondsId[] = "102";

// insertSQL fills these columns by position, so a change to their order has to be made there too.
const sql::Table kRewardTable{kTable,
                              {{"rewardId", "integer primary key", "0"},
                               {"difficulty", "integer", "0"},
                               {"targetLevel", "integer", "0"},
                               {"received", "integer", "0"}}};

/// The analytics event of collecting a chest, if its floor has one.
std::string collectionEvent(int floor, int maxLevel, bool firstDifficulty) {
    const std::string kind = firstDifficulty ? "putong" : "emeng";
    // Tested before the bands, so the top floor counts as a pass even when it lies inside one.
    // With a maxLevel of 99, floor 99 of the first difficulty gives draw_putong_pass_Easy, while
    // floor 45 gives draw_putong_40_Easy.
    if (floor == maxLevel) return "draw_" + kind + "_pass_Easy";
    for (const auto& [low, high, name] : {std::tuple{21, 40, "20"}, {41, 60, "40"}, {61, 80, "60"}, {81, 99, "80"}}) {
        if (floor >= low && floor <= high) return "draw_" + kind + "_" + name + "_Easy";
    }
    // A floor outside the bands, such as 20, has no event, and receive() then sends nothing.
    return {};
}

}  // namespace

std::string LevelRewardData::createSQL() { return kRewardTable.createSql(); }

std::string LevelRewardData::insertSQL() const {
    return sql::insertByPosition(kTable, {rewardId, difficulty, targetLevel, received});
}

std::string LevelRewardData::updateSQL() const {
    return sql::update(kTable, {{"difficulty", difficulty}, {"targetLevel", targetLevel}, {"received", received}},
                       sql::equals("rewardId", rewardId));
}

// Reaching the top rung is not enough: the difficulty must be finished. With a maxLevel of 99, a
// rung at 40 opens once the deepest floor is 40, but one at 99 waits for the finish. The rung's
// own difficulty is not compared, so the caller must pass a rung of the chosen difficulty.
bool LevelRewardData::canReceive() const {
    const TOLM_MODE mode = game().getChooseTolmMode();
    const int chosen = game().getChooseDifficulty(mode);
    const bool reached = targetLevel >= LevelRewardManager::getInstance()->maxLevel
                             ? game().getIsFinishDiffculty(mode, chosen)
                             : game().getMaxFloor(mode, chosen) >= targetLevel;
    return reached && !received;
}

void LevelRewardData::receive() {
    received = true;
    const TOLM_MODE mode = game().getChooseTolmMode();
    const std::string event = collectionEvent(targetLevel, LevelRewardManager::getInstance()->maxLevel,
                                              game().getChooseDifficulty(mode) == TOLM_DIFFICULTY_NORMAL);
    if (!event.empty()) UMengUtil::userOperation(event);
}

LevelRewardManager* LevelRewardManager::getInstance() {
    // The constructor is private, so the object is built by a lambda written inside a member,
    // which may call it.
    return soleInstance<LevelRewardManager>([](void* at) { new (at) LevelRewardManager; });
}

LevelRewardManager::LevelRewardManager() : config_(engine::Table::load("levelReward.plist")) {
    // Set in the body because maxLevel is declared before config_: an initializer for it would run
    // before the configuration is loaded.
    maxLevel = config_["maxLevel"].asInt();
}

bool LevelRewardManager::init() {
    rewards_.clear();
    return true;
}

std::vector<engine::RefPtr<LevelRewardData>> LevelRewardManager::configuredRungs() const {
    std::vector<engine::RefPtr<LevelRewardData>> rungs;
    for (const engine::Table ladder : config_) {
        if (ladder.key() == "maxLevel") continue;
        const int difficulty = toInt(ladder.key());
        for (int i = 0; i < ladder.size(); ++i) {
            const engine::Table entry = ladder[i];
            engine::RefPtr<LevelRewardData> rung = LevelRewardData::create();
            // The third entry of difficulty 2 gets 20002. The place is part of the id that the
            // save keeps, so an entry put in the middle of a ladder would shift the ids after it;
            // new ones belong at the end.
            rung->rewardId = difficulty * kRungsPerDifficulty + i;
            rung->difficulty = difficulty;
            rung->targetLevel = entry["targetLevel"].asInt();
            rung->desc = entry["desc"].asString();
            rung->rewards = entry["rewards"];
            rungs.push_back(rung);
        }
    }
    return rungs;
}

bool LevelRewardManager::initTable() {
    bool made = true;
    {
        const sql::Access access;
        rewards_.clear();
        // An existing table is left alone and the ladders stay empty until setUpFromDB reads them.
        // Without configured rungs no table is made, and the answer is still true.
        if (!DBUtil::tableIsExist(kTable)) {
            rewards_ = configuredRungs();
            if (!rewards_.empty()) {
                sql::Statements batch{LevelRewardData::createSQL()};
                for (const auto& rung : rewards_) batch.push_back(rung->insertSQL());
                made = sql::run(batch);
            }
        }
    }
    sortDatas();
    return made;
}

// Compares the configuration with the stored ids and with memory, so rungs that initTable has just
// listed are not inserted a second time. Rows already stored keep their target and their mark.
bool LevelRewardManager::updateTable() {
    std::vector<int> stored;
    bool exists = false;
    {
        const sql::Access access;
        exists = DBUtil::tableIsExist(kTable);
        if (exists) {
            for (const sql::Row& row : DBUtil::searchData(sql::select(kTable)))
                stored.push_back(row.getInt("rewardId"));
        }
    }
    sql::Statements inserts;
    for (const auto& rung : configuredRungs()) {
        const auto sameId = [&rung](const auto& listed) { return listed->rewardId == rung->rewardId; };
        if (std::ranges::count(stored, rung->rewardId) || std::ranges::any_of(rewards_, sameId)) continue;
        rewards_.push_back(rung);
        inserts.push_back(rung->insertSQL());
    }
    // A save from before the ladders has no table for them: it is made with its rungs.
    if (!exists && !inserts.empty()) inserts.insert(inserts.begin(), LevelRewardData::createSQL());
    return inserts.empty() || sql::run(inserts);
}

void LevelRewardManager::setUpFromDB() {
    std::optional<sql::Rows> rows;
    {
        const sql::Access access;
        // Which rungs were collected is the save's own. While it cannot be read the ladders stay as memory holds them,
        // rather than be taken for a save without its table and drawn anew from the configuration, all to collect.
        rows = sql::tryRead(sql::select(kTable));
        if (!rows) return;
        // No rows can mean an empty table or none at all, so the table is looked for. An answer
        // that cannot be had leaves memory alone, like a failed read; an existing empty table
        // empties the ladders.
        if (rows->empty()) {
            const std::optional<bool> exists = DBUtil::tableExists(kTable);
            if (!exists) return;
            if (!*exists) {
                // Made by the start-up's upgrade unless that failed; then here, as the town loads.
                notActedOn(saveCycle::keptOrLogged([this] { return initTable(); }, "the level rewards' table"),
                           "retried");
                return;
            }
        }
    }
    rewards_.clear();
    for (const sql::Row& row : *rows) {
        engine::RefPtr<LevelRewardData> rung = LevelRewardData::create();
        rung->rewardId = row.getInt("rewardId");
        rung->difficulty = row.getInt("difficulty");
        rung->targetLevel = row.getInt("targetLevel");
        rung->received = row.getBool("received");
        // Matched by floor within the difficulty, not by id. A row whose floor is no longer
        // configured keeps an empty text and no rewards.
        for (const engine::Table entry : config_[row.getString("difficulty")]) {
            if (entry["targetLevel"].asInt() != rung->targetLevel) continue;
            rung->desc = entry["desc"].asString();
            rung->rewards = entry["rewards"];
            break;
        }
        rewards_.push_back(rung);
    }
    sortDatas();
}

// Takes the first match, so it is the lowest floor only while rewards_ has the order that
// sortDatas gives it.
LevelRewardData* LevelRewardManager::getData(int difficulty) const {
    for (const auto& rung : rewards_) {
        if (rung->difficulty == difficulty && !rung->received) return rung.get();
    }
    return nullptr;
}

bool LevelRewardManager::updateData(LevelRewardData* reward) { return reward && sql::run(reward->updateSQL()); }

// Only builds the goods and grants nothing, so collect can test the bag with them first. An id
// that makes no goods is skipped.
LevelRewardManager::Won LevelRewardManager::rewardsOf(const LevelRewardData& reward) {
    Won won;
    const EquipmentManager& inventory = *EquipmentManager::getInstance();
    for (const engine::Table record : reward.rewards) {
        for (const engine::Table entry : record) {
            if (entry.key() == kGoldId) {
                won.gold = entry.asInt();
            } else if (entry.key() == kDiamondsId) {
                won.diamonds = entry.asInt();
            } else if (GoodsData* goods =
                           inventory.createEquipmentOrItem(TOLM_MODE_NORMAL, toInt(entry.key()), true, false)) {
                // One object carries the whole count, rather than one object for each piece.
                goods->setHaveNum(entry.asInt());
                goods->gild();
                won.goods.emplace_back(goods);
            }
        }
    }
    return won;
}

LevelRewardManager::Collection LevelRewardManager::collect(LevelRewardData& reward) {
    // Whether the floor was reached is the save's own, not a fallback's.
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return Collection::Unreadable;
    if (!reward.canReceive()) {
        together.abandon();
        return Collection::NotReached;
    }
    const Won won = rewardsOf(reward);
    EquipmentManager& inventory = *EquipmentManager::getInstance();
    // Asked before anything is granted, so a full bag leaves the gold, the diamonds and the mark
    // untouched.
    if (!won.goods.empty() && !inventory.judgeJoinBag(won.goods)) {
        together.abandon();
        return Collection::BagFull;
    }
    // A refusal here or below does not return: the remaining steps still run, and the commit at
    // the end reports the failure for all of them.
    if (!game().addGold(TOLM_MODE_NORMAL, won.gold) || !GameController::addDiamond(won.diamonds)) together.abandon();
    reward.receive();
    if (!updateData(&reward)) together.abandon();
    for (const auto& goods : won.goods)
        if (!inventory.addEquipmenOrItem(TOLM_MODE_NORMAL, goods, true)) together.abandon();
    const sql::Commit kept = together.commit();
    if (kept) return Collection::Collected;
    // What went to memory before the commit failed is read again from the save.
    reward.received = false;
    // The mark is taken back before this reload, because this manager overrides no loading step
    // that would do it.
    saveCycle::loadForTown(TOLM_MODE_NORMAL);
    return sql::refusedAs<Collection>(kept);
}

// Orders by difficulty, then by floor.
void LevelRewardManager::sortDatas() {
    std::ranges::sort(rewards_, [](const auto& a, const auto& b) {
        return a->difficulty != b->difficulty ? a->difficulty < b->difficulty : a->targetLevel < b->targetLevel;
    });
}

bool LevelRewardManager::dropTable() { return sql::run(sql::dropTable(kTable)); }
