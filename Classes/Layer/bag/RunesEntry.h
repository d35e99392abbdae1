#pragma once

#include <functional>
#include <string>

#include "data/RunesData.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// One rune to choose on the runes screen.
class RunesEntry : public engine::Node {
public:
    static RunesEntry* create(RunesData* rune) { return engine::makeWithInit<RunesEntry>(rune); }
    bool init(RunesData* rune);

    void setData(RunesData* rune);
    RunesData* getData() const { return rune_; }
    void setIconName(const std::string& name);
    void setRunesName(const std::string& key);  ///< The game never calls it.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    /// Not called for a cell that is selected already.
    std::function<void()> onSelect;

private:
    engine::RefPtr<RunesData> rune_;
    engine::Sprite* ground_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    engine::Label* level_ = nullptr;
    engine::Label* name_ = nullptr;
    bool selected_ = false;
};
