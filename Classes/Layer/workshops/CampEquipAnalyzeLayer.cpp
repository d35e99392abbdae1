/*
 * Lets the player lay one unidentified piece on the tray and trade it for a find. A dropped piece
 * passes canDrop and becomes the selection; drawSelection then runs refreshAnalyzeShow, which sets
 * the cell, cost, text and button from that selection alone. The button runs analyze, which leaves
 * payment and result to workshops::analyze and only reports the outcome.
 */
#include "Layer/workshops/CampEquipAnalyzeLayer.h"

#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "data/EquipmentData.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "managers/workshops/Workshops.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kGuideStep = 1000040;
constexpr int kHintText = 513079;
constexpr int kTooFewMaterialsText = 700048;
constexpr float kTextScale = 0.8f;
constexpr float kSymbolWidth = 26;

std::string describeRarity(int rarity) {
    switch (rarity) {
        case kRarityGolden: return localText(513069);
        case kRarityDarkGolden: return localText(513070);
        case kRaritySuit: return localText(513071);
        default: return {};
    }
}

}  // namespace

Node* CampEquipAnalyzeLayer::createWorkbench() {
    Node* bench = createEmptyWorkbench();
    banner_ = placeCentred(bench, sprite("ui_smithy_banner.png"));
    const float middle = widthOf(banner_) / 2;

    // The hint and the cost row share this height; refreshAnalyzeShow shows one of them at a time.
    hint_ = place(banner_, textLabel(localText(kHintText), kTextScale), {middle, 231});
    buildCostRow();

    tray_ = place(banner_, sprite("ui_smithy_banner_target.png"), {269, 155}, 1);
    place(banner_, sprite("ui_smithy_icon_target.png"), {tray_->getPositionX(), 100});
    Sprite* ground = place(banner_, sprite("ui_smithy_bg.png"), {444, 145}, 1);
    description_ = placeCentred(ground, textLabel({}, 1, kBenchInk, {.align = HAlign::Center}));

    analyzeButton_ = pictureButton("ui_smithy_btn_repair.png", [this] { clickMultiselectMenu(); },
                                   {.disabled = "ui_smithy_btn_repair_disable.png"});
    place(banner_, analyzeButton_, {middle, 60}, 1000);
    // Comes last, as it writes to the tray, button and labels made above without checking them.
    refreshAnalyzeShow();
    return bench;
}

void CampEquipAnalyzeLayer::buildCostRow() {
    costRow_ = place(banner_, Node::create(), {326, 231});
    place(costRow_, textLabel(localText(kCostText), kTextScale), {}, anchor::kRight);
    // Each symbol is limited to 26 units so that it ends by the start of its number: the first
    // runs from 5 to at most 31 with the number at 33, the second from 113 to at most 139 with the
    // number at 139.
    shrinkToWidth(place(costRow_, sprite("symbol_gaming_ordinary.png"), {5, 2}, anchor::kLeft), kSymbolWidth);
    shrinkToWidth(place(costRow_, sprite("symbol_gaming_senior.png"), {113, 2}, anchor::kLeft), kSymbolWidth);
    normalCost_ = place(costRow_, bitmapLabel(kNumberFont, {}, kTextScale, kBenchInk), {33, 0}, anchor::kLeft);
    specialCost_ = place(costRow_, bitmapLabel(kNumberFont, {}, kTextScale, kBenchInk), {139, 0}, anchor::kLeft);
}

void CampEquipAnalyzeLayer::nodeDidShow() {
    showGuide(kGuideStep, banner_->convertToWorldSpace({widthOf(banner_) / 2, 144}));
}

bool CampEquipAnalyzeLayer::canDrop(GoodsData& goods) const {
    const EquipmentData* piece = goods.asEquipment();
    return piece && piece->isUnidentified();
}

void CampEquipAnalyzeLayer::refreshAnalyzeShow() {
    // select replaces the selection, so the front piece is the only one.
    GoodsData* piece = selection_.empty() ? nullptr : selection_.front().get();
    if (piece) addTrayCell(piece, tray_->getContentSize().centre());
    analyzeButton_->setEnabled(piece);
    costRow_->setVisible(piece);
    hint_->setVisible(!piece);

    const AnalysisTerms terms = piece ? AnalysisTerms::of(*piece) : AnalysisTerms{};
    normalCost_->setText(std::to_string(terms.normalMaterial));
    specialCost_->setText(std::to_string(terms.specialMaterial));

    const Size ground = description_->getParent()->getContentSize();
    description_->setText(piece ? describeRarity(piece->rare) : "");
    // The scale left by the previous text is reset before fitting. The result is then capped at
    // 0.8: a text fitted at 0.6 stays at 0.6, one that fits at 1 is drawn at 0.8.
    description_->setScale(1);
    GameController::adapterLabelView(description_, {ground.width - 80, ground.height - 8});
    description_->setScale(std::min(description_->getScale(), kTextScale));
}

void CampEquipAnalyzeLayer::clickMultiselectMenu() {
    for (GoodsData* piece : selectedEquipment()) analyze(*piece);
    // The tray is emptied after each outcome, including a refused one.
    clearSelection();
}

void CampEquipAnalyzeLayer::analyze(GoodsData& piece) {
    switch (workshops::analyze(piece, payingMode())) {
        case workshops::Analysis::TooFewMaterials: TipsLayer::tell(localText(kTooFewMaterialsText)); return;
        case workshops::Analysis::NotSaved: tellNotSaved(); return;
        case workshops::Analysis::Held: tellSaveHeld(); return;
        // These two end without a message or sound here.
        case workshops::Analysis::NothingFound:
        case workshops::Analysis::Unreadable: return;
        case workshops::Analysis::Found: SoundController::PlaySoundWithType(kWorkSound); return;
    }
}
