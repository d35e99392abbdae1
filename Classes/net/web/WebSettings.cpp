// What the maker's web services leave in the key-value store: the role login's user id, the switches and addresses they
// send, the day the update was last offered, the more-games pictures, and the mails and announcements already seen.

#include "foundation/DataController.h"
#include "foundation/Setting.h"

namespace {

// These are the names the values are stored under, so a renamed key no longer finds what was saved
// under the old one. Other keys are written directly in the settings below; check both places
// before adding one, since two settings with the same key would share a value.
constexpr char KEY_FORCED_UPDATE_VERSION[] = "KEY_FORCED_UPDATE_VERSION";
constexpr char KEY_LAST_SHOW_UPDATE[] = "KEY_LAST_SHOW_UPDATE";
constexpr char KEY_MAZE[] = "KEY_MAZE";
constexpr char KEY_MAZE_URL[] = "KEY_MAZE_URL";
constexpr char KEY_MAZE_SOUND[] = "KEY_MAZE_SOUND";
constexpr char KEY_MAZE_MUSIC[] = "KEY_MAZE_MUSIC";
constexpr char KEY_MORE_GAME_KEY[] = "KEY_MORE_GAME_KEY";

// Each setting ties a key to a starting value and a flush choice. This key does not resemble the
// accessor's name, so search for both when tracing the user id.
constexpr Setting<std::string> kWebUserID{"WEB_PK_USER_ID", "", Flush::Now};
// Held as text, not as a number, so "1.10.0" sorts before "1.9.0" if two versions are compared as
// plain strings.
constexpr Setting<std::string> kForcedUpdate{KEY_FORCED_UPDATE_VERSION, "1.0.0", Flush::Now};
constexpr Setting<long long> kLastShowUpdate{KEY_LAST_SHOW_UPDATE, 0, Flush::Now};
constexpr Setting<bool> kPromotedMaze{KEY_MAZE, false, Flush::Now};
// Starts empty, which a reader has to take as no address.
constexpr Setting<std::string> kUrlMaze{KEY_MAZE_URL, "", Flush::Now};
// Both sound flags start on, while the promotion flag kPromotedMaze starts off.
constexpr Setting<bool> kPromotedMazeSoundFlag{KEY_MAZE_SOUND, true, Flush::Now};
constexpr Setting<bool> kPromotedMazeMusicSoundFlag{KEY_MAZE_MUSIC, true, Flush::Now};
// The one setting here that asks for Flush::Later; the others ask for Flush::Now.
constexpr Setting<bool> kMoreGameInNetwork{KEY_MORE_GAME_KEY, false, Flush::Later};
// One string stands for all the mails read, so a caller that adds a mail has to pass the earlier
// ones again with it.
constexpr Setting<std::string> kMailsHasRead{"KEY_MAILS_HASREAD", "", Flush::Now};
constexpr Setting<std::string> kSeenAnnouncementID{"KEY_SEEN_ANNOUNCEMENT_ID", "", Flush::Now};

}  // namespace

// The accessors from here on pass straight through to the settings above, without checks or
// conversion, so the ranges and formats are up to the callers.
std::string DataController::getWebUserID() { return kWebUserID.get(); }
void DataController::setWebUserID(const std::string& value) { kWebUserID.set(value); }
std::string DataController::getForcedUpdate() { return kForcedUpdate.get(); }
void DataController::setForcedUpdate(const std::string& value) { kForcedUpdate.set(value); }
long long DataController::getLastShowUpdate() { return kLastShowUpdate.get(); }
void DataController::setLastShowUpdate(long long value) { kLastShowUpdate.set(value); }
bool DataController::getPromotedMaze() { return kPromotedMaze.get(); }
void DataController::setPromotedMaze(bool value) { kPromotedMaze.set(value); }
std::string DataController::getUrlMaze() { return kUrlMaze.get(); }
void DataController::setUrlMaze(const std::string& value) { kUrlMaze.set(value); }
bool DataController::getPromotedMazeSoundFlag() { return kPromotedMazeSoundFlag.get(); }
void DataController::setPromotedMazeSoundFlag(bool value) { kPromotedMazeSoundFlag.set(value); }
bool DataController::getPromotedMazeMusicSoundFlag() { return kPromotedMazeMusicSoundFlag.get(); }
void DataController::setPromotedMazeMusicSoundFlag(bool value) { kPromotedMazeMusicSoundFlag.set(value); }
bool DataController::getMoreGameInNetwork() { return kMoreGameInNetwork.get(); }
void DataController::setMoreGameInNetwork(bool value) { kMoreGameInNetwork.set(value); }
std::string DataController::getMailsHasRead() { return kMailsHasRead.get(); }
void DataController::setMailsHasRead(const std::string& value) { kMailsHasRead.set(value); }
std::string DataController::getSeenAnnouncementID() { return kSeenAnnouncementID.get(); }
void DataController::setSeenAnnouncementID(const std::string& value) { kSeenAnnouncementID.set(value); }
