/*
 * Shows a popup for one skill, where its runes can be selected, unlocked, upgraded and put to use.
 * init builds the fixed parts and the cells, and refreshData then fills in what depends on the
 * selected cell. That part hangs on details_ and is thrown away and rebuilt at each refresh.
 * Purchases go through buy and use through SkillManager; both end in showChange, which brings the
 * cost and the view up to date. Closing shrinks the panel, posts an update event and removes the
 * popup.
 */
#include "Layer/bag/BagRunesLayer.h"

#include <algorithm>
#include <utility>

#include "Layer/bag/RunesEntry.h"
#include "Layer/bag/SkillLooks.h"
#include "Layer/common/BaseLayer.h"
#include "Layer/common/TipsLayer.h"
#include "engine/actions/Actions.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/skills/RunePurchases.h"
#include "roles/skills/SkillManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// The record behind the first cell, which stands for the skill without a rune.
constexpr int kNoRuneId = 3000;
constexpr int kTopLevel = rune_purchases::kTopLevel;
constexpr int kUpgradeRowTag = 666;
constexpr float kZoomSeconds = 0.2f;
/// Where the lower half begins, under the cells.
constexpr float kLowerTop = 378;

constexpr int kNoRuneText = 450001;
constexpr int kScoreTooLowText = 513067;
constexpr int kScoreText = 513072;
constexpr int kUpgradeText = 513073;
constexpr int kNextLevelText = 513075;
constexpr int kTopLevelText = 513076;
constexpr int kLockedText = 513077;

// The record is known by its skill_id of 0, not by kNoRuneId, so buildCells relies on the record
// with that id having no skill.
bool isNoRune(const RunesData& rune) { return rune.skill_id == 0; }
bool isLocked(const RunesData& rune) { return rune.runes_level < 1; }
// Only a rune already bought and below the top level can rise, that is one with a level from 1 to
// kTopLevel - 1.
bool canRise(const RunesData& rune) { return !isNoRune(rune) && !isLocked(rune) && rune.runes_level < kTopLevel; }

int runeScore() { return rune_purchases::score(); }

std::string descriptionOf(const RunesData& rune) {
    if (isNoRune(rune)) return "\n" + localText(kNoRuneText);
    std::string text = "\n" + rune.getDes();
    // The next level's text comes from a second record with the same id, so the rune itself keeps
    // its level. A rune of level 1 that can rise shows its own text and below it that of level 2.
    // If no record can be made, the addition is left out.
    if (RunesData* next = canRise(rune) ? RunesData::create(rune.runes_id) : nullptr) {
        next->setLevel(rune.runes_level + 1);
        text += "\n" + localText(kNextLevelText) + "\n" + next->getDes();
    }
    return text;
}

/// Pieces side by side, in a node as wide as they are whose origin line runs through their middles.
Node* row(std::initializer_list<Node*> pieces) {
    constexpr float kGap = 6;
    Node* line = Node::create();
    float x = 0;
    // x runs one gap ahead of the last piece. Pieces 30 and 20 wide start at 0 and 36 and leave x
    // at 62, and taking off the gap gives the width of 56.
    for (Node* piece : pieces) x = place(line, piece, {x, 0}, anchor::kLeft)->getBoundingBox().maxX() + kGap;
    line->setContentSize({x - kGap, 0});
    return line;
}

Node* word(int textId) { return textLabel(localText(textId), 0.75f, kDarkInk); }

Node* amountRow(int captionId, int amount) {
    return row({word(captionId), sprite("symbol_gaming_rune.png"), textLabel(std::to_string(amount), 0.75f, kDarkInk)});
}

}  // namespace

// The sheets are loaded in the constructor, so they are there before init makes its first sprite,
// and the destructor unloads the same two.
BagRunesLayer::BagRunesLayer() { loadSheets({"game_ui_package_rune.plist", "game_ui_rune_btn.plist"}); }

BagRunesLayer::~BagRunesLayer() { unloadSheets({"game_ui_package_rune.plist", "game_ui_rune_btn.plist"}); }

bool BagRunesLayer::init(SkillData* skill) {
    // Without a skill nothing is built, so the other methods may use skill_ unchecked.
    if (!skill) return false;
    skill_ = skill;
    panel_ = place(this, sprite("ui_rune_paper.png"), windowCentre());
    buildSkill();
    buildLowerHalf();
    buildCells();
    // Comes after the builders, because it writes to cost_, stone_, details_ and marker_ and looks
    // for the selected cell.
    refreshData();
    listenForClosing();

    panel_->setScale(0.01f);
    panel_->runAction(act::scaleTo(kZoomSeconds, 1));
    return true;
}

void BagRunesLayer::buildSkill() {
    Node* upper =
        place(panel_, sprite("ui_rune_bg_upper.png"), {widthOf(panel_) / 2, heightOf(panel_) - 24}, anchor::kTop);
    const float middle = heightOf(upper) - 58;

    placeCentred(place(upper, sprite("ui_skill_banner_skill.png"), {66, middle}), sprite(skill_->getIconName()));
    place(upper, textLabel(skill_->getSkillName(), 0.9f, kDarkInk), {122, middle + 18}, anchor::kLeft);
    cost_ = place(upper, SkillCostLine::create(), {122, middle - 18});
    stone_ = place(upper, sprite("ui_rune_stone_bg.png"), {widthOf(upper) - 72, middle});
    place(upper, textLabel(skill_->getDis(), 0.7f, kBrownInk, {.wrap = 396 / 0.7f}), {26, middle - 56},
          anchor::kTopLeft);
}

void BagRunesLayer::buildLowerHalf() {
    const float middle = widthOf(panel_) / 2;
    place(panel_, sprite("ui_rune_decorate.png"), {middle - 185, 566});
    place(panel_, sprite("ui_rune_decorate.png"), {middle + 185, 566})->setFlippedX(true);
    place(panel_, sprite("ui_rune_bg_lower.png"), {middle, kLowerTop}, anchor::kTop);
    // Placed between the lower ground and the occlusion picture, so that the latter is drawn over
    // the description's upper edge. As a node of its own it can be emptied without touching the
    // fixed parts.
    details_ = place(panel_, Node::create(), {});
    place(panel_, sprite("ui_rune_occlusion.png"), {middle, kLowerTop}, anchor::kTop);
    marker_ = place(panel_, sprite("ui_rune_bg_arrow.png"), {middle, kLowerTop - 2}, anchor::kBottom);
}

void BagRunesLayer::buildCells() {
    RunesList runes = SkillManager::getInstance()->getRunesDataOfSkillId(skill_->skill_id);
    RunesData* none = runes.empty() ? nullptr : RunesData::create(kNoRuneId);
    // A skill without runes gets no cells at all, not even the one for no rune, and refreshData
    // then stops after the cost.
    if (!none) return;
    // Level 1 keeps this record from counting as locked, so its button offers use and not a
    // purchase.
    none->runes_level = 1;

    const int count = static_cast<int>(runes.size());
    // Whole-number division: three runes give 450 / 4 = 112.
    const int step = 450 / (count + 1);
    // Centres the real runes 12 right of the middle and starts one step further left, where the
    // cell without a rune goes. On a panel 500 wide, three runes give (500 - 224) / 2 - 112 + 12 =
    // 38, so the cells stand at 38, 150, 262 and 374. The count is taken before that extra cell is
    // inserted.
    float x = (widthOf(panel_) - (count - 1) * step) / 2 - step + 12;
    runes.insert(runes.begin(), none);
    for (RunesData* rune : runes) {
        RunesEntry* cell = place(panel_, RunesEntry::create(rune), {x, 395});
        cell->onSelect = withTapSound([this, cell] { select(cell); });
        cells_.push_back(cell);
        x += step;
    }
    // A loop of its own, because isAnyRuneInUse has to see all the cells. The rune in use is
    // selected, or the first cell if there is none.
    for (RunesEntry* cell : cells_)
        cell->setSelected(isAnyRuneInUse() ? cell->getData()->runes_judge_use : cell == cells_.front());
}

void BagRunesLayer::listenForClosing() {
    swallowTouches(this)->ended = [this](const Touch& touch) {
        // Both the last point and the one before it must lie outside the panel, so a finger that
        // has only just slid off it does not close the popup.
        if (panel_->containsWorldPoint(touch.location) || panel_->containsWorldPoint(touch.previous)) return;
        close();
    };
    // Back closes the popup as a tap beside it does, and not the bag beneath it.
    BaseLayer::closeOnBack(this, [this] { close(); });
}

void BagRunesLayer::close() {
    // A second tap or key press during the shrinking would otherwise start the closing again and
    // post the event twice.
    if (std::exchange(closing_, true)) return;
    const auto leave = [this] {
        // Posted before the removal, after which this object may no longer exist.
        events::post(EVENT_LAYER_UPDATE_INFO);
        removeFromParent();
    };
    panel_->runAction(act::sequence({act::scaleTo(kZoomSeconds, 0), act::call(leave)}));
}

void BagRunesLayer::select(const RunesEntry* chosen) {
    for (RunesEntry* cell : cells_) cell->setSelected(cell == chosen);
    refreshData();
}

void BagRunesLayer::refreshData() {
    cost_->show(*skill_);
    const auto selected = std::ranges::find_if(cells_, &RunesEntry::isSelected);
    // The cost above is shown even when there are no cells; everything below needs a selected
    // rune.
    if (selected == cells_.end()) return;
    RunesData* rune = (*selected)->getData();

    showRuneInUse(stone_, *skill_, 1);
    marker_->setPositionX((*selected)->getBoundingBox().centre().x);
    // This also removes the button whose tap led here, so the handlers of the use and upgrade
    // buttons must not touch it after showChange.
    details_->removeAllChildren();
    showDescription(*rune);
    showScore();
    showUseButton(rune);
    showUpgradeRow(rune);
    // A rune's level or use may have changed while its pointer stayed the same, so each cell is
    // handed its own record again.
    for (RunesEntry* cell : cells_) cell->setData(cell->getData());
}

void BagRunesLayer::showDescription(const RunesData& rune) {
    constexpr Size kView{410, 133};
    Label* text = textLabel(descriptionOf(rune), 0.7f, kBrownInk, {.wrap = kView.width / 0.7f});
    Node* rows = Node::create();
    const float height = place(rows, text, {}, anchor::kTopLeft)->getBoundingBox().size.height;
    // The view hangs 4 below the top of the lower half: its lower edge is at 378 - 4 - 133 = 241
    // and its upper one at 374.
    place(details_, verticalList(kView, rows, height),
          {(widthOf(panel_) - kView.width) / 2, kLowerTop - 4 - kView.height});
}

void BagRunesLayer::showScore() {
    place(details_, amountRow(kScoreText, runeScore()), {widthOf(panel_) / 2, 566}, anchor::kCentre);
}

void BagRunesLayer::showUseButton(RunesData* rune) {
    const bool locked = isLocked(*rune);
    const auto picture = [locked](int state) {
        return fmt::format("ui_btn_{}_{}.png", locked ? "unlock" : "use", state);
    };
    Button* button = pictureButton(picture(1), [this, rune] { useOrUnlock(rune); }, {.disabled = picture(2)});
    if (locked) {
        const Color color = isNoRune(*rune) ? Color{177, 177, 177} : Color{248, 239, 205};
        place(button, titleLabel(std::to_string(rune->unlock_price), 0.75f, color), pointOn(button, 0.8f, 0.5f));
    }
    // A real rune is in use if it is unlocked and marked so. Having no rune counts as in use only
    // for a tree skill with none of its runes in use; for other skills the button stays on as long
    // as the skill has been learnt to level 1 or more.
    const bool inUse = isNoRune(*rune) ? isTreeSkill(*skill_) && !isAnyRuneInUse() : !locked && rune->runes_judge_use;
    button->setEnabled(skill_->skill_level > 0 && !inUse);
    place(details_, button, {widthOf(panel_) / 2, 72});
}

void BagRunesLayer::showUpgradeRow(RunesData* rune) {
    const bool atTop = rune->runes_level >= kTopLevel;
    const char* picture = canRise(*rune) ? "ui_rune_btn_arrow.png"
                          : atTop        ? "ui_rune_btn_arrow1.png"
                                         : "ui_rune_btn_lock.png";
    Button* button =
        place(details_, pictureButton(picture, [this, rune] { upgrade(rune); }), {widthOf(panel_) - 90, 180});
    // With the skill at level 0 nothing can be upgraded, even if the rune itself could rise.
    button->setEnabled(canRise(*rune) && skill_->skill_level > 0);
    // The cell without a rune keeps its disabled button but gets no caption.
    if (isNoRune(*rune)) return;

    Node* caption =
        canRise(*rune) ? amountRow(kUpgradeText, rune->unlock_price) : row({word(atTop ? kTopLevelText : kLockedText)});
    place(details_, caption, {button->getBoundingBox().minX() - 11, button->getPositionY()}, anchor::kRight)
        ->setTag(kUpgradeRowTag);
}

bool BagRunesLayer::isAnyRuneInUse() const {
    // The record for no rune is left out whatever its own mark says, so it cannot pass for a rune
    // in use.
    return std::ranges::any_of(
        cells_, [](const RunesEntry* cell) { return !isNoRune(*cell->getData()) && cell->getData()->runes_judge_use; });
}

void BagRunesLayer::useOrUnlock(RunesData* rune) {
    SkillManager* skills = SkillManager::getInstance();
    // A tap either buys or uses: after an unlock this method does not go on to useRunes.
    if (isLocked(*rune)) {
        buy(rune);
    } else {
        playTapSound();
        skills->useRunes(EquipmentManager::effectiveMode(), rune, skill_->skill_id);
    }
    showChange();
}

void BagRunesLayer::upgrade(RunesData* rune) {
    if (rune->runes_level >= kTopLevel) return;
    buy(rune);
    showChange();
}

void BagRunesLayer::buy(RunesData* rune) {
    // Unlocking and upgrading share this path. A refusal the player can understand is told, while
    // a rune at its top level or an unreadable result ends silently. There is no default, so a
    // compiler can warn when an outcome is added.
    switch (rune_purchases::buy(rune)) {
        case rune_purchases::Outcome::TooLittleScore: TipsLayer::tell(localText(kScoreTooLowText)); return;
        case rune_purchases::Outcome::NotSaved: tellNotSaved(); return;
        case rune_purchases::Outcome::Held: tellSaveHeld(); return;
        case rune_purchases::Outcome::TopLevel:
        case rune_purchases::Outcome::Unreadable: return;
        // Score and rune are stored together or not yet, but the purchase sounds either way.
        case rune_purchases::Outcome::NotStored:
        case rune_purchases::Outcome::Done: SoundController::PlaySoundWithType(kRewardSound); return;
    }
}

void BagRunesLayer::showChange() {
    // The cost is worked out anew first, because refreshData shows it from skill_. After a failed
    // purchase both steps still run.
    skill_->refreshMpCost();
    refreshData();
}
