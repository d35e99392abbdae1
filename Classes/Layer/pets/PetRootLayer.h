#pragma once

#include "Layer/common/BaseLayer.h"
#include "foundation/ScreenListeners.h"

namespace engine {
class Sprite;
}
class Button;
class PetEquipLayer;
class PetSkillLayer;

enum class PET_ROOT_TAB_TYPE { Equipment = 0, Skill = 1 };

/// The pet screen of the pet at war, with its equipment and skill tabs. Its opener hears when it closes.
class PetRootLayer : public BaseLayer {
public:
    static PetRootLayer* createWithListener(PetRootLayerListener* listener);
    bool myInit(PetRootLayerListener* listener);
    void onEnterTransitionDidFinish() override;
    void onKeyPressed(engine::Key key) override;
    void onKeyReleased(engine::Key key) override;

    void switchTabToEquip();
    void switchTabToSkill();
    void switchTabToType(PET_ROOT_TAB_TYPE type);
    void switchTabToTrain();  ///< The game never calls it.
    void switchTabToFeed();   ///< The game never calls it.
    void back();
    float getTabBarHeight() const;  ///< The game never calls it.

    PetEquipLayer* equipTab() const { return equipTab_; }

private:
    void createView();
    void removeTabs();

    PetRootLayerListener* listener_ = nullptr;
    engine::Sprite* banner_ = nullptr;
    Button* equipButton_ = nullptr;
    Button* skillButton_ = nullptr;
    PetEquipLayer* equipTab_ = nullptr;
    PetSkillLayer* skillTab_ = nullptr;
    bool enteredOnce_ = false;
};
