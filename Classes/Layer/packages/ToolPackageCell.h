#pragma once

#include "Layer/packages/PackageContents.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

/// One option of a choice package, and how often it has been picked.
class ToolPackageCell : public engine::Node {
public:
    /// Asked for one pick more or less; it is the one that calls `changeNumber`.
    using Step = std::function<void(ToolPackageCell* cell, int by)>;

    static constexpr engine::Size kSize{398, 95};

    static ToolPackageCell* create(PackageEntry option, const Step& step, engine::ScrollView* list);
    bool init(PackageEntry option, const Step& step, engine::ScrollView* list);

    PackageEntry getOption() const { return option_; }
    int getNumber() const { return number_; }
    /// Never below 0.
    void changeNumber(int by);

private:
    PackageEntry option_;
    int number_ = 0;
    engine::Label* numberLabel_ = nullptr;
};
