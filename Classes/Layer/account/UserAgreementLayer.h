#pragma once

#include "Layer/common/BaseLayer.h"

/// Shows the user agreement.
class UserAgreementLayer : public BaseLayer {
public:
    static UserAgreementLayer* create();
};
