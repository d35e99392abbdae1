#pragma once

#include "Layer/account/TextPanelLayer.h"

/// Shows the user agreement and asks the player to accept it or to leave the game.
class UserAgreementLayer : public TextPanelLayer {
public:
    static UserAgreementLayer* create();
    UserAgreementLayer();
    ~UserAgreementLayer() override;

    bool init();
    /// Accept is tag 100, refuse tag 200.
    void clickFunction(engine::Ref* sender);
    void agreeAgreement();  ///< The game never calls it.
};
