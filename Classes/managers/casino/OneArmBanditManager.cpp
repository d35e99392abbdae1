#include "managers/casino/OneArmBanditManager.h"

#include <fmt/format.h>
#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/Scheduler.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/SingleRowTable.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/WholeRange.h"
#include "foundation/XqUtils.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "managers/owed/OwedGoods.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/OwedGoodsRecord.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

constexpr char kLucky[] = "lucky", kWeekOrder[] = "weekOrder", kResetTime[] = "resetTime",
               kRewardBoxId[] = "rewardBoxId";
/// The value that the server time keeps until one was ever received.
constexpr long long kNoServerTimeYet = 1400000000;

const SingleRowTable kBanditTable{
    "one_arm_bandit",
    {{kLucky, "integer", "0"}, {kWeekOrder, "integer", "0"}, {kResetTime, "text", "''"}, {kRewardBoxId, "text", "''"}}};

const SingleRowTable& banditTable() { return kBanditTable; }

int toNumber(const std::string& text) { return std::atoi(text.c_str()); }

/// Hands a play's prizes over silently, within the play's commit. The play is paid already, so those that do not fit
/// are owed in the save until they are in the bag or let go, rather than lost: the answer is their row, 0 when none.
[[nodiscard]] long long grantPlay(const std::string& rewardText) {
    using Kind = MultifunctionControlManager::MultifunctionRewardType;
    bool granted = false;
    MultifunctionControlManager::getInstance()->getRewardAndView(
        rewardText, [&granted](bool ok) { granted = ok; }, false, Kind::GrantSilently, false);
    return granted ? 0 : owed::owe(owed::Source::Paid, rewardText);
}

/// Offers the goods of a row owed by a play once they are in the save; a row that the save did not keep is not
/// there to offer.
void offerOwedPrizes(long long row) {
    if (row != 0) OwedGoods::getInstance()->offerWith(row, {});
}

}  // namespace

void OneArmBanditData::resetData() {
    weekOrder = 0;
    resetTime = GameController::ltos(DataController::getNetworkTime());
    rewardBoxId.clear();
}

OneArmBanditManager* OneArmBanditManager::getInstance() {
    return soleInstance<OneArmBanditManager>([](void* at) { new (at) OneArmBanditManager; });
}

OneArmBanditManager::OneArmBanditManager()
    : treasureList(Table::load("treasureList.plist")),
      treasureShop(Table::load("treasureShop.plist")),
      treasureWeeklyReward(Table::load("treasureWeeklyreward.plist")) {}

std::string OneArmBanditManager::makeInitSql(TOLM_MODE) const { return banditTable().createSql(); }

bool OneArmBanditManager::initTable() { return banditTable().create(); }

bool OneArmBanditManager::updateTable() { return initTable(); }

bool OneArmBanditManager::readSqlData(TOLM_MODE) {
    OneArmBanditManager* manager = getInstance();
    if (const std::optional<sql::Row> row = banditTable().read()) {
        for (const auto& [column, value] : *row) manager->caseKeyToAttr(column, value);
    }
    return true;
}

void OneArmBanditManager::readAgain() {
    const std::optional<sql::Rows> rows = sql::tryQuery(banditTable().readSql());
    if (!rows) return;
    record_ = {};
    for (const sql::Row& row : *rows)
        for (const auto& [column, value] : row) caseKeyToAttr(column, value);
}

void OneArmBanditManager::caseKeyToAttr(const std::string& key, const std::string& value) {
    if (key == kLucky)
        record_.lucky = toNumber(value);
    else if (key == kWeekOrder)
        record_.weekOrder = toNumber(value);
    else if (key == kResetTime)
        record_.resetTime = value;
    else if (key == kRewardBoxId)
        record_.rewardBoxId = value;
}

std::string OneArmBanditManager::makeDeleteSql(TOLM_MODE) const { return banditTable().deleteSql(); }

sql::Statements OneArmBanditManager::makeUpdateSql(TOLM_MODE) const {
    return banditTable().writeSql({{kLucky, record_.lucky},
                                   {kWeekOrder, record_.weekOrder},
                                   {kResetTime, record_.resetTime},
                                   {kRewardBoxId, record_.rewardBoxId}});
}

bool OneArmBanditManager::commitDataToDB() { return sql::run(getInstance()->makeUpdateSql(TOLM_MODE_NORMAL)); }

sql::Statements OneArmBanditManager::makeDropTableSql(TOLM_MODE mode, bool runCopy) const {
    if (mode == TOLM_MODE_DREAM) return {};
    return {sql::dropTable(DataController::makeTableName(banditTable().name(), runCopy))};
}

bool OneArmBanditManager::dropTable() {
    const bool dropped = sql::run(makeDropTableSql(TOLM_MODE_NORMAL, false));
    revertData();
    return dropped;
}

void OneArmBanditManager::revertData() {
    record_ = {};
    lastRewardText.clear();
}

void OneArmBanditManager::checkResetData() {
    const long long now = DataController::getNetworkTime();
    if (now <= kNoServerTimeYet) return;
    const long long start = record_.resetTime.empty() ? 0 : std::atoll(record_.resetTime.c_str());
    if (!DataController::notInTheSameWeek(start, now)) return;
    // A new week starts in memory and is kept with the first play's commit, as the row is written whole: a look at
    // the machine writes nothing.
    record_.resetData();
}

void OneArmBanditManager::putBack(const OneArmBanditData& record, const std::string& rewardText) {
    record_ = record;
    lastRewardText = rewardText;
    // The coins, the bag and the currencies that the prizes went to, as the save holds them; a save that cannot be
    // read just now is read back at the next operation, rather than taking each of them for its fallback.
    saveCycle::readBack();
}

std::vector<std::string> OneArmBanditManager::walkOrder() const {
    std::vector<std::string> ids = treasureList.keys();
    std::sort(ids.begin(), ids.end(),
              [](const std::string& a, const std::string& b) { return toNumber(a) < toNumber(b); });
    return ids;
}

LuckyShown OneArmBanditManager::nextLuckyShown(int shown) {
    if (shown >= kLuckyPlays) return {.count = shown - (kLuckyPlays - 1), .wrapped = true};
    return {.count = shown + 1, .filled = shown + 1 == kLuckyPlays};
}

float OneArmBanditManager::luckyPercent(int lucky) { return static_cast<float>(lucky) / kLuckyPlays * 100; }

std::string OneArmBanditManager::drawOne(bool coinPlay, int total) {
    const std::vector<std::string> order = walkOrder();
    if (record_.lucky >= kLuckyPlays) {
        record_.lucky = 0;
        return kJackpot;
    }
    const int roll = XqUtils::getRandomInt(1, total);
    int running = 0;
    std::string drawn;
    for (const std::string& id : order) {
        whole::add(running, treasureList[id]["rate"].asInt());
        if (running < roll) continue;
        // Money of the machine itself never wins the jackpot by weight: its share goes to the next entry.
        if (coinPlay && id == kJackpot) continue;
        drawn = id;
        break;
    }
    // A table whose weights give nothing still yields a prize, so that every play has one.
    if (drawn.empty())
        for (auto id = order.rbegin(); id != order.rend() && drawn.empty(); ++id)
            if (!coinPlay || *id != kJackpot) drawn = *id;
    record_.lucky = drawn == kJackpot ? 0 : record_.lucky + 1;
    return drawn;
}

std::optional<std::vector<std::string>> OneArmBanditManager::randomOneArmBandit(int count, bool coinPlay) {
    lastRewardText.clear();
    std::vector<std::string> results;
    std::string rewardText;
    record_.weekOrder += count;
    int total = 0;
    for (const Table entry : treasureList) whole::add(total, entry["rate"].asInt());
    for (int play = 0; play < count; ++play) {
        const std::string id = drawOne(coinPlay, total);
        if (id.empty()) continue;
        results.push_back(id);
        const Table entry = treasureList[id];
        rewardText +=
            fmt::format("{}{},{}", rewardText.empty() ? "" : ";", entry["itemID"].asInt(), entry["amount"].asInt());
    }
    owedRow_ = 0;
    if (!rewardText.empty()) {
        owedRow_ = grantPlay(rewardText);
        lastRewardText = rewardText;
    }
    if (!saveCycle::keptOrTold([] { return commitDataToDB(); })) return std::nullopt;
    return results;
}

std::optional<bool> OneArmBanditManager::hasRoomFor(int count) {
    return EquipmentManager::getInstance()->knownRoomFor(count);
}

namespace {

std::optional<int> machineCoins() {
    return GameController::getInstance()->knownCounter(GameController::Counter::SlotMachine, TOLM_MODE_NORMAL);
}

}  // namespace

int OneArmBanditManager::couponPrice(int count) {
    constexpr std::pair<int, const char*> kPriceKeys[] = {{1, "1TreasureConsumption"}, {5, "5TreasureConsumption"}};
    const auto price = std::ranges::find(kPriceKeys, count, &std::pair<int, const char*>::first);
    if (price == std::end(kPriceKeys)) return 0;
    return std::abs(GameController::getInstance()->generalConfig[price->second].asInt());
}

SlotQuote OneArmBanditManager::quote(int count) const {
    const std::optional<int> held = machineCoins();
    const std::optional<bool> room = hasRoomFor(count);
    const bool coins = held.value_or(0) >= count;
    return {.currency = coins ? SlotQuote::Coins : SlotQuote::Coupons,
            .price = coins ? count : couponPrice(count),
            .payable = room.value_or(false),
            .known = held && room};
}

SlotPlay OneArmBanditManager::playWithCoins(int count) {
    // The coins go out of the save together with the prizes coming in, or with their debt, in the operation that
    // decided on the room and the coins held.
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return {.outcome = SlotPlay::Unreadable};
    GameController* game = GameController::getInstance();
    if (!EquipmentManager::getInstance()->judgeJoinBag(count)) {
        together.abandon();
        return {.outcome = SlotPlay::BagFull};
    }
    if (game->getSlotMachine(TOLM_MODE_NORMAL) < count) {
        together.abandon();
        return {.outcome = SlotPlay::TooFewCoins};
    }
    const OneArmBanditData before = record_;
    const std::string rewardBefore = lastRewardText;
    std::optional<std::vector<std::string>> drawn;
    {
        const bool paid = game->addSlotMachine(TOLM_MODE_NORMAL, -count);
        drawn = randomOneArmBandit(count, true);
        if (!paid || !drawn) together.abandon();
        if (const sql::Commit kept = together.commit(); !kept) {
            putBack(before, rewardBefore);
            tellRefused(kept);
            return {.outcome = sql::refusedAs<SlotPlay::Outcome>(kept)};
        }
    }
    offerOwedPrizes(owedRow_);
    return {.drawn = std::move(*drawn), .rewardText = lastRewardText};
}

SlotPlay OneArmBanditManager::playPaid(int count) {
    std::optional<std::vector<std::string>> drawn = randomOneArmBandit(count, false);
    if (!drawn) return {.outcome = SlotPlay::NotSaved};
    // The commit is the caller's, which ends after this returns: the goods owed are offered in the next frame, and
    // only when it kept them.
    if (owedRow_ != 0) scheduler::post([row = owedRow_] { offerOwedPrizes(row); });
    return {.drawn = std::move(*drawn), .rewardText = lastRewardText};
}

bool OneArmBanditManager::isRewardWeekBox(const std::string& id) const {
    const std::vector<std::string> claimed = GameController::split(record_.rewardBoxId, ";");
    return std::ranges::find(claimed, id) != claimed.end();
}

bool OneArmBanditManager::canRewardWeekBoxOfId(const std::string& id) const {
    return !isRewardWeekBox(id) && record_.weekOrder >= treasureWeeklyReward[id]["amount"].asInt();
}

void OneArmBanditManager::rewardWeekBox(const std::string& id, std::function<void()> onClaimed) {
    if (!canRewardWeekBoxOfId(id)) return;
    // The room for the box's goods and what they add to are the save's own: while another program holds the save
    // nothing is given. Goods that fit go into the save with the box's mark; those that wait for room, or are let go,
    // bring the mark later, when the reward service answers.
    sql::Transaction claim;
    if (!saveCycle::openedOrTold(claim)) return;
    const OneArmBanditData before = record_;
    MultifunctionControlManager::getInstance()->getRewardAndView(
        treasureWeeklyReward[id]["Rewards"].asString(), [this, id, onClaimed = std::move(onClaimed)](bool) {
            if (onClaimed) onClaimed();
            const std::string claimed = record_.rewardBoxId;
            record_.rewardBoxId += (claimed.empty() ? "" : ";") + id;
            sql::Transaction mark;
            if (!commitDataToDB()) mark.abandon();
            const sql::Commit kept = mark.commit();
            if (kept) return;
            record_.rewardBoxId = claimed;
            tellRefused(kept);
        });
    // A mark that its own save refused has been put back and told already.
    const bool marked = isRewardWeekBox(id);
    const sql::Commit kept = claim.commit();
    if (kept) return;
    putBack(before, lastRewardText);
    if (marked) tellRefused(kept);
}
