#pragma once

#include <string>

#include "data/GoodsTypes.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Skeleton;
class Sprite;
}  // namespace engine
class BaseData;
class ItemData;
class SkillData;

enum class ITEM_GAME_SHOW_TYPE { QuickSlot = 0, PanelEntry = 1 };

/// One slot of the dungeon's item bar, showing a usable item or an assist skill. The bar decides when it is used.
class ItemGame : public engine::Node {
public:
    static ItemGame* create(BaseData* data, HERO_USE_TYPE useType, ITEM_GAME_SHOW_TYPE showType, int index);
    ItemGame(BaseData* record, HERO_USE_TYPE type, ITEM_GAME_SHOW_TYPE where);
    bool init();

    // The content.

    void initItemShow();
    /// A quick-use slot also stores its new assignment.
    void setItemData(BaseData* record, HERO_USE_TYPE type);
    int getId() const;
    engine::Sprite* createIconSprite() const;
    std::string getIconName() const;
    std::string getName() const;
    std::string getDes() const;

    // The look.

    void refreshShow();
    void setGray();
    void setUseStatus(bool on);
    /// Marks a panel entry whose content also sits in a quick-use slot.
    void setChoiceStatus(bool on);
    void setClickStatus(bool on);
    bool getClickStatus() const { return clickStatus; }  ///< The game never calls it.
    /// Marks a quick-use slot as a drop target.
    void setChangeStatus(bool on);
    /// Marks the slot as being dragged.
    void setMovintStatus(bool on);
    void showClickEffect();
    void showUseEffect();
    void startCoolDown(float seconds);

    const ITEM_GAME_SHOW_TYPE showType;
    HERO_USE_TYPE useType;
    bool isCoolDownEnd = true;
    int index = 0;
    engine::RefPtr<BaseData> data;
    bool clickStatus = false;
    bool useStatus = true;

    engine::Sprite* bgSprite = nullptr;
    engine::Skeleton* slotAnimation = nullptr;
    engine::Skeleton* clickEffect = nullptr;
    engine::Skeleton* movingEffect = nullptr;
    engine::Sprite* iconSprite = nullptr;
    engine::Sprite* equippedSprite = nullptr;
    engine::Label* numLabel = nullptr;
    engine::Label* mpLabel = nullptr;

private:
    /// The record, when the slot holds that kind of content.
    ItemData* item() const;
    SkillData* skill() const;
    int carriedCount() const;
    bool lacksMp() const;

    engine::Skeleton* addEffect(const std::string& name, const std::string& clip, int zOrder, bool loop = false);
    void refreshMpCost();
};
