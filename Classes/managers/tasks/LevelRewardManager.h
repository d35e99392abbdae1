#pragma once

/// The chests for reaching target floors.
class LevelRewardManager {
public:
    static LevelRewardManager* getInstance();

    void initTable();
    void updateTable();
    void dropTable();
    void setUpFromDB();
};
