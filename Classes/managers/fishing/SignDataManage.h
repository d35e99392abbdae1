#pragma once

/// The ring of sign-in lamps around the daily wheel.
class SignDataManage {
public:
    static SignDataManage* getInstance();

    void initTable();
};
