#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "foundation/Setting.h"
#include "foundation/SqlStatements.h"

/// The player's stored values by name: the game database in whole accesses, the server time, and the settings that
/// the features reach by name. Each feature declares its settings in a source file of its own folder, which defines
/// their members of this class; the groups below name these files. A time stamp is in seconds since 1970, 0 when unset.
class DataController {
public:
    DataController() = delete;

    // The game database (DataControllerDatabase.cpp)

    static std::string DB_NAME;
    static std::string DB_TEMP_NAME;  ///< receives a downloaded cloud save
    static std::string DB_ARCHIVE_POINT_NAME;

    static std::string databasePath(std::string_view fileName = DB_NAME);

    static sql::Rows selectExc(const std::string& query, const std::string& fileName = DB_NAME);
    /// Runs every statement, whatever becomes of the others, in a transaction of the batch's own that keeps those that
    /// succeeded; within another transaction a failure costs that one its commit. Each failure is logged, then ten
    /// lines of the batch's name. False when one failed. `sql::run` of a batch comes here.
    [[nodiscard]] static bool excSqlVec(const sql::Statements& statements);
    /// The same without a transaction of the batch's own: alone, each statement is kept as it runs; within a
    /// transaction each joins it, and a failure costs it its commit.
    [[nodiscard]] static bool excSqlVecNoUseTransaction(const sql::Statements& statements);
    /// Adds the columns that the table lacks; false when there is no such table or the save did not keep them. The game
    /// never calls it: a table of the save gains its missing columns from its declaration (`sql::Table`).
    [[nodiscard]] static bool alterColumnVec(const std::vector<AlterData>& columns, const std::string& table);
    static int getCount(const std::string& table);
    static bool tableIsExist(const std::string& table);

    static std::string makeTableName(const std::string& table, bool runCopy);
    /// A delete and an insert of the named columns, which a batch (`excSqlVec`) applies together or not at all. Named,
    /// since a table and its run copy that different versions made may hold their columns in different orders.
    static sql::Statements makeTransferSql(const std::string& table, bool fromRunCopy, bool toRunCopy,
                                           const sql::Columns& columns);

    // Server time (DataControllerTime.cpp). It does not tick between answers; the local time is the device clock at the
    // last answer.

    static void setNetWorkTime(long long serverTime);
    static long long getNetworkTime();
    static void setNetworkLocalTime(long long seconds);
    static long long getNetworkLocalTime();

    // Time windows (DataControllerTime.cpp). Days turn at 00:00 UTC, whatever the names say, and weeks at Saturday
    // 23:59:59 UTC.

    static bool isAfterOneDayCross12PM(long long earlier, long long later);
    static bool isAfterThreeDayCross12PM(long long earlier,
                                         long long later);  ///< also true in any later year; the game never calls it
    static bool isAfterSevenDayCross12PM(long long earlier, long long later);
    static bool isAfterXHour(long long earlier, long long later, int hours);
    static bool notInTheSameWeek(long long time, long long now);
    static int getTimeFromNextWeek(long long time);                     ///< seconds left in its week
    static int getAfterSave5Minute(long long lastSave, long long now);  ///< minutes still to wait
    static int getAfterSaveOneHour(long long lastSave, long long now);  ///< minutes still to wait

    // Dictionaries (DataControllerDictionaries.cpp)

    static std::optional<engine::Value> getMoreGameData();
    static void saveMoreGameData(const engine::Value& list);

    /// Binds every text of a dictionary to its key (see `DataSafeUtil`), at every depth. The game never calls these
    /// four.
    static void encodeDict(engine::Value* dictionary);
    static void decodeDict(engine::Value* dictionary);
    static void echoDict(const engine::Value* dictionary);
    static std::string makeKeyStr(std::string_view key = {});

    /// The game never calls it.
    static std::string getSpecificKey(std::string_view key) { return storedSettingKey(key); }

    // The game's start and the rules for minors (app/AppSettings.cpp)

    static bool getIsFirstPlayGame();
    static void setIsFirstPlayGame(bool value);
    static int getPlayGameTime();  ///< seconds played today
    static void setPlayGameTime(int value);
    static long long getAntiAddictionTime();  ///< start of the play-time day for minors
    static void setAntiAddictionTime(long long value);

    // The novice guide, the town's swipe guide and the opening story (managers/story/GuideSettings.cpp)

    static bool getIsFinishGuide(int step);
    static void setIsFinishGuide(int step, bool done);
    static bool getIsDoneTheSlideGuide();
    static void setIsDoneTheSlideGuide(bool value);
    static bool getNeedShowBlackText();
    static void setNeedShowBlackText(bool value);

    // The dungeon run (managers/run/RunSettings.cpp)

    static bool getIsCrash();  ///< a run was entered and not yet left cleanly
    static void setIsCrash(bool value);
    static bool getIsPlayingBossBGM();
    static void setIsPlayingBossBGM(bool value);
    static std::string getNextTolmRewardIDs();  ///< prepared for the next floor exit
    static void setNextTolmRewardIDs(const std::string& value);
    static bool getFristDailyDuplicate();  ///< the first daily dungeon is still ahead
    static void setFristDailyDuplicate(bool value);
    static bool getFirstRebirth();  ///< the first revival is still ahead
    static void setFirstRebirth(bool value);
    static bool getShowBattleInfo();
    static void setShowBattleInfo(bool value);

    // Fishing (managers/fishing/FishSettings.cpp)

    static int getFishingNum();
    static void setFishingNum(int value);
    static long long getLastFishingUpdate();
    static void setLastFishingUpdate(long long value);
    static int getFishingRefreshNum();
    static void setFishingRefreshNum(int value);
    static long long getLastFishingRefreshUpdate();
    static void setLastFishingRefreshUpdate(long long value);
    static int getFishingPrizePoolID();  ///< of the town's pond
    static void setFishingPrizePoolID(int value);
    static bool getFishingPrizeClear();
    static void setFishingPrizeClear(bool value);
    static int getTolmFishingPrizePoolID();  ///< of the dungeon's pond
    static void setTolmFishingPrizePoolID(int value);
    static bool getTolmFishingPrizeClear();
    static void setTolmFishingPrizeClear(bool value);

    // The town's event (managers/events/TownEventSettings.cpp)

    static long long getTownsEventTime();
    static void setTownsEventTime(long long value);
    static int getTownsEventNum();
    static void setTownsEventNum(int value);
    static int getTownsEventObjectID();
    static void setTownsEventObjectID(int value);
    static bool getIsFirstTownsEvent();
    static void setIsFirstTownsEvent(bool value);

    // Tasks (managers/tasks/TaskSettings.cpp)

    static long long getLastTaskTime();
    static void setLastTaskTime(long long value);

    // The looks screen's filters (managers/looks/LooksSettings.cpp)

    static std::string getFashionFilterRare();  ///< three flags joined by ";"
    static void setFashionFilterRare(const std::string& value);
    static std::string getFashionFilterPossessCondition();  ///< two flags joined by ";"
    static void setFashionFilterPossessCondition(const std::string& value);

    // The day clock (map/view/DayClockSettings.cpp)

    static float getRaceCurrentHour();  ///< seconds into the day clock's cycle
    static void setRaceCurrentHour(float value);

    // Cloud saves (managers/profile/CloudSaveSettings.cpp)

    static long long getLastSaveTime();  ///< last cloud save
    static void setLastSaveTime(long long value);
    static long long getLastOnHourSaveTime();  ///< last hourly cloud save
    static void setLastOnHourSaveTime(long long value);
    static int getCloudStorageUpdateTime();            ///< The game never calls it.
    static void setCloudStorageUpdateTime(int value);  ///< The game never calls it.

    // Community and leaderboards (managers/profile/CommunitySettings.cpp)

    static std::string getKTPlayUserID();                   ///< the web user id, whatever the setter stored
    static void setKTPlayUserID(const std::string& value);  ///< The game never calls it.
    static std::string getKTPlayGameUserID();
    static void setKTPlayGameUserID(const std::string& value);   ///< The game never calls it.
    static std::string getLocalUserNickName();                   ///< The game never calls it.
    static void setLocalUserNickName(const std::string& value);  ///< The game never calls it.
    static std::string getKTPlayUserNickName();
    static void setKTPlayUserNickName(const std::string& name);  ///< masks listed words under inspection
    static int getKTPlayLeaderboardScore(const std::string& board);
    static void setKTPlayLeaderboardScore(const std::string& board, int score);  ///< The game never calls it.
    static int getTotalPlayerCount();                                            ///< The game never calls it.
    static void setTotalPlayerCount(int value);                                  ///< The game never calls it.
    static bool getFirstKT();            ///< the community entry is still new; the game never calls it
    static void setFirstKT(bool value);  ///< The game never calls it.

    // The web services: the role login, switches and addresses, mails and announcements (net/web/WebSettings.cpp)

    static std::string getWebUserID();  ///< given by the role login
    static void setWebUserID(const std::string& value);
    static std::string getForcedUpdate();                   ///< a version; the game never calls it
    static void setForcedUpdate(const std::string& value);  ///< The game never calls it.
    static long long getLastShowUpdate();
    static void setLastShowUpdate(long long value);
    static bool getPromotedMaze();
    static void setPromotedMaze(bool value);
    static std::string getUrlMaze();
    static void setUrlMaze(const std::string& value);
    static bool getPromotedMazeSoundFlag();
    static void setPromotedMazeSoundFlag(bool value);
    static bool getPromotedMazeMusicSoundFlag();
    static void setPromotedMazeMusicSoundFlag(bool value);
    static bool getMoreGameInNetwork();  ///< the more-games pictures are downloaded
    static void setMoreGameInNetwork(bool value);
    static std::string getMailsHasRead();  ///< ids joined by "_"
    static void setMailsHasRead(const std::string& value);
    static std::string getSeenAnnouncementID();  ///< ids joined by ";"
    static void setSeenAnnouncementID(const std::string& value);

    // Accounts and compliance (platform/AccountSettings.cpp)

    static bool getAgreeAgreement();  ///< The game never calls it.
    static void setAgreeAgreement(bool value);
    static bool getPrivacyAgree();  ///< The game never calls it.
    static void setPrivacyAgree(bool value);
    static long long getLastPhoneBinding();
    static void setLastPhoneBinding(long long value);
    static long long getLastCardBinding();  ///< The game never calls it.
    static void setLastCardBinding(long long value);
    static bool getNeedShowTencentText();
    static void setNeedShowTencentText(bool value);
    static bool getIsFirstPlayGameTencent();
    static void setIsFirstPlayGameTencent(bool value);
    static bool getIsQuestLogin();            ///< The game never calls it.
    static void setIsQuestLogin(bool value);  ///< The game never calls it.

    // Rewarded videos watched today (platform/VideoAdSettings.cpp)

    static long long getLastADUpdate();  ///< day of the rewarded-video counters
    static void setLastADUpdate(long long value);
    static int getADTownNum();
    static void setADTownNum(int value);
    static int getADTurntableNum();
    static void setADTurntableNum(int value);
    static int getADShopNum();
    static void setADShopNum(int value);
    static int getADRebirtNum();
    static void setADRebirtNum(int value);
    static int getADFishNum();
    static void setADFishNum(int value);
    static int getADPetExploreNum();
    static void setADPetExploreNum(int value);

    // Toggles of the test panels (debug/DebugSettings.cpp)

    static bool getHeroATKMax();
    static void setHeroATKMax(bool value);
    static bool getHeroInvincible();
    static void setHeroInvincible(bool value);
    static bool getMonsterInvincible();
    static void setMonsterInvincible(bool value);
    static bool getBackRoomEntrance();            ///< The game never calls it.
    static void setBackRoomEntrance(bool value);  ///< The game never calls it.
    static bool getMapFullOpen();
    static void setMapFullOpen(bool value);
    static bool getShowMapCoordinate();
    static void setShowMapCoordinate(bool value);
    static bool getShowRareMonster();
    static void setShowRareMonster(bool value);

    // Columns of the permanent game-state row: the store's bookkeeping (DataControllerRecords.cpp)

    static long long getRefreshCrossDaysTime();
    [[nodiscard]] static bool setRefreshCrossDaysTime(long long value);
    static long long getRefreshEveryWeekTime();
    [[nodiscard]] static bool setRefreshEveryWeekTime(long long value);
    static long long getLimitedTime();
    [[nodiscard]] static bool setLimitedTime(long long value);
    static long long getLifelongLimitedTime();
    [[nodiscard]] static bool setLifelongLimitedTime(long long value);
    static std::string getAllPackagesId();
    [[nodiscard]] static bool setAllPackagesId(const std::string& value);
    static std::string getLifelongLimitedPackagesId();                                 ///< The game never calls it.
    [[nodiscard]] static bool setLifelongLimitedPackagesId(const std::string& value);  ///< The game never calls it.
    static std::string getOneTimeGiftBagId();
    [[nodiscard]] static bool setOneTimeGiftBagId(const std::string& value);
    static std::string getPurchasedNumber();
    [[nodiscard]] static bool setPurchasedNumber(const std::string& value);
    static bool getIsFirstPayOne();                            ///< The game never calls it.
    [[nodiscard]] static bool setIsFirstPayOne(bool value);    ///< The game never calls it.
    static bool getIsFirstPayTwo();                            ///< The game never calls it.
    [[nodiscard]] static bool setIsFirstPayTwo(bool value);    ///< The game never calls it.
    static bool getIsFirstPayThree();                          ///< The game never calls it.
    [[nodiscard]] static bool setIsFirstPayThree(bool value);  ///< The game never calls it.
    static bool getIsFirstPayFour();                           ///< The game never calls it.
    [[nodiscard]] static bool setIsFirstPayFour(bool value);   ///< The game never calls it.
    static bool getIsFirstPayFive();                           ///< The game never calls it.
    [[nodiscard]] static bool setIsFirstPayFive(bool value);   ///< The game never calls it.
    static bool getIsFirstPaySix();                            ///< The game never calls it.
    [[nodiscard]] static bool setIsFirstPaySix(bool value);    ///< The game never calls it.

    // Columns of the permanent game-state row: the endless mode (DataControllerRecords.cpp)

    static int getDailyDungeonStyleIndex();
    [[nodiscard]] static bool setDailyDungeonStyleIndex(int value);
    static long long getEndlessGoldTime();
    [[nodiscard]] static bool setEndlessGoldTime(long long value);  ///< The game never calls it.
    static long long getEndlessEquipmentTime();
    [[nodiscard]] static bool setEndlessEquipmentTime(long long value);  ///< The game never calls it.
    static int getEndlessDifficulty();
    [[nodiscard]] static bool setEndlessDifficulty(int value);
    static int getEndlessAchievementsDifficulty();
    [[nodiscard]] static bool setEndlessAchievementsDifficulty(int value);
    static bool getIsKillBoss();
    [[nodiscard]] static bool setIsKillBoss(bool value);

    // Columns of the permanent game-state row: town tasks and feature unlocks (DataControllerRecords.cpp)

    static std::string getSartosTaskID();
    [[nodiscard]] static bool setSartosTaskID(const std::string& value);
    static std::string getAmandaTaskID();
    [[nodiscard]] static bool setAmandaTaskID(const std::string& value);
    static std::string getLaotaipoTaskID();
    [[nodiscard]] static bool setLaotaipoTaskID(const std::string& value);
    static std::string getMerlinTaskID();
    [[nodiscard]] static bool setMerlinTaskID(const std::string& value);
    static std::string getCrackEventID();
    [[nodiscard]] static bool setCrackEventID(const std::string& value);
    static bool getDailyDuplicateSwitch();
    /// Nothing when the save could not be read.
    static std::optional<bool> knownDailyDuplicateSwitch();
    [[nodiscard]] static bool setDailyDuplicateSwitch(bool value);
    static std::string getNewTaskString();
    [[nodiscard]] static bool setNewTaskString(const std::string& value);
    static std::string getIsKillBossIds();
    [[nodiscard]] static bool setIsKillBossIds(const std::string& value);
    static bool getRunesSwitch();
    static std::optional<bool> knownRunesSwitch();
    [[nodiscard]] static bool setRunesSwitch(bool value);
    static bool getPetSwitch();
    static std::optional<bool> knownPetSwitch();
    [[nodiscard]] static bool setPetSwitch(bool value);
    static bool getHomeSwitch();
    static std::optional<bool> knownHomeSwitch();
    [[nodiscard]] static bool setHomeSwitch(bool value);
    static bool getCardSwitch();
    static std::optional<bool> knownCardSwitch();
    [[nodiscard]] static bool setCardSwitch(bool value);
    static long long getDailyDuplicateTime();
    [[nodiscard]] static bool setDailyDuplicateTime(long long value);
    static bool getPetExploreSwitch();
    static std::optional<bool> knownPetExploreSwitch();
    [[nodiscard]] static bool setPetExploreSwitch(bool value);
};
