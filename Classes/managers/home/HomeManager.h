#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "foundation/Sql.h"
#include "state/StoredManager.h"

enum ROMM_FURNITURE_TYPE : int {
    FURNITURE_HOUSE_NUMBER = 1,
    FURNITURE_STREET_LAMP = 2,
    FURNITURE_FENCE = 3,
    FURNITURE_SOFA = 11,
    FURNITURE_TABLE = 12,
    FURNITURE_BED = 13,
};

enum ROOM_TAB_TYPE : int { ROOM_TAB_WEAPON_RACK = 1, ROOM_TAB_SUIT_RACK = 2 };

// Posted by the home when the house, its looks or its racks change.
inline constexpr const char* HOUSE_UNLOCK_LISTENER = "HOUSE_UNLOCK_LISTENER";
inline constexpr const char* HOUSE_CHAGE_DECORATION = "HOUSE_CHAGE_DECORATION";
inline constexpr const char* HOUSE_CHAGE_RACK = "HOUSE_CHAGE_RACK";

/// One set of a display rack, as the displays held it at the last rebuild.
struct HomeEquipmentDisplayRackData {
    bool isShow = false;          ///< stands in the room
    bool isCollect = false;       ///< a piece is on display
    bool needMark = false;        ///< the bag holds an unworn piece that is not on display
    std::string showAttribute;    ///< the buff ids of a complete set; empty otherwise
    std::map<int, int> equipIds;  ///< piece goods id to the have id on display, 0 when not there
    std::string name;
    std::string attributeDes;
    int id = 0;

    int piecesOnDisplay() const;
    bool complete() const { return !equipIds.empty() && piecesOnDisplay() == static_cast<int>(equipIds.size()); }
};

using RackEntry = std::shared_ptr<HomeEquipmentDisplayRackData>;
using RackEntries = std::vector<RackEntry>;

/// One goods to deliver toward the unlock, or one construction task of the day.
struct HomeUnlockDeliverData {
    int goodsId = 0;
    int haveDeliverNum = 0;
    int needNum = 0;
    std::string describe;
    int type = 1;
    bool isFinish = false;
    int exp = 0;
    std::string donateId;
};

/// A set of "villaShow.plist" with its key.
struct RackSetEntry {
    int id = 0;
    engine::Table entry;
};

/// The hero's house: whether it stands, its level and construction experience, its furniture and their looks, the
/// two display racks and the buffs of their complete sets, and the deliveries and daily tasks that build it. One row
/// for all modes, always written to the permanent table, during a run as well.
class HomeManager : public StoredManager {
public:
    static constexpr int kMaxLevel = 5;
    static constexpr int kUniversalMaterial = 90328;
    static constexpr int kMostShownSets = 3;

    static HomeManager* getInstance();
    HomeManager();

    // Stored state (HomeManager.cpp)

    [[nodiscard]] bool initTable();
    [[nodiscard]] bool updateTable();
    bool readSqlData(TOLM_MODE mode);
    void caseKeyToAttr(const std::string& key, const std::string& value);
    [[nodiscard]] bool commitDataToDB();
    void dropTable();
    void revertData();
    // Its steps of the save cycle
    // The start-up holds a transaction around each manager's tables, whose commit answers for them.
    void upgradeSchema() override { notActedOn(updateTable(), "transaction"); }
    void dropTables() override { dropTable(); }
    void loadForTown(TOLM_MODE mode) override { readSqlData(mode); }
    void forgetCache() override { revertData(); }
    // The statements, for callers that gather a batch (HomeManager.cpp). The home has one table for every mode.
    std::string makeInitSql(TOLM_MODE mode) const;        ///< The game never calls it.
    std::string makeDeleteSql(TOLM_MODE mode) const;      ///< The game never calls it.
    sql::Statements makeUpdateSql(TOLM_MODE mode) const;  ///< The game never calls it.
    /// Nothing for the dream, which keeps no home.
    sql::Statements makeDropTableSql(TOLM_MODE mode, bool runCopy) const;  ///< The game never calls it.

    // House and furniture (HomeManager.cpp)

    /// Unlocks the house, or raises its level; the caller has taken the price.
    void unlockHouse();
    enum class [[nodiscard]] HouseRaise{Raised, AtTop, TooFewGoods, NotSaved, Held, Unreadable};
    /// Takes the price of the unlock or of the next level and raises the house in one commit; one that the save
    /// refused (`NotSaved`, or `Held` when another program held it) leaves the goods and the house as saved, for the
    /// screen to tell.
    [[nodiscard]] HouseRaise payAndRaiseHouse(int goodsId, int count);
    int getFurnitureOpenMaxLevel(ROMM_FURNITURE_TYPE type) const;
    [[nodiscard]] bool unlockFurnitureLevel(ROMM_FURNITURE_TYPE type);
    [[nodiscard]] bool upgradeFurnitureLevel(ROMM_FURNITURE_TYPE type);
    int getFurnitureLevel(ROMM_FURNITURE_TYPE type) const;
    int getFurnitureIndex(ROMM_FURNITURE_TYPE type) const;
    void changeFurnitureShowView(ROMM_FURNITURE_TYPE type, int level, int index);
    /// The entry of a house level in "villaLevel.plist".
    engine::Table levelEntry(int houseLevel) const;
    /// The first entry of "villaDecoration.plist" of that kind and level; a view of nothing when there is none.
    engine::Table decorationEntry(ROMM_FURNITURE_TYPE type, int level) const;

    // Display racks (HomeRacks.cpp)

    std::vector<RackSetEntry> getDisplayRackDataByType(ROOM_TAB_TYPE tab) const;
    void updateRackDatas(ROOM_TAB_TYPE tab);
    bool isNeedMark(const HomeEquipmentDisplayRackData& entry, ROOM_TAB_TYPE tab = ROOM_TAB_SUIT_RACK) const;
    int getHomeCollectSuitNumber() const;
    int getHomeCollectWeaponNumber() const;
    int getHomeCollectSuitMaxNumber() const;
    int getHomeCollectWeaponMaxNumber() const;
    /// Whether these goods would start a suit set of which nothing is on display.
    bool isNewSuit(int goodsId) const;
    bool setHomeWeaponOrSuitExhibitionSwitch(int id, ROOM_TAB_TYPE tab);
    void sortEquipmentRackDatas();
    void sortArmsRackDatas();
    /// As the racks close: the home buffs as the sets on display now grant them, and the home with the sets shown,
    /// kept in one commit, which it answers. When the save did not keep them, the home and the buffs are read again
    /// from it.
    sql::Commit closeRacks();
    /// The buffs of the complete sets, suit rack first.
    std::vector<int> getHomeBuffIds() const;
    RackEntries& rackOf(ROOM_TAB_TYPE tab) { return tab == ROOM_TAB_WEAPON_RACK ? armsRackDatas : equipmentRackDatas; }
    /// The entry of that set in the rack's current list, or null.
    RackEntry findRackEntry(ROOM_TAB_TYPE tab, int id);

    // Paying, delivering and building (HomeBuilding.cpp)

    /// By the id of bag goods or of a currency (93001 to 93011).
    int getItemOrCurrencyNumberByGoodsId(int goodsId) const;
    bool canDeliver(int goodsId, int count) const;
    /// Pays within the operation that stores what the goods are given for.
    [[nodiscard]] bool useDeliverGoods(int goodsId, int count);
    std::vector<HomeUnlockDeliverData> getHomeUnlockDatas() const;
    std::optional<HomeUnlockDeliverData> getHomeUnlockDataByGoodsId(int goodsId) const;  ///< The game never calls it.

    enum class [[nodiscard]] Delivery{
        Delivered,
        NotPaid,     ///< nothing to give, or fewer goods held than given; nothing changes
        NotSaved,    ///< the save kept neither the goods nor the delivery; memory is read back from it
        Held,        ///< the same, as another program held the save when it was kept
        Unreadable,  ///< the save could not be read just now, which the player was told; nothing changes
    };
    /// Each pays its goods and stores what they were given for in one commit; the screen tells the player what came
    /// of it.
    [[nodiscard]] Delivery deliverHomeMaterial(int goodsId, int count);
    [[nodiscard]] bool refreshBuildTask();
    std::vector<HomeUnlockDeliverData> getBuildHomeDatas() const;
    [[nodiscard]] Delivery deliverHomeBuild(const HomeUnlockDeliverData& task);
    [[nodiscard]] Delivery universalHomeBuild(int goodsId, int count);

    // The row
    std::string unlockProgress;
    int isUnlock = 0;
    int exp = 0;
    std::string task;
    int level = 1;
    std::string suitShowView;
    std::string weaponShowView;
    std::string furnitureShowView;
    std::string unlockRate;
    std::string buildTask;
    std::string buildTime;
    int houseNumberLevel = 1;
    int streetLampLevel = 1;
    int fenceLevel = 1;
    int sofaLevel = 1;
    int tableLevel = 1;
    int bedLevel = 1;

    // Configuration
    engine::Table villaShowMap;
    engine::Table villaLevelMap;
    engine::Table villaDecorationMap;
    engine::Table donateGroupMap;
    engine::Table donateMap;

    RackEntries equipmentRackDatas;  ///< the suit rack
    RackEntries armsRackDatas;       ///< the weapon rack

private:
    // Helpers of the row and the furniture (HomeManager.cpp), the racks (HomeRacks.cpp) and the deliveries
    // (HomeBuilding.cpp)

    sql::Fields rowFields() const;
    int* levelColumn(ROMM_FURNITURE_TYPE type);
    bool atTopLevel() const;
    void raiseHouse();
    void raiseFurnitureLevel(ROMM_FURNITURE_TYPE type);
    /// Spends the goods and stores what `change` makes of the house in one commit; when the save does not keep it, the
    /// town is read back. When too few goods are held nothing is spent.
    [[nodiscard]] Delivery spendAndStore(int goodsId, int count, const std::function<void()>& change);
    void sortRack(RackEntries& entries);
    HomeUnlockDeliverData deliveryOf(const std::string& donateId) const;
};
