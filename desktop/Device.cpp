/*
 * Registers handlers on the bridge under the game's platform class, so that the game's platform
 * calls are answered on the desktop. Questions go through answer, which turns a query's result
 * into a Value; commands go through obey, which hands on the arguments and returns an empty Value.
 */
#include "desktop/Device.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "foundation/CommonUtils.h"
#include "foundation/NativeEntryPoints.h"

using namespace engine;

namespace desktop {
namespace {

/// Drawn once and kept with the saves.
std::string deviceId() {
    const std::string path = files::getWritablePath() + "device-id";
    std::string id = files::read(path).value_or("");
    // A missing file and an empty one both end up here and get a new id.
    if (id.empty()) {
        // Padding keeps leading zeros: 42 adds "0000002a".
        for (int word = 0; word < 4; ++word) id += fmt::format("{:08x}", random::next());
        files::write(path, id, files::Durability::Kill);
    }
    return id;
}

// The scheme must be in lower case. Spaces and control characters are refused; as unsigned, bytes
// above 127 do not compare as negative and pass.
bool isWebAddress(const std::string& address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
}

template <class Query>
void answer(std::string_view method, Query query) {
    bridge::define(CommonUtils::kPlatformClass, method, [query](const bridge::Arguments&) { return Value(query()); });
}

void obey(std::string_view method, std::function<void(const bridge::Arguments&)> command) {
    bridge::define(CommonUtils::kPlatformClass, method, [command](const bridge::Arguments& arguments) {
        command(arguments);
        return Value();
    });
}

}  // namespace

void defineDeviceAnswers(LinkOpener openLink) {
    answer("checkLocalExpansionExists", [] { return true; });
    answer("getVersion", [] { return kVersion; });
    // The capture runs deviceId once, at registration, so later calls do not touch the file.
    answer("getUniqueIdentifier", [id = deviceId()] { return id; });
    // Counts seconds from registration, not from the machine's start.
    answer("JNI_uptime", [start = clock::nowSeconds()] { return clock::nowSeconds() - start; });
    answer("JNI_getLocationDate",
           [] { return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time_t(clock::nowSeconds()))); });

    obey("JNI_triggerExitGame", [](const auto&) { Java_com_orvane_game_util_CommonUtil_showExitGameView(); });
    obey("JNI_exitGame", [](const auto&) { Java_com_orvane_game_util_CommonUtil_exitGame(); });
    // A call without arguments gives an empty address, which fails the check and is logged. The
    // opener is tested first because calling an empty std::function throws.
    obey("openUrl", [openLink](const bridge::Arguments& arguments) {
        const std::string address = arguments.empty() ? "" : arguments.front().asString();
        if (!isWebAddress(address)) return logError("'{}' is not a web address and is not opened", address);
        logInfo("Link: {}", address);
        if (openLink) openLink(address);
    });
}

}  // namespace desktop
