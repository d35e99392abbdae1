#pragma once

#include "Layer/packages/PackageContents.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

/// Asks how many packages of a stack to open. A fixed package is then handed out; a choice package goes on to the
/// screen where its contents are picked.
class ToolPackageLayer : public engine::Layer {
public:
    static ToolPackageLayer* create(GoodsData* package, PackagesOpened opened);
    ~ToolPackageLayer() override;
    ToolPackageLayer();
    bool init(GoodsData* package, PackagesOpened opened);

private:
    void refreshView();
    void buildSlider();
    void updateChangeView();
    void confirm();
    /// Reports that this many were opened, and closes.
    void back(int count);

    engine::RefPtr<GoodsData> package_;
    PackagesOpened opened_;
    int chosen_ = 1;
    engine::Node* panel_ = nullptr;
    engine::Slider* slider_ = nullptr;
    engine::Label* chosenLabel_ = nullptr;
};
