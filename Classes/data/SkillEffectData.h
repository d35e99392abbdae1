#pragma once

#include <string>

#include "engine/core/Ref.h"

/// What is shown on a role while a skill, a suit bonus or a buff acts.
class SkillEffectData : public engine::Ref {
public:
    /// Never null: for an unknown effect only the id is set.
    static SkillEffectData* analysisOne(int effectId);
    void initData(int effectId);

    const std::string& getIconName() const { return iconName_; }
    void setIconName(std::string text) { iconName_ = std::move(text); }  ///< The game never calls it.
    const std::string& getSpineName() const { return spineName_; }
    void setSpineName(std::string text) { spineName_ = std::move(text); }  ///< The game never calls it.

    int effect_id = 0;
    int role_node = 0;
    int repeat = 0;     ///< 1 plays "trigger" once; 2 then loops "idle"
    int buff_type = 0;  ///< 1 a debuff, 2 a buff

private:
    std::string iconName_;
    std::string spineName_;
};
