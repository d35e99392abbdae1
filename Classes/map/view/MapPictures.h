#pragma once

#include "map/model/MapView.h"

/// The map's view as the dungeon screen shows it: what the floor asks of its pictures goes to the map layer, its
/// backdrop, the minimaps and the screen around them, as far as they stand.
class MapPictures : public MapView {
public:
    bool onScreen() const override;

    void followHero(engine::Vec2 cell) override;
    void triggerAt(engine::Vec2 cell) override;
    void showWhatIsInSight() override;

    void openFog(const Coords& cells) override;
    void openFogCircle(engine::Vec2 centre, int radius) override;
    void redrawCell(TileData* tile) override;
    void placeMiniMapWindow(engine::Vec2 centre) override;
    void showBackRoomEntrance() override;

    void pointOutTreasure(engine::Vec2 cell) override;
    void showTrapsDisarmed(const Coords& cells) override;

    void shakeCamera(int cycles, float amplitude) override;
    bool hasControls() const override;
    bool findsPath(engine::Vec2 from, engine::Vec2 to) const override;
};
