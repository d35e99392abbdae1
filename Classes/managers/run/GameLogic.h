#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/GameModes.h"
#include "foundation/Sql.h"
#include "managers/run/RunHandover.h"
#include "map/model/FloorCodes.h"
#include "map/model/MapTypes.h"

class DecorationNode;
class DramaObject;
class EventObject;
class GoodsData;
class Hero;
class HeroUserNode;
class ItemData;
class MonsterBase;
class NPCNode;
class Pet;
class TreasureItem;
class TriggerObjectNode;
class MapData;

/// The occasion of a commit. Only `WithFloor` also saves the current floor.
enum class COMMIT_DATA_TYPE { WithFloor = 1, NextFloor = 2, EndOfRun = 3 };

/// Conducts a dungeon run from floor to floor, and keeps its hero and the objects that stand on the floor.
class GameLogic {
public:
    template <class T>
    using List = std::vector<engine::RefPtr<T>>;

    static GameLogic* getInstance();
    static void destroyGameLogic();  ///< The game never calls it.
    GameLogic();
    ~GameLogic();

    // Start-up (GameLogicSaves.cpp).
    void initSaveData();
    void initSaveDataTwo();
    /// Brings the save's tables up to date; false when a part of the upgrade failed or the save did not keep it, which
    /// the next start tries again.
    [[nodiscard]] static bool updateAllTable();
    /// Keeps the version that started the save; false when the save did not keep it.
    [[nodiscard]] bool updateAllTableTwo();

    // The run (GameLogic.cpp, GameLogicSaves.cpp).
    /// Step 1 switches the managers to the run, step 2 makes the floor; any other step does both.
    MapData* prepareLevelData(int step);
    enum class [[nodiscard]] Prepared{Ready, Held, NotSaved};
    /// Step 1 of `prepareLevelData`: the run continued after a kill, or a new one. `Held` while another program holds
    /// the save (a lock of its own or a write under way): then nothing was changed, paid or ended, and the gate's
    /// request waits to be made again. `NotSaved` when the device did not keep the new run, and the game ends.
    Prepared prepareRun();
    /// Switches the managers to a new run's copies in one commit, and answers whether the save kept it.
    [[nodiscard]] bool initTolmData();
    /// Makes a new run, with what its gate asked to pay, wholly or not at all: `NotSaved` when the device did not keep
    /// it and the game ends, `Held` while another program holds the save, and nothing was done.
    [[nodiscard]] HandOver startAfresh();
    void initCrashData();
    void enterTolm();
    void updateMapToLevel(int floor);
    /// Takes the stairs: builds the next floor, places its objects, saves it and commits the run.
    void enterNextLevel();
    /// Takes the stairs as far as building the next floor and placing its objects; its saving is left to
    /// `continueNextLevel`. False, with the player told and the hero let go on the floor as it was, when the save
    /// could not be read just now.
    [[nodiscard]] bool beginNextLevel();
    /// Does the next step of saving the floor that the stairs led to, a step a frame: the floor's cells, then the
    /// run's commit, which ends the floor change. When the save refuses it, the run is read back from the save and the
    /// floor that it holds is built again, with the hero where it last saw him; while the save cannot be read, each
    /// step tries that again. Answers whether there was a step.
    bool continueNextLevel();
    /// Does every step left of the floor change. A read-back that waits for the save to be readable is tried once.
    void finishNextLevel();
    /// True when the merchant floor became the mode's checkpoint and the save kept it.
    [[nodiscard]] bool doCheckPoint();
    /// Writes every manager's state, and with `WithFloor` the floor's, in one transaction; answers whether the save
    /// kept it, and why not, which a caller that tells the player tells from (`tellRefused`).
    [[nodiscard]] static sql::Commit commitAllDataToDb(COMMIT_DATA_TYPE type);

    // Floor numbers (GameLogic.cpp).
    int getNextLevel(int floor);
    /// The ordinary floor that a boss or merchant floor counts as.
    static int get1To100Floor(int floor) { return ordinaryFloorOf(floor); }
    static bool isBossFloor(int floor) { return ::isBossFloor(floor); }
    static bool isMetchantFloor(int floor) { return isMerchantFloor(floor); }

    // Ends of a run (GameLogic.cpp).
    void successBackToTowns();
    /// The return summary's way home: one of the item that brought the hero back is used up, when one did, and the run
    /// ends with its results kept. The item goes with the run's save that carries it home. False, with nothing used or
    /// let go and the player told once, while another program holds the save: the summary stands to be tapped again.
    [[nodiscard]] bool returnHomeWith(ItemData* item);
    void returnToTown();
    void returnToMainScene();
    void returnToLoginMainScene();  ///< The game never calls it.
    void doFunctionBeforeExitTolm();
    /// For a player who walks out on a run: ends its boosts, skill effects, explorer, events and buffs in one commit,
    /// stops its saving and reports the floor as failed. False, with the player told and the run still in play, when
    /// the save did not keep it.
    [[nodiscard]] static bool discardRunEffects(const std::string& reason);
    /// Walks out on the run, as above, and leaves for the title; the daily dungeon's style is drawn anew next time.
    [[nodiscard]] static bool quitToTitle(const std::string& reason);
    /// Within the return's transaction: false when the save did not take the explorer's diamonds.
    [[nodiscard]] bool commitExplorerDiamond();
    /// Puts the explorer's goods in the bag when it has room for them; false when the save did not take them.
    [[nodiscard]] bool addGoodsToBagIfNotFullWithExplorer(GoodsData* goods);

    // The player's hero, in the dungeon or in town, and the other players' heroes in town (GameLogic.cpp).
    Hero* getHero() const { return hero_; }
    Pet* getWarPet() const;
    void bindHero(Hero* hero);
    void destroyHero();
    List<HeroUserNode>& getTownHeros() { return townHeros_; }
    void destroyAllTownHeros() { townHeros_.clear(); }

    // Placing a floor's objects (FloorPopulation.cpp). The map's objects place all but the monsters.
    void setupMap(int floor);
    void setupHeroMonsterItem(const TileDatas& tiles);
    void updateMonsterItem(const TileDatas& tiles, bool fade, float duration);
    /// Makes the trap nodes of the cells anew and leaves whatever else stands on them.
    void rebuildTraps(const TileDatas& tiles);
    /// Makes, shows and lists the monster of a cell as the floor's objects are placed.
    void placeMonster(const TileData& tile, TOLM_MODE mode, TOLM_DIFFICULTY difficulty, int floorNumber);
    /// Records what the map's objects have placed on a cell.
    void standOn(engine::Vec2 cell, engine::Ref* object) { elements_[cell] = object; }

    // Finding them (FloorRegistry.cpp).
    const CoordMap<engine::RefPtr<engine::Ref>>& getElements() const { return elements_; }
    const CoordMap<List<TriggerObjectNode>>& getTraps() const;
    const List<MonsterBase>& getMonsters() const { return monsters_; }
    const List<TreasureItem>& getTreasures() const;
    MonsterBase* getMonsterForVec(engine::Vec2 cell) const;
    TreasureItem* getTreasureForVec(engine::Vec2 cell) const;
    EventObject* getEventForVec(engine::Vec2 cell) const;
    DecorationNode* getDecorationForVec(engine::Vec2 cell) const;
    NPCNode* getNPCForVec(engine::Vec2 cell) const;
    DramaObject* getDramaObjectForVec(engine::Vec2 cell) const;  ///< The game never calls it.
    List<TriggerObjectNode> getTriggerObjectsForVec(engine::Vec2 cell) const;
    engine::Ref* getElementAtCoord(engine::Vec2 cell) const;  ///< The game never calls it.

    // Taking them away (FloorRegistry.cpp).
    bool removeMonster(MonsterBase* monster);
    bool removeTreasure(TreasureItem* treasure);
    bool removeDecoration(DecorationNode* decoration);  ///< The game never calls it.
    bool removeDramaObject(DramaObject* page);
    bool removeNPC(NPCNode* npc, bool forGood);
    bool removeEvent(EventObject* event);
    bool removeRelatedEvents(EventObject* event);  ///< The game never calls it.
    bool removeTriggerObject(TriggerObjectNode* trap, bool fromRegistry, bool animated);
    void clearAll();
    void clearTreasures();  ///< The game never calls it.
    void clearMonsters();
    void clearDecorations();     ///< The game never calls it.
    void clearNPCs();            ///< The game never calls it.
    void clearEvents();          ///< The game never calls it.
    void clearTriggerObjects();  ///< The game never calls it.

private:
    /// Answers whether the save took a style drawn anew.
    [[nodiscard]] bool chooseDailyStyle();
    void playFloorMusic() const;
    void placeHeroAndPet(Pet* pet, engine::Vec2 cell);
    /// Once the save refused the floor change: false while the save cannot be read, which the player is told.
    bool readRunBack();

    enum class FloorChangeStep { None, SaveFloor, CommitRun, ReadBack };

    /// Held from the stairs until the run is committed on the new floor.
    std::unique_ptr<sql::Transaction> floorChange_;
    FloorChangeStep floorChangeStep_ = FloorChangeStep::None;
    /// While the run is read back: the floor built is the one that the save holds, and the hero is as it left him.
    bool readingRunBack_ = false;
    engine::RefPtr<Hero> hero_;
    List<HeroUserNode> townHeros_;
    List<MonsterBase> monsters_;
    CoordMap<engine::RefPtr<engine::Ref>> elements_;
};
