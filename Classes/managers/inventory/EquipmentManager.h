#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/EquipmentData.h"
#include "data/ItemChoiceData.h"
#include "data/ItemData.h"
#include "foundation/Answers.h"
#include "state/StoredManager.h"

class ItemGame;

/// The inventory: every goods record of the mode loaded last, the rules that move them and their tables.
///
/// Null goods are refused. Where a wearer is asked for, `kChosenWearer` is the hero's chosen set.
class EquipmentManager : public StoredManager {
public:
    static constexpr int kSlotsPerBagPage = 21;
    static constexpr int kSlotsPerWarehousePage = 10;
    /// The price of a pet upgrade that has none: nobody can pay it.
    static constexpr int kUnpayablePrice = 1410065408;

    static EquipmentManager* getInstance();

    // Configuration tables (EquipmentManager.cpp)

    engine::Table getAttributeDict(TOLM_MODE mode) const;
    engine::Table getPetAttributeDict(TOLM_MODE mode) const;  ///< The game never calls it.
    engine::Table getItemDIct(TOLM_MODE mode) const;
    engine::Table getZoneDict() const;
    engine::Table getZoneValueMap() const { return getZoneDict(); }  ///< The game never calls it.
    engine::Table getPetZoneDict() const;                            ///< The game never calls it.
    engine::Table getSuitDict() const;                               ///< The game never calls it.
    EquipmentSuitData* getSuit(int suitId) const;                    ///< The game never calls it.

    // Making goods; they belong to no list until they are added (EquipmentManager.cpp)

    GoodsData* createEquipmentOrItem(TOLM_MODE mode, int goodsId, bool newSerial = true, bool viewOnly = false) const;
    static bool isEquipmentByID(int goodsId) { return isEquipmentId(goodsId); }
    /// Hands out the next serial number.
    static int getMaxHaveId();
    static std::vector<int> getInitEquipmentId(TOLM_MODE mode);
    /// The chosen mode, except that the dream counts only inside the dungeon.
    static TOLM_MODE effectiveMode();

    // Looking goods up (EquipmentManager.cpp, InventoryWearing.cpp)

    GoodsList getGoodsVec(GOODS_TYPE list) const;
    GoodsList getWearEquipmentVec(int wearer) const;
    /// The first bag stack of the id; with `create`, an empty unlisted one in place of null.
    ItemData* getItem(TOLM_MODE mode, int goodsId, bool create) const;
    /// The stack to consume from: unmarked goods go first, since they would be lost on the way home.
    ItemData* getUseItem(int goodsId) const;
    int getUseItemNum(int goodsId) const;
    ItemData* getGoldPointItem(int goodsId, bool gilded) const;
    GoodsData* getWareHouseItem(int goodsId) const;  ///< The game never calls it.
    GoodsData* getHomeArmsGoodsData(int goodsId) const;
    GoodsData* getHomeSuitGoodsData(int goodsId) const;
    ItemData* selectItem(TOLM_MODE mode, SAVE_TYPE place, int goodsId, bool run) const;

    // Room (EquipmentManager.cpp)

    bool judgeJoinBag(const GoodsList& goods) const;
    /// The same for an operation that decides on it: nothing when the save could not tell its pages just now.
    std::optional<bool> knownRoomFor(const GoodsList& goods) const;
    /// Unlike the other tests, this one wants a slot to spare.
    bool judgeJoinBag(int count) const;
    /// The same for an operation that decides on it: nothing when the save could not tell its pages just now.
    std::optional<bool> knownRoomFor(int count) const;
    int overflowBagNum(int count) const;
    /// The bag's pages as a screen draws them: as the save tells them now, or, while it cannot, as it last told them;
    /// nothing when it has not told them since the game started.
    std::optional<int> shownBagPages() const;
    /// The warehouse's sections, the same way.
    std::optional<int> shownWarehouseSections() const;
    bool judgeBagFull() const;
    bool judgeJoinWearHouse(const GoodsData* goods) const;

    // Gaining goods (InventoryChanges.cpp). The goods handed in are only read: the bag makes records of its own.

    [[nodiscard]] bool addEquipmenOrItem(TOLM_MODE mode, GoodsData* goods, bool isNew);
    /// Stops, with false, at the first goods that does not fit.
    [[nodiscard]] bool addEquipmentOrItemVec(TOLM_MODE mode, const GoodsList& goods, bool isNew);
    /// One every tenth of a second, for as long as the running scene lasts.
    void addDelayEquipmentOrItemVec(TOLM_MODE mode, const GoodsList& goods, bool isNew);
    /// What the bag holds in memory. A run's bag waits there for the run's commit, so a gain in a run that the save did
    /// not keep is undone by putting back what the bag held before it.
    struct Held {
        GoodsList equipment;
        GoodsList items;
        std::vector<int> counts;                             ///< of the items, in their order
        std::vector<std::pair<int, HERO_USE_TYPE>> choices;  ///< what each quick-use slot holds
    };
    Held held() const;
    void putBack(const Held& before);

    // Moving and losing goods (EquipmentManager.cpp, InventoryChanges.cpp)

    /// Between bag and warehouse; the caller checks for room. Each move is one commit, with the worn set that it
    /// changes; false when the save refused it, which the player is then told, or when the goods are not the bag's.
    [[nodiscard]] bool moveEquipmentOrItem(TOLM_MODE mode, GoodsData* goods);
    [[nodiscard]] bool moveEquipmentToSuitOrArms(TOLM_MODE mode, GoodsData* goods, bool toArms);
    /// The caller credits the price, in the transaction that a refused write costs its commit. False when the goods
    /// cannot be sold so.
    [[nodiscard]] bool sellEquipmentOrItem(GoodsData* goods, int count);
    [[nodiscard]] bool destoryEqupmentOrItem(GoodsData* goods);
    /// What came of destroying the goods that the player picked together.
    enum class [[nodiscard]] Destruction{Destroyed, Nothing, NotSaved, Held};
    /// Destroys whole stacks, in the order picked, in one commit. One that the save did not keep (`NotSaved`, or
    /// `Held` when another program held it) leaves the bag as the save holds it.
    [[nodiscard]] Destruction destroyGoods(const GoodsList& picked);
    /// Takes `count` off a stack; false when it holds fewer, or when the save did not keep the stack's row.
    [[nodiscard]] bool useItem(GoodsData* item, int count);
    /// Takes `count` off a stack, as a record that is neither listed nor stored; the stack is stored as it is left.
    /// Null when the save did not keep the stack.
    GoodsData* split(GoodsData* goods, int count);
    /// A record of `count` of a stack, neither listed nor stored, which the stack goes on holding: what a screen shows
    /// of goods that an operation will take.
    GoodsData* pieceOf(const GoodsData* goods, int count) const;
    bool merge(GoodsData* target, const GoodsData* source);
    /// Stores the goods' lock in a commit of its own; false when the save refused it, which the player is then told.
    [[nodiscard]] bool changeLockEquipmentOrItem(GoodsData* goods);
    void sortEquipment();
    void sortItem();
    void sortWareHouse();

    // Wearing; stored by `commitEquipData` and `commitDataToDB` (InventoryWearing.cpp)

    bool wearEquipment(EquipmentData* equipment, int wearer);
    bool addEquipEqupment(EquipmentData* equipment, int wearer);
    bool takeOffEquipment(EquipmentData* equipment, int wearer = kChosenWearer);
    /// Whether the wearer has something on in that piece's slot.
    bool judegeWearEquipment(const EquipmentData* equipment, int wearer) const;
    int getEquipSuitNum(const EquipmentData* equipment, const GoodsList& pieces) const;
    int getEquipSuitNum(const EquipmentData* equipment, bool worn) const;  ///< The game never calls it.
    /// The special effects of the pieces and the bonuses that their suits have reached, each suit counted once.
    SuitList getTriggerSuitVec(const GoodsList& pieces) const;
    int getEquipQualityNum() const;
    static int calculationQuality(const GoodsList& goods);

    // Reports to achievements and tasks (InventoryWearing.cpp)

    void triggerAchievement(const EquipmentData* equipment) const;
    void triggerEquipmentQuity() const;
    /// No task counts goods.
    void triggerNoteTask(GoodsData*, bool) const {}  ///< The game never calls it.
    void successBackTownTriggerNoteTask() const {}   ///< The game never calls it.

    // Quick-use slots (InventoryQuickUse.cpp)

    const ItemChoices& getItemChoices() const { return choices_; }
    void updateChoice(int slot, int id, HERO_USE_TYPE useType);
    /// Into the first empty slot, unless one holds it already.
    void addItemChoice(int id, HERO_USE_TYPE useType);
    void addItemDataToChoice(const GoodsData* item);
    ItemGame* getPreChoiceItemGame() const { return preChoiceItemGame_; }
    void setPreChoiceItemGame(ItemGame* slot);

    // Boosts in effect (InventoryQuickUse.cpp)

    bool judgeEatPlus(const GoodsData* goods) const;
    void drinkItem(GoodsData* goods);  ///< The game never calls it.
    /// Ends the boosts, as a part of the operation that lets the run or its boosts go: they are written at once, even
    /// in a run, in the transaction that the caller holds.
    [[nodiscard]] bool cleanEatPlus(TOLM_MODE mode);
    /// After an operation of a run that the save did not keep, as the run's boosts wait in memory for its commit.
    void putBackBoosts(const GoodsList& before);

    // The stock of the shops and the spin wheel (InventoryStock.cpp)

    GoodsList getGoodsDataSave(SAVE_TYPE place) const;
    /// Appends, except that the spin wheel's list is replaced.
    [[nodiscard]] bool addGoodsDataSave(SAVE_TYPE place, const GoodsList& goods);
    [[nodiscard]] bool clearAllGoodsDataSave(SAVE_TYPE place);
    /// Lets the place's records go from memory alone; the save keeps them until `clearAllGoodsDataSave`.
    void forgetGoodsDataSave(SAVE_TYPE place) { stock_.erase(place); }
    [[nodiscard]] bool clearAllSpinnerData();
    [[nodiscard]] bool deleteGoodsDataSave(GoodsData* goods);

    // Upgrades (InventoryUpgrades.cpp). A bonus is null for an equipment level without a row.

    void createAllStrengthen();
    BaseData* getStrengthenData(int levels, int equipLevel, bool pet) const;
    BaseData* getBaseStrengthenData(int levels, int equipLevel, bool pet) const;
    static BaseData* calculationStrengthenData(const BaseData* row, int levels);
    /// The material is lost whether or not the step succeeds.
    [[nodiscard]] bool doStrengthen(GoodsData* target, GoodsData* material, bool success);
    /// Answers whether the save took the piece's row; true when it has no such attribute to draw.
    [[nodiscard]] bool doReform(GoodsData* target, int index, bool free);
    void changeEnchant(GoodsData* goods);
    void doGoldPoint(GoodsData* goods);
    /// The ore for the step up from `step`; -1 stands for the goods' own strengthen level.
    static int enhancedConsumptionOfIronOre(const GoodsData* goods, int step);
    static int returnEnhancedIronOre(const GoodsData* goods);
    static int getPetStrengthenPrice(int equipLevel, int nextLevel, bool& inGold);

    // Tables and the run cycle (InventoryTables.cpp, the commits in InventoryCommit.cpp). `run` selects the run
    // copies.

    [[nodiscard]] bool initTable();
    [[nodiscard]] bool updateTable();
    [[nodiscard]] bool dropTable();
    [[nodiscard]] bool addInitEquipment(TOLM_MODE mode);
    void switchToWriteToTemp(bool on) { writeToTemp_ = on; }
    bool writesToRunCopy() const { return writeToTemp_; }
    /// While off, single records are not written: a run stores its bag whole, at each commit.
    void switchToWriteToDb(bool on) { writeToDb_ = on; }
    [[nodiscard]] bool commitDataToDB(TOLM_MODE mode);
    /// Stores the worn set, which is all that a visit of the bag stores: in a commit of its own, or of the caller's
    /// operation, and told to the player when the save refused it. In a run it waits for the run's commit.
    [[nodiscard]] bool commitEquipData(TOLM_MODE mode);
    [[nodiscard]] bool transferData(TOLM_MODE mode, bool fromRun, bool toRun);
    /// Removes what a return to town does not carry over.
    [[nodiscard]] bool cleanData(TOLM_MODE mode, bool run);
    /// What a commit clears besides the goods: the worn pieces, the choices and the boosts.
    static sql::Statements makeDeleteOwnedSql(TOLM_MODE mode, bool run, SAVE_TYPE place);
    static sql::Statements makeDeleteDataSql(TOLM_MODE mode, bool run, SAVE_TYPE place);
    static sql::Statements makeDropTableSql(bool run, SAVE_TYPE place);
    sql::Statements makeSaveItemPlusSql() const;

    // Loading (InventoryLoading.cpp, InventoryTables.cpp)

    [[nodiscard]] bool updateData(TOLM_MODE mode, bool run);
    void readSaveEquip(TOLM_MODE mode, bool run);
    void readWearEquipData(TOLM_MODE mode, bool run);
    void readSaveItem(TOLM_MODE mode, bool run);
    [[nodiscard]] bool readSaveItemChoice(TOLM_MODE mode, bool run);
    void readSaveItemPlus(TOLM_MODE mode);
    /// Takes the snapshot that `GOODS_TYPE::RareGained` compares against.
    void readOldData(TOLM_MODE mode, bool run);

    // Writing single records; false when nothing was written (InventoryWrites.cpp, InventoryTables.cpp,
    // InventoryCommit.cpp)

    [[nodiscard]] bool saveEquipment(const GoodsData* equipment, bool run);
    [[nodiscard]] bool updateEquipment(const GoodsData* equipment, bool run);
    [[nodiscard]] bool deleteEquipment(const GoodsData* equipment, bool run);  ///< The game never calls it.
    [[nodiscard]] bool saveEquipmentEnchant(const GoodsData* equipment, bool run);
    [[nodiscard]] bool saveEquipmentWear(TOLM_MODE mode, bool run);
    [[nodiscard]] bool saveItem(const GoodsData* item, bool run);
    [[nodiscard]] bool updateItem(const GoodsData* item, bool run);
    [[nodiscard]] bool deleteItem(const GoodsData* item, bool run);
    [[nodiscard]] bool updateItemChoice(const ItemChoiceData* slot, bool run);
    [[nodiscard]] bool saveItemPlusUse();
    /// Stores a change of the "new" mark on both sides, even during a run.
    void seeGoodsData(const GoodsData* goods);

    // Seeding for testers: "id;id" and, for items, "id:count;id:count" (InventoryChanges.cpp)

    void addTestEquipments(const std::string& ids);
    void addTestItems(const std::string& idsAndCounts);
    void addTestPluss(const std::string& ids);

    // Its steps of the save cycle (entering a run and carrying it home in InventoryTables.cpp)
    // Each step runs in a transaction of its own, whose commit fails with a statement of it.
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeSchema() override { notActedOn(updateTable(), "transaction"); }
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    // The town shows the normal mode's hero, whichever mode was played last.
    void loadForTown(TOLM_MODE) override { notActedOn(updateData(TOLM_MODE_NORMAL, false), "loading"); }
    void loadForRun(TOLM_MODE mode, bool fromRunCopy) override { notActedOn(updateData(mode, fromRunCopy), "loading"); }
    void useRunTables(bool on) override { switchToWriteToTemp(on); }
    void writeThrough(bool on) override { switchToWriteToDb(on); }
    bool enterRun(TOLM_MODE mode) override;
    bool commitToSave(TOLM_MODE mode) override { return commitDataToDB(mode); }
    // In the hand-over's transaction, whose commit fails with a statement of it.
    void leaveRun(TOLM_MODE mode) override { notActedOn(cleanEatPlus(mode), "transaction"); }
    void carryHome(TOLM_MODE mode) override;

private:
    EquipmentManager();

    /// The bag's pages as the save tells them now, kept for a moment in which it cannot.
    std::optional<int> knownPages() const;
    int freeBagSlots() const;
    int freeBagSlots(int pages) const;
    bool hasRoomFor(const GoodsList& goods, int pages) const;
    int resolveWearer(int wearer) const;
    GoodsList rareGoodsGained() const;
    GoodsList& listAt(SAVE_TYPE place, const GoodsData* goods);
    /// Previews and split-off pieces are not held. They may share a serial number with goods that are, so nothing
    /// done to them may touch a row.
    bool holds(const GoodsData* goods);

    /// Within the gain's transaction; false when the save did not take the goods' rows.
    [[nodiscard]] bool receive(TOLM_MODE mode, GoodsData* source, bool isNew);
    [[nodiscard]] bool receiveEquipment(TOLM_MODE mode, const EquipmentData* source, bool isNew);
    GoodsData* startStack(TOLM_MODE mode, const GoodsData* source, bool isNew);
    /// Stores a stack's lowered count, or does away with it when it is empty.
    /// Answers whether the save kept the stack's row.
    [[nodiscard]] bool settleStack(GoodsData* stack);
    [[nodiscard]] bool relocate(GoodsData* goods, SAVE_TYPE to);

    void file(SAVE_TYPE place, const GoodsList& loaded);
    GoodsList makeStartingGoods(TOLM_MODE mode) const;
    [[nodiscard]] bool startDream();
    void takeWingsIntoDream();
    [[nodiscard]] bool giveWingsBack() const;
    sql::Statements makeWearRowsSql(TOLM_MODE mode, bool run) const;
    /// What a write of the bag's tables is: a single record, which waits in memory for the run's commit while single
    /// records are not written (`switchToWriteToDb`), or one that is written at once, as a commit, a move between the
    /// tables and their run copies, a load's own rows or the end of the boosts.
    enum class Write { Record, AtOnce };
    /// The bag's one way to its tables, within the operation that the caller holds: all of the statements take effect,
    /// or none. A record that waits for the run's commit is no refusal.
    [[nodiscard]] bool write(const sql::Statements& statements, Write kind = Write::Record) const;

    bool loaded_ = false;
    bool writeToTemp_ = false;
    bool writeToDb_ = true;
    TOLM_MODE mode_ = TOLM_MODE_NORMAL;

    GoodsList equipment_;  ///< of the bag, worn pieces included
    GoodsList items_;
    GoodsList worn_;  ///< by every wearer, in wearing order
    GoodsList warehouse_;
    GoodsList homeArms_;
    GoodsList homeSuits_;
    std::map<SAVE_TYPE, GoodsList> stock_;
    GoodsList oldEquipment_;
    GoodsList oldItems_;
    GoodsList itemPlus_;
    ItemChoices choices_;
    engine::RefPtr<ItemGame> preChoiceItemGame_;

    AttributeBlocks addRows_;
    AttributeBlocks baseRows_;
    AttributeBlocks petAddRows_;
    AttributeBlocks petBaseRows_;

    mutable std::optional<int> pagesLastRead_;
    mutable std::optional<int> sectionsLastRead_;
};
