/*
 * Places a picture just outside the window's left edge and supplies the moves that bring it in and
 * back.
 */
#include "Layer/dungeon/SideBanner.h"

#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

SideBanner* SideBanner::create(const std::string& picture) { return make<SideBanner>(picture); }

SideBanner::SideBanner(const std::string& picture) {
    loadSheets({"box_quality_sheet.plist", "game_ui_ItemMonsterInfo.plist", "general_ui_symbol.plist"});
    bounds_ = place(this, sprite(picture), {})->getBoundingBox();
    // With a picture 400 wide the node waits at x -200, its right edge on 0, and slides in to 190.
    setPosition(bounds_.minX(), safeArea().maxY() - bounds_.maxY() - 145);
}

Action SideBanner::slideIn() const { return act::moveTo(kSlideSeconds, {bounds_.maxX() - 10, getPositionY()}); }

Action SideBanner::slideOut() const { return act::moveTo(kSlideSeconds, {bounds_.minX(), getPositionY()}); }
