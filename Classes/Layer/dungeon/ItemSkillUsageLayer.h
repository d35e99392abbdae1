#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "roles/hero/HeroTypes.h"

class HighlightGridLayer;

/// Lets the player pick the cell near the hero that an item or skill acts on. Removing it takes its grid off the floor.
class ItemSkillUsageLayer : public engine::Layer {
public:
    /// Told once whether the skill was carried out or cancelled.
    using Handler = std::function<void(bool used)>;

    static ItemSkillUsageLayer* create(ItemSkillUsageType type);
    bool init();
    void cleanup() override;

    void setItemSkillUsageHandler(Handler handler) { handler_ = std::move(handler); }
    void setItemSkillUsageType(ItemSkillUsageType type) { type_ = type; }
    /// Centres the grid on the hero.
    void startItemSkillUsage(ItemSkillUsageType type);
    /// Closes without telling the handler.
    void stopItemUsage() { removeFromParent(); }

private:
    void pick(engine::Vec2 location);
    void finish(bool used);

    engine::WeakRef<HighlightGridLayer> grid_;
    Handler handler_;
    ItemSkillUsageType type_ = ItemSkillUsageType::BreakWall;
};
