#include "managers/store/PackGrants.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "foundation/Answers.h"
#include "foundation/SoleInstance.h"
#include "foundation/SqlTable.h"
#include "foundation/Text.h"
#include "foundation/UMengUtil.h"
#include "managers/owed/OwedGoods.h"
#include "managers/pets/PetManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/StorePack.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

constexpr char kOwedCondition[] = "packGranted = 0";
constexpr char kDetailSeparator[] = ":";

/// A pack's goods owed are known by the pack and its kind.
std::string detailOf(int packId, int packType) { return fmt::format("{}{}{}", packId, kDetailSeparator, packType); }

std::pair<int, int> packOf(const owed::Entry& entry) {
    const std::vector<std::string> parts = GameController::split(entry.detail, kDetailSeparator);
    return {parts.empty() ? 0 : toInt(parts[0]), parts.size() < 2 ? 0 : toInt(parts[1])};
}

/// Inside the commit that hands the pack's goods over.
void markGiven(const owed::Entry& entry) {
    const auto [packId, packType] = packOf(entry);
    if (packType == IapShopDataManage::FirstPurchase) {
        UMengUtil::userOperation(USER_OPERATION_KEY::FirstChest);
        notActedOn(GameController::setIsGivenIsFirstPay(true), "transaction");
    }
    engine::logInfo("The goods of pack {} are given", packId);
    engine::events::postValue(PackGrants::kGrantedEvent, packId);
}

/// Whatever hands a pack's goods over, the town or a store, marks them given.
const bool kMarksGiven = [] {
    OwedGoods::getInstance()->onHandOver(owed::Source::Pack, markGiven);
    return true;
}();
/// Orders that the game made itself, for packs paid in diamonds, coupons, an advert or nothing.
constexpr char kInGameOrder[] = "game:";

/// Made when a pack is first bought.
const sql::Table kOrderTable{
    PackGrants::kTable, {{"orderId", "text primary key"}, {"productType", "integer"}, {"packGranted", "integer", "0"}}};

}  // namespace

PackGrants* PackGrants::getInstance() {
    return soleInstance<PackGrants>([](void* at) { new (at) PackGrants; });
}

bool PackGrants::ensureTable() {
    // In a commit of its own, or with the caller's.
    sql::Transaction made;
    if (!sql::run(kOrderTable.createSql())) made.abandon();
    return made.commit().kept();
}

bool PackGrants::owe(int packId) {
    if (!ensureTable()) return false;
    sql::Transaction together;
    const std::optional<sql::Row> last =
        sql::firstRow(std::string("select ifnull(max(rowid), 0) + 1 as next from ") + kTable);
    const std::string orderId = kInGameOrder + std::to_string(last ? last->getInt("next") : 1);
    const bool owed =
        sql::run(sql::insert(kTable, {{"orderId", orderId}, {"productType", packId}, {"packGranted", false}}));
    return together.commit() && owed;
}

int PackGrants::owedCount() {
    // A table that could not be made holds no order; the next count makes it again.
    notActedOn(ensureTable(), "retried");
    return static_cast<int>(sql::query(sql::select(kTable, kOwedCondition)).size()) + owed::count(owed::Source::Pack);
}

int PackGrants::offering() const {
    const std::optional<owed::Entry> offered = OwedGoods::getInstance()->offering();
    return offered && offered->source == owed::Source::Pack ? packOf(*offered).first : 0;
}

void PackGrants::grantOwed() {
    // A table that could not be made holds no order; the next grant makes it again.
    notActedOn(ensureTable(), "retried");
    for (const sql::Row& row : sql::query(sql::select(kTable, std::string(kOwedCondition) + " order by rowid"))) {
        const std::string orderId = row.getString("orderId");
        const int packId = row.getInt("productType");
        const std::optional<store::StorePack> pack = store::StorePack::find(packId);
        // A server pack that the server has not listed yet waits for its list.
        if (!pack) continue;
        // The order is marked given in the commit that owes its goods, which wait with the other goods owed.
        sql::Transaction together;
        if (pack->petId != 0 && !PetManager::getInstance()->addPetAndView(pack->petId, false)) together.abandon();
        const bool marked = sql::run(sql::update(kTable, {{"packGranted", true}}, sql::equals("orderId", orderId)));
        const std::string reward = pack->rewardText();
        const owed::Entry given{.source = owed::Source::Pack, .detail = detailOf(packId, pack->packType)};
        if (reward.empty())
            markGiven(given);
        else if (owed::owe(owed::Source::Pack, reward, given.detail) == 0)
            together.abandon();
        // The pack stays owed, to be given at the next chance.
        const sql::Commit kept = together.commit();
        if (!kept) return saveCycle::readBackAndTell(kept);
        if (!marked) return saveCycle::readBackAndTell();
    }
    OwedGoods::getInstance()->offerOwed();
}
