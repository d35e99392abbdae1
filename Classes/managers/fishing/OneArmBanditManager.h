#pragma once

#include "foundation/GameModes.h"

/// The slot machine and its weekly reward boxes.
class OneArmBanditManager {
public:
    static OneArmBanditManager* getInstance();

    void updateTable();
    void dropTable();
    static void readSqlData(TOLM_MODE mode);
    void revertData();
};
