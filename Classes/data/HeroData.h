#pragma once

#include <map>
#include <string>

#include "data/BaseData.h"
#include "foundation/GameModes.h"
#include "foundation/Sql.h"

/// The attributes of one hero level, or the attribute pluses that the player has bought.
class HeroData : public BaseData {
public:
    static HeroData* create();

    // The level table (HeroData.cpp; the table itself comes through the game state, in
    // roles/hero/HeroManagerValues.cpp)

    static engine::Table getHeroData(TOLM_MODE mode);
    static HeroData* analysisHero(const engine::Table& entry, int heroLevel);
    /// Null beyond the highest level.
    static HeroData* analysisLevel(TOLM_MODE mode, int heroLevel);
    /// The game never calls it.
    static std::map<std::string, engine::RefPtr<HeroData>> analysisAllHero(TOLM_MODE mode);

    // The stored pluses

    static sql::Statements makeInitSql(TOLM_MODE mode, bool runCopy);
    static sql::Statements makeDropSql(TOLM_MODE mode, bool runCopy);
    static sql::Statements makeDeleteAllDataSql(TOLM_MODE mode, bool runCopy);
    static sql::Statements makeTransferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy);
    /// Null when none were ever stored.
    static HeroData* readPlusData(TOLM_MODE mode, bool runCopy);
    sql::Statements makeUpdateSql(TOLM_MODE mode, bool runCopy) const;

    int hero_level = 0;
    int exp = 0;  ///< the experience total that completes the level
};
