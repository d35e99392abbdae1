/*
 * Draws the goods of a box or a point, hands them to the reward service, and resets the point once
 * they are dealt with. `collectReward` draws the reward text once and passes it on with a
 * callback, which may run at once or much later, when a full bag has been cleared. The callback
 * picks the reset for a box or for the point. Whichever of the two is collected last makes the
 * point roll anew, while the first only removes its own part from the record. `chestWaits` answers
 * beforehand, without drawing, whether there is something to open.
 */
#include "data/PetData.h"
#include "engine/core/Random.h"
#include "engine/input/Events.h"
#include "foundation/DataController.h"
#include "foundation/RecordText.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/WholeRange.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "managers/pets/PetExploreManager.h"
#include "state/GameController.h"
#include "state/RewardCurrencies.h"

using namespace engine;

namespace {

using rewardId::kGold, rewardId::kPetBooks;
/// The ids from gold to pet books are currencies: only gold and books grow with the party and its bonuses.
constexpr int kFirstCurrency = kGold, kLastCurrency = kPetBooks;
constexpr std::uint32_t kChanceBase = 10000;
constexpr float kBonusBase = 10000;
/// The smallest party whose point gives its reward twice.
constexpr std::size_t kPairSize = 2;

/// A currency count with its bonus in ten-thousandths added to the multiplier; a negative bonus keeps the count.
int withBonus(int count, int bonus, int multiplier) {
    if (bonus < 0) return count;
    return whole::of(static_cast<float>(count) *
                     (static_cast<float>(bonus) / kBonusBase + static_cast<float>(multiplier)));
}

// Builds the "id,count;id,count" form that `records::read` takes apart again when the counts are
// scaled.
void appendRecord(std::string& text, int goodsId, int count) {
    if (!text.empty()) text += ";";
    text += std::to_string(goodsId) + "," + std::to_string(count);
}

}  // namespace

// An empty party gives 1 as well, so a box on an idle point can be opened with this multiplier.
int PetExploreManager::partyMultiplier(const PetExploreData& record) {
    return teamOf(record).size() >= kPairSize ? 2 : 1;
}

bool PetExploreManager::chestWaits(const PetExploreData& record, bool box) const {
    // A point pays only for a party that went out, while a box can be opened without one.
    if (!box && teamOf(record).empty()) return false;
    const Table entry = exploreConfig[box ? record.box_id : std::to_string(record.id)];
    if (!entry) return false;
    if (entry["gold"].asInt() > 0 || entry["petSkillBook"].asInt() > 0) return true;
    const std::vector<std::string> chances = records::readList(entry["probability"].asString());
    const std::vector<std::string> dropLists = records::readList(entry["boxDrop"].asString());
    const std::vector<std::string> counts = records::readList(entry["dropNum"].asString());
    const Table& dropListConfig = GameController::getInstance()->dropListConfig;
    // The conditions follow those of the draw in `rewardExploreObjectData`, including the stop at
    // the shortest of the three lists. A change to one belongs in the other, or a chest would be
    // offered that cannot give anything, or hidden although it could.
    for (std::size_t i = 0; i < chances.size() && i < dropLists.size() && i < counts.size(); ++i) {
        const Table dropList = dropListConfig[dropLists[i]];
        if (!dropList || toInt(counts[i]) < 1) continue;
        const int bonus = getExploreBuffValue(record.team_ids, PET_EXPLORE_BUFF::DropChance, dropList["type"].asInt(),
                                              dropList["position"].asInt(), dropList["quality"].asInt());
        // The roll starts at 0 and has to be below the chance, so a chance of 1 can win and one of
        // 0 cannot. A negative bonus can thus rule a drop list out.
        if (toInt(chances[i]) + bonus > 0) return true;
    }
    return false;
}

std::string PetExploreManager::rewardExploreObjectData(const PetExploreData* record, bool box, int multiplier) const {
    if (!record) return "";
    const Table entry = exploreConfig[box ? record->box_id : std::to_string(record->id)];
    if (!entry) return "";

    const std::vector<std::string> chances = records::readList(entry["probability"].asString());
    const std::vector<std::string> dropLists = records::readList(entry["boxDrop"].asString());
    const std::vector<std::string> counts = records::readList(entry["dropNum"].asString());
    const Table& dropListConfig = GameController::getInstance()->dropListConfig;
    std::string drops;
    // A chance without its drop list or its count gives nothing.
    for (std::size_t i = 0; i < chances.size() && i < dropLists.size() && i < counts.size(); ++i) {
        const Table dropList = dropListConfig[dropLists[i]];
        if (!dropList) continue;
        const int bonus = getExploreBuffValue(record->team_ids, PET_EXPLORE_BUFF::DropChance, dropList["type"].asInt(),
                                              dropList["position"].asInt(), dropList["quality"].asInt());
        if (static_cast<long long>(random::next() % kChanceBase) < static_cast<long long>(toInt(chances[i])) + bonus) {
            if (!drops.empty()) drops += ";";
            drops += dropLists[i] + "," + counts[i];
        }
    }

    std::string reward = drops.empty() ? "" : GameController::getInstance()->parsingNewDorpData(drops, true);
    // Fixed gold and books are added with their plain counts, since the loop below applies the
    // multiplier and the bonuses to everything in the text. Scaling them here would count the
    // party twice.
    if (const int gold = entry["gold"].asInt(); gold > 0) appendRecord(reward, kGold, gold);
    if (const int books = entry["petSkillBook"].asInt(); books > 0) appendRecord(reward, kPetBooks, books);

    const int goldBonus = getExploreBuffValue(record->team_ids, PET_EXPLORE_BUFF::Gold, 0, 0, 0);
    const int bookBonus = getExploreBuffValue(record->team_ids, PET_EXPLORE_BUFF::Books, 0, 0, 0);
    std::vector<records::Fields> scaled;
    for (records::Fields& goods : records::read(reward)) {
        if (goods.size() != 2) continue;
        const int goodsId = toInt(goods[0]), count = toInt(goods[1]);
        // Currencies other than gold and books keep this count. With a multiplier of 2 and a gold
        // bonus of 5000, 3 pieces of an item become 6, 500 gold become 500 * (0.5 + 2) = 1250, and
        // 5 of another currency stay 5.
        int result = count;
        if (goodsId < kFirstCurrency || goodsId > kLastCurrency) {
            result = whole::product(count, multiplier);
        } else if (goodsId == kGold) {
            result = withBonus(count, goldBonus, multiplier);
        } else if (goodsId == kPetBooks) {
            result = withBonus(count, bookBonus, multiplier);
        }
        goods[1] = std::to_string(result);
        scaled.push_back(std::move(goods));
    }
    return records::write(scaled);
}

bool PetExploreManager::rewardResetData(const PetExploreData* record) {
    // The roll writes a new record to the table but leaves the loaded one alone, so the party's
    // ids can still be read from it on the next line. The pets are sent home even if the roll was
    // not written.
    const bool rolled = refreshMapDataById(record->id);
    return sendHome(record->team_ids) && rolled;
}

bool PetExploreManager::rewardResetMapData(PetExploreData* record) {
    // The reload below lets go of the record.
    const RefPtr<PetExploreData> kept = record;
    MultifunctionControlManager::getInstance()->clearRewardFunc();
    // The counters are written only after both the roll and the pets' return succeeded.
    const bool written = rewardResetData(record) && updateExploreData();
    // The reload happens after a failed write as well, so that the records in memory follow the
    // table. The map is told last and finds the new records.
    loadAllPetFromSql();
    events::postValue(PET_EXPLORE_LAYER_REFRESH, true);
    return written;
}

PetExploreManager::Opening PetExploreManager::collectReward(int pointId, bool box, int multiplier,
                                                            std::function<void(bool)> onGranted) {
    // The record is looked up before the transaction opens, so an unknown point ends here without
    // a message to the player or a write.
    const PetExploreData* record = recordOf(pointId);
    if (!record) return Opening::NotSaved;
    // The chest stays on its point, to be opened once no other program holds the save.
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return Opening::Unreadable;
    // Drawn exactly once for each opening: another call would roll again and could give different
    // goods from those handed over.
    const std::string reward = rewardExploreObjectData(record, box, multiplier);
    // The reward service answers within the commit of its grant; a full bag keeps the answer, and the chest on the
    // point, until the player has made room or let the goods go.
    MultifunctionControlManager::getInstance()->getRewardAndView(
        reward, [pointId, box, onGranted = std::move(onGranted)](bool granted) {
            // Within the grant's commit when the goods went, which answers for it; alone, and told when the save
            // refuses it, when they were let go.
            notActedOn(saveCycle::keptOrTold([pointId, box] {
                           PetExploreManager& explore = *getInstance();
                           return box ? explore.rewardBoxResetData(pointId) : explore.rewardMapResetData(pointId);
                       }),
                       "told");
            // The caller hears of the result after the reset, so it finds the point already
            // changed. The reset runs whether the goods were granted or let go, and `granted` only
            // passes that on.
            if (onGranted) onGranted(granted);
        });
    const sql::Commit kept = together.commit();
    return kept ? Opening::Opened : sql::refusedAs<Opening>(kept);
}

bool PetExploreManager::rewardBoxResetData(int pointId) {
    PetExploreData* record = recordOf(pointId);
    // A point without a loaded record has nothing left to clear, which counts as success and lets
    // the surrounding commit go through.
    if (!record) return true;
    if (record->team_ids.empty()) return rewardResetMapData(record);
    // The party stays out with its record, and only the box goes. With the box gone, the later
    // reward of the point takes the full reset in `rewardMapResetData`.
    record->box_id.clear();
    return sql::run(record->makeUpdateSql(TOLM_MODE_NORMAL));
}

bool PetExploreManager::rewardMapResetData(int pointId) {
    PetExploreData* record = recordOf(pointId);
    if (!record) return true;
    if (record->box_id.empty()) return rewardResetMapData(record);
    // The pets go home before the list is cleared, as it is the only source of their ids here. The
    // record is then written even if a pet could not be saved, and the result reports both.
    const bool home = sendHome(record->team_ids);
    record->team_ids.clear();
    return sql::run(record->makeUpdateSql(TOLM_MODE_NORMAL)) && home;
}
