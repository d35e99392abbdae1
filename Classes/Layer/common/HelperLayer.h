#pragma once

#include "Layer/common/BaseLayer.h"

namespace engine {
class ScrollView;
}  // namespace engine

enum class HELPER_LAYER_TYPE {
    PetExplore = 1,
    Fashion = 2,
    AdventurePass = 3,
    SlotMachine = 4,
    HomeRoom = 5,
    HomeFirstTab = 6,
    HomeOtherTab = 7,
    Tasks = 8,
    Tavern = 9,
    Race200 = 10,
    Race300 = 11,
    Race400 = 12,
    MonsterCards = 13,
};

/// The popup that explains a feature. A tap outside closes it; the Back key does not.
class HelperLayer : public BaseLayer {
public:
    static HelperLayer* create(HELPER_LAYER_TYPE type) { return engine::makeWithInit<HelperLayer>(type); }
    /// What a help button does.
    static void open(HELPER_LAYER_TYPE type);

    bool init(HELPER_LAYER_TYPE type);

private:
    void buildText(const std::string& text);
    void close();

    engine::Node* panel = nullptr;
    engine::ScrollView* textScroll = nullptr;  ///< the help text
};
