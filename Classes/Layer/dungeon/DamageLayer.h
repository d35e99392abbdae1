#pragma once

#include <deque>

#include "roles/RoleViews.h"

/// The numbers that jump or rise from a role, one after another.
class DamageLayer : public DamageNumbers {
public:
    static DamageLayer* create();
    bool init();

    void showDamage(DAMAGE_TYPE kind, int value) override;

private:
    void showDamageSeq();
    /// Keeps the digits readable on a layer that is mirrored with its role.
    void selUpdate();
    void trigerGuide();

    /// The first has started; the others wait their turn.
    std::deque<engine::RefPtr<engine::Node>> queue_;
};
