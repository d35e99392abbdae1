#pragma once

#include <functional>

#include "Layer/account/TextPanelLayer.h"

/// Asks the player to consent to the privacy notice, or to leave the game. Its link opens the full policy.
class PrivacyLayer : public TextPanelLayer {
public:
    static PrivacyLayer* create();
    PrivacyLayer();
    ~PrivacyLayer() override;

    bool init();
    void refreshPanel();
    /// Kept, but the game never calls it.
    void setPrivacyCallback(std::function<void()> callback) { privacyCallback = std::move(callback); }

private:
    std::function<void()> privacyCallback;
};

/// The whole privacy policy, over the consent dialog.
class PrivacyDetailedLayer : public TextPanelLayer {
public:
    static PrivacyDetailedLayer* create();
    PrivacyDetailedLayer();

    bool init();
    void refreshPanel();
};
