#pragma once

#include "state/StoredManager.h"

/// The ring of sign-in lamps around the daily wheel.
class SignDataManage : public StoredManager {
public:
    static SignDataManage* getInstance();

    void initTable();

    // Its steps of the save cycle
    void createTables() override { initTable(); }
};
