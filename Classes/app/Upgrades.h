#pragma once

/// What has to be done once when the game is newer than the one that wrote the save.
namespace upgrades {

/// Before the database is set up.
void runAtLaunch();
/// Between the two rounds of table upgrades; the running version is stored after it.
void runOnLoadedSave();

}  // namespace upgrades
