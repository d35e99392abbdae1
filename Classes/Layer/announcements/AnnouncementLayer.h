/*
 * Declares a board of announcements and the foldable panels it is made of. The board creates the
 * panels from the manager's shared records and gives each a callback that rebuilds the list. A
 * panel therefore lives only until the next rebuild, while its open state is carried on by the
 * record.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Layer/common/BaseLayer.h"
#include "engine/ui/ScrollView.h"
#include "net/web/AnnouncementManager.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine
class Button;

enum AnnouncementLayerType : int { ANNOUNCEMENT_LAYER_GAME = 1, ANNOUNCEMENT_LAYER_ACTIVITY = 2 };

/// One announcement: a title bar that opens and closes its body of lines.
class AnnouncementPanelCell : public engine::Node {
public:
    static AnnouncementPanelCell* create(std::shared_ptr<AnnouncementCellData> data, AnnouncementLayerType layerType,
                                         bool open, std::function<void()> refreshCallback);
    bool init(std::shared_ptr<AnnouncementCellData> data, AnnouncementLayerType layerType, bool open,
              std::function<void()> refreshCallback);
    // Resizes the panel for its open state and puts the title bar and body in place; it needs the
    // title bar, body and arrow to exist.
    void updatePanelPos();

    /// Where the board shows its list, on its banner.
    static constexpr engine::Rect kListWindow{32, 130, 480, 720};

private:
    void listenToTitleBar();
    engine::Label* lineLabel(const AnnouncementData& line) const;

    std::shared_ptr<AnnouncementCellData> cellData;
    bool isOpen = false;
    // Selects the title picture, and the manager's list in which a toggle is recorded.
    AnnouncementLayerType layerType = ANNOUNCEMENT_LAYER_GAME;
    // Running this can remove the panel that calls it.
    std::function<void()> refreshCallback;
    engine::Sprite* titleBar_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    engine::Sprite* body_ = nullptr;
    // Starts with 10 of padding above and 10 below the lines; `init` adds each line's span to it,
    // so it may run only once for a panel.
    float bodyHeight = 20;
    bool isTracking = false;
};

/// The board of game and activity announcements.
class AnnouncementLayer : public BaseLayer, public engine::ScrollViewDelegate {
public:
    static AnnouncementLayer* create();
    ~AnnouncementLayer() override;

    bool init();
    /// Rebuilds the current tab's list; `openFirst` opens its first announcement.
    void refreshPanel(bool openFirst);
    void clickFunction(engine::MenuItem* item);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Rect boardArea() const;

    engine::Sprite* banner_ = nullptr;
    engine::Sprite* overlay_ = nullptr;
    Button* activityTab_ = nullptr;
    Button* gameTab_ = nullptr;
    engine::ScrollView* scrollView = nullptr;
    float listHeight = 0;
    // Not owned: the panels hang in the scroll view and are valid only as long as it stands.
    std::vector<AnnouncementPanelCell*> panels;
    AnnouncementLayerType currentTab = ANNOUNCEMENT_LAYER_GAME;
    engine::Vec2 savedOffset{0, 1};
    // Set while a touch that began outside the board may still close it.
    bool closeArmed = false;
    engine::Label* emptyLabel_ = nullptr;
};
