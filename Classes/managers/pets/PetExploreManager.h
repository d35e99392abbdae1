#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/PetExploreData.h"
#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "foundation/Sql.h"
#include "state/StoredManager.h"

/// Sent with a bool: whether the expedition map should take server times again. The map asks for a new one on it.
inline constexpr char PET_EXPLORE_LAYER_REFRESH[] = "PET_EXPLORE_LAYER_REFRESH";
/// Sent by a pet row of the party set-up whenever its tick changes.
inline constexpr char PET_EXPLORE_DETAILS_LAYER_REFRESH[] = "PET_EXPLORE_DETAILS_LAYER_REFRESH";

/// What an expedition bonus that a pet carries does. The numbers are those of the bonus table's "mode".
enum class PET_EXPLORE_BUFF {
    None = 0,
    Duration = 1,    ///< minutes off the expedition
    DailyLimit = 2,  ///< more expeditions a day for that pet
    BoxChance = 3,   ///< added to the chance of a box, in ten-thousandths
    BoxWeight = 4,   ///< added to one box kind's weight
    Gold = 5,        ///< in ten-thousandths of the gold
    Books = 6,       ///< in ten-thousandths of the pet books
    DropChance = 7,  ///< added to one drop list's chance
};

/// The control that the expedition map offers for a refresh by hand, in the order they are tried.
enum class MapRefreshOffer { Free, Video, Paid, None };

/// What a refresh by hand did. `SomeBusy`: some points have a party out, and the player was not asked yet whether to
/// refresh the others; `AllBusy`: every point has one, or there is none. Both change nothing. `NotSaved`: the device
/// refused its commit, `Held`: another program held the save against it. `Unreadable`: the save could not be read just
/// now, so nothing was done; the player has been told.
enum class [[nodiscard]] MapRefresh{Done, SomeBusy, AllBusy, NotSaved, Held, Unreadable};

/// The timed expeditions that pets are sent on: one record for each point of the map, the boxes that lie on idle
/// points, the bonuses that pets carry, and the refresh counters. Its tables serve every mode and have no run copy;
/// every change is written at once, during a run too.
class PetExploreManager : public StoredManager {
public:
    /// Half a day: the automatic refresh is due once this much server time has passed since the last one.
    static constexpr long long kAutomaticRefreshSeconds = 43200;
    /// The pet id whose expeditions count for an achievement.
    static constexpr int kRabbitPet = 103;

    static PetExploreManager* getInstance();

    // Tables (PetExploreManager.cpp)

    [[nodiscard]] bool initTable();
    [[nodiscard]] bool updateTable();
    static std::string makeInitSql(TOLM_MODE mode);
    static std::string makeDeleteSql(TOLM_MODE mode);  ///< The game never calls it.
    sql::Statements makeUpdateSql(TOLM_MODE mode) const;
    bool readSqlData(TOLM_MODE mode);
    void caseKeyToAttr(std::string_view column, std::string_view text);
    static sql::Statements makeDropTableSql(TOLM_MODE mode, bool runCopy);
    /// A game reset: both tables go, and the next `getInstance` starts afresh.
    void dropTable();
    /// Kept for the run cycle's sake: expedition data is always written at once.
    void switchToWriteToDb(bool on) { writeToDb_ = on; }
    /// Writes the counters row and reads it back.
    [[nodiscard]] static bool updateExploreData();
    /// Reads the counters and replaces the records with those of the table.
    bool loadAllPetFromSql();

    // The records (PetExploreManager.cpp)

    const PetExploreList& records() const { return records_; }
    /// The first loaded record of a point, or null.
    PetExploreData* recordOf(int pointId) const;
    /// Whether the reward of a point can be collected now, by the last known server time.
    static bool canReward(const PetExploreData* record);
    /// Sends the pets out from the point at `now`, for the expedition's length less the party's bonus: each pet's
    /// outing is counted and marked, the rabbit's achievement counted when he goes, and the point's record written, all
    /// together. False when the save did not keep it.
    [[nodiscard]] bool sendParty(PetExploreData& record, const std::vector<int>& petIds, long long now);
    /// Calls every party home without rewards, the records and the pets in one commit; the boxes stay. False when the
    /// save did not keep it.
    [[nodiscard]] static bool recallPetExploreData();
    /// Puts back to rest every pet marked as away that no record lists, and answers whether the save kept them.
    [[nodiscard]] bool faultToleranceExploreData();

    // Bonuses and the map (PetExploreMap.cpp)

    /// The summed "value" of the bonuses of this kind that the pets of `petIds` (joined by "_") carry, of those that
    /// match any one of the filters. A bonus id without an entry ends that pet's list.
    int getExploreBuffValue(const std::string& petIds, PET_EXPLORE_BUFF mode, int influence, int position,
                            int quality) const;
    /// One roll: whether a point gets a box.
    bool refreshMapHaveBox() const;
    /// A box kind drawn by weight, or 0.
    int getRandomBox() const;
    /// Rolls every idle point anew and writes its record; the loaded records are left as they were.
    [[nodiscard]] bool createMapBox();
    /// Rolls one point anew and writes its record.
    [[nodiscard]] bool refreshMapDataById(int pointId);

    // Refresh times and counters (PetExploreMap.cpp)

    /// The day's counters and the pets' expeditions start over on a later UTC day of the server time.
    [[nodiscard]] bool refreshDailyData();
    /// 0 when the automatic refresh is due, else the seconds to the next 12:00 or 24:00 UTC.
    static int getNextRefreshTime(long long last, long long now);
    /// What the map does with each server time that it takes: the daily reset, then the automatic refresh when it is
    /// due. The seconds of the map's countdown; nothing while another program holds the save, which the player is told:
    /// the map then shows the points as the save last told them.
    std::optional<int> takeServerTime();
    /// The diamond prices of the day's paid refreshes, in order.
    static std::vector<int> refreshPrices();
    MapRefreshOffer refreshOffer() const;
    /// The price of the next paid refresh, none once the day's are used up.
    std::optional<int> nextRefreshPrice() const;
    /// How many points have a party out.
    int busyPointCount() const;
    /// A refresh by hand at a settled price: the price taken in diamonds, the map rolled anew, the day's free or paid
    /// count and the total raised, all in one commit. The points that have a party out are counted in it too: with
    /// some out it refreshes only once the player has agreed (`othersAgreed`), with all out it refreshes nothing. The
    /// counters in memory stay as the save holds them when it did not keep it. The caller asks for a new server time.
    MapRefresh refreshByHand(bool paid, int price, bool othersAgreed = false);
    /// The video's reward: the day's free refresh, once more. False when the save did not keep it, and the day's free
    /// count stays as the save holds it.
    [[nodiscard]] bool giveBackFreeRefresh();

    // Rewards (PetExploreRewards.cpp)

    /// At most this many pets go out together.
    static constexpr int kMostInParty = 2;
    /// Two pets or more in a party bring the point's reward twice.
    static int partyMultiplier(const PetExploreData& record);
    /// Whether the record's box, or its point for the party listed, has a chest to open: one that may give something.
    /// Draws nothing.
    bool chestWaits(const PetExploreData& record, bool box) const;

    /// The reward text of the record's box or of its point, with the bonuses of the party listed now. Each call draws
    /// anew and changes nothing.
    std::string rewardExploreObjectData(const PetExploreData* record, bool box, int multiplier) const;
    /// Opens the point's box, or else its own reward with the multiplier. The reset below that takes it from the point
    /// is written in the same commit as its goods enter the bag, or as the player lets them go: a full bag leaves it on
    /// the point until then, so that a game that ends meanwhile finds it still to fetch, and never twice. `onGranted`
    /// hears whether the goods went. NotSaved when the save did not keep the opening, Held when another program held
    /// the save against its commit; Unreadable, told, when the save could not be read just now, before anything was
    /// asked.
    enum class [[nodiscard]] Opening{Opened, NotSaved, Held, Unreadable};
    Opening collectReward(int pointId, bool box, int multiplier, std::function<void(bool)> onGranted);
    /// After the box was opened: clears it while a party is listed, else resets the point.
    [[nodiscard]] bool rewardBoxResetData(int pointId);
    /// After the point's reward: frees the party and keeps a box still to open, else resets the point.
    [[nodiscard]] bool rewardMapResetData(int pointId);
    /// Resets the point and its party, reloads, and tells the map.
    [[nodiscard]] bool rewardResetMapData(PetExploreData* record);
    /// Rolls the point anew and sends its party back to rest.
    [[nodiscard]] bool rewardResetData(const PetExploreData* record);

    // Its steps of the save cycle
    // The start-up holds a transaction around each manager's tables, whose commit answers for them.
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeSchema() override { notActedOn(updateTable(), "transaction"); }
    void dropTables() override { dropTable(); }
    void loadForTown(TOLM_MODE) override { loadAllPetFromSql(); }
    void settleInTown() override {
        notActedOn(saveCycle::keptOrLogged([this] { return faultToleranceExploreData(); },
                                           "the pets back from lost expeditions"),
                   "retried");
    }
    void writeThrough(bool on) override { switchToWriteToDb(on); }

    engine::Table exploreConfig = engine::Table::load("petExpedition.plist");
    engine::Table exploreBuffConfig = engine::Table::load("petExpeditionBuff.plist");

    int manual_refresh = 0;
    int automatic_refresh = 0;
    int ad_refresh = 0;
    std::string box_number;  ///< boxes placed so far: "box id,count" records
    std::string map_explore_number;
    std::string pet_explore_number;
    std::string map_reward_number;
    std::string box_reward_number;
    std::string pet_explore_refesh_time;  ///< the last automatic refresh, plus 1
    int explore_free_refresh_number = 0;
    int explore_pay_refresh_number = 0;
    std::string pet_explore_refresh_daily_time;

private:
    // Helpers of the map (PetExploreMap.cpp) and of the records (PetExploreManager.cpp)

    /// A fresh record of a point, with a box by chance.
    PetExploreData* rollPoint(int pointId) const;
    [[nodiscard]] bool countBox(const std::string& boxId);
    /// Every pet of `petIds` that is owned goes to rest unless at war, and is saved.
    [[nodiscard]] static bool sendHome(const std::string& petIds);

    PetExploreList records_;
    bool writeToDb_ = true;
};

/// The expedition records' pet ids, joined by "_".
std::vector<std::string> teamOf(const PetExploreData& record);
