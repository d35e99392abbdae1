#pragma once

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/driver/DiskTap.h"
#include "tests/support/driver/Driver.h"
#include "tools/soak/Fuse.h"
#include "tools/soak/Ledger.h"

enum class TOWNS_BUILDING;
class GoodsData;

/// What the ledger follows through runs: gold, experience, goods, the pets' growth and their books. From memory only,
/// as it is read in mid-write; `onlyWhatSurvives` leaves out the goods that do not survive the way home.
std::string holdings(bool onlyWhatSurvives = false);
/// In a run: its floor, the holdings, the boosts whose buffs the hero holds, which end with the run, the hero's MP, the
/// enchanted pieces, the golden touches given on the floor, and whether the floor's stairs' cards were taken.
std::string runHoldings();

/// What no run changes: the casting slots and the card book, each expedition and the map's counters, the orders
/// credited, the first-purchase marks of the coupon tiers and what is still owed of packs, and the account the save
/// belongs to.
std::string lasting();
/// In VictimTown.cpp: what a town event's result changes beside the holdings, and the house's building.
std::string townEventsHeld();
std::string houseHeld();

/// What the save holds of what the bag's keys open: the modes and difficulties, and the daily dungeon with its points.
std::string unlocksHeld();

/// What a reset of the game puts back outside the save, and what it puts there.
std::string resetSettings();
std::string newGameSettings();

/// After a process that an errand's fuse killed: puts back the files that it kept. False when it kept none.
bool putBackKeptFiles(const std::string& dataFolder, const std::string& keptFolder);

/// The errand of the cloud's download uploads the save first while the cloud has none: its kills are told apart.
inline constexpr char kCloudDownload[] = "a cloud download", kCloudUpload[] = "a cloud upload";

/// How a process of the kill trial ends: after a single run, or killed, in an errand or at a moment of another phase.
struct Doom {
    bool killed = false;
    /// Killed in an errand: the one of `Victim::errandNames()` at this turn, counted round the list.
    std::optional<int> errandTurn;
};

/// One process's life on a save: it holds what it finds to the ledger, then goes on short runs and keeps the ledger up
/// to date until its fuse kills it. Whatever is amiss is thrown as `std::runtime_error`.
class Victim {
public:
    /// One that is not killed returns after a single run. Files that an errand's fuse keeps go to `keptFolder`.
    /// One that `fillsBagToFetch` runs an errand before each run, always the expedition's, and fills the bag before it
    /// opens an expedition's chests.
    Victim(const desktop::Options& options, const std::string& ledgerPath, const std::string& keptFolder,
           std::uint32_t seed, Doom doom, bool fillsBagToFetch);

    ~Victim();

    void live();

    /// The errands, in the order in which the processes killed in errands take their turns.
    /// Names the errands that take the turns, as the trial's command line chose them; every one when none is named.
    /// False for a name that the list lacks.
    static bool chooseErrands(const std::vector<std::string>& names);
    static std::vector<std::string> errandNames();

private:
    void enter(Fuse::Phase phase, const std::string& name);
    void reachTown();
    void enterTown();
    /// True when the run that was cut off goes on.
    bool takeUpSave();
    void startRun();
    void playFloor();
    /// Without `answersAtGoal`, what the last step brings up is left for the caller.
    bool walkTo(engine::Vec2 goal, bool answersAtGoal = true);
    void settle();
    void goHome();
    /// The errands, in VictimErrands.cpp: the long-term features' commits, made in town with no run under way.
    using Play = void (Victim::*)();
    struct Errand {
        Play play;
        const char* name;
        /// What it gives runs out on a save or for a day (the one mail, the one gift code, the wheel's free spin, the
        /// few costumes), so other errands are not drawn at random from it: it is played in its turn alone.
        bool runsOut = false;
        /// Played in a run, on the floor where it starts, rather than in town.
        bool inDungeon = false;
    };
    static const std::vector<Errand>& errands();
    void runErrand();
    const Errand& chooseErrand();
    /// The errand whose turn it is, while it is to be played.
    const Errand* errandInTurn() const;
    /// The errands of the run, in VictimDungeon.cpp: a relic's goods and a revival, bought with coupons on a floor,
    /// a boost drunk from the bag, the stairs' reward and the work of the dungeon's workshops. What the errand may
    /// leave is held to the spends alone, as the run's holdings are the run's ledger's.
    void runDungeonErrand();
    void buyRelic();
    void reviveForCoupons();
    /// A revival for a video on the death screen, which counts against the day's revival videos with the revival.
    void reviveForVideo();
    void drinkBoost();
    /// A box beside the hero that holds the first wings of the save.
    void openFirstWingsBox();
    /// The stairs of the floor taken with one of their reward cards, or both for a video.
    void takeStairsReward();
    /// In VictimWorkshops.cpp: a piece of equipment enchanted with one to three materials, and a piece gilded by the
    /// golden touch, each at its NPC met beside the hero.
    void enchant();
    void gildAtTheGoldenTouch();
    /// Waits for the workshop of that class to take input.
    bool openWorkshop(const char* screen);
    /// Drags the first goods of the bag's pages that the workshop takes and that are `wanted` onto its bench.
    bool layOnBench(const std::function<bool(const GoodsData&)>& wanted);
    void leaveWorkshop();
    std::string spendsAndLasting();
    void growPet();
    void castCard();
    void buyCoupons();
    /// The explorer supply bought for money, once a save: a purchase whose credit the save keeps, credited once.
    void buySupply();
    /// The stand-in's one gift code, and its one mail: a spend at a service that the game must credit once.
    void redeemGiftCode();
    void receiveMail();
    /// The daily wheel's free spin, when the day still has it.
    void spinWheel();
    /// In VictimSpends.cpp: the diamond exchange and the slot machine's play, paid at the coupon service, the card
    /// book's refine, an achievement's claim and a catch at the town's pond.
    void exchangeCoupons();
    void playSlotMachine();
    void refineCardBook();
    void claimAchievement();
    void catchFish();
    /// A costume bought with coupons in the wardrobe, and a task of the day or the week replaced on the task board.
    void buyCostume();
    /// A face changed at the barber's, for his token or diamonds.
    void changeFace();
    /// In VictimTown.cpp.
    void takeTownEventResult();
    void giveToTheHouse();
    /// In VictimItems.cpp: an egg of a pet not yet owned, a key of a difficulty, and the daily dungeon's key on a save
    /// where it is closed, each used from the bag; what is not in the bag is found first, in a commit of its own.
    void hatchEgg();
    void useKey();
    void unlockDailyDungeon();
    void bringToBag(int goodsId, bool closeDailyDungeon);
    void useFromBag(int goodsId);
    /// The town's video watched for its diamonds, which count against the day's videos with them.
    void watchTownVideo();
    /// The video at the town's spent pond, which gives catches of the day back in a commit of their own and counts
    /// against the pond's videos of the day once they are kept.
    void watchPondVideo();
    /// The video at the town's shop, whose discount of the stock counts against the shop's videos of the day with it.
    void watchShopVideo();
    void replaceTask();
    /// The reset of the game, in VictimReset.cpp, and what a start finds of one under way: the old game with the
    /// settings that it had, or a new game's settings and no hero, whereupon the ledger starts anew.
    void resetGame();
    void takeUpReset();
    /// In VictimGates.cpp: a dream run entered through the dream gate, and a daily run through the crack, each given
    /// up at once on the way home.
    void enterDreamByGate();
    void enterDailyByGate();
    void enterByGate(const char* kind, int cost, const std::string& button);
    /// After a kill in a gate's entry: the save holds the entry as it stood at the moment kept, nothing paid before the
    /// run was made, and then paid with the run waiting or given up. True when the errand's start must be found whole;
    /// otherwise the run's board has summed it up, with rewards drawn anew.
    bool checkGateEntryLeft();
    /// At each commit of a gate's entry: whether it has made the run, or given it up.
    void followGateEntry();
    /// A run entered at a gate waits to be continued; it is always given up.
    bool gateRunWaits() const;
    /// Reads the boards that sum up a gate's run given up, set aside from the fuse, and takes the portal back from the
    /// dream.
    void readGateBoards();
    /// The cards' casting tab, opened from the card sage; the refine of the book from there; and the cards closed.
    void openCasting();
    void refineBook();
    void closeCards();
    bool couponSpendsSettled() const;
    /// After a kill in an errand of the run, with the run waiting to be continued: holds the spends to what the errand
    /// may have left. A spend that the service has not answered, or whose goods are still owed, waits with the run,
    /// neither lost nor credited, and is written down to be held to the errand's outcome once the run has ended; goods
    /// handed over in the run must be in the run's bag once it is continued.
    void checkRunErrandLeft();
    /// Once the run that the spends waited with has ended, or been given up: waits for the town to ask again about
    /// them and hand over their goods, then holds the spends and what lasts to the errand's outcome, and the bag to one
    /// of `homes` with the goods of the relics credited, once. False when no spend waited.
    bool settleWaitingSpends(const std::set<std::string>& homes, const char* where);
    /// The relic's goods that a run errand's spends bought since it began, by id, with their counts; of those handed
    /// over (given, and owed no more) or of those still owed.
    std::map<std::string, int> relicGoodsOfErrand(bool handedOver) const;
    /// The errand's spends that wait: unanswered, coupons to go back, or a relic's goods still owed.
    std::set<std::string> spendsOfErrandWaiting() const;
    /// Writes down what the run holds and the spends that the save has as an errand of the run begins.
    void noteRunErrandBegins();
    /// After an errand of the run: the relic's goods handed over are in the run's bag, once.
    void checkRelicGoodsInRun();
    /// In the run continued after a kill in its errand: the goods that the ledger demands of it are there.
    void checkRunGoods();
    /// The counts of the goods of these ids among the holdings.
    static std::map<std::string, int> goodsCounts(const std::string& holdings, const std::set<std::string>& ids);
    /// The holdings but for the goods of these ids.
    static std::string withoutGoods(const std::string& holdings, const std::set<std::string>& ids);
    /// Holds the save's coupon spends to the service's orders: each order taken is credited once or given back, and
    /// nothing is credited that the service did not take.
    void checkCouponOrders() const;
    /// The orders that the coupon service took for spends of which the save knows nothing.
    std::vector<std::string> unsavedCouponOrders() const;
    /// Waits for the answers to what was asked of a service before the last process ended, which the town asks again.
    void awaitAskedAnswers();
    /// The expedition's errand, in VictimFetching.cpp.
    void sendOrFetchPets();
    /// The video on the expedition map, which gives the day's free refresh back in a commit of its own and counts
    /// against the map's videos of the day once it is kept.
    void watchExpeditionVideo();
    void openExpeditionMap();
    void closeExpeditionMap();
    void openChests();
    /// With the bag full, the player makes room for the chest's goods half the time, and otherwise lets them go.
    void answerFullBag();
    /// In a run on a floor where it asks a price: the chest that opens for diamonds, opened with the bag full, its
    /// goods let go or given room. The run is saved with it closed before it is opened, which alone the fuse burns in.
    void openPaidChest();
    /// In the run continued after a kill in the paid chest's errand: the chest stands on its floor, open exactly when
    /// its price has left the diamonds, and goods that still wait on it are those that it drew.
    void checkPaidChest();
    /// In VictimDungeon.cpp: a ware bought for gold from the merchant met beside the hero, and the run saved with it as
    /// the player leaves the game a moment. The run is saved with the merchant's screen open before the purchase,
    /// which alone the fuse burns in with that save.
    void buyFromMerchant();
    /// In the run continued after a kill in the merchant's errand: the gold, the ware in the bag and on the merchant's
    /// list stand as before the purchase or as after it, paid once.
    void checkMerchantWare();
    /// Leaves no room in the bag and no stack there that a find could join.
    void fillBag();
    void uploadSave();
    void downloadSave();
    /// Within an errand that makes several commits: writes down what the last one left.
    void noteStep();
    /// A purchase that a kill left unfinished is handed over again by the store, as a player would take it.
    void finishPurchases();
    /// Holds what lasts, and after an errand what it may have left, to the ledger.
    void checkLasting();
    void keepFiles() const;
    bool openStore();
    void closeStore();
    int serverCoupons();
    /// The holdings, what lasts, the cards and diamonds, and the coupons that the server keeps.
    std::string everything();
    bool answerTips();
    bool tapFirstOption();
    /// Reads what the town puts before the player until nothing more comes.
    void readOn();
    bool turnTo(TOWNS_BUILDING building);
    bool tapBox(std::string_view box);

    void require(bool holds, const std::string& complaint) const;
    void requireOneOf(const std::set<std::string>& allowed, const std::string& found, const char* where) const;

    std::string dataFolder_;
    std::string keptFolder_;
    bool fillsBagToFetch_;
    std::mt19937 random_;
    Ledger ledger_;
    std::optional<Fuse> fuse_;
    std::optional<int> errandTurn_;
    /// The errands of this process played in their turn without its fuse burning.
    int turnsTried_ = 0;
    /// Rewards that the full bag could not take, let go in town.
    int rewardsLetGo_ = 0;
    /// The errand chosen last is the one whose turn it is.
    bool playingTurn_ = false;
    /// The last process was killed in an errand of the run.
    bool killedInRunErrand_ = false;
    /// How far the gate's entry under way has come; none while no entry is.
    std::optional<std::string> gateStage_;
    /// The player has asked to leave the gate's run: the next commit gives it up.
    bool leavingGate_ = false;
    /// The last process left a gate's run made, which the town sums up with rewards drawn anew.
    bool gateRunSummedUp_ = false;
    DiskTap disk_;
    Driver driver_;
};
