#pragma once

#include "roles/RoleFloor.h"

/// The objects of a floor as the roles meet them, looked up where the floor's registry keeps them.
class FloorForRoles : public RoleFloor {
public:
    bool hasChestAt(engine::Vec2 cell) const override;
    void pickUp(engine::Vec2 cell, std::function<void(bool)> gave) override;
    void openChest(engine::Vec2 cell, std::function<void(bool)> gave, std::function<void()> found) override;
    void talkTo(engine::Vec2 cell, Direction facing) override;
    void readPage(engine::Vec2 cell) override;
    void startEvent(engine::Vec2 cell) override;
    std::optional<engine::Vec2> ownerOfPart(engine::Vec2 cell) const override;
    void springTraps(engine::Vec2 cell, const std::function<bool(TriggerObjectData*)>& meet) override;
    void dropChest(MonsterBase& monster) override;
};
