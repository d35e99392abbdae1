#pragma once

#include <string>
#include <vector>

#include "foundation/GameModes.h"

/// A hero race: its definition merged with what the player has stored of it. Records live as long as the process,
/// so figures and screens may keep plain pointers to them.
class RaceData {
public:
    enum Kind { kOwnLooks = 1, kRaccoon = 2, kGoblin = 3, kWerewolf = 4 };
    enum Unlock { kByProgress = 1, kByPayment = 2 };
    static constexpr int kOwnLooksId = 100;
    static constexpr const char* kTable = "hero_race";
    /// The definitions of the races, by id.
    static constexpr const char* kDefinitions = "raceHero.plist";

    static RaceData* create();
    /// Fills `record`, or a new one, with the definition of a race id.
    static RaceData* analysisRaceID(int id, RaceData* record = nullptr);
    /// Appends every stored race to `list`.
    static bool readSqlAllData(TOLM_MODE mode, bool temp, std::vector<RaceData*>& list);
    static std::string makeInitSql(TOLM_MODE mode, bool temp);
    static std::string makeDeleteSql(TOLM_MODE mode, bool temp, int id);
    std::vector<std::string> makeUpdateSql(TOLM_MODE mode, bool temp) const;
    void caseKeyToAttr(const std::string& column, const std::string& text);

    int race = kOwnLooks;
    int quality = 0;
    std::string name;
    std::string spine;
    std::string story;
    std::string talent;  ///< talent ids, separated by ";"
    float attackRating = 0;
    float survivalRating = 0;
    float functionRating = 0;
    int unlockType = kByPayment;
    std::string value;  ///< "difficulty;floor" or "goods id;count"
    std::string unlockDes;
    std::string eyes;
    std::string hair;
    std::string mouth;

    int id = 1;
    int raceLevel = 1;
    int raceExp = 0;
    int setOff = 0;  ///< 1 for the race in use
};
