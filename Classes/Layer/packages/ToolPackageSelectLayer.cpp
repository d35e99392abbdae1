/*
 * Lets the player spread a number of picks over the options of a choice package, one pick for each
 * package opened. Rows ask step for each change, which keeps the total within picks_, and
 * refreshAwardMenu then updates the total and the confirm button. receiveAward grants the picked
 * goods when all picks are used and reports the packages as opened. Leaving by any other way
 * reports nothing, so no package is used up.
 */
#include "Layer/packages/ToolPackageSelectLayer.h"

#include <algorithm>

#include "Layer/common/BaseLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/packages/ToolPackageCell.h"
#include "data/GoodsData.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kInstructionText = 700164;
constexpr int kPickedText = 700165;
constexpr Rect kListArea{78, 112, 402, 328};
constexpr float kRowGap = 8;
constexpr float kButtonSpread = 110;

}  // namespace

ToolPackageSelectLayer* ToolPackageSelectLayer::create(GoodsData* packages, PackagesOpened opened) {
    return makeWithInit<ToolPackageSelectLayer>(packages, std::move(opened));
}

ToolPackageSelectLayer::ToolPackageSelectLayer() { loadSheets({"toolpackage.plist", "toolpackage_btn.plist"}); }

// Gives back the sheets that the constructor loaded.
ToolPackageSelectLayer::~ToolPackageSelectLayer() { unloadSheets({"toolpackage.plist", "toolpackage_btn.plist"}); }

bool ToolPackageSelectLayer::init(GoodsData* packages, PackagesOpened opened) {
    BaseLayer::staysOnBack(this);
    opened_ = std::move(opened);
    // The count set on the goods passed in is the number of packages to open, not the size of the
    // whole stack.
    picks_ = packages->have_num;
    place(this, dimmer(package::kBackdropOpacity), {});
    panel_ = place(this, sprite("ui_toolpackage_bg.png"), windowCentre());
    // Closes without calling opened_, as the left button does.
    onTapOutsideKeepingMark(
        this, [this](Vec2 point) { return panel_->containsWorldPoint(point); }, [this] { removeFromParent(); });
    refreshView(*packages);
    return true;
}

void ToolPackageSelectLayer::refreshView(GoodsData& packages) {
    const float middle = widthOf(panel_) / 2;
    const float headingY = heightOf(panel_) - 70;
    place(panel_, GoodsView::createWithData(&packages), {middle - 100, headingY})->addViewTouchListener();
    Label* name =
        place(panel_, textLabel(packages.getGoodsName(), 1, kDarkInk), {middle - 45, headingY}, anchor::kLeft);
    GameController::adapterLabelView(name, {145, 42});
    // A name that fits easily is still held to 0.9.
    name->setScale(std::min(name->getScale(), 0.9f));
    place(panel_, textLabel(localText(kInstructionText, picks_), 0.7f, kBrownInk), {middle, kListArea.maxY() + 22});

    buildOptions(package::contentsOf(packages));
    buildButtons();
    // Comes last: it sums the rows and writes to the button and label that the two calls before it
    // create.
    refreshAwardMenu();
}

void ToolPackageSelectLayer::buildOptions(const std::vector<PackageEntry>& options) {
    const float pitch = ToolPackageCell::kSize.height + kRowGap;
    Node* rows = Node::create();
    // A row takes 95 + 8 = 103 points. Three options make 313: the tops lie at -8, -111 and -214,
    // the last row ends at -309, and 4 points stay free below.
    ScrollView* list = place(panel_, verticalList(kListArea.size, rows, 4 + pitch * options.size()), kListArea.origin);
    for (const PackageEntry option : options) {
        auto* cell = ToolPackageCell::create(
            option, [this](ToolPackageCell* row, int by) { step(row, by); }, list);
        // The size of cells_ before the push is the index of the new row, so the first one starts
        // one gap below the top.
        cells_.push_back(place(rows, cell, {kListArea.size.width / 2, -kRowGap - pitch * cells_.size()}, anchor::kTop));
    }
}

void ToolPackageSelectLayer::buildButtons() {
    const float middle = widthOf(panel_) / 2;
    place(panel_, pictureButton("ui_toolpackage_btn_next.png", [this] { removeFromParent(); }, {.pressedScale = 1}),
          {middle - kButtonSpread, 52});
    confirmButton_ = pictureButton("ui_toolpackage_btn_determine.png", [this] { receiveAward(); },
                                   {.disabled = "ui_toolpackage_btn_determine_gray.png"});
    place(panel_, confirmButton_, {middle + kButtonSpread, 52});
    totalLabel_ = place(panel_, textLabel({}, 0.65f, kDarkInk), {middle + kButtonSpread, 95});
}

// Summed from the rows on each call, so there is no second count that could drift from theirs.
int ToolPackageSelectLayer::getSelectNumber() const {
    int total = 0;
    for (const ToolPackageCell* cell : cells_) total += cell->getNumber();
    return total;
}

void ToolPackageSelectLayer::step(ToolPackageCell* cell, int by) {
    // With 3 picks all used, +1 would make 4 and is ignored. A step of -1 passes, and the row
    // itself stops at 0.
    if (getSelectNumber() + by <= picks_) cell->changeNumber(by);
    refreshAwardMenu();
}

void ToolPackageSelectLayer::refreshAwardMenu() {
    const int total = getSelectNumber();
    // Confirming takes exactly picks_ picks; fewer leave the button grey.
    confirmButton_->setEnabled(total == picks_);
    totalLabel_->setText(fmt::format("{}: {}/{}", localText(kPickedText), total, picks_));
}

void ToolPackageSelectLayer::receiveAward() {
    // Checked again here, so the grant does not depend on the button's state alone.
    if (getSelectNumber() != picks_) return;
    std::vector<PackageEntry> picked;
    for (const ToolPackageCell* cell : cells_) {
        // Options left at 0 are skipped. An option of 3 pieces picked twice is granted as 6. The
        // callback runs only after a grant, so a refusal leaves the layer open with its picks.
        if (cell->getNumber() > 0) picked.push_back(cell->getOption().times(cell->getNumber()));
    }
    package::grant(picked, keepingAlive(this, [this] {
                       if (opened_) opened_(picks_);
                       removeFromParent();
                   }));
}
