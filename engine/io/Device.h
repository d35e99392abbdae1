#pragma once

#include <optional>
#include <string>

/// What the host knows of the device: the cut-outs of its screen and the application's expansion file.
namespace engine::device {

/// The host class whose methods are asked. A missing method answers 0 or false.
inline constexpr char kPlatformClass[] = "engine/Device";

float getSafeInsetLeftJNI();
float getSafeInsetRightJNI();
float getSafeInsetBottomJNI();
float getSafeInsetTopJNI();
bool isAndroidPJNI();
bool hasNotchAtVivoJNI();
bool hasNotchAtOPPOJNI();
int getMIUIStatusBarHeightJNI();
int getEMUIStatusBarHeightJNI();

/// In pixels.
struct Insets {
    float left = 0, right = 0, bottom = 0, top = 0;
    bool operator==(const Insets&) const = default;
};

/// Nothing when the whole screen is safe.
std::optional<Insets> safeInsets();

/// The expansion file is a zip archive in which assets are looked for when no search path holds them.
void nativeSetObbPath(const std::string& path);
const char* getObbPath();

}  // namespace engine::device
