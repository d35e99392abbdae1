#pragma once

#include <optional>

/// What the banners of the currencies show. A banner reads its balances from the save as it is built or comes back on
/// screen, and follows their change events afterwards. While the save cannot be read, as when another program holds it
/// locked, it shows what a banner last read or heard of that balance, never the fallback of a failed read; where none
/// has, it shows no number and tells the player once that the save cannot be read just now.
namespace shown_balances {

/// A balance by its change event; the gold also by its mode, which keeps a purse of its own.
struct Balance {
    const char* event;
    int mode = 0;
};

/// Keeps a value that a banner now shows, read or heard.
void remember(Balance balance, int value);
/// The value read, kept; or, when it could not be read, the one last kept, and nothing when none was.
std::optional<int> shown(Balance balance, std::optional<int> read);

}  // namespace shown_balances
