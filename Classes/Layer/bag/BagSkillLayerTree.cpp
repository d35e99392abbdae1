/*
 * Lays out the skill tree once and redraws its progress at each change. createSkillsNode builds
 * the fixed column, an empty overlay, the cells and the start effect; it has to run before
 * updateSkillTree, which clears the overlay and draws it again from the points of both branches.
 * Newly opened tiers unlock their cells on the way. Cells and tier markers share one numbering, in
 * which pair n holds cells 2n and 2n + 1, so the order of building matters.
 */
#include "Layer/bag/BagGuides.h"
#include "Layer/bag/BagSkillLayer.h"
#include "Layer/bag/SkillEntry.h"
#include "Layer/bag/SkillLooks.h"
#include "roles/skills/SkillManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kColumnHeight = 954;
// Measured from the bottom of the tree. Nine red tiers reach up to 250 + 9 * 75 = 925 and three
// blue ones down to 25, both within the height of 954.
constexpr float kStartY = 250;
constexpr float kTierSpacing = 75;

}  // namespace

struct BagSkillLayer::Branch {
    const char* colour;
    SKILL_TYPE fedBy;
    /// 1 upwards, -1 downwards.
    int direction;
    int pointsPerTier;
    int tiers;
    int firstPair;

    /// The height that lies this many tiers from the start.
    float heightAt(float tiersOut) const { return kStartY + direction * tiersOut * kTierSpacing; }
    /// For pictures that grow away from the start.
    Vec2 root() const { return direction > 0 ? anchor::kBottom : anchor::kTop; }
    // Caps points beyond the last tier: 7 red points open 7 / 3 = 2 tiers, and 40 still open 9.
    int openTiers(int points) const { return std::min(points / pointsPerTier, tiers); }

    static const Branch kAll[2];
};

// The order counts: pointsDrawn_ uses the same indices, and cells and markers are appended in it.
// firstPair therefore has to equal the number of tiers before the branch.
const BagSkillLayer::Branch BagSkillLayer::Branch::kAll[2] = {
    {.colour = "red",
     .fedBy = SKILL_TYPE::RedAttribute,
     .direction = 1,
     .pointsPerTier = 3,
     .tiers = 9,
     .firstPair = 0},
    {.colour = "blue",
     .fedBy = SKILL_TYPE::BlueAttribute,
     .direction = -1,
     .pointsPerTier = 5,
     .tiers = 3,
     .firstPair = 9},
};

Node* BagSkillLayer::createSkillsNode() {
    Sprite* startLine = sprite("ui_skill_bg_line_start.png");
    const int width = static_cast<int>(widthOf(startLine));
    columnX_ = width / 2;

    Node* tree = Node::create();
    tree->setContentSize({width, kColumnHeight});
    Node* column = place(tree, SpriteBatch::create("game_ui_package_skill.pvr.ccz"), {});
    place(column, startLine, {columnX_, kStartY});
    for (const Branch& branch : Branch::kAll) createColumn(column, branch);

    overlay_ = place(tree, Node::create(), {});
    createSkillCells(tree);
    startEffect_ = place(tree, playingSkeleton("fx_startpoint", "normal"), {columnX_, kStartY});
    return tree;
}

void BagSkillLayer::createColumn(Node* column, const Branch& branch) {
    for (int tier = 0; tier < branch.tiers; ++tier) {
        place(column, sprite("ui_skill_bg_line_vertical.png"), {columnX_, branch.heightAt(tier)}, branch.root());
        tierMarkers_.push_back(
            place(column, sprite("ui_skill_bg_line_big.png"), {columnX_, branch.heightAt(tier + 1)}, 1));
        // The float factor keeps the fraction: red ticks stand 75 / 3 = 25 apart, blue ones 15.
        for (int tick = 0; tick < branch.pointsPerTier; ++tick)
            place(column, sprite("ui_skill_bg_line_small.png"),
                  {columnX_, branch.heightAt(tier + 1.0f * tick / branch.pointsPerTier)});
    }
}

void BagSkillLayer::createSkillCells(Node* tree) {
    const SkillDataList list = getSkillDatas();
    for (const Branch& branch : Branch::kAll) {
        // Goes on only while both skills of a pair exist. A short list ends the red branch early
        // and leaves the blue one empty, so index still matches the list.
        for (int tier = 0; tier < branch.tiers && 2 * (branch.firstPair + tier) + 1 < std::ssize(list); ++tier) {
            for (const int side : {-1, 1}) {
                const int index = static_cast<int>(skillCells_.size());
                SkillEntry* cell = SkillEntry::create(list[index]);
                cell->onSelect = [this, index] { selectSkill(index); };
                cell->onLearn = [this, index] { upgradeSkillAtIndex(index); };
                const int reach = static_cast<int>(widthOf(cell) / 2 + 56);
                skillCells_.push_back(
                    place(tree, cell, {columnX_ + side * reach, branch.heightAt(tier + 1)}, anchor::kCentre));
            }
        }
    }
}

void BagSkillLayer::updateSkillTree() {
    overlay_->removeAllChildren();
    for (std::size_t index = 0; index < pointsDrawn_.size(); ++index) {
        const Branch& branch = Branch::kAll[index];
        const int points = SkillManager::getInstance()->getLearnSkillAttrPoint(branch.fedBy);
        drawProgress(branch, points);
        // The exchange hands over the old points and stores the new ones, so an unchanged count
        // makes no tier new at the next redraw.
        drawOpenTiers(branch, points, std::exchange(pointsDrawn_[index], points));
    }
    updateTierMarkers();
}

void BagSkillLayer::drawProgress(const Branch& branch, int points) {
    const int whole = branch.openTiers(points);
    // Seven red points give two whole segments and a third of the next. With all tiers open the
    // rest is 0, which gives the extra segment no height and leaves the dot on the last tier.
    const float rest = whole < branch.tiers ? 1.0f * (points % branch.pointsPerTier) / branch.pointsPerTier : 0;
    for (int segment = 0; segment <= whole; ++segment) {
        Sprite* line = sprite(fmt::format("ui_skill_line_{}_1.png", branch.colour));
        place(overlay_, line, {columnX_, branch.heightAt(segment)}, branch.root())
            ->setScaleY(segment < whole ? 1 : rest);
    }
    place(overlay_, sprite(fmt::format("ui_skill_line_{}_1_dot.png", branch.colour)),
          {columnX_, branch.heightAt(whole + rest)});
}

void BagSkillLayer::drawOpenTiers(const Branch& branch, int points, int pointsBefore) {
    for (int tier = 0; tier < branch.openTiers(points); ++tier) {
        const int pair = branch.firstPair + tier;
        if (2 * pair >= std::ssize(skillCells_)) return;
        const Vec2 point{columnX_, branch.heightAt(tier + 1)};
        // From 4 to 9 red points the open tiers grow from 1 to 3, so tiers 1 and 2 are new and the
        // pairs starting at cells 2 and 4 unlock.
        const bool isNew = tier >= branch.openTiers(pointsBefore);

        drawConnector(branch, pair, point);
        place(overlay_,
              playingSkeleton("fx_skillpoint", fmt::format("skillpoint_{}{}", branch.colour, isNew ? "" : "_end")),
              point);
        if (isNew) unlockSkillEntryPairAtIndex(2 * pair);
    }
}

void BagSkillLayer::drawConnector(const Branch& branch, int pair, Vec2 point) {
    const int left = 2 * pair, right = left + 1;
    const auto isLearned = [](int index) { return getSkillDataAtIndex(index)->skill_level >= 1; };
    // A learned skill wins over a selected one, so selecting the other cell does not turn the line
    // away.
    const int towards = isLearned(left)                                        ? left
                        : isLearned(right) || skillCells_[right]->isSelected() ? right
                        : skillCells_[left]->isSelected()                      ? left
                                                                               : kNone;
    if (towards == kNone) return;
    place(overlay_, sprite(fmt::format("ui_skill_line_{}_2.png", branch.colour)), point,
          towards == left ? anchor::kRight : anchor::kLeft);
}

void BagSkillLayer::updateTierMarkers() {
    for (std::size_t pair = 0; pair < skillCells_.size() / 2; ++pair) {
        const SkillEntry *left = skillCells_[2 * pair], *right = skillCells_[2 * pair + 1];
        const bool closed = left->isLocked() && right->isLocked();
        const bool decided = !left->isLocked() && !right->isLocked() && (left->isLearned() || right->isLearned());
        // A closed pair keeps its marker even when selected. Otherwise the marker gives way once a
        // cell is selected, or once one is learned with both unlocked.
        tierMarkers_[pair]->setVisible(closed || !(decided || left->isSelected() || right->isSelected()));
    }
}

void BagSkillLayer::unlockSkillEntryPairAtIndex(int index) {
    if (isHeroFighting()) return;
    const Vec2 between = (worldPositionOf(skillCells_[index]) + worldPositionOf(skillCells_[index + 1])) / 2;
    for (const int member : {index, index + 1}) {
        skillCells_[member]->setZOrder(2);
        // isLast holds for the second cell, so the guide shows once per pair, from that cell's
        // callback.
        skillCells_[member]->unlock([this, member, between, isLast = member != index] {
            updateSkillEntryAtIndex(member);
            skillCells_[member]->setZOrder(1);
            if (isLast) showGuide(BagGuide::NewTier, between);
        });
    }
}

void BagSkillLayer::updateSkillEntryAtIndex(int index) {
    if (SkillData* skill = getSkillDataAtIndex(index)) skillCells_[index]->setData(skill);
}

void BagSkillLayer::updatePairOf(int index) {
    // Pairs begin at even indices: 7 gives 7 / 2 * 2 = 6, so cells 6 and 7 are refreshed.
    const int left = index / 2 * 2;
    updateSkillEntryAtIndex(left);
    updateSkillEntryAtIndex(left + 1);
}
