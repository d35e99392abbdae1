/*
 * Builds the cell of one rune out of its record. The child nodes are created once in init, and
 * setData afterwards only swaps their frames and texts, so a cell can be given another rune. A tap
 * is only reported through onSelect; the look changes when setSelected is called.
 */
#include "Layer/bag/RunesEntry.h"

#include "Layer/bag/SkillLooks.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kGround = "ui_rune_stone_bg.png";
constexpr const char* kSelectedGround = "ui_rune_stone_bg _1.png";

}  // namespace

bool RunesEntry::init(RunesData* rune) {
    if (!rune) return false;
    loadSheets({"general_ui_symbol.plist"});
    ground_ = sprite(kGround);
    setContentSize(ground_->getContentSize());
    placeCentred(this, ground_);
    icon_ = placeCentred(this, scaled(sprite("icon_rune_none.png"), 0.7f));
    level_ = place(this, titleLabel({}, 0.55f, {248, 239, 205}), {widthOf(this) - 6, 6}, anchor::kBottomRight);

    constexpr float kNameScale = 0.6f;
    // The wrap width is given before scaling: 100 / 0.6 is about 167 units, which the scale brings
    // back to 100.
    name_ = textLabel({}, kNameScale, kDarkInk, {.align = HAlign::Center, .wrap = 100 / kNameScale, .lineHeight = 28});
    place(this, name_, pointOn(this, 0.5f, 1) + Vec2{0, 4}, anchor::kBottom);

    // Must come after the icon, name and level exist, since it writes to all three unchecked.
    setData(rune);
    onCellTouched(this, [this] {
        if (!selected_ && onSelect) onSelect();
    });
    return true;
}

void RunesEntry::setData(RunesData* rune) {
    rune_ = rune;
    setIconName(runePicture(*rune));
    // The record's name is in the player's language already.
    name_->setText(rune->getRunesName());
    level_->setText(runeUpgradeText(*rune));
}

void RunesEntry::setIconName(const std::string& name) { icon_->setFrameName(name); }

void RunesEntry::setRunesName(const std::string& key) { name_->setText(localText(key)); }

void RunesEntry::setSelected(bool selected) {
    if (std::exchange(selected_, selected) != selected) ground_->setFrameName(selected ? kSelectedGround : kGround);
}
