/*
 * Shows a paper window for one weekly box: the plays made, the plays still needed, and a scrolling
 * grid of the box's goods. init reads the table entry, installs the touch handlers, builds the
 * window and parses the rewards into goods_. Delayed actions then read goods_ by index to fill the
 * grid, so that vector must not change once they are scheduled. A tap that starts and ends outside
 * the paper closes the layer.
 */
#include "Layer/casino/OneArmBanditRewardPreviewLayer.h"

#include "Layer/common/BaseLayer.h"
#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kPlayedText = 513097, kPlayedEndText = 513098, kNeededText = 513099, kNeededEndText = 513100;
constexpr Color kBlack{0, 0, 0}, kRed{201, 0, 0};
constexpr float kCell = 82, kMargin = 3, kHalfCell = 41;
constexpr int kPerRow = 5;
constexpr Size kGrid{450, 220};

Label* line(int before, int number, int after) {
    return Label::createWithRuns(
        {{localText(before), kBlack}, {std::to_string(number), kRed}, {localText(after), kBlack}}, "Helvetica", 24);
}

}  // namespace

OneArmBanditRewardPreviewLayer* OneArmBanditRewardPreviewLayer::create(const std::string& boxId) {
    return makeWithInit<OneArmBanditRewardPreviewLayer>(boxId);
}

// Takes goodsCount / 5 + 1 rows and adds 6 for the margins: 12 goods give 3 * 82 + 6 = 252. The
// result never falls below the visible 220, so 7 goods, which come to 170, still return 220.
float OneArmBanditRewardPreviewLayer::gridHeight(int goodsCount) {
    return std::max(static_cast<float>(goodsCount / kPerRow + 1) * kCell + 6, kGrid.height);
}

bool OneArmBanditRewardPreviewLayer::init(const std::string& boxId) {
    BaseLayer::staysOnBack(this);
    loadSheets({"ui_tips.plist", "box_quality_sheet.plist"});
    const Table box = OneArmBanditManager::getInstance()->treasureWeeklyReward[boxId];
    const std::string rewards = box["Rewards"].stringOr("");
    const int needed = box["amount"].intOr(0);
    const int played = OneArmBanditManager::getInstance()->getCurrentOData()->weekOrder;

    TouchListener* touches = addTouchListener(true);
    // Works out as a rectangle centred on the window, since -320 + 37.5 is minus half of 565.
    // paper_ is read when a touch arrives, so the handlers can be set before the paper exists.
    const auto paperRect = [this] {
        const Size window = windowSize();
        return Rect{window.width / 2 - 320 + 37.5f, window.height / 2 - 568 + (1136 - heightOf(paper_)) / 2, 565,
                    heightOf(paper_)};
    };
    touches->began = [this, paperRect](const Touch& touch) {
        touchStart_ = touch.location;
        if (!paperRect().contains(touch.location)) startedOutside_ = true;
        return true;
    };
    // A finger that travels kTapSlop or more is dragging, and lifting it must not close the
    // window.
    touches->moved = [this](const Touch& touch) {
        if (touch.location.distance(touchStart_) >= kTapSlop) startedOutside_ = false;
    };
    touches->ended = [this, paperRect](const Touch& touch) {
        if (startedOutside_ && !paperRect().contains(touch.location) && paper_->getParent()) removeFromParent();
    };

    place(this, dimmer(150), {});
    paper_ = place(this, sprite("ui_tips_paper_01.png"), windowCentre());
    place(paper_, line(kPlayedText, played, kPlayedEndText), {widthOf(paper_) / 2, heightOf(paper_) - 47});
    place(paper_, line(kNeededText, needed - played, kNeededEndText), {widthOf(paper_) / 2, heightOf(paper_) - 78});
    if (rewards.empty()) return true;

    // "101,3;102,1" yields three of goods 101 and one of goods 102. Records without exactly two
    // fields, and ids that make no goods, are skipped and leave no gap in the grid.
    for (const std::string& record : GameController::split(rewards, ";")) {
        const std::vector<std::string> fields = GameController::split(record, ",");
        if (fields.size() != 2) continue;
        GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(
            TOLM_MODE_NORMAL, std::atoi(fields[0].c_str()), true, false);
        if (!goods) continue;
        goods->setHaveNum(std::atoi(fields[1].c_str()));
        goods->gild();
        goods_.emplace_back(goods);
    }
    Node* content = Node::create();
    const float height = gridHeight(static_cast<int>(goods_.size()));
    place(paper_, verticalList(kGrid, content, height), {72, 107});
    for (std::size_t index = 0; index < goods_.size(); ++index) {
        runAction(act::after(0.05f * static_cast<float>(index), [this, content, index] {
            GoodsData* goods = goods_[index].get();
            const int column = static_cast<int>(index) % kPerRow, row = static_cast<int>(index) / kPerRow;
            // Index 7 falls in column 2, row 1: x = 164 + 3 + 41 = 208 and y = -82 - 3 - 41 =
            // -126, counted down from the top.
            GoodsView* cell = place(content, GoodsView::createWithData(goods),
                                    {kCell * column + kMargin + kHalfCell, -(kCell * row) - kMargin - kHalfCell});
            cell->addViewTouchListener();
            if (goods->goodsType == GOODS_TYPE::Equipment && goods->have_num >= 2)
                place(cell, scaled(numberLabel(std::to_string(goods->have_num)), 0.7f), {34, -34}, anchor::kBottomRight,
                      20);
        }));
    }
    return true;
}
