#pragma once

#include "engine/scene/Layer.h"

enum class GAME_ITEM_GUIDE_TYPE { Item = 1, Equipment = 2, LevelUp = 3, AssistSkill = 4, TownScroll = 5 };

/// The dungeon's item bar: quick slots, the panel of usable things, and the bag and pet buttons.
class GameItemLayer : public engine::Layer {
public:
    static GameItemLayer* create();

    void refreshChoiceShow();
    void refreshHaveNum();
    void refreshUseStatus();
    void refreshBagBtShow();
    void triggerGuide(GAME_ITEM_GUIDE_TYPE type);
    /// Closes the open panel; false when it was closed.
    bool dismissBackView();
    void pacakageClick();
    void pacakagePetClick();
    /// Does nothing when there is no pet button.
    void setPetMenuVisible(bool visible);
};
