/*
 * Builds a popup in a single pass: a dimmed backdrop, a panel and, when the record names a box,
 * the texts, pictures and drop list read from that box's entry in the expedition table. The record
 * is read during init and not kept, so a later change to it does not show here. The panel is the
 * one thing remembered, because the tap outside hands it to the shared closing helper.
 */
#include "Layer/pets/PetExploreBoxLayer.h"

#include "Layer/common/BaseLayer.h"
#include "Layer/pets/ExploreRewardsView.h"
#include "engine/actions/Actions.h"
#include "foundation/RecordText.h"
#include "managers/pets/PetExploreManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kDropHeadingText = 731028;
constexpr int kPerRow = 5;
constexpr Size kDropListSize{388, 207};
constexpr Vec2 kDropListCorner{85, 35};
constexpr Color kNameInk{40, 27, 0}, kAmountInk{77, 60, 22}, kDescriptionInk{105, 84, 49};
constexpr float kHeadingWidth = 175, kHeadingScale = 0.9f, kHeadingSlack = 1.1f;

}  // namespace

PetExploreBoxLayer* PetExploreBoxLayer::create(PetExploreData* record) {
    auto* popup = make<PetExploreBoxLayer>();
    return popup->init(record) ? popup : nullptr;
}

PetExploreBoxLayer::PetExploreBoxLayer() { loadSheets({"general_ui_symbol.plist", "pet_explorer_reward.plist"}); }

// Gives back the reward sheet alone; general_ui_symbol.plist stays loaded, as it does after the
// details screen, which loads it too.
PetExploreBoxLayer::~PetExploreBoxLayer() { unloadSheets({"pet_explorer_reward.plist"}); }

bool PetExploreBoxLayer::init(PetExploreData* record) {
    BaseLayer::staysOnBack(this);
    setContentSize(windowSize());
    playTapSound();
    place(this, dimmer(150), {});
    panel_ = place(this, sprite("ui_reward_bg.png"), windowCentre());
    // The panel grows from nothing as it opens; a tap on where it will stand is already a tap on it.
    const Rect active{windowCentre() - Vec2{widthOf(panel_) / 2, heightOf(panel_) / 2}, panel_->getContentSize()};
    onTapOutsideKeepingMark(
        this, [active](Vec2 point) { return active.contains(point); },
        [this] { exploreView::closePopup(this, panel_); });

    // A null record, or one without a box, still opens the popup, with an empty panel.
    if (record && !record->box_id.empty()) {
        // Boxes and expedition points share one table, so a box id is looked up where the point
        // ids are.
        const Table box = PetExploreManager::getInstance()->exploreConfig[record->box_id];
        const float w = widthOf(panel_), h = heightOf(panel_);
        place(panel_, textLabel(localText(box["name"].asString()), 0.9f, kNameInk), {w / 2 + 5, h - 52});
        place(panel_, scaled(sprite(box["resource"].asString() + "_01.png"), 0.75f), {140, 365});
        exploreView::placeGoldAndBooks(panel_, box, h - 110, 267, 400, kAmountInk);
        place(panel_,
              textLabel(localText(box["description"].asString()), 0.65f, kDescriptionInk,
                        {.wrap = 248, .lineHeight = 30}),
              {247, h - 146}, anchor::kTopLeft);

        Label* heading = textLabel(localText(kDropHeadingText), kHeadingScale, kAmountInk);
        // Up to 192.5 (1.1 times 175) the heading keeps its size: one of 190 is left alone, one of
        // 250 is set to a scale of 0.7.
        if (widthOf(heading) > kHeadingSlack * kHeadingWidth) heading->setScale(kHeadingWidth / widthOf(heading));
        place(panel_, heading, {w / 2 + 5, 277});
        place(panel_, sprite("ui_reward_up.png"), {w / 2 + 8, 137.5f}, 10);

        exploreView::dropList(this, panel_, kDropListCorner, kDropListSize,
                              records::readList(box["dropList"].asString()), kPerRow)
            ->setDelegate(this);
    }

    panel_->setScale(0.01f);
    panel_->runAction(act::scaleTo(0.2f, 1));
    return true;
}
