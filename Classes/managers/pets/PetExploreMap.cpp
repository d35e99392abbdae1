/*
 * Works out pet bonuses, rolls new points for the expedition map, and decides when and at what
 * price the map may be refreshed. Bonus sums feed the roll for a box and the draw of its kind. A
 * rolled point goes straight to the table and not into the loaded records, so both refresh paths
 * load the records again after `createMapBox`. `takeServerTime` runs the daily reset and the
 * automatic refresh, and `refreshByHand` the player's own. Each wraps its writes in one
 * transaction, so that counters, diamonds and points are kept or refused together.
 */
#include <cstdlib>

#include "data/PetData.h"
#include "engine/core/Random.h"
#include "foundation/AdEventType.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/RecordText.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/WholeRange.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "state/GameServices.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

/// The "type" of the expedition table's entries.
constexpr int kPointEntry = 1, kBoxEntry = 2;
/// Chances are in ten-thousandths.
constexpr std::uint32_t kChanceBase = 10000;
constexpr long long kDaySeconds = 86400, kHourSeconds = 3600;
constexpr int kNoon = 12, kMidnight = 24;

PetManager& pets() { return *PetManager::getInstance(); }
const Table& general() { return GameController::getInstance()->generalConfig; }

// A 0 in the bonus table stands for no restriction. An asked value of 0 therefore matches only
// such unrestricted entries, which is what callers without a filter rely on.
bool matchesFilter(int wanted, int asked) { return wanted == 0 || wanted == asked; }

/// The sum of one kind of the bonuses that all owned pets carry.
int ownedPetsBonus(const PetExploreManager& manager, PET_EXPLORE_BUFF mode, int influence) {
    int sum = 0;
    // Pets that are out on an expedition count like those at rest. Each pet is asked for on its
    // own, so the bonuses of all of them add up.
    for (const Pet* pet : pets().getPetList())
        whole::add(sum, manager.getExploreBuffValue(std::to_string(pet->getPetId()), mode, influence, 0, 0));
    return sum;
}

}  // namespace

// Bonuses and the map

int PetExploreManager::getExploreBuffValue(const std::string& petIds, PET_EXPLORE_BUFF mode, int influence,
                                           int position, int quality) const {
    if (mode == PET_EXPLORE_BUFF::None || petIds.empty()) return 0;
    int sum = 0;
    // The ids are taken as listed: "101_103" sums the bonuses of both pets, and an id listed twice
    // would count twice.
    for (const std::string& petId : records::readList(petIds, '_')) {
        const std::string bonuses = pets().petListConfig[petId]["petExpeditionbuff"].asString();
        for (const std::string& bonusId : records::readList(bonuses)) {
            const Table bonus = exploreBuffConfig[bonusId];
            if (!bonus) break;
            if (bonus["mode"].asInt() != static_cast<int>(mode)) continue;
            // One matching column is enough. A bonus with influence 4, position 0 and quality 3
            // counts for every request of its kind, because the 0 in position already matches.
            if (matchesFilter(bonus["influence"].asInt(), influence) ||
                matchesFilter(bonus["position"].asInt(), position) || matchesFilter(bonus["quality"].asInt(), quality))
                whole::add(sum, bonus["value"].asInt());
        }
    }
    return sum;
}

bool PetExploreManager::refreshMapHaveBox() const {
    // The remainder below runs from 0 to 9999, so a rate of 2500 wins for 0 to 2499, a quarter of
    // the rolls. A rate of 0 or less never gives a box, one of 10000 or more always does.
    const long long rate = general()["boxGenerateRate"].asInt() + ownedPetsBonus(*this, PET_EXPLORE_BUFF::BoxChance, 0);
    return static_cast<long long>(random::next() % kChanceBase) < rate;
}

int PetExploreManager::getRandomBox() const {
    std::vector<std::pair<int, long long>> weights;
    long long total = 0;
    for (const Table entry : exploreConfig) {
        // A box kind with a base weight of 0 is out of the draw altogether, and no pet bonus can
        // bring it back in.
        if (entry["type"].asInt() != kBoxEntry || entry["boxProbability"].asInt() == 0) continue;
        const int boxId = entry.intKey();
        const long long weight =
            entry["boxProbability"].asInt() + ownedPetsBonus(*this, PET_EXPLORE_BUFF::BoxWeight, boxId);
        weights.emplace_back(boxId, weight);
        total += weight;
    }
    const std::uint32_t drawn = random::next();
    // The target lies between 1 and the total. With weights 30 and 70, a remainder of 29 gives
    // target 30 and the first box, a remainder of 30 gives 31 and the second. The test of the
    // total keeps the remainder from dividing by zero when no kind has any weight.
    const long long target = (total > 0 ? static_cast<long long>(drawn % static_cast<std::uint64_t>(total))
                                        : static_cast<long long>(drawn)) +
                             1;
    long long running = 0;
    for (const auto& [boxId, weight] : weights) {
        running += weight;
        if (running >= target) return boxId;
    }
    // Reached when no box kind is in the table with a weight, as the loop above then has nothing
    // to add up.
    return 0;
}

// The new record has no party and is not entered in the loaded records. The caller has to write it
// and keep hold of it meanwhile.
PetExploreData* PetExploreManager::rollPoint(int pointId) const {
    PetExploreData* record = PetExploreData::create();
    record->id = pointId;
    if (refreshMapHaveBox()) record->box_id = std::to_string(getRandomBox());
    return record;
}

// With "3,2;5,1" stored, a box "5" makes it "3,2;5,2", and a box "7" makes it "3,2;5,1;7,1".
// Entries that are not a pair are dropped on the way. The whole counters row is written each time,
// not just this tally.
bool PetExploreManager::countBox(const std::string& boxId) {
    std::vector<records::Fields> tally;
    bool counted = false;
    for (records::Fields& entry : records::read(box_number)) {
        if (entry.size() != 2) continue;
        if (entry[0] == boxId) {
            entry[1] = std::to_string(toInt(entry[1]) + 1);
            counted = true;
        }
        tally.push_back(std::move(entry));
    }
    if (!counted) tally.push_back({boxId, "1"});
    box_number = records::write(tally);
    return updateExploreData();
}

bool PetExploreManager::createMapBox() {
    bool written = true;
    for (const Table entry : exploreConfig) {
        if (entry["type"].asInt() != kPointEntry) continue;
        const int pointId = entry.intKey();
        // A point with a party out must keep its record, since its pets are listed nowhere else on
        // the map. The test reads the loaded records, so these have to be up to date before the
        // call. A point without a loaded record counts as idle and gets one.
        if (const PetExploreData* loaded = recordOf(pointId); loaded && !loaded->team_ids.empty()) continue;
        const RefPtr<PetExploreData> fresh = rollPoint(pointId);
        // The call stands before `written`, here and below, so that one failed write does not skip
        // the remaining ones. The failure still reaches the caller, who decides whether to abandon
        // the transaction.
        if (!fresh->box_id.empty()) written = countBox(fresh->box_id) && written;
        written = sql::run(fresh->makeUpdateSql(TOLM_MODE_NORMAL)) && written;
    }
    return written;
}

// Does not look whether a party is out: the new record replaces the old one with its party list. A
// caller that still needs the pet ids must take them from the loaded record.
bool PetExploreManager::refreshMapDataById(int pointId) {
    const RefPtr<PetExploreData> fresh = rollPoint(pointId);
    return sql::run(fresh->makeUpdateSql(TOLM_MODE_NORMAL));
}

// Refresh times and counters

bool PetExploreManager::refreshDailyData() {
    const long long now = DataController::getNetworkTime();
    // Having nothing to reset is a success, so the caller does not abandon its transaction for it.
    if (!DataController::isAfterOneDayCross12PM(toLong(pet_explore_refresh_daily_time), now)) return true;
    // The stamp is set before the counters are written, so that the same row holds both and the
    // reset does not run again on the same day.
    pet_explore_refresh_daily_time = std::to_string(now);
    explore_free_refresh_number = 0;
    explore_pay_refresh_number = 0;
    bool written = updateExploreData();
    for (Pet* pet : pets().getPetList()) {
        pet->getPetData()->pet_explore_number = 0;
        written = pets().savePetToSql(pet) && written;
    }
    return written;
}

// At 14:00 UTC the second of the day is 50400, the next boundary is midnight, and the answer is
// 86400 - 50400 = 36000. At exactly 12:00 the count already runs to midnight. The boundary is
// later than `now` in each case, so 0 can only mean that a refresh is due. The check is for more
// than 43200 seconds: exactly half a day is not yet due.
int PetExploreManager::getNextRefreshTime(long long last, long long now) {
    if (now - last > kAutomaticRefreshSeconds) return 0;
    // The remainder is taken twice so that a negative time, too, gives a second between 0 and
    // 86399.
    const long long ofDay = ((now % kDaySeconds) + kDaySeconds) % kDaySeconds;
    const long long hour = ofDay / kHourSeconds;
    const long long boundary = hour < kNoon ? kNoon : kMidnight;
    return static_cast<int>(boundary * kHourSeconds - ofDay);
}

std::optional<int> PetExploreManager::takeServerTime() {
    // The day's counters, the pets' outings, the new points and the stamp of the refresh are kept together: a stamp
    // without its points would leave the map empty until the next refresh.
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return std::nullopt;
    if (!refreshDailyData()) together.abandon();
    const long long now = DataController::getNetworkTime();
    int countdown = getNextRefreshTime(toLong(pet_explore_refesh_time), now);
    // The stamp moves to `now` before the countdown is asked for again, so the second answer is
    // the time to the next boundary and not 0.
    if (countdown == 0) {
        ++automatic_refresh;
        pet_explore_refesh_time = std::to_string(now + 1);
        if (!createMapBox() || !updateExploreData()) together.abandon();
        // The reload comes after the counters are written, because it reads them back too: done
        // earlier, it would put the old stamp into memory again.
        loadAllPetFromSql();
        countdown = getNextRefreshTime(toLong(pet_explore_refesh_time), now);
    }
    // A refresh that the save did not keep is due again, with the counters and the records read back as it stands.
    return saveCycle::committed(together) ? countdown : 0;
}

std::vector<int> PetExploreManager::refreshPrices() {
    std::vector<int> prices;
    for (const std::string& price : GameController::split(general()["adventurePayRefresh"].asString(), ";"))
        prices.push_back(toInt(price));
    return prices;
}

// A video is offered before a paid refresh, so diamonds are asked for only while no video is
// ready. Watching one sets the free count back to 0, which leads to the first case again.
MapRefreshOffer PetExploreManager::refreshOffer() const {
    if (explore_free_refresh_number == 0) return MapRefreshOffer::Free;
    if (gameServices().videoReady(AdEventType::PetExpedition)) return MapRefreshOffer::Video;
    if (nextRefreshPrice()) return MapRefreshOffer::Paid;
    return MapRefreshOffer::None;
}

// The day's paid count is the index into the price list. With prices "10;20;30", a count of 1
// gives 20 and a count of 3 gives none. The sign of a listed price is ignored.
std::optional<int> PetExploreManager::nextRefreshPrice() const {
    const std::vector<int> prices = refreshPrices();
    if (explore_pay_refresh_number < 0 || explore_pay_refresh_number >= static_cast<int>(prices.size()))
        return std::nullopt;
    return std::abs(prices[static_cast<std::size_t>(explore_pay_refresh_number)]);
}

int PetExploreManager::busyPointCount() const {
    return static_cast<int>(
        std::ranges::count_if(records_, [](const PetExploreData* record) { return !record->team_ids.empty(); }));
}

MapRefresh PetExploreManager::refreshByHand(bool paid, int price, bool othersAgreed) {
    // Paid and counted with the points it rolls, or a kill could take the diamonds for nothing or give the day's free
    // refresh twice. The points out are counted once the operation knows that it can write: nothing is asked of the
    // player while another program holds the save.
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return MapRefresh::Unreadable;
    // With no records at all both numbers are 0, and the test below answers `AllBusy`, not a
    // refresh of nothing.
    const int busy = busyPointCount(), total = static_cast<int>(records_.size());
    if (busy >= total || (busy > 0 && !othersAgreed)) {
        notActedOn(together.commit(), "unchanged");
        return busy >= total ? MapRefresh::AllBusy : MapRefresh::SomeBusy;
    }
    const int freeBefore = explore_free_refresh_number, paidBefore = explore_pay_refresh_number,
              byHandBefore = manual_refresh;
    // The price is spent whichever sign it comes with. `paid` only chooses the counter below,
    // while the price alone decides whether diamonds are taken.
    if (price != 0 && !GameController::addDiamond(-std::abs(price))) together.abandon();
    if (!createMapBox()) together.abandon();
    // Must come before the counters are raised: it reads them from the save, and would undo an
    // increase that is not yet written.
    loadAllPetFromSql();
    if (paid) {
        ++explore_pay_refresh_number;
    } else {
        ++explore_free_refresh_number;
    }
    ++manual_refresh;
    if (!updateExploreData()) together.abandon();
    const sql::Commit kept = together.commit();
    if (kept) return MapRefresh::Done;
    // Memory must not offer what the save does not hold, as a video for a free refresh still unused, even while the
    // save cannot be read back.
    explore_free_refresh_number = freeBefore;
    explore_pay_refresh_number = paidBefore;
    manual_refresh = byHandBefore;
    return sql::refusedAs<MapRefresh>(kept);
}

bool PetExploreManager::giveBackFreeRefresh() {
    const int freeBefore = explore_free_refresh_number;
    // The count is changed first because the write takes its values from the members, and it is
    // put back when the write fails.
    explore_free_refresh_number = 0;
    if (updateExploreData()) return true;
    explore_free_refresh_number = freeBefore;
    return false;
}
