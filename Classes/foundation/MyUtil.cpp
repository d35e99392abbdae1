/*
 * Helpers for texts, version numbers, file copies and movement. The version checks all come down
 * to checkToUpdata, which compares the first three parts as numbers.
 */
#include "foundation/MyUtil.h"

#include <fmt/core.h>

#include <array>
#include <cctype>
#include <cmath>

#include "engine/io/Files.h"
#include "foundation/Text.h"
#include "foundation/XqUtils.h"

using namespace engine;

namespace {

constexpr int kMillion = 1'000'000;
constexpr int kBillion = 1'000'000'000;

std::array<int, 3> versionParts(std::string_view version) {
    // Parts that the version lacks stay 0, so "1.2" equals "1.2.0".
    std::array<int, 3> parts{};
    MyUtil::GetVersion(version, parts.data(), static_cast<int>(parts.size()));
    return parts;
}

// With a unit of a million, 999999 is written in full and 1500000 becomes "1.50m".
std::string shortNumber(int count, int unit, char suffix) {
    if (count < unit) return std::to_string(count);
    return fmt::format("{:.2f}{}", static_cast<float>(count) / static_cast<float>(unit), suffix);
}

}  // namespace

void MyUtil::string_replace(std::string& text, std::string_view oldText, std::string_view newText) {
    // An empty text is found at every position, so the loop below would not end properly.
    if (oldText.empty()) return;
    // Goes on behind the inserted text, so replacing "a" with "aa" ends instead of finding its own
    // result again.
    for (auto at = text.find(oldText); at != std::string::npos; at = text.find(oldText, at + newText.size())) {
        text.replace(at, oldText.size(), newText);
    }
}

std::string MyUtil::string_replace2(std::string_view source, std::string_view oldText, std::string_view newText,
                                    const char*) {
    std::string text(source);
    string_replace(text, oldText, newText);
    return text;
}

std::string MyUtil::UrlEncode(std::string_view text) {
    constexpr std::string_view kPlainSigns = "-._~";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The cast and the limit keep isalnum to ASCII, whatever the locale; the bytes of other
        // characters are escaped one by one.
        if ((byte < 0x80 && std::isalnum(byte)) || kPlainSigns.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // A space becomes "+" as in form data, and a slash "%2F".
            encoded += character == ' ' ? "+" : fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

std::string MyUtil::getAdjustedNumberStringB(int count) { return shortNumber(count, kBillion, 'b'); }

std::string MyUtil::getAdjustedNumberStringMB(int count) {
    return count >= kBillion ? getAdjustedNumberStringB(count) : shortNumber(count, kMillion, 'm');
}

void MyUtil::GetVersion(std::string_view version, int* parts, int count) {
    for (const std::string& part : XqUtils::splitString(version, ".")) {
        // Further parts are dropped, and places without a part keep what the caller put there.
        if (count-- <= 0) break;
        *parts++ = toInt(part);
    }
}

bool MyUtil::checkToUpdata(std::string_view version, std::string_view other) {
    // Compared as numbers, 1.9.0 comes before 1.10.0. Equal versions give false.
    return versionParts(version) < versionParts(other);
}
bool MyUtil::checkToUpdataTable(std::string_view stored, std::string_view running) {
    return checkToUpdata(stored, running);
}
bool MyUtil::checkToVersionUpgrade(std::string_view stored, std::string_view target) {
    return checkToUpdata(stored, target);
}
bool MyUtil::checkToLoadIcloudData(std::string_view saveVersion, std::string_view appVersion) {
    // Equal versions pass; only a save from a newer version than the app is refused.
    return !checkToUpdata(appVersion, saveVersion);
}

bool MyUtil::copyFile(const std::string& sourceName, const std::string& targetName) {
    // Kept connections may stay: an idle one has nothing left to write, and notices when its file is replaced.
    const std::optional<std::string> bytes = files::read(files::getWritablePath() + sourceName);
    // An empty source counts as a failure and leaves the target untouched.
    return bytes && !bytes->empty() &&
           files::write(files::getWritablePath() + targetName, *bytes, files::Durability::PowerLoss);
}

// Goes `step` from `from` towards `to` and does not stop there, so a step longer than the distance
// overshoots.
Vec2 MyUtil::trackingMath(Vec2 from, Vec2 to, float step) {
    constexpr double kHalfTurn = 3.14159, kNudge = 1e-7;

    double dx = to.x - from.x, dy = to.y - from.y;
    // The nudge avoids a division by zero. For two equal points both differences become the same,
    // and the step goes off at 45 degrees.
    if (dx == 0) dx = to.y < from.y ? -kNudge : kNudge;
    if (dy == 0) dy = to.x < from.x ? -kNudge : kNudge;

    const double slope = std::atan(std::abs(dy / dx));
    // The slope ignores signs, so the quadrant is restored here: for dx -1 and dy -1 it is 45
    // degrees, `upward` 135 and the angle 225.
    const double upward = dx > 0 ? slope : kHalfTurn - slope;
    const auto angle = static_cast<float>(dy > 0 ? upward : 2 * kHalfTurn - upward);
    return from + Vec2(std::cos(angle), std::sin(angle)) * step;
}
