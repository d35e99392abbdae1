/*
 * Shows the house levels as rows in a scrolling list, read from HomeManager when the dialog opens.
 * Everything is built in init and nothing is redrawn later, so a changed house level shows when
 * the dialog is next created.
 */
#include "Layer/home/HomeListViewLayer.h"

#include "engine/render/Sprite.h"
#include "managers/home/HomeManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kTitleCream{255, 244, 208}, kNameInk{57, 42, 4}, kDescriptionInk{116, 96, 60}, kLockedRed{206, 41, 45};
constexpr float kRowPitch = 202;
constexpr Size kListView{466, 658};

}  // namespace

HomeListViewLayer* HomeListViewLayer::create() { return makeWithInit<HomeListViewLayer>(); }

bool HomeListViewLayer::init() {
    BaseLayer::init();
    const HomeManager& home = *HomeManager::getInstance();
    place(this, dimmer(150), {});
    Sprite* panel = place(this, sprite("ui_outer_build_tips_bg.png"), windowCentre());
    place(panel, titleLabel(localText(514031), 1, kTitleCream), {widthOf(panel) / 2, heightOf(panel) - 115});
    auto* rows = Node::create();
    // The list's height must cover all rows: one pitch of 202 for each level and 14 for the
    // margins.
    const float height = 14 + HomeManager::kMaxLevel * kRowPitch;
    place(panel, verticalList(kListView, rows, height), {widthOf(panel) / 2 - 233, 40}, anchor::kBottomLeft);
    for (int level = 1; level <= HomeManager::kMaxLevel; ++level) {
        Sprite* row = sprite("ui_outer_build_tips_article01.png");
        // Rows hang down from y = 0 at the list's top. Level 1 starts 7 below it and level 3
        // another 404 lower; x = 233 is half the list's width.
        place(rows, row, {233, -7 - heightOf(row) / 2 - (level - 1) * kRowPitch});
        place(row, sprite(formatText("ui_outer_build_house0%d.png", level)), {106, heightOf(row) / 2});
        const Table entry = home.levelEntry(level);
        place(row, textLabel(localText(entry["name"].stringOr("")), 0.75f, kNameInk), {222, 152}, anchor::kLeft);
        const std::string description = localText(entry["des"].stringOr(""), entry["weaponShowNum"].intOr(0),
                                                  entry["equipmentShowNum"].intOr(0), level);
        place(row, textLabel(description, 0.7f, kDescriptionInk, {.wrap = 230}), {222, 125}, anchor::kTopLeft);
        // Rows up to the house's level stay uncovered. At level 2, rows 1 and 2 end here, while
        // row 3 gets the cover and the name of level 2 as the one to reach first.
        if (home.level > HomeManager::kMaxLevel - 1 || level <= home.level) continue;
        placeCentred(row, sprite("ui_outer_build_tips_article02.png"));
        const std::string before = localText(home.levelEntry(level - 1)["name"].stringOr(""));
        place(row, titleLabel(localText(514027, before), 0.73f, kLockedRed, {.wrap = 196}), {110, 78});
    }
    // Taps lifted outside the panel close the list; so does one lifted on the panel's top strip.
    const Rect keep{windowCentre() - Vec2{widthOf(panel) / 2, heightOf(panel) / 2},
                    {widthOf(panel), heightOf(panel) - 60}};
    onTapEndingOutside(
        this, [keep](Vec2 point) { return keep.contains(point); }, [this] { removeFromParent(); });
    return true;
}
