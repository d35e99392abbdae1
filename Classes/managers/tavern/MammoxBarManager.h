#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "state/StoredManager.h"

class RaceData;

/// The tavern: the races the player has recruited, the one in use, and the others drinking at the tables.
class MammoxBarManager : public StoredManager {
public:
    static MammoxBarManager* getInstance();
    MammoxBarManager();

    /// The tavern opens once more floors than this are completed.
    static constexpr int kFloorsBeforeOpening = 30;
    static constexpr bool isOpenAfter(int floorsCompleted) { return floorsCompleted > kFloorsBeforeOpening; }

    void initData();  ///< The game never calls it.
    /// Forgets everything read; the races come back with `loadAllRaceFromSql`.
    void revertData();
    [[nodiscard]] bool initTable();
    [[nodiscard]] bool updateTable();
    [[nodiscard]] bool dropTable();
    std::vector<std::string> makeDropTableSql(TOLM_MODE mode, bool temp);
    bool loadAllRaceFromSql(bool temp);

    /// The race in use; null for the player's own looks.
    RaceData* getSetOffRace() const;
    RaceData* getRaceDataById(int id) const;
    std::string getRaceNameByData(const RaceData* race) const;
    std::string getRaceDes(const std::string& talentId) const;

    /// False when the save did not keep the choice, which is then as it was.
    [[nodiscard]] bool setOffRace(int id);
    /// Whether the player has come as far as a race that is recruited by progress asks.
    bool hasReachedUnlockFloor(const RaceData& race) const;
    /// The two numbers of a race's unlock rule: difficulty and floor, or goods id and count.
    static std::optional<std::pair<int, int>> unlockNumbers(const RaceData& race);
    /// Whether recruiting the race now would succeed: its floor is reached, or its price is at hand.
    bool canRecruit(const RaceData& race) const;
    /// Takes the price of a race bought, and stores the race, in one commit; one that the save refused is told.
    void recruitRace(RaceData* race, const std::function<void()>& recruited);
    void addRaceAndView(int id);
    /// The tavern as it stands once a race is stored, and the new race's banner.
    void showRecruit(RaceData* race);
    void refreshDrinkHero();

    engine::Table raceHeroMap;
    engine::Table raceTalentMap;
    std::vector<RaceData*> raceList;
    /// The tavern floor is shown in place of a dungeon floor.
    bool isInBar = false;

    // Its steps of the save cycle
    // The start-up's transaction around each manager's step, and the reset's, answer for these.
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeSchema() override { notActedOn(updateTable(), "transaction"); }
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    void loadForTown(TOLM_MODE) override { loadAllRaceFromSql(false); }
    void forgetCache() override { revertData(); }
};
