#pragma once

#include <string>

#include "engine/core/Ref.h"

/// One achievement: what it asks for and pays, as seeded into its row, and how far the player has come.
class AchieveEntity : public engine::Ref {
public:
    static AchieveEntity* create(int id, int nameId, int desId);

    virtual const std::string& getAchieveName() const { return achieveName; }
    virtual void setAchieveName(const std::string& name) { achieveName = name; }
    virtual const std::string& getAchieveDes() const { return achieveDes; }
    virtual void setAchieveDes(const std::string& description) { achieveDes = description; }

    bool isFinished() const { return curValue >= goal; }
    bool waitsForCollection() const { return isFinished() && got == 0; }

    int achieveId = 0;
    int nameId = 0;
    int desId = 0;
    int goal = 0;
    int rewardPoints = 0;
    int rewardGems = 0;
    int rewardCoins = 0;
    /// The kind from the configuration, stored but not read.
    int type = 0;
    int curValue = 0;
    int got = 0;
    /// Changed since the last commit.
    bool changed = false;

private:
    std::string achieveName;
    std::string achieveDes;
};
