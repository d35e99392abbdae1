#pragma once

#include <cstdint>
#include <set>
#include <string>

/// What the player was seen to own, written down outside the save so that the next process can hold the save to it.
/// Holdings are one line of text, taken from the managers' memory.
class Ledger {
public:
    enum class Entry : char {
        Phase = 'P',         ///< what the player is busy with
        InTown = 'T',        ///< he stands in town with these holdings and no run
        MaybeSaved = 'M',    ///< the save is being written while he has these in a run
        Saved = 'S',         ///< the run has been saved with these
        OnFloor = 'F',       ///< the run has been saved with holdings that start with this text
        GoingHome = 'H',     ///< from now on the run may be over, leaving these in town
        Lasting = 'L',       ///< the save holds this of what no run changes: castings, expeditions, purchases, identity
        MayLast = 'E',       ///< an errand is under way, which may leave the holdings and what lasts thus
        MayStay = 'A',       ///< an errand under way may leave these holdings in town
        Uploaded = 'U',      ///< the cloud holds a save with these holdings
        Clock = 'C',         ///< the time of day has come to this, in seconds since 1970
        FullBag = 'B',       ///< an expedition's chest has been fetched into a full bag
        Forgone = 'G',       ///< a download from the cloud left this coupon order, credited since the upload, unsaved
        ErrandBegins = 'D',  ///< an errand of the run begins: the run holds these, the save has spends of these ids
        Waiting = 'W',       ///< a spend of an errand of the run, by id, waits with the run that a kill cut short
        AfterWait = 'O',     ///< once the waiting run has ended, the spends and what lasts may be this
        WaitOver = 'X',      ///< the spends that waited with the run are settled
        RunGoods = 'R',      ///< once continued, the run holds goods of these ids at these counts; empty: no demand
        ResetBegins = 'Z',   ///< a reset of the game begins with these settings outside the save; empty: it is over
        Reset = 'N',         ///< the game has been reset: nothing written down before holds for the new one
        GateEntry = 'Y',     ///< a gate's entry: its kind, what it pays with before, its price; empty: it is over
        GateKept = 'K',      ///< the files were kept as the gate's entry had come this far
        PaidChest = 'Q',     ///< a paid chest stands at "x y", to be open with these diamonds or closed with those
        MerchantWare =
            'V',  ///< a merchant's ware is being bought: the gold, the bag's count and his stock before, after
    };

    /// Reads what is in the file already.
    explicit Ledger(std::string path);
    /// The entry is in the file when this returns, after the time of day if it has moved on.
    void note(Entry entry, const std::string& text);

    std::string phase;
    /// What the town holds while a run is under way; empty before the first arrival.
    std::string town;
    /// The run may be resumed with any one of these.
    std::set<std::string> run;
    /// When no run is offered, the town may hold any one of these.
    std::set<std::string> home;
    /// The save may hold any one of these of what lasts; empty before it is first written down.
    std::set<std::string> lasting;
    /// While an errand is under way, the holdings and what lasts that it may leave; the last is its outcome.
    std::set<std::string> errand;
    std::string errandOutcome;
    std::string uploaded;
    /// Orders of the coupon service whose spends the save no longer has, as the player took an older save instead.
    std::set<std::string> forgone;
    /// What the run held as its latest errand began, and the spends that the save had then.
    std::string runBeforeErrand;
    std::set<std::string> spendsBeforeErrand;
    /// The spends that wait with a run cut short, and what the spends and what lasts may come to once it has ended.
    std::set<std::string> waiting;
    std::set<std::string> afterWait;
    /// Goods by id ("id:count", a word each) that the run must hold once it is continued.
    std::string runGoods;
    /// The settings outside the save that the old game had as a reset under way began; empty when none is.
    std::string resetFrom;
    /// The kind of a gate's entry under way, what it was paid with before and its price; empty when none is.
    std::string gateEntry;
    /// How far the gate's entry had come at the moment whose files were kept: "none", "made" or "given up".
    std::string gateKept;
    /// The paid chest of the latest errand of the run, "x y diamonds-if-closed diamonds-if-open"; empty when none.
    std::string paidChest;
    /// The ware of the latest purchase from the merchant in a run, "id gold count stock" before it and then after it;
    /// empty when none.
    std::string merchantWare;
    /// The latest time of day written down; the next process starts after it, as time goes on while a game is down.
    std::int64_t clock = 0;
    int fullBagFetches = 0;

private:
    void apply(Entry entry, const std::string& text);

    std::string path_;
};
