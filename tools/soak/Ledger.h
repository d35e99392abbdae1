#pragma once

#include <set>
#include <string>

/// What the player was seen to own, written down outside the save so that the next process can hold the save to it.
/// Holdings are one line of text, taken from the managers' memory.
class Ledger {
public:
    enum class Entry : char {
        Phase = 'P',       ///< what the player is busy with
        InTown = 'T',      ///< he stands in town with these holdings and no run
        MaybeSaved = 'M',  ///< the save is being written while he has these in a run
        Saved = 'S',       ///< the run has been saved with these
        OnFloor = 'F',     ///< the run has been saved with holdings that start with this text
        GoingHome = 'H',   ///< from now on the run may be over, leaving these in town
    };

    /// Reads what is in the file already.
    explicit Ledger(std::string path);
    /// The entry is in the file when this returns.
    void note(Entry entry, const std::string& text);

    std::string phase;
    /// What the town holds while a run is under way; empty before the first arrival.
    std::string town;
    /// The run may be resumed with any one of these.
    std::set<std::string> run;
    /// When no run is offered, the town may hold any one of these.
    std::set<std::string> home;

private:
    void apply(Entry entry, const std::string& text);

    std::string path_;
};
