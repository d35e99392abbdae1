#pragma once

#include <cstdint>
#include <string>

/// The game-state columns of the long-term features, the quests and the dream and endless modes. Part of
/// `GameController`; each call goes to the database at once.
class FeatureRecords {
public:
    // Features and quests (GameControllerFeatures.cpp). Text setters take a complete SQL literal, quotes included.

    /// Gives the save its random identity, unless it has one.
    static void createPlayerMarkID();
    static std::string DB_getPlayerMarkID();
    /// The identity of the save in that file, by which the web services know its player.
    static std::string getPlayerMarkID(const std::string& fileName);
    static void DB_setPlayerMarkID(const std::string& literal);
    static bool DB_getUnlockDailyDuplicate();
    static void DB_setUnlockDailyDuplicate(bool value);
    static bool DB_getUnlockRunes();
    static void DB_setUnlockRunes(bool value);
    static bool DB_getUnlockPet();
    static void DB_setUnlockPet(bool value);
    static bool DB_getUnlockPetExplore();
    static void DB_setUnlockPetExplore(bool value);
    static bool DB_getUnlockHome();
    static void DB_setUnlockHome(bool value);
    static bool DB_getCardSwitch();
    static void DB_setCardSwitch(bool value);
    static std::int64_t DB_getDailyDuplicateTime();
    static void DB_setDailyDuplicateTime(std::int64_t time);
    static std::string DB_getNewTaskString();
    static void DB_setNewTaskString(const std::string& literal);
    static std::string DB_getSartosTaskID();
    static void DB_setSartosTaskID(const std::string& literal);
    static std::string DB_getAmandaTaskID();
    static void DB_setAmandaTaskID(const std::string& literal);
    static std::string DB_getLaotaipoTaskID();
    static void DB_setLaotaipoTaskID(const std::string& literal);
    static std::string DB_getMerlinTaskID();
    static void DB_setMerlinTaskID(const std::string& literal);
    static std::string DB_getBossRelicIds();
    static void DB_setBossRelicIds(const std::string& literal);
    static std::string DB_getIsKillBossIds();
    static void DB_setIsKillBossIds(const std::string& literal);
    static bool DB_getIsKillBoss();
    static void DB_setIsKillBoss(bool value);
    static std::string DB_getCrackEventID();
    static void DB_setCrackEventID(const std::string& literal);
    static int DB_getEndlessAchievementsDifficulty();
    static void DB_setEndlessAchievementsDifficulty(int value);
    static int DB_getEndlessDifficulty();
    static void DB_setEndlessDifficulty(int value);
    static int DB_getDailyDungeonStyleIndex();
    static void DB_setDailyDungeonStyleIndex(int value);
    static std::int64_t DB_getEndlessEquipmentTime();
    static void DB_setEndlessEquipmentTime(std::int64_t time);
    static std::int64_t DB_getEndlessGoldTime();
    static void DB_setEndlessGoldTime(std::int64_t time);

    // Dream and endless records (GameControllerCounters.cpp, GameControllerSettings.cpp)

    static int getDreamScore();
    static void addDreamScore(int amount);
    /// All the dream score ever earned; nothing spends it.
    static int getMaxDreamScore();
    static void addMaxDreamScore(int amount);
    static int getEndlessScore();
    static void addEndlessScore(int amount);
    static std::int64_t getDreamShopTime();
    static void setDreamShopTime(std::int64_t time);
    static bool getDreamModeIsSuccessToTown();
    static void setDreamModeIsSuccessToTown(bool value);
    static bool getNeedShowDreamModeGameOver();
    static void setNeedShowDreamModeGameOver(bool value);
    static int getReachDreamLandFloor();
    static void setReachDreamLandFloor(int value);
    static bool getCompleteDreamLand();
    static void setCompleteDreamLand(bool value);
    static int getReachEndlessLandFloor();  ///< The game never calls it.
    static void setReachEndlessLandFloor(int value);
    static bool getNeedShowEndlessModeGameOver();
    static void setNeedShowEndlessModeGameOver(bool value);
};
