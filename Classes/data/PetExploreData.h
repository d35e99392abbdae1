#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/GameModes.h"
#include "foundation/Sql.h"

class PetExploreData;
using PetExploreList = std::vector<engine::RefPtr<PetExploreData>>;

/// One spot of the pet expedition map. Its table serves every mode and has no run copy.
class PetExploreData : public engine::Ref {
public:
    static PetExploreData* create();
    void resetData();  ///< The game never calls it.

    static std::string makeInitSql(TOLM_MODE mode);
    static std::string makeDeleteSql(TOLM_MODE mode, int spotId);
    static bool readSqlAllData(TOLM_MODE mode, PetExploreList& out);
    sql::Statements makeUpdateSql(TOLM_MODE mode) const;
    void caseKeyToAttr(std::string_view column, std::string_view text);

    int id = 0;
    std::string start_time;  ///< server seconds; empty while no party is out
    std::string team_ids;    ///< pet ids joined by "_"
    std::string box_id;      ///< empty for none
    std::string end_time;
    int remain_time = 0;  ///< the map screen's countdown; not stored
};
