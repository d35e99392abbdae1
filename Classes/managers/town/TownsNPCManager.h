#pragma once

#include <string>

enum class LOADING_TYPE;
enum class UNLOCK_FEATURES { None, DailyDungeon, Runes, Pets, PetExpedition, Home, MonsterCards };

/// The task chains and feature unlocks of the town's four NPCs.
class TownsNPCManager {
public:
    static TownsNPCManager* getInstance();

    void addKillBossIds(const std::string& bossId);
    void unlockFeatures(UNLOCK_FEATURES feature);
    void settlementNPCTaskData(LOADING_TYPE type);
};
