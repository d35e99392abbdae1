#pragma once

/// The timed expeditions that pets are sent on.
class PetExploreManager {
public:
    static PetExploreManager* getInstance();

    void initTable();
    void updateTable();
    void dropTable();
    void loadAllPetFromSql();
    void switchToWriteToDb(bool on);
    /// Calls home the pets that are marked as away but belong to no expedition.
    void faultToleranceExploreData();
};
