#pragma once

#include "Layer/common/BaseLayer.h"

class BuffData;
class SkillEffect;

/// From which side the icons fill their lines.
enum class BUFF_TYPE { FromLeft = 1, FromRight = 2 };

/// The icon rows of a role's buffs and debuffs.
class BuffLayer : public BaseLayer {
public:
    static BuffLayer* create(engine::Size size, BUFF_TYPE kind);

    void addSkillEffect(SkillEffect* effect);
    void removeSkillEffect(SkillEffect* effect);
    void addEventEffect(BuffData* buff);
    void removeEventEffect(int buffId);
    void refreshEventBuffStackingNumber(BuffData* buff);
    /// Rebuilds the rows from the buffs the hero holds.
    void initEventBuff();
};
