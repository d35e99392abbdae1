#pragma once

#include "engine/scene/Layer.h"

/// The form that binds a phone number to the account.
class PhoneBindingLayer : public engine::Layer {
public:
    static PhoneBindingLayer* create();
};
