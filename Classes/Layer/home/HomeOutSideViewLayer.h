#pragma once

#include <array>
#include <functional>

#include "Layer/common/HomeWidgets.h"
#include "engine/scene/Node.h"
#include "managers/home/HomeManager.h"

class Button;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// One level of a kind of furniture: its two looks and the one shown, or what unlocking it costs, or the house
/// level that it waits for.
class HomeOutSideViewCell : public engine::Node {
public:
    static HomeOutSideViewCell* create(ROMM_FURNITURE_TYPE kind, int level, std::function<void()> onChange);
    bool init(ROMM_FURNITURE_TYPE kind, int level, std::function<void()> onChange);

private:
    void drawCover(const engine::Table& levels);
    void tapped(engine::Vec2 world);

    ROMM_FURNITURE_TYPE kind_ = FURNITURE_HOUSE_NUMBER;
    int level_ = 1;
    std::function<void()> onChange_;
    int costGoods_ = 0;
    int costAmount_ = 0;
    bool opened_ = false;
    bool nextToUnlock_ = false;
    engine::Sprite* background_ = nullptr;
    std::array<engine::Sprite*, 2> frames_{};
};

/// Three tabs of furniture kinds, each with one list of five level cells. The appearance tab of the outside screen
/// shows the outside kinds; the furniture tab, `HomeFurnitureViewLayer`, the inside ones.
class HomeOutSideViewLayer : public engine::Node {
public:
    /// What tells the two families apart.
    struct Family {
        int title;
        std::array<ROMM_FURNITURE_TYPE, 3> kinds;
        /// Each tab's picture, and the one it shows while its kind is shown.
        std::array<std::array<const char*, 2>, 3> tabPictures;
        std::array<int, 3> captions;
        std::array<int, 2> guideSteps;
    };

    static HomeOutSideViewLayer* create(ROMM_FURNITURE_TYPE kind);
    bool init(const Family& family, ROMM_FURNITURE_TYPE kind);

    void switchTabToType();
    void refreshView();
    void checkGuide();
    void switchTab(ROMM_FURNITURE_TYPE kind);
    void switchTabToHouseNumber() { switchTab(FURNITURE_HOUSE_NUMBER); }  ///< The game never calls it.
    void switchTabToStreetLamp() { switchTab(FURNITURE_STREET_LAMP); }    ///< The game never calls it.
    void switchTabToFence() { switchTab(FURNITURE_FENCE); }               ///< The game never calls it.

protected:
    /// Where each tab's button is kept, in the family's order.
    virtual std::array<Button**, 3> tabButtons() { return {&tabs_[0], &tabs_[1], &tabs_[2]}; }

    const Family* family_ = nullptr;
    ROMM_FURNITURE_TYPE kind_ = FURNITURE_HOUSE_NUMBER;
    engine::Label* nameLabel_ = nullptr;
    home::KeptList list_;

private:
    std::array<Button*, 3> tabs_{};
};

class HomeFurnitureViewLayer : public HomeOutSideViewLayer {
public:
    static HomeFurnitureViewLayer* create(ROMM_FURNITURE_TYPE kind);
    void switchTabToSofa() { switchTab(FURNITURE_SOFA); }    ///< The game never calls it.
    void switchTabToTable() { switchTab(FURNITURE_TABLE); }  ///< The game never calls it.
    void switchTabToBed() { switchTab(FURNITURE_BED); }      ///< The game never calls it.

private:
    std::array<Button**, 3> tabButtons() override { return {&sofaTab, &tableTab, &bedTab}; }

    Button* sofaTab = nullptr;
    Button* tableTab = nullptr;
    Button* bedTab = nullptr;
};
