#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Layer/common/BaseLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "managers/looks/FashionManager.h"

class Hero;

namespace engine {
class Label;
class MenuItem;
class Skeleton;
}  // namespace engine

/// One costume in the wardrobe's grid.
class FashionEquipCell : public engine::Node {
public:
    using ClickCallback = std::function<void(engine::Vec2 point, FashionData* costume)>;

    static FashionEquipCell* create(FashionData* data, ClickCallback callback);
    bool init(FashionData* data, ClickCallback callback);

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

private:
    FashionData* fashionData = nullptr;
    engine::Sprite* cellBg = nullptr;
    engine::Vec2 touchStartPoint;
    ClickCallback clickCallback;
    bool tapArmed = false;
};

/// The quality box of a costume with its icon, and its lock while it is for sale.
engine::Sprite* fashionQualityBox(const FashionData& costume);

/// The wardrobe: costumes of one part, filtered, tried on a figure, bought with coupons and worn. What is tried on is
/// `FashionManager`'s worn list in memory, stored only by wearing or buying.
class FashionLayer : public BaseLayer, public engine::ScrollViewDelegate {
public:
    static FashionLayer* create() { return engine::makeWithInit<FashionLayer>(); }
    FashionLayer();
    ~FashionLayer() override;
    bool init();

    void initStaticObjectView();
    void refreshView();  ///< The game never calls it.

    // The filter (FashionFilter.cpp)
    void refreshFilterCondition();
    void clickFilter(const std::string& command);
    void refreshFilterConditionView();
    void transFilterConditionToLocal();
    std::vector<FashionData::FashionRareType> queryRarities() const;
    std::vector<FashionManager::FashionFilterType> queryFilters() const;

    // The tabs and the grid (FashionList.cpp)
    void refreshFashionEquipPanel();
    void selectFashionPart(int part);
    void showSelectSpine(engine::Vec2 point);
    void dismissSelectSpine();
    void pickFashion(FashionManager::PickFashionType type, int id);

    // Trying on, buying and wearing (FashionTryOn.cpp)
    void refreshWearsPanel();
    void drawFashionNodeViewByData(FashionData* costume, engine::Node* node);
    void refreshFashionOperatingNode();
    void wearMenuCallback();

private:
    void buildHeader();
    void runGuide();
    engine::Rect panelInWindow() const;
    void close();

    void buildFilterBar();
    void buildFilterPanels();
    void toggleDropDown(const char* panel, const char* arrow);
    void buildPartTabs();
    void tapCostume(engine::Vec2 point, FashionData* costume);
    void onTabTapped(int part);

    void buildTryOn();
    void buildWearSlots();
    void buyPreview();
    void resetPreview();
    void takeOffAll();
    int previewPrice() const;

    engine::Sprite* bgSprite = nullptr;
    engine::Listener* couponListener = nullptr;
    bool closing_ = false;
    engine::Label* couponLabel = nullptr;
    engine::Node* operatingNode = nullptr;
    engine::MenuItem* wearItem = nullptr;
    Hero* previewHero = nullptr;
    engine::Node* armsWearNode = nullptr;
    engine::Node* helmetWearNode = nullptr;
    engine::Node* armourWearNode = nullptr;
    engine::Node* filterNode = nullptr;
    bool goldenChecked = true, orangeChecked = true, fashionChecked = true, ownedChecked = true, notOwnedChecked = true;
    engine::MenuItem* ownedCheckItem = nullptr;
    engine::MenuItem* armsTab = nullptr;
    engine::MenuItem* helmetTab = nullptr;
    engine::MenuItem* armourTab = nullptr;
    int selectedPart = FashionData::PART_ARMS;
    engine::ScrollView* listView = nullptr;
    engine::Skeleton* selectEffect = nullptr;
    engine::Layer* listContent = nullptr;
};
