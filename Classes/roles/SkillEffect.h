#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "roles/RoleTypes.h"

namespace engine {
class Label;
class Skeleton;
}  // namespace engine
class SkillEffectData;

/// The visual of a running effect: a skeleton on one of the role's slots, or an icon in its buff row.
class SkillEffect : public engine::Node {
public:
    /// Null without a record.
    static SkillEffect* create(SkillEffectData* data, EFFECT_TYPE type);

    void initData(SkillEffectData* data, EFFECT_TYPE type);
    void setSuperPositionNum(int count);
    void refreshTrigger();
    /// Ends the visual; a looping one reports `isEnd` only after its end animation.
    void prepareRemove();
    void removeCallBack(float dt);

    bool isEnd = false;
    EFFECT_TYPE effectType{};
    engine::RefPtr<SkillEffectData> effectData;
    engine::Skeleton* skeleton = nullptr;
    engine::Label* stackLabel = nullptr;
    engine::Node* iconSprite = nullptr;
    int superPositionNum = 1;

private:
    void buildSkeleton();
    void buildIcon();
    std::string clipName(const std::string& clip) const;
};
