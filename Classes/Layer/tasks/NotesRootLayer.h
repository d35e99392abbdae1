#pragma once

#include <array>

#include "Layer/common/BaseLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"

/// The notice board: tasks, achievements and ranks under three tabs. Opened from the dungeon it shows only the
/// tasks, and they cannot be collected there.
class NotesRootLayer : public BaseLayer {
public:
    enum Tab { kAchievementsTab = 100, kMissionsTab = 101, kRanksTab = 102 };

    static NotesRootLayer* create();
    ~NotesRootLayer() override;

    bool init();
    void onKeyReleased(engine::Key key) override;
    bool onTouchBegan(const engine::Touch& touch) override;

    void taskCallback();
    void attainmentCallback();
    void rankCallback();
    void switchMenu(int tab);
    /// The red mark of the missions tab, or of the achievements tab.
    void updataSignShow(bool missions);
    void close();
    void exitCamp();
    engine::Size getBgSize() const;  ///< The game never calls it.

private:
    struct TabItem {
        engine::MenuItemSprite* item = nullptr;
        std::array<engine::Sprite*, 3> images{};  ///< normal, selected, disabled
        std::array<engine::Sprite*, 3> marks{};
    };

    void buildTab(TabItem& tab, const char* stem, float x, void (NotesRootLayer::*callback)(), bool missions);
    void enableTabs(TabItem* shown);

    engine::Node* banner = nullptr;
    TabItem missions;
    TabItem achievements;
    TabItem ranks;
    int currentTab = kMissionsTab;
    engine::WeakRef<engine::Node> missionsContent;
    engine::WeakRef<engine::Node> ranksContent;
    engine::WeakRef<engine::Node> achievementsContent;
};
