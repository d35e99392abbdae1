#pragma once

#include <string>
#include <vector>

#include "data/SkillEffectData.h"
#include "engine/core/Ref.h"

/// One entry of the suit table: a set's bonus, a piece's own special effect, or a monster's fixed effect.
class EquipmentSuitData : public engine::Ref {
public:
    /// Null for an id that the table lacks.
    static EquipmentSuitData* create(int suitId);
    bool analysisOne(int id);

    const std::string& getSuitName() const { return suitName_; }         ///< The game never calls it.
    void setSuitName(std::string text) { suitName_ = std::move(text); }  ///< The game never calls it.
    const std::string& getSuitDes() const { return suitDes_; }
    void setSuitDes(std::string text) { suitDes_ = std::move(text); }  ///< The game never calls it.

    int suitId = 0;
    int type = 0;  ///< the kind of bonus, which says what the values mean
    int Value1 = 0;
    int Value2 = 0;
    int Value3 = 0;
    int buffid = 0;
    engine::RefPtr<SkillEffectData> heroeffect;
    engine::RefPtr<SkillEffectData> monsterseffect;

private:
    std::string suitName_;
    std::string suitDes_;
};

using SuitList = std::vector<engine::RefPtr<EquipmentSuitData>>;
