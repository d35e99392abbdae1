/*
 * Builds the reward parts that popups put on their panels: a scrolling list of goods, gold and
 * book amounts, and the closing animation. The list comes back empty and fills later through a
 * repeating action on the owner, so the owner must be running for cells to appear. The loading
 * step holds the nodes weakly and ends itself when the goods run out or the rows are gone.
 */
#include "Layer/pets/ExploreRewardsView.h"

#include <algorithm>

#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "engine/actions/Actions.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace exploreView {

namespace {

// Centre of the first cell from the list's left and top edges: 3 + 77 / 2 = 41.5.
constexpr float kDropInset = 3 + kDropPitch / 2;
constexpr float kLoadPace = 0.1f;
constexpr float kAmountGap = 5, kAmountScale = 0.7f;
constexpr float kCloseSeconds = 0.2f;
constexpr int kDropLoaderTag = 7301;

}  // namespace

ScrollView* dropList(Node* owner, Node* panel, Vec2 corner, Size viewSize, const std::vector<std::string>& goodsIds,
                     int perRow) {
    const int count = static_cast<int>(goodsIds.size());
    // Rounds up to whole rows: 7 goods at 3 per row give 6 / 3 + 1 = 3 lines, 231 high. perRow
    // must not be 0.
    const float lines = count > 0 ? static_cast<float>((count - 1) / perRow + 1) : 0;
    Node* rows = Node::create();
    ScrollView* list = place(panel, verticalList(viewSize, rows, kDropPitch * lines), corner);
    if (goodsIds.empty()) return list;
    auto loaded = std::make_shared<int>(0);
    const WeakRef<Node> weakRows(rows);
    const WeakRef<ScrollView> weakList(list);
    auto step = [owner = WeakRef<Node>(owner), weakRows, weakList, loaded, perRow, ids = goodsIds] {
        Node* target = weakRows.get();
        // The action belongs to the owner, which may outlive the rows, so the step stops it by tag
        // in either case.
        if (!target || *loaded >= static_cast<int>(ids.size())) {
            if (Node* loader = owner.get()) loader->stopActionByTag(kDropLoaderTag);
            return;
        }
        const int index = (*loaded)++;
        GoodsData* goods =
            EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, toInt(ids[index]), true, false);
        // The index has already moved on, so an id without goods leaves its slot empty and the
        // later cells keep their places.
        if (!goods) return;
        goods->setGoldPoint(true);
        goods->setHaveNum(0);
        GoodsView* cell = GoodsView::createWithData(goods, weakList.get());
        cell->addViewTouchListener();
        place(target, cell,
              {kDropInset + kDropPitch * static_cast<float>(index % perRow),
               -(kDropInset + kDropPitch * static_cast<float>(index / perRow))});
    };
    owner->runAction(act::repeatForever(act::sequence({act::delay(kLoadPace), act::call(std::move(step))})),
                     kDropLoaderTag);
    return list;
}

AmountLabels placeGoldAndBooks(Node* panel, const Table& entry, float y, float firstX, float secondX, Color ink) {
    AmountLabels labels;
    const auto amount = [&](const char* symbol, int count, float x) {
        Sprite* shown = place(panel, sprite(symbol), {x, y});
        return place(panel, textLabel(std::to_string(count), kAmountScale, ink),
                     {x + widthOf(shown) / 2 + kAmountGap, y}, anchor::kLeft);
    };
    const int gold = entry["gold"].asInt(), books = entry["petSkillBook"].asInt();
    if (gold >= 1) labels.gold = amount("symbol_gaming_money.png", gold, firstX);
    // labels.gold is still null when no gold was placed, which moves the books to the first
    // column.
    if (books > 0) labels.books = amount("symbol_gaming_upgrade.png", books, labels.gold ? secondX : firstX);
    return labels;
}

void closePopup(Node* popup, Node* panel) {
    // The panel runs the action, so the popup must stay alive until the 0.2 s shrink ends.
    panel->runAction(
        act::sequence({act::scaleTo(kCloseSeconds, 0), act::call([popup] { popup->removeFromParent(); })}));
}

}  // namespace exploreView
