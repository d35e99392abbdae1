#include "managers/run/CouponSpending.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/Answers.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/RecordText.h"
#include "foundation/SoleInstance.h"
#include "foundation/SqlTable.h"
#include "foundation/Text.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/owed/OwedGoods.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/PackGrants.h"
#include "managers/store/PackPurchases.h"
#include "managers/store/PacksWaiting.h"
#include "managers/tasks/NewTaskManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

constexpr int kNotGivenText = 700191;
/// A spend whose answer did not come: the next town asks the service again, and what it took comes then.
constexpr int kUnansweredText = 700196;
/// The same for a revival, which a later game cannot give: what the service took comes back.
constexpr int kUnansweredRevivalText = 700197;
/// A purchase that a spend waiting for its goods has bought already: they come when the next town asks again.
constexpr int kBoughtAlreadyText = 700198;

using Given = std::optional<std::string>;

Given giveDiamonds(const std::string& detail) {
    // Within the spend's commit, which answers for it.
    notActedOn(GameController::addDiamond(toInt(detail)), "transaction");
    return "";
}

/// The spends of a purchase whose service may have taken the coupons and whose goods the save does not hold yet.
sql::Rows owedSpends(CouponPurchase purchase) {
    // Until the first spend there is no table, and nothing is owed.
    if (!DataController::tableIsExist(CouponSpending::kTable)) return {};
    return sql::query(sql::select(
        CouponSpending::kTable, fmt::format("{} and {}", sql::equals("state", static_cast<int>(CouponSpending::kOwed)),
                                            sql::equals("purchase", static_cast<int>(purchase)))));
}

int owedSpends(CouponPurchase purchase, const std::string& detail) {
    return static_cast<int>(std::ranges::count_if(
        owedSpends(purchase), [&detail](const sql::Row& owed) { return owed.getString("detail") == detail; }));
}

/// The pack that a spend's detail names, with no more of it than its list and id; none when the detail is not a pack's.
std::optional<store::StorePack> packNamed(const std::string& detail) {
    const std::string_view text = detail;
    store::StorePack pack{.server = text.starts_with(kServerPackDetail)};
    if (!pack.server && !text.starts_with(kLocalPackDetail)) return std::nullopt;
    pack.id = toInt(text.substr(pack.server ? sizeof(kServerPackDetail) - 1 : sizeof(kLocalPackDetail) - 1));
    return pack;
}

Given givePack(const std::string& detail) {
    const std::optional<store::StorePack> pack = packNamed(detail);
    if (!pack) return std::nullopt;
    // Its count and its goods owed need no more of the pack than its id, whether or not the store's lists are loaded.
    // A pack that the save did not count and owe gives the coupons back.
    if (store::recordPurchase(*pack, 0) != store::PackPurchase::Bought) return std::nullopt;
    return "";
}

/// Whether the pack's limit still allows the spend, counting the spends whose goods wait. A pack that the store no
/// longer describes is left to the screen that offered it.
bool packOnSale(const std::string& detail) {
    const std::optional<store::StorePack> named = packNamed(detail);
    if (!named) return true;
    std::optional<store::StorePack> pack;
    if (!named->server)
        pack = store::StorePack::local(named->id);
    else if (std::shared_ptr<GiftPackageData> listed = GiftPackageManager::getInstance()->getPackageDataById(named->id))
        pack = store::StorePack::fromServer(std::move(listed));
    return !pack || pack->onSale();
}

Given giveCostumes(const std::string& detail) {
    notActedOn(FashionManager::getInstance()->unlockBuyFahion(detail), "transaction");
    return "";
}

Given replaceTask(const std::string& detail) {
    const std::size_t colon = detail.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto type = static_cast<NewTaskData::NewTaskType>(toInt(std::string_view(detail).substr(0, colon)));
    const std::shared_ptr<NewTaskData> replacement =
        NewTaskManager::getInstance()->refreshDailyOrWeekTaskData(detail.substr(colon + 1), type);
    // A task that has gone, as at a new day, takes its list's draw with it and leaves nothing to replace.
    if (!replacement) return std::nullopt;
    return replacement->taskID;
}

/// Answers the row of the owed goods, which the relic's screen offers.
Given oweRelicGoods(const std::string& detail) {
    const std::string goods = relicGoodsOf(detail);
    if (goods.empty()) return "";
    return std::to_string(owed::owe(owed::Source::Paid, goods));
}

Given playSlotMachine(const std::string& detail) {
    const SlotPlay play = OneArmBanditManager::getInstance()->playPaid(toInt(detail));
    if (play.outcome == SlotPlay::NotSaved || play.outcome == SlotPlay::Held) return std::nullopt;
    std::string given;
    for (const std::string& result : play.drawn) given += (given.empty() ? "" : ";") + result;
    return given;
}

Given revive(const std::string&) { return ""; }

/// How each purchase gives its goods, inside the commit that settles its spend.
struct Goods {
    CouponPurchase purchase;
    Given (*give)(const std::string& detail);
    /// The goods are the asking screen's own deed, which a later game cannot do: a revival settled after the game that
    /// asked for it has ended is undone.
    bool onlyWhileAsked;
};

constexpr Goods kGoods[] = {
    {CouponPurchase::DiamondExchange, &giveDiamonds, false},
    {CouponPurchase::StorePack, &givePack, false},
    {CouponPurchase::Costume, &giveCostumes, false},
    {CouponPurchase::TaskReplacement, &replaceTask, false},
    {CouponPurchase::Relic, &oweRelicGoods, false},
    {CouponPurchase::SlotMachinePlay, &playSlotMachine, false},
    {CouponPurchase::Revival, &revive, true},
};

const Goods* goodsOf(int purchase) {
    for (const Goods& goods : kGoods)
        if (static_cast<int>(goods.purchase) == purchase) return &goods;
    return nullptr;
}

/// A costume is bought once: one for sale that a spend still waiting for its goods has paid for is not paid again.
bool costumesUnpaid(const std::string& detail) {
    std::set<int> paid;
    for (const sql::Row& owed : owedSpends(CouponPurchase::Costume))
        for (const std::string& id : records::readList(owed.getString("detail"))) paid.insert(toInt(id));
    for (const std::string& id : records::readList(detail)) {
        const int costume = toInt(id);
        if (!paid.contains(costume)) continue;
        for (const auto& known : FashionManager::getInstance()->fashionDatas)
            if (known->id == costume && known->isForSale()) return false;
    }
    return true;
}

/// A relic sells once: one whose spend waits for its goods, for the service's answer or in the goods owed, is bought
/// already, also when a run continued after the game ended shows it again.
bool relicUnpaid(const std::string& detail) {
    const std::string relic = relicOf(detail);
    if (relic.empty() || !DataController::tableIsExist(CouponSpending::kTable)) return true;
    const sql::Rows spends = sql::query(sql::select(
        CouponSpending::kTable,
        fmt::format("{} and state in ({}, {})", sql::equals("purchase", static_cast<int>(CouponPurchase::Relic)),
                    static_cast<int>(CouponSpending::kOwed), static_cast<int>(CouponSpending::kGiven))));
    return std::ranges::none_of(spends, [&relic](const sql::Row& spend) {
        if (relicOf(spend.getString("detail")) != relic) return false;
        if (spend.getInt("state") == CouponSpending::kOwed) return true;
        const std::string given = spend.getString("given");
        return !given.empty() && owed::find(std::atoll(given.c_str())).has_value();
    });
}

/// A limited purchase whose limit is reached, by the spends still waiting for their goods too, is not asked for.
bool allowed(const CouponSpend& spend) {
    switch (spend.purchase) {
        case CouponPurchase::StorePack: return packOnSale(spend.detail);
        case CouponPurchase::Costume: return costumesUnpaid(spend.detail);
        case CouponPurchase::Relic: return relicUnpaid(spend.detail);
        default: return true;
    }
}

/// Made at the first spend of coupons.
const sql::Table kSpendTable{CouponSpending::kTable,
                             {{"spendId", "text primary key"},
                              {"coupons", "integer"},
                              {"purchase", "integer"},
                              {"detail", "text"},
                              {"state", "integer"},
                              {"given", "text"}}};

/// The table goes into the save in a commit of its own, or with the caller's.
[[nodiscard]] bool ensureTable() {
    sql::Transaction made;
    if (!sql::run(kSpendTable.createSql())) made.abandon();
    return made.commit().kept();
}

/// The spends still owed, or whose coupons are still to go back.
std::string unsettledCondition() {
    return fmt::format("state in ({}, {})", static_cast<int>(CouponSpending::kOwed),
                       static_cast<int>(CouponSpending::kGivingBack));
}

std::optional<sql::Row> spendRow(const std::string& spendId) {
    return sql::firstRow(sql::select(CouponSpending::kTable, sql::equals("spendId", spendId)));
}

/// An id that no other spend of this save has had: the time, and the spends made before it.
std::string newSpendId() {
    const std::optional<sql::Row> count =
        sql::firstRow(fmt::format("select count(*) as made from {}", CouponSpending::kTable));
    return fmt::format("spend-{}-{}", clock::nowMilliseconds(), count ? count->getLong("made") + 1 : 0);
}

/// The player who waited for the spend hears that it waits, once; every banner of the coupons then shows what the
/// service says it holds, as far as it answers.
void tellUnanswered(int purchase) {
    const Goods* goods = goodsOf(purchase);
    notices().tell(localText(goods && goods->onlyWhileAsked ? kUnansweredRevivalText : kUnansweredText));
    GameController::getInstance()->getCoupon();
}

void settle(const CouponSpending::Settled& onSettled, CouponSpendOutcome outcome) {
    if (onSettled) onSettled(outcome);
}

class PacksOwed final : public store::PacksWaiting {
public:
    int waitingPurchases(bool server, int packId) const override {
        return owedSpends(CouponPurchase::StorePack, couponPackDetail(server, packId));
    }
};

/// The store counts the packs still owed from the start of the process, as a restart finds them in the save.
const bool kServesPacksOwed = [] {
    static PacksOwed owed;
    store::servePacksWaiting(&owed);
    return true;
}();

}  // namespace

CouponsHeld couponsHeldFor(int price, std::function<void()> onToldOk) {
    // Nothing to pay needs no balance.
    if (price <= 0) return CouponsHeld::Enough;
    const std::optional<int> held = GameController::getInstance()->knownCoupon();
    if (!held) {
        logInfo("The coupon service has told no balance yet, so a price of {} coupons waits for it", price);
        notices().tell(localText(kNoAnswerText), std::move(onToldOk));
        return CouponsHeld::Unknown;
    }
    return *held < price ? CouponsHeld::TooFew : CouponsHeld::Enough;
}

CouponSpending& CouponSpending::get() {
    return *soleInstance<CouponSpending>([](void* at) { new (at) CouponSpending; });
}

void CouponSpending::spend(const CouponSpend& spend, Settled onSettled, std::function<void()> onCancel) {
    const auto refused = [spend, onSettled] {
        logInfo("The spend of {} coupons for {} is beyond its limit and is not asked for", spend.coupons, spend.detail);
        // A sold-out pack shows so; the goods of a costume or a relic that a spend waiting for them paid for are told
        // to come, as they do once the next town has asked again.
        const bool paid = spend.purchase == CouponPurchase::Costume || spend.purchase == CouponPurchase::Relic;
        if (paid) notices().tell(localText(kBoughtAlreadyText));
        settle(onSettled, {.result = CouponSpendOutcome::Refused, .goodsWait = paid});
    };
    // Neither the limit nor the spend is decided, nor the player asked, while another program holds the save, against
    // its reads or against the spend's write: the player is told so once, and nothing is asked of the service.
    {
        sql::Transaction deciding;
        if (!saveCycle::openedOrTold(deciding)) return settle(onSettled, {CouponSpendOutcome::Held});
        const bool allowedNow = allowed(spend);
        // What the limit's reading wrote (the serials of the goods that a pack shows) is written again with the next.
        notActedOn(deciding.commit(), "retried");
        if (!allowedNow) return refused();
    }
    const auto confirmed = [this, spend, onSettled, refused] {
        // The save is asked again as the spend is written: it may have been taken while the player was asked, and
        // another spend may have reached the limit meanwhile.
        sql::Transaction owing;
        if (!saveCycle::openedOrTold(owing)) return settle(onSettled, {CouponSpendOutcome::Held});
        if (!allowed(spend)) {
            owing.abandon();
            return refused();
        }
        const bool made = ensureTable();
        const std::string spendId = newSpendId();
        if (!made || !sql::run(sql::insert(kTable, {{"spendId", spendId},
                                                    {"coupons", spend.coupons},
                                                    {"purchase", static_cast<int>(spend.purchase)},
                                                    {"detail", spend.detail},
                                                    {"state", kOwed},
                                                    {"given", ""}})))
            owing.abandon();
        if (const sql::Commit kept = owing.commit(); !kept) {
            logError("The spend of {} coupons could not be saved, so it is not asked for", spend.coupons);
            tellRefused(kept);
            return settle(onSettled, {sql::refusedAs<CouponSpendOutcome::Result>(kept)});
        }
        waiting_[spendId] = {onSettled, spend.purchase};
        ask(spendId, spend.coupons);
    };
    notices().ask(localText(kSpendCouponsQuestion, spend.coupons), confirmed, std::move(onCancel));
}

void CouponSpending::settleOwed() {
    // Without the role login's id the service cannot be asked, and a spend that it may have taken must stay owed.
    if (DataController::getWebUserID().empty()) return;
    sql::Rows unsettled;
    {
        sql::Transaction reading;
        // While another program holds the save, no answer could be kept: the spends stay owed, and the next town asks
        // again. Nobody asked for this, so nobody is told.
        if (!saveCycle::opened(reading))
            return logInfo("The coupon spends still owed wait: another program holds the save");
        // A table that could not be made holds no spend, and the next start makes it again.
        notActedOn(ensureTable(), "retried");
        unsettled = sql::query(sql::select(kTable, unsettledCondition()));
        notActedOn(reading.commit(), "retried");
    }
    for (const sql::Row& row : unsettled) {
        const std::string spendId = row.getString("spendId");
        if (row.getInt("state") == kOwed)
            ask(spendId, row.getInt("coupons"));
        else
            giveBack(spendId, row.getInt("coupons"));
    }
}

bool CouponSpending::keepUnsettledIn(const std::string& fileName) {
    // A table that could not be made holds no spend to keep.
    notActedOn(ensureTable(), "unchanged");
    const sql::Rows unsettled = sql::query(sql::select(kTable, unsettledCondition()));
    if (unsettled.empty()) return true;
    sql::Transaction kept(fileName);
    bool written = DBUtil::excSql(kSpendTable.createSql());
    for (const sql::Row& spend : unsettled) {
        const std::string spendId = spend.getString("spendId");
        written = written && DBUtil::excSql(sql::deleteFrom(kTable, sql::equals("spendId", spendId))) &&
                  DBUtil::excSql(sql::insert(kTable, {{"spendId", spendId},
                                                      {"coupons", spend.getInt("coupons")},
                                                      {"purchase", spend.getInt("purchase")},
                                                      {"detail", spend.getString("detail")},
                                                      {"state", spend.getInt("state")},
                                                      {"given", spend.getString("given")}}));
    }
    return kept.commit() && written;
}

void CouponSpending::ask(const std::string& spendId, int coupons) {
    webServices().changeCouponsOnce(-coupons, spendId,
                                    [this, spendId](WebServices::CouponAnswer answer) { answered(spendId, answer); });
}

void CouponSpending::answered(const std::string& spendId, WebServices::CouponAnswer answer) {
    const auto waiting = waiting_.find(spendId);
    const bool asked = waiting != waiting_.end();
    const Waiting waiter = asked ? waiting->second : Waiting{};
    if (asked) waiting_.erase(waiting);

    // The service may have taken the coupons: the spend stays owed until it is asked again. Only the screen that
    // waits for it hears so; a spend asked again by the town waits quietly for the next.
    if (answer == WebServices::CouponAnswer::Unanswered) {
        if (!asked) return;
        tellUnanswered(static_cast<int>(waiter.purchase));
        return settle(waiter.onSettled, {.result = CouponSpendOutcome::Unanswered, .goodsWait = true});
    }
    const bool refused = answer == WebServices::CouponAnswer::Refused;
    // What the answer settles is written in one commit with the end of the debt, on the save as it stands. While
    // another program holds the save, nothing of it can be read or kept: the spend stays owed as the save holds it, and
    // the next town asks again under the same id, which the service answers as the first time.
    sql::Transaction settling;
    const bool open = saveCycle::opened(settling);
    const std::optional<sql::Row> row = open ? spendRow(spendId) : std::nullopt;
    if (!open) {
        settling.abandon();
        logError("The answer to the coupon spend {} waits: another program holds the save", spendId);
        if (refused) return settle(waiter.onSettled, {CouponSpendOutcome::Refused});
        notices().tell(localText(kNotGivenText));
        return settle(waiter.onSettled, {.result = CouponSpendOutcome::Held, .goodsWait = true});
    }
    // A second answer to the same spend, as when it was asked again while the first was on its way, changes nothing.
    if (!row || row->getInt("state") != kOwed) {
        settling.abandon();
        return;
    }
    if (refused) {
        // A spend that stays is asked again, and refused again.
        if (!sql::run(sql::deleteFrom(kTable, sql::equals("spendId", spendId)))) settling.abandon();
        if (!settling.commit()) logError("The refused coupon spend {} stays owed", spendId);
        return settle(waiter.onSettled, {CouponSpendOutcome::Refused});
    }

    const Goods* goods = goodsOf(row->getInt("purchase"));
    Given given;
    if (goods && (asked || !goods->onlyWhileAsked)) given = goods->give(row->getString("detail"));
    const State state = given ? kGiven : kGivingBack;
    if (!sql::run(
            sql::update(kTable, {{"state", state}, {"given", given.value_or("")}}, sql::equals("spendId", spendId))))
        settling.abandon();
    if (const sql::Commit kept = saveCycle::committed(settling); !kept) {
        // The spend stays owed in the save, so the next game asks for it again and gives what it bought; what went
        // to memory before the commit failed is read again from the save, as far as it can be read, so the game
        // stands where it was.
        logError("The goods of the coupon spend {} could not be saved; it stays owed", spendId);
        notices().tell(localText(kNotGivenText));
        return settle(waiter.onSettled,
                      {.result = sql::refusedAs<CouponSpendOutcome::Result>(kept), .goodsWait = true});
    }
    if (!given) {
        giveBack(spendId, row->getInt("coupons"));
        return settle(waiter.onSettled, {CouponSpendOutcome::Undone});
    }
    if (!asked) {
        // Nobody waits for these goods any more: those still owed are offered as the town offers them.
        PackGrants::getInstance()->grantOwed();
        OwedGoods::getInstance()->offerOwed();
    }
    settle(waiter.onSettled, {CouponSpendOutcome::Given, *given});
}

void CouponSpending::giveBack(const std::string& spendId, int coupons) {
    webServices().changeCouponsOnce(coupons, givingBackId(spendId), [spendId](WebServices::CouponAnswer answer) {
        // Until the service has them back, the next town asks again.
        if (answer != WebServices::CouponAnswer::Changed) return;
        // The next town asks again under the same id, which the service answers as the first time.
        sql::Transaction settled;
        if (!sql::run(sql::update(kTable, {{"state", kGivenBack}}, sql::equals("spendId", spendId)))) settled.abandon();
        if (!settled.commit()) logError("The coupons of the spend {} went back, which the save did not keep", spendId);
    });
}
