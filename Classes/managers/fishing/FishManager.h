#pragma once

#include <list>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Table.h"
#include "state/StoredManager.h"

struct ActivityData;
struct TileData;
class Struct_OrvaneReward;

/// The rules of the fishing game: the day's attempts in town, the fish that a cast hooks, its parameters for the
/// screen, the state of the game, which it announces, and the award of a catch.
///
/// The town's count of the day lives in the save ("fish_catches", one row without a run copy), so that a catch and
/// its count go in one commit; a save from before it takes the count that the settings held, once.
class FishManager : public StoredManager {
public:
    enum FishType {
        FISH_NONE = 0,
        FISH_SWING_ROD = 1,
        FISH_BEGIN = 2,
        FISH_WAIT = 3,
        FISH_FISHING = 4,
        FISH_SLIP = 5,
        FISH_BROKEN = 6,
        FISH_VICTORY = 7,
        FISH_CANNOT = 8,
    };

    /// The town's pond opens to a hero of this level.
    static constexpr int kLevelToFish = 2;
    static constexpr bool mayFish(int heroLevel) { return heroLevel >= kLevelToFish; }
    static constexpr int kDailyCatches = 24;
    /// A pond of the dungeon gives this many fish before it must be refreshed.
    static constexpr int kCatchesPerPond = 5;
    /// What a cast draws when its pond cannot be fished.
    static constexpr int kFallbackPrize = 20001;
    static constexpr int kTownPondBase = 10000, kDungeonPondBase = 20000;
    /// Above it, a fish that got away is not kept on the line.
    static constexpr int kKeptDifficulty = 4;
    /// The catch's award kinds; any other is gold.
    static constexpr int kAwardGoods = 1, kAwardFloorEvent = 2;

    // The day's attempts, the hook's drift and the count of a catch (FishManager.cpp); a cast's pond and fish
    // (FishCasting.cpp); the state and the award of a catch (FishAward.cpp)

    static FishManager* getInstance();

    /// The day's attempts left: a later UTC day of the server time gives 24 again.
    void initData() { updateFishingNumber(); }
    void updateFishingNumber();

    /// Sets up the fish of a cast; `castStep` is the step of the cast meter, 1 to 4.
    void createFishData(int castStep);
    int createFishpondID(int castStep) const;
    /// Seconds of the next drift of the hook.
    float getTimeInterval();
    void updateFishTypeAndChangeView(FishType type);
    void createAwardData();
    /// Counts one of the day's catches in town; false when the count could not be written.
    [[nodiscard]] bool chargingFishing();
    /// The day's count as the save holds it, or 0 once a later UTC day has begun; and a new count for the day that
    /// begins at `countedAt`.
    static int catchesToday();
    [[nodiscard]] static bool storeCatches(int count, long long countedAt);

    /// The award of the last catch as a bundle: its goods, gilded in town, or its gold. Null for a floor event.
    Struct_OrvaneReward* catchBundle() const;
    /// Hands over the award of the last catch, and in the town counts it, in one commit. False when that could not
    /// be saved: the player has been told, and neither the fish nor the count is taken.
    [[nodiscard]] bool landCatch();

    /// `Held`: another program held the save as the restock was kept; nothing was kept. `Unreadable`: the diamonds
    /// could not be read from the save just now; the player has been told.
    enum class [[nodiscard]] Restock{Restocked, TooFewDiamonds, NotSaved, Held, Unreadable};
    /// A restock of the town's pond costs 200 diamonds, and 100 more for each one paid before it that day; one of a
    /// dungeon pond, which is restocked once, costs 50.
    static constexpr int kTownRestockPrice = 200, kTownRestockPriceRise = 100, kDungeonRestockPrice = 50;
    /// A watched video gives back this many catches, of the town's day or of a dungeon pond.
    static constexpr int kVideoCatches = 5;
    /// What a restock of the town's pond, or of a dungeon pond, costs now.
    static int restockPrice(bool dungeon);
    /// The restocks paid in town are counted by the day of the device clock: on a later day than that of the count,
    /// `now` starts it again.
    static void countPaidRestocksFrom(long long now);
    /// Stocks the town's pond afresh, the day's count back to 0, for its price, both in one commit; a restock made is
    /// then counted among the day's paid ones.
    [[nodiscard]] static Restock restockTownPond();
    /// Stocks a dungeon pond afresh for its price: the diamonds in one commit with the run's save, which keeps the
    /// pond. On NotSaved or Held the pond is as it was.
    [[nodiscard]] static Restock restockDungeonPond(TileData& pond);
    /// A watched video gives the town's pond, or the dungeon pond `dungeonPond`, `kVideoCatches` back; a dungeon pond
    /// keeps at least none caught, and has had its refresh. The town's count is kept in a commit of its own, a dungeon
    /// pond with the run's save; false when the save did not keep it, and nothing is given back.
    [[nodiscard]] static bool refreshByVideo(TileData* dungeonPond);
    /// Gives back `catches` of the town's count of the day.
    [[nodiscard]] static bool giveBackCatches(int catches);

    /// Whether a dungeon pond has given all its fish.
    static bool pondSpent(const TileData& pond);
    /// Counts a catch in a dungeon pond; answers whether it was the one that spent it.
    static bool countPondCatch(TileData& pond);

    // Its steps of the save cycle
    void createTables() override;
    /// An older save has no table for the count, which its game kept in the settings: it gets one as a new game does.
    void upgradeSchema() override { createTables(); }
    void dropTables() override;
    void setVec(engine::Vec2 point) { pondCoord = point; }

    // What the screen reads.
    engine::Vec2 pondCoord;
    FishType fishType = FISH_NONE;
    engine::Table fishpondTable, prizePoolTable, goldPrizeTable;
    int fishingRemain = 0;
    int weightSign = 0, duplicateSign = 0, festivalSign = 0, awardType = 0, needIngress = 100, ingressRate = 10;
    float offset = 1000, greenBar = 1000, waitTime = 5000;
    int awardId = 0;
    int prizePoolId = 0;
    float interval = 300;
    std::vector<float> movementSequence;
    std::list<float> pendingMoves;
    int slowMoves = 3;
    int awardGold = 0;
    std::vector<int> awardGoods;
    int awardGoodsNum = 1;

private:
    FishManager();
    void resetFish();
};

/// The state's own event, posted when it is entered; the victory has none.
const char* fishStateEvent(FishManager::FishType type);

inline constexpr char kFishVictoryEvent[] = "FISH_VICTORY_EVENT_LAYER";
inline constexpr char kFishCloseEvent[] = "FISH_CLOSE_WIN_EVENT_LAYER";
inline constexpr char kFishCloseWithoutHandlerEvent[] = "FISH_CLOSE_WIN_DONT_HANDLER_EVENT_LAYER";
inline constexpr char kFishPondLookEvent[] = "FISH_TOLM_NPC_EVENT_LAYER";
inline constexpr char kFishPondRefreshedEvent[] = "FISH_UPDATE_POND";

// The rules, as functions of what they need: the day's count and the event (FishManager.cpp), the pond, the prize
// and the fish kept on the line (FishCasting.cpp), the award (FishAward.cpp).

/// A pond id: base + 1000 x step + 100 x difficulty + a tenth of the floor (at least 1).
int fishPondId(bool dungeon, int castStep, int difficulty, int floor);
/// Catches left of the day's 24 for a stored count.
int fishingRemainFor(int storedCount);
/// The stored count after one more catch.
int countAfterCatch(int storedCount);
/// Draws a prize of a pond's pool, with the fishing event's festival fish and weights when one is held.
int drawFishPrize(const engine::Table& pond, const engine::Table& prizes, const ActivityData* event);
/// How many times a catch is awarded under the fishing event.
int awardMultiplier(int duplicateSign, const ActivityData* event);
/// Stores the fish kept on the line in town or in the dungeon, and whether it is let go at the next cast.
void setKeptFish(bool dungeon, int prizeId, std::optional<bool> cleared);
/// The fishing event, held whether or not it runs now; null without one.
const ActivityData* fishingActivity();
