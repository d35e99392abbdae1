#pragma once

#include "engine/scene/Layer.h"

class HeroData;

/// The popup with a hero's secondary attributes, for the races whose panel covers them in the bag.
class HeroDetailedAttributesLayer : public engine::Layer {
public:
    static HeroDetailedAttributesLayer* create(HeroData* record) {
        return engine::makeWithInit<HeroDetailedAttributesLayer>(record);
    }
    bool init(HeroData* record);

private:
    static void showView(engine::Node* sheet, const HeroData& record);
};
