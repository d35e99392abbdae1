#pragma once

#include <vector>

#include "roles/RoleViews.h"

/// The icon rows of a role's buffs and debuffs, hanging below its position. A touch opens the hero's buff tips.
class BuffLayer : public BuffRow {
public:
    static BuffLayer* create(engine::Size size, BUFF_TYPE kind);
    BuffLayer(engine::Size size, BUFF_TYPE kind);
    ~BuffLayer() override;

    void addSkillEffect(SkillEffect* effect) override;
    void removeSkillEffect(SkillEffect* effect) override;
    void addEventEffect(BuffData* buff) override;
    void removeEventEffect(int buffId) override;
    void refreshEventBuffStackingNumber(BuffData* buff) override;
    /// Rebuilds the rows from the buffs the hero holds.
    void initEventBuff() override;
    void clearAllEffect() override;

    bool onTouchBegan(const engine::Touch& touch);

private:
    /// Icons of held buffs are children of the node, tagged with the buff's id.
    struct Row {
        engine::Node* node;
        std::vector<engine::RefPtr<engine::Node>> effects;
    };

    /// Null for an effect that is neither a buff nor a debuff.
    Row* rowOf(const SkillEffect* effect);
    engine::Node* iconOf(int buffId) const;
    int columns() const;
    /// The middle of the index-th place from the left, with the first line `drop` lines down.
    engine::Vec2 placeAt(int index, float drop) const;
    void refreshRow(const Row& row);
    void refreshBuffPosition();
    void refreshDeBuffPosition();

    BUFF_TYPE kind_;
    Row buffs_;
    Row debuffs_;
    /// Ids, not records: the store may drop a buff without telling its row.
    std::vector<int> heldIds_;
};
