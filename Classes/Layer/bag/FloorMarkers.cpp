/*
 * Builds a column of floor numbers and dots and highlights one of them at a time. Markers are
 * appended downwards, each placed below the one before and tagged with its row; highlightRow finds
 * a marker by that tag and hands it to floorNumNeedUpdate, which resets all markers before it
 * enlarges one.
 */
#include "Layer/bag/FloorMarkers.h"

#include <algorithm>

#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kSmallDot = "ui_monster_scroll_smallpoint.png";
constexpr const char* kBigDot = "ui_monster_scroll_bigpoint.png";
constexpr float kTextScale = 0.6f, kGap = 13;

Label* markerLabel(std::string text) { return textLabel(std::move(text), kTextScale, kBrownInk); }

void showDot(Node* marker, const char* picture, float scale) {
    if (auto* dot = dynamic_cast<Sprite*>(marker)) scaled(dot, scale)->setFrameName(picture);
}

}  // namespace

FloorMarkers::FloorMarkers(int rowCount)
    : lastRow_(rowCount - 1), caption_(place(this, markerLabel(localText(521060)), {})) {
    for (int zone = 0; zone < kZones; ++zone) {
        const int titleRow = zone * kRowsPerZone;
        append(markerLabel(std::to_string(zone * kFloorsPerZone + 1)), titleRow);
        // Zone 1, for example, has its number 21 on row 14 and dots on rows 16, 18 and so on up to
        // 26.
        for (int row = titleRow + 2; row < titleRow + kRowsPerZone; row += 2)
            append(sprite(kSmallDot), std::min(row, lastRow_));
    }
    append(markerLabel(std::to_string(kZones * kFloorsPerZone)), lastRow_);
}

void FloorMarkers::append(Node* marker, int row) {
    const float above = (markers_.empty() ? caption_ : markers_.back())->getBoundingBox().minY();
    markers_.push_back(place(this, marker, {0, above - kGap - marker->getBoundingBox().size.height / 2}));
    marker->setTag(row);
}

void FloorMarkers::alignLeft(Vec2 point) {
    const Rect caption = caption_->getBoundingBox();
    // With the caption's top at 10 and the last marker's bottom at -590, the origin goes 290 above
    // the point.
    setPosition(point - Vec2{caption.minX(), (caption.maxY() + markers_.back()->getBoundingBox().minY()) / 2});
}

void FloorMarkers::highlightRow(int row) {
    const auto marker = std::ranges::find(markers_, row, &Node::getTag);
    if (marker != markers_.end()) floorNumNeedUpdate(*marker);
}

bool FloorMarkers::floorNumNeedUpdate(Node* marker) {
    // The stored row starts empty, so the first highlight goes through even on row 0.
    if (std::exchange(highlightedRow_, marker->getTag()) == marker->getTag()) return false;
    for (Node* each : markers_) {
        // A pulse still running would otherwise overwrite the scale that is reset here.
        each->stopAllActions();
        isNumberRow(each->getTag()) ? each->setScale(kTextScale) : showDot(each, kSmallDot, 1);
    }

    const bool isNumber = isNumberRow(marker->getTag());
    if (!isNumber) showDot(marker, kBigDot, 0.55f);
    marker->runAction(
        act::sequence({act::scaleTo(0.1f, isNumber ? 1 : 1.3f), act::scaleTo(0.1f, isNumber ? 0.78f : 1)}));
    return true;
}
