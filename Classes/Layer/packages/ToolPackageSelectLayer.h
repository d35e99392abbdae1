#pragma once

#include <vector>

#include "Layer/packages/PackageContents.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}
class Button;
class ToolPackageCell;

/// Shares one pick for each opened choice package out among the package's options.
class ToolPackageSelectLayer : public engine::Layer {
public:
    /// The count of `packages` is the number of picks. Closing the screen without picking reports nothing.
    static ToolPackageSelectLayer* create(GoodsData* packages, PackagesOpened opened);
    ToolPackageSelectLayer();
    ~ToolPackageSelectLayer() override;
    bool init(GoodsData* packages, PackagesOpened opened);

private:
    void refreshView(GoodsData& packages);
    void buildOptions(const std::vector<PackageEntry>& options);
    void buildButtons();
    int getSelectNumber() const;
    void step(ToolPackageCell* cell, int by);
    void refreshAwardMenu();
    void receiveAward();

    PackagesOpened opened_;
    int picks_ = 0;
    engine::Node* panel_ = nullptr;
    std::vector<ToolPackageCell*> cells_;
    Button* confirmButton_ = nullptr;
    engine::Label* totalLabel_ = nullptr;
};
