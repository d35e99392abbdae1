#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "state/AccountRecords.h"
#include "state/FeatureRecords.h"
#include "state/GameStateTypes.h"
#include "state/SharedGameState.h"
#include "state/SharedViews.h"
#include "state/StoredManager.h"
#include "state/TimeAndText.h"

namespace engine {
class Label;
class Node;
class Program;
class Sprite;
}  // namespace engine

class HttpRequestIAPServerListener;
class HttpRequestTimeServerListener;
enum class AdEventType;
enum class OperationType;

/// The one game-state object: progress, currencies and settings of the player, and what all screens share.
///
/// Values that take part in a run are cached here and obey two switches. With write-through on (out of a run) every
/// get and set goes to the database; with it off they touch the cache only, until the next commit. The run-table
/// switch chooses between the permanent table and its run twin. The static accessors ignore both: each call goes to the
/// database at once.
///
/// Its members are declared by group in six headers: this one holds the tables, the run cycle, progress, counters,
/// settings, drops, overlays and the web services; state/AccountRecords.h the account and the store's bookkeeping;
/// state/FeatureRecords.h the columns of the features, the quests and the dream and endless modes;
/// state/SharedGameState.h what the screens and the web services share; state/SharedViews.h the widgets and the
/// shader that screens share; state/TimeAndText.h the helpers for times and texts. Each group names its source files.
class GameController : public StoredManager,
                       public AccountRecords,
                       public FeatureRecords,
                       public SharedGameState,
                       public SharedViews,
                       public TimeAndText {
public:
    /// The currencies and materials that a run carries along.
    enum class Counter {
        Gold,
        Ermn,
        Erms,
        RunesScore,
        PetBook,
        SlotMachine,
        HugeGoldCoin,
        StrengtheningStone,
        ModificationHammer
    };

    static GameController* getInstance();

    // Tables (GameControllerSchema.cpp)

    [[nodiscard]] static bool initRootTable();
    /// Creates the game-state table and its run twin where missing and seeds a new game.
    [[nodiscard]] static bool initTable();
    [[nodiscard]] static bool initCommonDatabase(int gold, int floor, int maxFloor, int bagPages, int warehousePages);
    /// Adds every column that an older (or a new) save lacks.
    [[nodiscard]] static bool updateTable();
    static void dropTable();
    static bool verifyDBFileCorrectness(const std::string& fileName);
    /// Points the game at the save of a channel account, whose files are named after `fileKey`
    /// (GameControllerAccount.cpp): the file is made when missing, with its root row, and keeps the account's id. What
    /// the managers hold of another save is forgotten; the stored rows stay where they are.
    static void openAccountSave(const std::string& fileKey, const std::string& accountId);

    // The run and permanent cycle (GameControllerCycle.cpp; the archive point in GameControllerArchive.cpp)

    void switchToWriteToDb(bool on) { isWriteToDb = on; }
    void switchToWriteToTemp(bool on) { isWriteToTemp = on; }
    void updateData(TOLM_MODE mode, bool fromRunTwin);
    [[nodiscard]] bool commitDataToDB(TOLM_MODE mode);
    [[nodiscard]] static bool copyOfficialToTemp(TOLM_MODE mode);
    [[nodiscard]] static bool saveTempToOfficial(TOLM_MODE mode);
    /// Makes the managers of the long-term features forget what they hold.
    static void clearManagerCache();

    // Its steps of the save cycle: each calls the one of the run cycle above
    void createTables() override { notActedOn(initTable(), "loading"); }
    void upgradeSchema() override { notActedOn(updateTable(), "retried"); }
    void dropTables() override { dropTable(); }
    void loadForTown(TOLM_MODE mode) override { updateData(mode, false); }
    void loadForRun(TOLM_MODE mode, bool fromRunCopy) override { updateData(mode, fromRunCopy); }
    void useRunTables(bool on) override { switchToWriteToTemp(on); }
    void writeThrough(bool on) override { switchToWriteToDb(on); }
    [[nodiscard]] bool enterRun(TOLM_MODE mode) override { return copyOfficialToTemp(mode); }
    [[nodiscard]] bool commitToSave(TOLM_MODE mode) override { return commitDataToDB(mode); }
    void carryHome(TOLM_MODE mode) override { notActedOn(saveTempToOfficial(mode), "transaction"); }

    // The archive point (GameControllerArchive.cpp)

    /// Copies the save aside when the hero leaves one of the first merchant floors of a normal run.
    void saveTolmArchivePoint();
    /// Puts the archive point back and reloads the dungeon; false when that was not possible.
    [[nodiscard]] static bool tolmReadFiles();
    static void removeTolmArchivePoint();

    // Progress (GameControllerProgress.cpp)

    TOLM_MODE getChooseTolmMode() const;
    [[nodiscard]] bool setChooseTolmMode(TOLM_MODE mode);
    static int getUnlockTolmMode();
    /// Nothing when the save could not be read just now, where `getUnlockTolmMode` gives its fallback.
    static std::optional<int> knownUnlockTolmMode();
    [[nodiscard]] static bool setUnlockTolmMode(int mode);
    TOLM_DIFFICULTY getChooseDifficulty(TOLM_MODE mode) const;
    [[nodiscard]] bool setChooseDifficulty(TOLM_MODE mode, int difficulty);
    int getUnlockDifficulty(TOLM_MODE mode) const;
    /// Nothing when the save could not be read just now; in a run, what the run holds in memory.
    std::optional<int> knownUnlockDifficulty(TOLM_MODE mode) const;
    [[nodiscard]] bool setUnlockDifficulty(TOLM_MODE mode, int difficulty);
    int getFinishDiffculty(TOLM_MODE mode) const;
    /// Only ever raises the finished difficulty.
    [[nodiscard]] bool setFinishDiffculty(TOLM_MODE mode, int difficulty);
    bool getIsFinishDiffculty(TOLM_MODE mode, int difficulty) const;
    int getCurrentFloor() const;
    [[nodiscard]] bool setCurrentFloor(int floor);
    int getMaxFloor(TOLM_MODE mode, int difficulty) const;
    /// Unlike its neighbours, takes the floor before the difficulty.
    [[nodiscard]] bool setMaxFloor(TOLM_MODE mode, int floor, int difficulty);
    int getVisitMaxFloor(TOLM_MODE mode, int difficulty) const;
    [[nodiscard]] bool setVisitMaxFloor(TOLM_MODE mode, int difficulty, int floor);
    int getCheckPoint(TOLM_MODE mode, int difficulty) const;
    [[nodiscard]] bool setCheckPoint(TOLM_MODE mode, int difficulty, int floor);
    /// Floors mastered in the normal mode, counted through all difficulties; at least 1.
    int getCompleteMaxTolmLevel() const;
    int getMaxHaveID();
    [[nodiscard]] bool setMaxHaveID(int id);
    /// The set of worn equipment, 1 or 2, that is active in a mode.
    int getChooseEquipID(TOLM_MODE mode);
    [[nodiscard]] bool setChooseEquipID(TOLM_MODE mode, int set);

    static TOLM_MODE DB_getChooseTolmMode();
    [[nodiscard]] static bool DB_setChooseTolmMode(TOLM_MODE mode);
    static int DB_getChooseDifficulty(TOLM_MODE mode);
    [[nodiscard]] static bool DB_setChooseDifficulty(TOLM_MODE mode, int difficulty);
    static int DB_getUnlockDifficulty(TOLM_MODE mode, bool runTwin);
    [[nodiscard]] static bool DB_setUnlockDifficulty(TOLM_MODE mode, int difficulty, bool runTwin);
    static int DB_getFinishDiffculty(TOLM_MODE mode, bool runTwin);
    [[nodiscard]] static bool DB_setFinishDiffculty(TOLM_MODE mode, int difficulty, bool runTwin);
    static int DB_getCurrentFloor(bool runTwin);
    [[nodiscard]] static bool DB_setCurrentFloor(int floor, bool runTwin);
    static int DB_getMaxFloor(TOLM_MODE mode, int difficulty, bool runTwin);
    [[nodiscard]] static bool DB_setMaxFloor(TOLM_MODE mode, int floor, int difficulty, bool runTwin);
    static int DB_getVisitMaxFloor(TOLM_MODE mode, int difficulty);
    [[nodiscard]] static bool DB_setVisitMaxFloor(TOLM_MODE mode, int difficulty, int floor);
    static int DB_getCheckPoint(TOLM_MODE mode, int difficulty, bool runTwin);
    [[nodiscard]] static bool DB_setCheckPoint(TOLM_MODE mode, int difficulty, int floor, bool runTwin);
    static int DB_getMaxHaveID();

    // Counters (GameControllerCounters.cpp; `addGold` also tells the achievements and the pass). An add never checks
    // the balance: it stops at 0, so whoever spends compares first.

    [[nodiscard]] bool addGold(TOLM_MODE mode, int amount);
    /// Takes back gold that an operation credited in memory and the save did not keep; nothing else hears of it.
    [[nodiscard]] bool takeBackGold(TOLM_MODE mode, int amount) { return addCounter(Counter::Gold, mode, -amount); }
    int getGold(TOLM_MODE mode) const { return getCounter(Counter::Gold, mode); }
    static int getGold(TOLM_MODE mode, bool runTwin) { return DB_getGold(mode, runTwin); }
    static int DB_getGold(TOLM_MODE mode, bool runTwin);
    [[nodiscard]] static bool DB_setGold(TOLM_MODE mode, int value, bool runTwin);

    [[nodiscard]] bool addErmn(TOLM_MODE mode, int amount) { return addCounter(Counter::Ermn, mode, amount); }
    int getErmn(TOLM_MODE mode) const { return getCounter(Counter::Ermn, mode); }
    /// The game never calls it.
    static int getErmn(TOLM_MODE mode, bool runTwin) { return DB_getErmn(mode, runTwin); }
    static int DB_getErmn(TOLM_MODE mode, bool runTwin);                            ///< The game never calls it.
    [[nodiscard]] static bool DB_setErmn(TOLM_MODE mode, int value, bool runTwin);  ///< The game never calls it.

    [[nodiscard]] bool addErms(TOLM_MODE mode, int amount) { return addCounter(Counter::Erms, mode, amount); }
    int getErms(TOLM_MODE mode) const { return getCounter(Counter::Erms, mode); }
    /// The game never calls it.
    static int getErms(TOLM_MODE mode, bool runTwin) { return DB_getErms(mode, runTwin); }
    static int DB_getErms(TOLM_MODE mode, bool runTwin);                            ///< The game never calls it.
    [[nodiscard]] static bool DB_setErms(TOLM_MODE mode, int value, bool runTwin);  ///< The game never calls it.

    [[nodiscard]] bool addRunesScore(TOLM_MODE mode, int amount) {
        return addCounter(Counter::RunesScore, mode, amount);
    }
    int getRunesScore(TOLM_MODE mode) const { return getCounter(Counter::RunesScore, mode); }
    /// The game never calls it.
    static int getRunesScore(TOLM_MODE mode, bool runTwin) { return DB_getRunesScore(mode, runTwin); }
    static int DB_getRunesScore(TOLM_MODE mode, bool runTwin);                            ///< The game never calls it.
    [[nodiscard]] static bool DB_setRunesScore(TOLM_MODE mode, int value, bool runTwin);  ///< The game never calls it.

    [[nodiscard]] bool addPetBook(TOLM_MODE mode, int amount) { return addCounter(Counter::PetBook, mode, amount); }
    int getPetBook(TOLM_MODE mode) const { return getCounter(Counter::PetBook, mode); }
    /// The game never calls it.
    static int getPetBook(TOLM_MODE mode, bool runTwin) { return DB_getPetBook(mode, runTwin); }
    static int DB_getPetBook(TOLM_MODE mode, bool runTwin);                            ///< The game never calls it.
    [[nodiscard]] static bool DB_setPetBook(TOLM_MODE mode, int value, bool runTwin);  ///< The game never calls it.

    [[nodiscard]] bool addSlotMachine(TOLM_MODE mode, int amount) {
        return addCounter(Counter::SlotMachine, mode, amount);
    }
    int getSlotMachine(TOLM_MODE mode) const { return getCounter(Counter::SlotMachine, mode); }
    /// The game never calls it.
    static int getSlotMachine(TOLM_MODE mode, bool runTwin) { return DB_getSlotMachine(mode, runTwin); }
    static int DB_getSlotMachine(TOLM_MODE mode, bool runTwin);                            ///< The game never calls it.
    [[nodiscard]] static bool DB_setSlotMachine(TOLM_MODE mode, int value, bool runTwin);  ///< The game never calls it.

    [[nodiscard]] bool addHugeGoldCoin(TOLM_MODE mode, int amount) {
        return addCounter(Counter::HugeGoldCoin, mode, amount);
    }
    int getHugeGoldCoin(TOLM_MODE mode) const { return getCounter(Counter::HugeGoldCoin, mode); }
    /// The game never calls it.
    static int getHugeGoldCoin(TOLM_MODE mode, bool runTwin) { return DB_getHugeGoldCoin(mode, runTwin); }
    static int DB_getHugeGoldCoin(TOLM_MODE mode, bool runTwin);  ///< The game never calls it.
    [[nodiscard]] static bool DB_setHugeGoldCoin(TOLM_MODE mode, int value,
                                                 bool runTwin);  ///< The game never calls it.

    [[nodiscard]] bool addStrengtheningStone(TOLM_MODE mode, int amount) {
        return addCounter(Counter::StrengtheningStone, mode, amount);
    }
    int getStrengtheningStone(TOLM_MODE mode) const { return getCounter(Counter::StrengtheningStone, mode); }
    /// The game never calls it.
    static int getStrengtheningStone(TOLM_MODE mode, bool runTwin) { return DB_getStrengtheningStone(mode, runTwin); }
    static int DB_getStrengtheningStone(TOLM_MODE mode, bool runTwin);
    [[nodiscard]] static bool DB_setStrengtheningStone(TOLM_MODE mode, int value,
                                                       bool runTwin);  ///< The game never calls it.

    [[nodiscard]] bool addModificationHammer(TOLM_MODE mode, int amount) {
        return addCounter(Counter::ModificationHammer, mode, amount);
    }
    int getModificationHammer(TOLM_MODE mode) const { return getCounter(Counter::ModificationHammer, mode); }
    /// The game never calls it.
    static int getModificationHammer(TOLM_MODE mode, bool runTwin) { return DB_getModificationHammer(mode, runTwin); }
    static int DB_getModificationHammer(TOLM_MODE mode, bool runTwin);  ///< The game never calls it.
    [[nodiscard]] static bool DB_setModificationHammer(TOLM_MODE mode, int value,
                                                       bool runTwin);  ///< The game never calls it.

    // The balances as an operation decides on them: nothing when the save could not be read just now, where the
    // getters above give their fallback. In a run, what the run holds in memory.
    std::optional<int> knownCounter(Counter counter, TOLM_MODE mode) const;
    std::optional<int> knownGold(TOLM_MODE mode) const { return knownCounter(Counter::Gold, mode); }
    static std::optional<int> knownDiamond();

    [[nodiscard]] static bool addDiamond(int amount);
    static int getDiamond(const std::string& fileName) { return DB_getDiamond(fileName); }
    static int DB_getDiamond(const std::string& fileName);
    [[nodiscard]] static bool DB_setDiamond(int value);
    static int getPurchasedDiamond();
    [[nodiscard]] static bool setPurchasedDiamond(int value);  ///< The game never calls it.

    // Settings and single values (GameController.cpp, GameControllerSettings.cpp)

    bool getSoundFlag();
    [[nodiscard]] bool setSoundFlag(bool on);
    /// Sets the cache alone; `kNotLoaded` makes the next get read the stored setting again.
    void setSoundFlag(int cached) { soundFlag = cached; }
    bool getMusicFlag();
    [[nodiscard]] bool setMusicFlag(bool on);
    static bool DB_getSoundFlag();
    static bool DB_getMusicFlag();
    static OperationType getOperationType();
    [[nodiscard]] static bool setOperationType(OperationType type);
    static std::int64_t getGiveCommentTime();
    [[nodiscard]] static bool setCommentTime(std::int64_t time);
    static int getBagPageCount();
    /// Nothing when the save could not be read just now, where `getBagPageCount` gives its fallback.
    static std::optional<int> knownBagPageCount();
    [[nodiscard]] static bool setBagPageCount(int value);
    static int getWarehouseBagPageCount();
    /// Nothing when the save could not be read just now, where `getWarehouseBagPageCount` gives its fallback.
    static std::optional<int> knownWarehouseBagPageCount();
    [[nodiscard]] static bool setWarehouseBagPageCount(int value);
    static int getRefreshShopTime();
    /// Nothing when the save could not be read just now.
    static std::optional<int> knownRefreshShopTime();
    [[nodiscard]] static bool setRefreshShopTime(int value);
    static int getRevivalTimes();
    /// Nothing when the save could not be read just now.
    static std::optional<int> knownRevivalTimes();
    [[nodiscard]] static bool setRevivalTimes(int value);
    static bool getExitFlag();
    /// Nothing when the save could not be read just now.
    static std::optional<bool> knownExitFlag();
    [[nodiscard]] static bool setExitFlag(bool value);
    static std::int64_t getShareTime();
    [[nodiscard]] static bool setShareTime(std::int64_t time);
    static bool getIsCreatedCharacter();
    /// Nothing when the save could not be read.
    static std::optional<bool> knownIsCreatedCharacter();
    [[nodiscard]] static bool setIsCreatedCharacter(bool value);
    static int DB_getDravestInvestigation();  ///< The game never calls it.
    [[nodiscard]] static bool DB_setDravestInvestigation(int value);
    static std::int64_t DB_getSLWebTime();                         ///< The game never calls it.
    [[nodiscard]] static bool DB_setSLWebTime(std::int64_t time);  ///< The game never calls it.
    static int DB_getSLWebNumber();                                ///< The game never calls it.
    [[nodiscard]] static bool DB_setSLWebNumber(int value);        ///< The game never calls it.

    /// The price of the next revive, in coupons.
    int calculationReviveDiamond() const;
    /// Seconds on the device's clock since the server last told the time.
    int getLocalRunTime() const;
    static LanguageType getCurrentLanguage() { return shippedLanguage(); }
    static bool getIsInspection() { return inspectedEdition(); }
    static bool judgeKtShow() { return false; }

    // Drops (GameControllerDrops.cpp)

    /// Rolls a request "listId,repetitions;..." into "goodsId,count;...". Without `keepDrawn`, a weighted list
    /// yields each of its entries at most once.
    std::string parsingNewDorpData(const std::string& request, bool keepDrawn) const;
    /// A field of the current floor's stairs choice; empty where the floor has none.
    std::string getDownstairsChoiceConsume(const std::string& field) const;
    std::string getDownstairsChoiceReward() const;
    /// The price that the current floor's stairs choice names: its table's, or 10 where that names none.
    int downstairsChoicePrice() const;
    std::string getItemOrBuffName(int id) const;
    /// Leaves a relic box beside a slain boss, once for each difficulty, floor and boss.
    void refreshRelicBox(const engine::Vec2& cell, int monsterId) const;

    // Overlays (GameControllerOverlays.cpp)

    /// Swallows all touches until `unLockView`. A second lock replaces the first.
    void lockView(bool dim, bool showIndicator);
    void unLockView();
    /// Once a configuration table has come back empty, says so and offers only to quit.
    void showViolationTips();
    void showAboutToExitNode(int minutesLeft);
    void showItsGameTime(bool limitReachedInPlay, float seconds = 0);  ///< The game never calls it.
    void showFirstAATips();
    static void playAdView(AdEventType type, const std::string& place, std::function<void()> onReward);
    /// Whether the store has a free pack left.
    static bool isRedMarket();
    /// The game never calls it.
    bool canPayResultScene() const { return currentScene == GameScene::Town || currentScene == GameScene::Dungeon; }
    static bool needTransformDravestNoAccount() { return false; }  ///< The game never calls it.
    static void transformDravestNoAccountToNewArchive() {}

    // Tables the game cannot do without (GameController.cpp)

    /// Reads a table that the game cannot do without; an empty one raises the failure notice.
    engine::Table getPlistDictionary(const std::string& fileName);

    // Web services (GameControllerWeb.cpp; each request is sent by the web client of state/WebServices.h)

    void httpRequestTimeServer(HttpRequestTimeServerListener* listener);
    void removeHttpRequestTimeServerListener(HttpRequestTimeServerListener* listener);
    static std::string transLanguageForStr(LanguageType language);
    static int getLocalChannelID() { return 1; }
    /// Asks for the feature switches and the current version.
    void httpRequestMainProfile();
    void oldHttpRequestMainProfile();
    void judgeUpdateVersion(bool hideOptional);
    void httpRequestPlayerLogin();
    void httpRequestPubURL();
    /// The balance last heard of; also asks the service for a fresh one.
    int getCoupon();
    /// The same, when the service told one at its last answer; none before its first and after one that told none
    /// (it is down, or answers an error or no count), when no price can be compared with it. The banners show the 0
    /// or the last balance meanwhile.
    std::optional<int> knownCoupon();
    /// Changes the server-held balance; spending asks the player first.
    void addCoupon(int change, const std::string& payId, std::function<void(bool)> onResult,
                   std::function<void()> onCancel);
    void httpRequestDravestSensitive(std::function<void()> onDone);

    void httpRequestMailData();
    /// One request a mail; nothing while an earlier batch waits for its answers, or before a role login.
    void httpRequestReceiveAward(std::vector<int> ids);
    void httpRequestDeleteMailID(std::vector<int> ids);
    void httpRequestGiftPackageData();
    void httpRequestActivity();
    void httpRequestAnnouncement();
    void httpRequestMoreGame();
    /// The one listener of the price-tier answers; null for none.
    void setHttpRequestCallback(HttpRequestIAPServerListener* listener) { iapServerListener = listener; }
    void httpRequestIAPfile();
    /// Asks which phone number is bound to the web user id.
    void sendIOSPhoneBindInfo();
    /// Tells the publisher that a binding form was shown.
    void popPhoneBind(int type);
    /// Tells the publisher how a binding form ended: type 3 phone, 4 identity card; bind 1 bound, 2 closed.
    void statisticalPhoneBind(int type, int bind);
    /// Tells the publisher that the user agreement was accepted, and notes it once the publisher has heard.
    void agreeAgreement();

    // Cached progress, of the mode last loaded. Arrays are indexed by difficulty - 1.

    static constexpr int kNotLoaded = -1;

    bool isWriteToTemp = false;
    bool isWriteToDb = true;
    TOLM_MODE chooseTolmMode = TOLM_MODE_NORMAL;
    int currentFloor = 1;
    std::array<int, 2> visitMaxFloor{1, 1};  ///< Difficulties 1 and 2 share an entry, and so do 3 and 4.
    std::array<int, 4> maxFloor{1, 0, 0, 0};
    std::array<int, 4> checkPoint{};
    int chooseDifficulty = 1;
    int unlockDifficulty = 1;
    int finishDifficulty = 0;
    std::array<int, 2> visitMaxFloorDream{1, 1};
    std::array<int, 2> maxFloorDream{1, 0};
    std::array<int, 2> checkPointDream{};
    int chooseDifficultyDream = 1;
    int unlockDifficultyDream = 1;
    int finishDifficultyDream = 1;
    int gold = 0;
    int ermn = 0;  ///< Normal repair material.
    int erms = 0;  ///< Special repair material.
    int runesScore = 0;
    int petBook = 0;
    int slotMachine = 0;
    int hugeGoldCoin = 0;
    int strengtheningStone = 0;
    int modificationHammer = 0;
    int chooseEquipID = kNotLoaded;
    int chooseEquipIDDream = kNotLoaded;
    int maxHaveID = kNotLoaded;
    int soundFlag = kNotLoaded;
    int musicFlag = kNotLoaded;

private:
    GameController();

    /// The one rule of the values that a run caches here: with write-through on, the save answers each get and takes
    /// each set at once; with it off, the cache does until the next commit. Both are told the run-table switch.
    template <class T, class Read>
    T cachedOrStored(T cached, Read read) const {
        return isWriteToDb ? static_cast<T>(read(isWriteToTemp)) : cached;
    }
    /// Answers whether the save kept what it took, and true when it took nothing.
    template <class Write>
    [[nodiscard]] bool storeIfWritingThrough(Write write) const {
        return !isWriteToDb || write(isWriteToTemp);
    }
    /// The values that stand outside the run's switches are read from the save on first use and answered from the
    /// cache until `kNotLoaded` is put back.
    template <class Read>
    static int loadedOnce(int& cached, Read read) {
        if (cached == kNotLoaded) cached = static_cast<int>(read());
        return cached;
    }
    int readEquipmentSet(TOLM_MODE mode);
    /// The stored highest serial, or the highest that stored goods carry when one was taken after it.
    static int highestSerialInSave();
    void loadMaxHaveID();

    /// Answers whether the save kept the new balance, when it is written through.
    [[nodiscard]] bool addCounter(Counter counter, TOLM_MODE mode, int amount);
    int getCounter(Counter counter, TOLM_MODE mode) const;
    int& cachedCounter(Counter counter);
    static int readCounter(Counter counter, TOLM_MODE mode, bool runTwin);
    static std::optional<int> tryReadCounter(Counter counter, TOLM_MODE mode, bool runTwin);
    [[nodiscard]] static bool writeCounter(Counter counter, TOLM_MODE mode, int value, bool runTwin);
    /// Tells the screens every announced currency as it now stands, as after it was read again from the save.
    void announceCounters(TOLM_MODE mode) const;
    void loadModeAndDifficulties(TOLM_MODE mode, bool fromRunTwin);
    [[nodiscard]] bool commitProgressOfMode(TOLM_MODE mode) const;
    [[nodiscard]] static bool copyRunValues(TOLM_MODE mode, bool toRunTwin);
};
