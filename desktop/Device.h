#pragma once

#include <functional>
#include <string>

namespace desktop {

inline constexpr char kVersion[] = "2.7.0";

/// Shows a web address to the player.
using LinkOpener = std::function<void(const std::string& address)>;

/// Answers the game's questions about the application and the device as a phone's platform part would.
/// The writable path must be set. Only http and https addresses reach `openLink`; without one they are just logged.
void defineDeviceAnswers(LinkOpener openLink);

}  // namespace desktop
