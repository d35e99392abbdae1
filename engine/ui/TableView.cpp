/*
 * Shows a long list with cells for the visible rows only. `reloadData` turns row sizes into
 * running edges, from which `rowRect` places each row. A scroll reaches `showVisibleRows` through
 * `didScroll`; it moves cells that left the view to `recycled_` and asks the data source for those
 * that came in, which can reuse them through `dequeueCell`.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {

TableViewCell* TableViewCell::create() { return make<TableViewCell>(); }

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize) {
    auto* table = make<TableView>(dataSource, viewSize);
    table->reloadData();
    return table;
}

TableView::TableView(TableViewDataSource* dataSource, Size viewSize, Node* container)
    : ScrollView(viewSize, container), dataSource_(dataSource) {
    setDirection(Direction::Vertical);
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setFillOrder(FillOrder order) {
    if (std::exchange(fillOrder_, order) == order) return;
    // Zero rows make `reloadData` treat this as a first load and go to the start of the list.
    edges_ = {0};
    reloadData();
}

void TableView::reloadData() {
    const bool wasEmpty = getRowCount() == 0;
    while (!cells_.empty()) recycle(cells_.begin()->first);

    edges_ = {0};
    const int count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    for (int index = 0; index < count; ++index) {
        const Size size = dataSource_->tableCellSizeForIndex(this, index);
        // Heights of 40, 60 and 50 give edges 0, 40, 100 and 150, one more than there are rows.
        edges_.push_back(edges_.back() + (isHorizontal() ? size.width : size.height));
    }
    const Size view = getViewSize();
    setContentSize(isHorizontal() ? Size(edges_.back(), view.height) : Size(view.width, edges_.back()));

    const bool startsAtTop = !isHorizontal() && fillOrder_ == FillOrder::TopDown;
    const Vec2 start(0, startsAtTop ? getMinOffset().y : 0);
    // Besides placing the list, this call creates the visible cells, by way of `didScroll`.
    setContentOffset(clampOffset(wasEmpty ? start : getContentOffset()));
}

void TableView::updateCellAtIndex(int index) {
    if (cells_.contains(index)) recycle(index);
    showVisibleRows();
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

TableViewCell* TableView::dequeueCell(const std::function<bool(TableViewCell*)>& accept) {
    const auto found = std::ranges::find_if(recycled_, [&](TableViewCell* cell) { return !accept || accept(cell); });
    if (found == recycled_.end()) return nullptr;
    TableViewCell* cell = *found;
    // Erasing drops the list's reference, which may be the last, so the cell is retained first.
    cell->retain();
    pool::adopt(cell);
    recycled_.erase(found);
    return cell;
}

void TableView::onTouchEnded(const Touch& touch) {
    // Read before the base handler runs, as that clears both flags.
    const bool tapped = isDragging() && !isTouchMoved();
    ScrollView::onTouchEnded(touch);
    if (!tapped || !tableDelegate_) return;

    const Vec2 point = getContainer()->convertToNodeSpace(touch.location);
    const auto row =
        std::ranges::find_if(cells_, [&](const auto& cell) { return rowRect(cell.first).contains(point); });
    if (row != cells_.end()) tableDelegate_->tableCellTouched(this, row->second);
}

void TableView::didScroll() {
    showVisibleRows();
    ScrollView::didScroll();
}

Rect TableView::rowRect(int index) const {
    const float start = edges_[index], length = edges_[index + 1] - start;
    if (isHorizontal()) return {start, 0, length, getViewSize().height};
    // Since y grows upwards, top-down rows are mirrored: with edges 0, 40, 100 and 150, row 0
    // starts at 150 - 0 - 40 = 110 and row 2 at 0.
    return {0, fillOrder_ == FillOrder::TopDown ? edges_.back() - start - length : start, getViewSize().width, length};
}

void TableView::showVisibleRows() {
    const Rect view = getContainer()->getNodeToParent().inverse().apply(Rect({}, getViewSize()));
    const auto isInView = [&](int index) { return !rowRect(index).intersection(view).isEmpty(); };

    for (auto cell = cells_.begin(); cell != cells_.end();) {
        // The iterator steps on before `recycle` takes its entry out of the map. Recycling comes
        // before filling, so new rows can reuse these cells at once.
        const int index = (cell++)->first;
        if (!isInView(index)) recycle(index);
    }
    for (int index = 0; index < getRowCount(); ++index) {
        if (cells_.contains(index) || !isInView(index)) continue;
        TableViewCell* cell = dataSource_->tableCellAtIndex(this, index);
        // A row without a cell stays blank and is asked for again at the next update.
        if (!cell) continue;
        cell->index_ = index;
        cell->setAnchorPoint(anchor::kBottomLeft);
        cell->setPosition(rowRect(index).origin);
        cells_[index] = cell;
        addChild(cell);
    }
}

// The row must have a cell. The local reference keeps it alive between leaving the map and joining
// `recycled_`.
void TableView::recycle(int index) {
    const RefPtr<TableViewCell> cell = cells_.extract(index).mapped();
    cell->index_ = TableViewCell::kNoIndex;
    cell->removeFromParent();
    recycled_.push_back(cell);
}

}  // namespace engine
