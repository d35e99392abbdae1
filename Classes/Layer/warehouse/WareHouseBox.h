#pragma once

#include <optional>
#include <vector>

#include "data/GoodsData.h"
#include "engine/scene/Node.h"

class Button;
class GoodsView;

class WareHouseBoxListener {
public:
    /// The player has chosen another page.
    virtual void switchWareHousePageCallback() = 0;

protected:
    ~WareHouseBoxListener() = default;
};

/// The paged grid of the warehouse, centred on its origin. Room is bought in sections, three to a page.
class WareHouseBox : public engine::Node {
public:
    static WareHouseBox* createWithListener(WareHouseBoxListener* listener) {
        return engine::makeWithInit<WareHouseBox>(listener);
    }
    bool init(WareHouseBoxListener* listener);

    void updateBag(const GoodsList& goods);
    /// Pages count from 1.
    void switchToBagPage(int page);
    void clickBagPage(int page);
    void clickBuyBagPage();

    engine::Size getContentSize() const override;

    /// The owning screen may lift these out of the grid to drag them.
    std::vector<engine::RefPtr<GoodsView>> pageGoodsViews;

private:
    void createBag();
    void createBagPage();
    void updateBagPage(int page);
    void coverLockedSections(int page);
    void offerSection(engine::Vec2 topLeft, int price);
    void buySection(int price);
    engine::Vec2 cellCentre(int index) const;

    WareHouseBoxListener* listener_ = nullptr;
    int currentPage_ = 1;
    GoodsList goods_;
    /// The sections that the page buttons and covers show; nothing while the save had not told them.
    std::optional<int> sectionsDrawnFor_;
    std::vector<Button*> pageButtons_;
    engine::Node* background_ = nullptr;
    engine::Node* covers_ = nullptr;
    engine::Size cellSize_;
};
