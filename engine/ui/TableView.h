#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    static TableViewCell* create();

    /// The row that the cell shows, or `kNoIndex` while it waits to be reused.
    int getIndex() const { return index_; }

private:
    friend class TableView;
    int index_ = kNoIndex;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCellsInTableView(TableView* table) = 0;
    /// A filled cell: one from `TableView::dequeueCell`, or a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
    virtual Size cellSizeForTable(TableView*) { return {}; }
    virtual Size tableCellSizeForIndex(TableView* table, int) { return cellSizeForTable(table); }
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    /// A tap on a cell that did not scroll the table.
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
};

/// A list that holds cells only for the rows in view. Vertical at first, with row 0 on top.
class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    /// Loads the rows at once.
    static TableView* create(TableViewDataSource* dataSource, Size viewSize);

    TableView(TableViewDataSource* dataSource, Size viewSize, Node* container = nullptr);

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(TableViewDelegate* delegate);
    void setFillOrder(FillOrder order);

    /// Asks for all sizes and visible cells again. The first load shows the start of the list.
    void reloadData();
    void updateCellAtIndex(int index);
    /// Null when the row is out of view.
    TableViewCell* cellAtIndex(int index) const;
    /// Takes the first cell out of those that have scrolled away (and that `accept` likes); null when there is none.
    TableViewCell* dequeueCell(const std::function<bool(TableViewCell*)>& accept = {});

    void onTouchEnded(const Touch& touch) override;

protected:
    void didScroll() override;

private:
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    int getRowCount() const { return static_cast<int>(edges_.size()) - 1; }
    Rect rowRect(int index) const;
    void showVisibleRows();
    void recycle(int index);

    TableViewDataSource* dataSource_;
    TableViewDelegate* tableDelegate_ = nullptr;
    FillOrder fillOrder_ = FillOrder::TopDown;
    /// Where each row starts along the list, and where the last one ends.
    std::vector<float> edges_{0};
    std::map<int, RefPtr<TableViewCell>> cells_;
    std::vector<RefPtr<TableViewCell>> recycled_;
};

}  // namespace engine
