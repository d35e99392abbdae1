#pragma once

#include "engine/scene/Layer.h"

/// The mail box.
class MailBoxLayer : public engine::Layer {
public:
    static MailBoxLayer* create();
};
