#pragma once

#include "roles/RoleRun.h"

/// The run's answers to the roles: its hero and monsters, the managers that the town has prepared, and what the
/// managers make of the roles' deeds.
class RunForRoles : public RoleRun {
public:
    // Who is on the floor (RunForRoles.cpp).
    Hero* hero() const override;
    Pet* warPet() const override;
    bool petFollows() const override;
    void setPetFollows(bool follows) override;
    void forgetPetPath() override;
    void refreshPetAttributes(Pet* pet) override;
    void updatePetAttributes(int petId) override;
    void calculatePet(int petId, PetData* record, EquipmentData* trial) override;
    std::string petSkeleton(int petId) const override;
    SuitList heroSuitsInForce() const override;

    Foe* monsterAt(engine::Vec2 cell) const override;

    // What the player brings from the town (RunForRoles.cpp).
    RaceData* setOffRace() const override;
    RaceData* raceById(int id) const override;
    RaceLooks raceLooks(const RaceData* race) const override;
    std::string raceSkeleton(const RaceData* race) const override;
    std::string setOffTalents() const override;
    bool setOffAsRaccoon() const override;
    bool setOffAsWerewolf() const override;
    engine::Table raceTalent(const std::string& talent) const override;
    bool inTavern() const override;
    std::vector<FashionData*> wornCostumes() const override;
    std::vector<int> homeBuffIds() const override;
    std::vector<std::pair<const CardData*, engine::Table>> slottedCards() const override;
    std::vector<std::string> activeDeckBuffs() const override;
    bool isNight() const override;

    // The run's answer to what happens (RunForRolesDeeds.cpp).
    void count(Feat feat, int value) override;
    void monsterKilled(MonsterBase& monster) override;
    void takeOffFloor(MonsterBase& monster) override;
    bool delayTransmission(float seconds) override;
    int dropCard(MonsterBase& monster) override;
    void heroLevelledUp() override;
    int rollExplorerFind(int pool) override;
    void heroTakesStairs() override;
    void heroLeftFloor() override;
    void heroReturned(ItemData* item) override;
};
