/*
 * Keeps the states that the save may be in, rebuilt at the start by replaying an append-only text
 * file. New entries go through the same `apply` as replayed ones, so the next process arrives at
 * what the last one noted. Entries for a possible outcome widen a set, and those that confirm one
 * narrow it again.
 */
#include "tools/soak/Ledger.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"

Ledger::Ledger(std::string path) : path_(std::move(path)) {
    std::ifstream file(path_);
    // Each entry starts a line of its own and ends with a full stop, so one that a kill cut short is passed over.
    for (std::string line; std::getline(file, line);) {
        // In "Pa run." the P is the entry and "a run" the text; the letter and the full stop are
        // the two characters taken off.
        if (line.ends_with('.')) apply(Entry{line.front()}, line.substr(1, line.size() - 2));
    }
}

void Ledger::note(Entry entry, const std::string& text) {
    std::ofstream file(path_, std::ios::app);
    if (const std::int64_t now = engine::clock::nowSeconds(); now > clock) {
        file << '\n' << static_cast<char>(Entry::Clock) << now << '.';
        clock = now;
    }
    // Flushed before memory changes: once the system has the entry, it outlasts a SIGKILL of this
    // process.
    file << '\n' << static_cast<char>(entry) << text << '.' << std::flush;
    apply(entry, text);
}

void Ledger::apply(Entry entry, const std::string& text) {
    switch (entry) {
        case Entry::Phase: phase = text; break;
        case Entry::InTown:
            town = text;
            home = {text};
            run.clear();
            break;
        // Earlier holdings stay allowed, as a kill may come before the commit: after Saved A and
        // MaybeSaved B, either will do.
        case Entry::MaybeSaved: run.insert(text); break;
        case Entry::Saved:
            run = {text};
            home.clear();
            break;
        case Entry::OnFloor:
            // The floor's mark ends in a space, so "floor 1 " keeps no holdings of floor 12.
            std::erase_if(run, [&](const std::string& holdings) { return !holdings.starts_with(text); });
            home.clear();
            break;
        // The run's holdings stay allowed too, since a kill may come before the save has ended the
        // run.
        case Entry::GoingHome: home = {text}; break;
        case Entry::ErrandBegins: {
            // The run's holdings, then a bar, then the spends' ids.
            const std::size_t bar = text.find('|');
            runBeforeErrand = text.substr(0, bar);
            spendsBeforeErrand.clear();
            std::istringstream ids(bar == std::string::npos ? "" : text.substr(bar + 1));
            for (std::string id; ids >> id;) spendsBeforeErrand.insert(id);
            break;
        }
        case Entry::Waiting: waiting.insert(text); break;
        case Entry::AfterWait: afterWait.insert(text); break;
        case Entry::WaitOver:
            waiting.clear();
            afterWait.clear();
            break;
        case Entry::RunGoods: runGoods = text; break;
        case Entry::PaidChest: paidChest = text; break;
        case Entry::MerchantWare: merchantWare = text; break;
        case Entry::Lasting:
            lasting = {text};
            errand.clear();
            break;
        case Entry::MayLast:
            errand.insert(text);
            // The set keeps no order, so the latest is held apart.
            errandOutcome = text;
            break;
        case Entry::MayStay: home.insert(text); break;
        case Entry::Uploaded: uploaded = text; break;
        case Entry::FullBag: ++fullBagFetches; break;
        case Entry::Forgone: forgone.insert(text); break;
        case Entry::ResetBegins: resetFrom = text; break;
        case Entry::GateEntry:
            gateEntry = text;
            gateKept.clear();
            break;
        case Entry::GateKept: gateKept = text; break;
        case Entry::Reset: {
            // The time of day goes on, as do the orders that the coupon service took, which the save still knows.
            Ledger fresh(std::string{});
            fresh.clock = clock;
            fresh.fullBagFetches = fullBagFetches;
            fresh.forgone = std::move(forgone);
            // Later notes go on in the same file. Its older entries remain, and a replay drops
            // what they built up on reaching this one.
            fresh.path_ = std::move(path_);
            *this = std::move(fresh);
            break;
        }
        case Entry::Clock: clock = std::max(clock, std::int64_t{std::stoll(text)}); break;
    }
}
