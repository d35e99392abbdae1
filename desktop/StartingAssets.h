#pragma once

#include <string>

namespace desktop {

/// Refuses an asset folder that lacks what the game reads on its way to the title, so that it is told before a window
/// opens rather than shown as a black screen: the list of the data files, and every data file that the list names, in
/// the folder or in one of its language folders. Throws `std::runtime_error` naming what is missing. The folder must be
/// the asset root already. A data file that is there but empty, unreadable or, for a table, no property list is refused
/// as a missing one is.
void requireStartingAssets(const std::string& folder);

}  // namespace desktop
