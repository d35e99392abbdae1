/*
 * Answers questions about the screen by asking the host through the bridge. A method that the host
 * has not defined gives a null value, which reads as 0 or false, so safeInsets passes on to its
 * next source.
 */
#include "engine/io/Device.h"

#include "engine/io/Bridge.h"
#include "engine/io/Files.h"

namespace engine::device {
namespace {

constexpr float kVivoNotch = 50;
constexpr float kOppoNotch = 80;

std::string obbPath;

Value ask(std::string_view method) { return bridge::call(kPlatformClass, method).value_or(Value()); }

}  // namespace

float getSafeInsetLeftJNI() { return ask("getSafeInsetLeft").asFloat(); }
float getSafeInsetRightJNI() { return ask("getSafeInsetRight").asFloat(); }
float getSafeInsetBottomJNI() { return ask("getSafeInsetBottom").asFloat(); }
float getSafeInsetTopJNI() { return ask("getSafeInsetTop").asFloat(); }
bool isAndroidPJNI() { return ask("isAndroidP").asBool(); }
bool hasNotchAtVivoJNI() { return ask("hasNotchAtVivo").asBool(); }
bool hasNotchAtOPPOJNI() { return ask("hasNotchAtOPPO").asBool(); }
int getMIUIStatusBarHeightJNI() { return ask("getMIUIStatusBarHeight").asInt(); }
int getEMUIStatusBarHeightJNI() { return ask("getEMUIStatusBarHeight").asInt(); }

std::optional<Insets> safeInsets() {
    // The host's own figures win over the fixed ones below, even when they are all 0.
    if (isAndroidPJNI()) {
        return Insets{getSafeInsetLeftJNI(), getSafeInsetRightJNI(), getSafeInsetBottomJNI(), getSafeInsetTopJNI()};
    }
    if (hasNotchAtVivoJNI()) return Insets{kVivoNotch, kVivoNotch, kVivoNotch, kVivoNotch};
    if (hasNotchAtOPPOJNI()) return Insets{kOppoNotch, kOppoNotch, kOppoNotch, kOppoNotch};
    // With heights of 0 and 72 the second is taken and gives 72 on each side but the bottom.
    for (const float statusBar : {getMIUIStatusBarHeightJNI(), getEMUIStatusBarHeightJNI()}) {
        if (statusBar >= 1) return Insets{statusBar, statusBar, 0, statusBar};
    }
    return std::nullopt;
}

void nativeSetObbPath(const std::string& path) {
    obbPath = path;
    files::setExpansionArchive(path);
}

// The pointer holds only until nativeSetObbPath is called again.
const char* getObbPath() { return obbPath.c_str(); }

}  // namespace engine::device
