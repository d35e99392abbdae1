/*
 * Keeps a paid reward as a row of its own table from before it is offered until the offer is
 * answered, so that it outlives the program in between. `oweAndOffer` commits the row first and
 * then asks; `offerOwed` takes the lowest rowid and is called again by its own answer, which walks
 * the table until it is empty. Both go through `offer`, whose callback deletes the row whatever
 * the answer was.
 */
#include "managers/inventory/PaidRewards.h"

#include <utility>

#include "foundation/Sql.h"
#include "managers/inventory/MultifunctionControlManager.h"

namespace {

void ensureTable() { sql::run(sql::createTable(PaidRewards::kTable, {{"rewardText", "text"}})); }

}  // namespace

PaidRewards* PaidRewards::getInstance() {
    static PaidRewards instance;
    return &instance;
}

void PaidRewards::oweAndOffer(const std::string& rewardText, std::function<void()> onDone) {
    if (rewardText.empty()) {
        if (onDone) onDone();
        return;
    }
    ensureTable();
    long long row = 0;
    {
        const sql::Transaction together;
        // Insert and `max(rowid)` share one transaction, so the number read belongs to the row
        // just written.
        sql::run(sql::insert(kTable, {{"rewardText", rewardText}}));
        if (const std::optional<sql::Row> last = sql::firstRow(std::string("select max(rowid) as row from ") + kTable))
            row = last->getLong("row");
    }
    offer(row, rewardText, std::move(onDone));
}

void PaidRewards::offerOwed() {
    if (!offering_.expired()) return;
    ensureTable();
    const std::optional<sql::Row> first =
        sql::firstRow(std::string("select rowid as row, rewardText from ") + kTable + " order by rowid limit 1");
    if (!first) return;
    offer(first->getLong("row"), first->getString("rewardText"), [this] { offerOwed(); });
}

void PaidRewards::offer(long long row, const std::string& rewardText, std::function<void()> onDone) {
    // The bool's value is never read: the callback's copy keeps it alive, and `offering_` expires
    // once the callback is gone.
    const auto answerable = std::make_shared<bool>();
    offering_ = answerable;
    MultifunctionControlManager::getInstance()->getRewardAndView(
        rewardText, [this, row, answerable, onDone = std::move(onDone)](bool) {
            // Must come before `onDone`, which may be `offerOwed` and would otherwise return at
            // its first check.
            offering_.reset();
            // Still inside the grant's own transaction, so the goods and the end of the debt go in together.
            sql::run(sql::deleteFrom(kTable, sql::equals("rowid", row)));
            if (onDone) onDone();
        });
}

int PaidRewards::owedCount() {
    ensureTable();
    return static_cast<int>(sql::query(sql::select(kTable)).size());
}
