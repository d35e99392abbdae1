#pragma once

#include "engine/scene/Layer.h"

/// The overlay that follows a purchase to its end.
class PayStatusLayer : public engine::Layer {
public:
    /// Takes up the purchases that were left unfinished.
    static PayStatusLayer* createRestore();
    /// Starts the purchase of a product (`ProductTypeTemp`); the caller shows the overlay.
    static PayStatusLayer* createPay(int productType);
};
