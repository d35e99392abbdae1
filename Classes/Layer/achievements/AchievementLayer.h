#pragma once

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/TableView.h"
#include "managers/achievements/AchieveEntity.h"

/// One achievement's banner in the grid.
class AchieveView : public engine::Node {
public:
    static AchieveView* create();

    bool init();
    engine::Size getContentSize() const override;
    void updateView(AchieveEntity* entry);
    void setSelect(bool on);

    AchieveEntity* entry() const { return entry_; }

private:
    engine::RefPtr<AchieveEntity> entry_;
    engine::Sprite* banner_ = nullptr;
    engine::Skeleton* selection_ = nullptr;
};

/// The notice board's achievements: a grid of every achievement by id, the details of the one chosen with its collect
/// button, and the sum of the points collected.
class AchievementLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    /// `onCollect` runs after each collection.
    static AchievementLayer* createWithCallback(std::function<void()> onCollect);

    virtual bool myInit(std::function<void()> onCollect);
    void createView();
    /// None shows an empty panel.
    void showDetail(AchieveEntity* entry);
    void showAchievePoints(const std::vector<engine::RefPtr<AchieveEntity>>& list);

    void scrollViewDidZoom(engine::ScrollView*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    static constexpr int visibleRows = 6;
    static constexpr int columns = 3;
    static constexpr float marginWidth = 30, marginHeight = 20;
    static constexpr float columnGap = 29, rowGap = 12;
    static constexpr int finishStampTag = 100;

private:
    void fillRow(engine::TableViewCell* row, int index);
    void collect(AchieveEntity* entry, engine::Node* plate);
    void reloadKeepingOffset();

    std::function<void()> onCollect;
    engine::Sprite* detailPanel = nullptr;
    engine::TableView* tableView = nullptr;
    engine::Size bannerSize;
    std::vector<engine::RefPtr<AchieveEntity>> entities;
    int selectedIndex = -1;
    engine::Node* pointsNode = nullptr;
    engine::Sprite* scrollBar = nullptr;
    engine::Sprite* scrollSlider = nullptr;
    /// Where the last touch came down, which the table's tap does not tell.
    engine::Vec2 touchPoint_;
};
