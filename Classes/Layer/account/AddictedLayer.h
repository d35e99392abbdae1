#pragma once

#include "Layer/account/TextPanelLayer.h"

/// States the play-time and payment limits for minors and guest accounts. It only informs.
class AddictedLayer : public TextPanelLayer {
public:
    static AddictedLayer* create();
    AddictedLayer();
    ~AddictedLayer() override;

    bool init();
    void refreshPanel();
    void clickFunction(engine::Ref* sender);
};
