/*
 * Draws the attributes of the piece on the anvil as a column of banners and handles taps on them.
 * updateAttributeEntries rebuilds all the banners, while updateAttributeEntryAtIndex swaps one
 * line after a remodel. A tap goes through tapAttributeAt, which either selects the attribute or,
 * if it is locked, asks about the price in hammers before doUnlockRemodel runs. attributeLabels_
 * holds one label per drawn attribute and runs parallel to attributeBanners_.
 */
#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "Layer/workshops/CampSmithLayer.h"
#include "data/EquipmentData.h"
#include "managers/inventory/SmithyRules.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kUnlockQuestionText = 700154;
constexpr int kTooFewHammersText = 700155;
constexpr int kUnlockWithoutTarget = 9999;

constexpr const char* kPlainBanner = "ui_smithy_banner_attribute_normal.png";
constexpr const char* kSelectedBanner = "ui_smithy_banner_attribute_select.png";
constexpr float kTextScale = 0.7f;
/// A banner also answers to taps on the price tag beside it.
constexpr float kTagReach = 88;
constexpr float kSwapSeconds = 0.2f;

constexpr const char* kLockName = "lockSp";
constexpr float kTextPadding = 10;
/// The price tag of a locked banner stands this far to its right.
constexpr float kTagGap = 4;

/// One line, made smaller when it is too long, in the part of the banner that its lock leaves free.
Label* addAttributeLabel(Node* banner, std::string text, Color ink) {
    // The lock is looked up by name, so it has to be drawn before the label.
    const Node* lock = banner->getChildByName(kLockName);
    // On a banner 300 wide with a lock of 20, right is 300 - 10 - 25 = 265, so the text gets at
    // most 255 and is centred at 137.5; without a lock it gets 280 around 150.
    const float right = widthOf(banner) - kTextPadding - (lock ? widthOf(lock) + 5 : 0);
    Label* label = textLabel(std::move(text), kTextScale, ink);
    shrinkToWidth(label, right - kTextPadding);
    return place(banner, label, {(kTextPadding + right) / 2, heightOf(banner) / 2});
}

}  // namespace

void CampSmithLayer::buildAttributeBanners() {
    float top = 202;
    for (Sprite*& banner : attributeBanners_) {
        banner = place(banner_, sprite(kPlainBanner), {326, top}, anchor::kTopLeft);
        top -= heightOf(banner) + 5;
    }
}

void CampSmithLayer::resetAttributeIndice() { selectedAttribute_ = kNoAttribute; }

void CampSmithLayer::updateAttributeEntries(bool resetSelection) {
    if (resetSelection) resetAttributeIndice();
    // With nothing selected, the last reformed attribute is taken; if there is none, the selection
    // stays empty.
    if (selectedAttribute_ == kNoAttribute) selectedAttribute_ = getReformedAttributeIndex();
    // The labels are children of the banners, so the pointers to them are dropped before the
    // children go.
    attributeLabels_.clear();
    for (Sprite* banner : attributeBanners_) banner->removeAllChildren();
    drawAttributeSelection();
    if (!target_) return;

    const AttributeBlocks& attributes = target()->addAttrVec;
    for (int i = 0; i < std::min<int>(kAttributeBanners, std::ssize(attributes)); ++i) {
        // Locks appear once an attribute is selected, on the others that are not reformed yet.
        if (selectedAttribute_ != kNoAttribute && i != selectedAttribute_ && isRemodelItem(i))
            drawAttributeLock(attributeBanners_[i]);
        const std::vector<std::string> lines = attributes[i]->makeAttrDesArr();
        attributeLabels_.push_back(
            addAttributeLabel(attributeBanners_[i], lines.empty() ? "" : lines.front(), kBenchInk));
    }
}

void CampSmithLayer::drawAttributeLock(Node* banner) const {
    const Vec2 edge = pointOn(banner, 1, 0.5f);
    place(banner, named(sprite("ui_general_lock.png"), kLockName), edge - Vec2{5, 0}, anchor::kRight);
    Sprite* tag = place(banner, named(sprite("ui_smithy_banner_attribute_normal_2.png"), "unlockBg"),
                        edge + Vec2{kTagGap, 0}, anchor::kLeft);
    const Sprite* hammer = place(tag, sprite("symbol_hammer.png"), {4, heightOf(tag) / 2}, anchor::kLeft);
    place(tag, textLabel(std::to_string(nextUnlockRemodelHowManyHammer()), kTextScale, kBenchInk),
          hammer->getPosition() + Vec2{widthOf(hammer) + 4, 0}, anchor::kLeft);
}

void CampSmithLayer::drawAttributeSelection() {
    for (int i = 0; i < kAttributeBanners; ++i)
        attributeBanners_[i]->setFrameName(i == selectedAttribute_ ? kSelectedBanner : kPlainBanner);
}

void CampSmithLayer::selectAttributeEntryAtIndex(int index) {
    selectedAttribute_ = index;
    drawAttributeSelection();
    updateIndicateText();
    updateActionButtonStatus();
}

void CampSmithLayer::updateAttributeEntryAtIndex(int index) {
    if (index < 0 || index >= std::ssize(attributeLabels_)) return;
    Label*& label = attributeLabels_[index];
    // The old label slides and fades for 0.4 seconds and then removes itself; the list entry is
    // pointed at the new label meanwhile.
    label->runAction(
        act::sequence({act::moveBy(kSwapSeconds, {200, 0}), act::fadeOut(kSwapSeconds), act::removeSelf()}));

    const std::vector<std::string> lines = target()->addAttrVec[index]->makeAttrDesArr();
    label = addAttributeLabel(attributeBanners_[index], lines.empty() ? "" : lines.back(), kBenchInk);
    const float fitted = label->getScale();
    label->setScale(2 * fitted);
    label->setOpacity(0);
    label->runAction(act::spawn({act::scaleTo(kSwapSeconds, fitted), act::fadeIn(kSwapSeconds)}));
}

void CampSmithLayer::tapAttributeAt(Vec2 point) {
    for (int i = 0; i < std::ssize(attributeLabels_); ++i) {
        Rect area = attributeBanners_[i]->getWorldBoundingBox();
        // The area grows only to the right: a banner 230 wide answers over 318.
        area.size.width += kTagReach;
        if (!area.contains(point)) continue;
        // An attribute not yet reformed is locked while more are reformed than unlocked: 1 against
        // 0 asks for hammers, 1 against 1 selects it freely.
        const bool locked = isRemodelItem(i) && getReformedAttributeNumber() > getUnlockRemodelNumber();
        return locked ? offerUnlock(i) : selectAttributeEntryAtIndex(i);
    }
}

void CampSmithLayer::offerUnlock(int index) {
    const int hammers = nextUnlockRemodelHowManyHammer();
    if (GameController::getInstance()->getModificationHammer(payingMode()) < hammers) {
        TipsLayer::tell(localText(kTooFewHammersText));
    } else {
        // The answer may come after the layer is gone, so the callback, which uses this, is tied
        // to the layer's life.
        TipsLayer::ask(localText(kUnlockQuestionText, hammers),
                       whileAlive(this, [this, index] { doUnlockRemodel(index); }));
    }
}

int CampSmithLayer::getReformedAttributeNumber() const {
    return target_ ? smithy::reformedAttributeCount(*target()) : 0;
}

int CampSmithLayer::getReformedAttributeIndex() const {
    if (!target_) return kNoAttribute;
    const AttributeBlocks& attributes = target()->addAttrVec;
    // Searched from the end, so with 0 and 2 reformed the answer is 2.
    for (int i = static_cast<int>(attributes.size()) - 1; i >= 0; --i) {
        if (attributes[i]->reform) return i;
    }
    return kNoAttribute;
}

bool CampSmithLayer::isRemodelItem(int index) const {
    // The index must not be negative; one past the end simply gives false.
    return target_ && index < std::ssize(target()->addAttrVec) && !target()->addAttrVec[index]->reform;
}

int CampSmithLayer::nextUnlockRemodelHowManyHammer() const {
    return target_ ? smithy::unlockPrice(*target()) : kUnlockWithoutTarget;
}
