#include "tools/soak/Ledger.h"

#include <fstream>

Ledger::Ledger(std::string path) : path_(std::move(path)) {
    std::ifstream file(path_);
    // Each entry starts a line of its own and ends with a full stop, so one that a kill cut short is passed over.
    for (std::string line; std::getline(file, line);) {
        if (line.ends_with('.')) apply(Entry{line.front()}, line.substr(1, line.size() - 2));
    }
}

void Ledger::note(Entry entry, const std::string& text) {
    std::ofstream(path_, std::ios::app) << '\n' << static_cast<char>(entry) << text << '.';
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
        case Entry::MaybeSaved: run.insert(text); break;
        case Entry::Saved:
            run = {text};
            home.clear();
            break;
        case Entry::OnFloor:
            std::erase_if(run, [&](const std::string& holdings) { return !holdings.starts_with(text); });
            home.clear();
            break;
        case Entry::GoingHome: home = {text}; break;
    }
}
