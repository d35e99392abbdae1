#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "map/model/MapTypes.h"
#include "map/view/MiniMapLayer.h"

class BetterScrollView;
class Button;
class MapData;
class WarShadowLayer;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

enum class MiniMapScaleLevel { Overview = 0, FullSize = 2 };

/// A minimap in its frame: the small one in the corner, or the large one that the player opens.
class MiniMap : public engine::Node {
public:
    static MiniMap* create(MapData* floor, engine::Size viewSize, engine::Size tileSize, MiniMapType type);
    virtual bool init(MapData* floor, engine::Size viewSize, engine::Size tileSize, MiniMapType type);
    ~MiniMap() override;

    // The floor (MiniMap.cpp).
    using Node::update;
    /// Shows another floor; `reset` closes the fog.
    void update(MapData* floor, bool reset);
    void update(TileData* tile);
    void update(const TileDatas& tiles);
    void setHeroCoord(engine::Vec2 coord);
    void openShadowAtCoord(engine::Vec2 centre, int radius);
    void openShadowWithCoords(const Coords& coords);
    void ISeeDeadPeople();  ///< The game never calls it.
    void setEnableBackRoomEntranceIndicator(bool enabled);

    /// The icon painted on a cell, or null.
    engine::Node* getTileAtCoord(engine::Vec2 coord);
    /// Puts a node on the tile layer, where it scrolls with the cells.
    void addMarker(engine::Node* marker);
    MiniMapLayer* getTileLayer();
    WarShadowLayer* getShadowLayer();
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

    // The frame (MiniMapPanel.cpp).
    void show();
    void hide();
    virtual void onKeyReleased(engine::Key key);
    /// Only the large minimap has scale levels.
    void setMiniMapScaleLevel(MiniMapScaleLevel level);
    MiniMapScaleLevel getMiniMapScaleLevel() const { return scaleLevel_; }
    void setWeatherFrame();
    void updateLevelIndicator();

private:
    bool isLarge() const { return type_ == MiniMapType::Large; }
    void showFloor(MapData* floor, bool reset);
    /// The large minimap, while hidden, paints a new floor only when it is next shown or looked into; what happens
    /// to it until then waits in order.
    bool defers() const { return isLarge() && !isVisible(); }
    void later(std::function<void()> change) { waiting_.push_back(std::move(change)); }
    void settle();
    void buildLargeFrame();
    void buildSmallFrame();
    void buildFog();
    void listenForClosingTouch();
    void listenForOpeningTouch();
    bool isOnPanel(const engine::Touch& touch) const { return containsWorldPoint(touch.location); }

    engine::Size fogGridSize() const;
    engine::Vec2 centreOf(engine::Vec2 cell) const;
    void replayOpenedShadows();
    void moveLayersTo(engine::Vec2 origin);
    /// At full size the large minimap only scrolls over what has been seen, and starts on the hero.
    void adjustScrollWhileOpeningShadow();

    MiniMapType type_ = MiniMapType::Small;
    MiniMapScaleLevel scaleLevel_ = MiniMapScaleLevel::FullSize;
    MapData* floor_ = nullptr;
    engine::Size floorSize_;
    engine::Size tileSize_;
    engine::Vec2 heroCoord_;

    BetterScrollView* scrollView_ = nullptr;
    MiniMapLayer* tileLayer_ = nullptr;
    WarShadowLayer* shadowLayer_ = nullptr;
    engine::Sprite* background_ = nullptr;

    engine::Sprite* cover_ = nullptr;
    Button* scaleButton_ = nullptr;
    engine::RefPtr<engine::Listener> keyListener_;

    engine::Label* floorLabel_ = nullptr;
    engine::Sprite* weatherIcon_ = nullptr;
    engine::Label* weatherLabel_ = nullptr;

    MapData* floorToShow_ = nullptr;
    std::vector<std::function<void()>> waiting_;
    std::optional<bool> backRoomShown_;
};
