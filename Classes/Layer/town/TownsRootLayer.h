#pragma once

#include "Layer/common/BaseLayer.h"

/// Building k stands at 60k degrees on the ring.
enum class TOWNS_BUILDING { Gate = 0, Shop = 1, Smithy = 2, Warehouse = 3, Mission = 4, Crack = 5 };

/// The town with its ring of buildings.
class TownsRootLayer : public BaseLayer {
public:
    /// The layer's tag in its scene.
    static constexpr int kTag = 1;

    static engine::Scene* createScene();
    /// The layer alone, as an overlay of the tavern floor.
    static TownsRootLayer* createMammoxView();
    /// Null when no town is shown.
    static TownsRootLayer* shareTownsRootLayer();

    /// Without animation.
    void scrollTo(TOWNS_BUILDING building);
    void createBagMenu();
    /// Builds the feature buttons anew.
    void createRightTopNode();
    void changeSkyOfWeather();
    void updateTime(float seconds);
};
