#pragma once

#include <string>

/// The task chains and feature unlocks of the town's four NPCs.
class TownsNPCManager {
public:
    static TownsNPCManager* getInstance();

    void addKillBossIds(const std::string& bossId);
};
