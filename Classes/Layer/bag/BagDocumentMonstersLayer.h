#pragma once

#include <array>
#include <vector>

#include "Layer/common/DetailLayer.h"
#include "engine/ui/ScrollView.h"
#include "foundation/GameModes.h"

class FloorMarkers;
class MonsterBase;
namespace engine {
class MenuItem;
}

/// The monster encyclopedia: the normal mode's monsters by zone, for the two lower or the two higher difficulties.
class BagDocumentMonstersLayer : public engine::Layer, public engine::ScrollViewDelegate, public DetailLayerListener {
public:
    // The tags of a monster's page and of what it holds.
    static constexpr int TAG_MENU_NODE = 100;
    static constexpr int TAG_MONSTER_NODE = TAG_MENU_NODE + 1;
    static constexpr int TAG_DETAILBG_NODE = TAG_MENU_NODE + 2;

    static BagDocumentMonstersLayer* create() { return engine::makeWithInit<BagDocumentMonstersLayer>(); }
    bool init();

    void switchDiffculty(engine::MenuItem* sender) { doSwitchDiffculty(sender, true); }
    /// Opens the pages of the monsters met at this one, if it is among them.
    void showDetaliView(int monsterId);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void switchPageCallback(int index) override;
    engine::Node* createPageView(engine::Ref* entry) override;
    void updatePageView(engine::Node* holder) override;

private:
    void buildTabs();
    void doSwitchDiffculty(engine::MenuItem* sender, bool playSound);
    void updateScrollView(TOLM_DIFFICULTY difficulty);
    void buildRows();
    engine::Node* createZoneTitle(int zone) const;
    engine::Node* createMonsterCell(const MonsterBase& monster) const;
    bool isKnownMonster(int monsterId) const;

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void checkTouchFloorNum(engine::Vec2 point);
    /// Brings the row to the top of the view, or as near as the list's end allows.
    void scrollToItem(const engine::Node* row);

    TOLM_DIFFICULTY difficulty_ = TOLM_DIFFICULTY_NORMAL;
    std::vector<int> knownIds_;
    std::array<engine::MenuItem*, 2> tabs_{};
    /// Holds all that a change of band rebuilds.
    engine::Node* band_ = nullptr;
    engine::ScrollView* list_ = nullptr;
    FloorMarkers* markers_ = nullptr;
    /// Zone titles, and monster cells tagged with their monster's id.
    std::vector<engine::Node*> rows_;
    float rowHeight_ = 0;

    float farthestDrag_ = 0;
    bool touchBeganOutside_ = false;
};
