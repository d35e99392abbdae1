#pragma once

#include <functional>

#include "Layer/account/BindingFormLayer.h"

/// The real-name step of an account of the publisher's kit: a name, an identity card number and a code that the kit
/// sends to the phone already bound. Unless the binding is forced, the player may skip it. The kit's answer finds the
/// form by its name in the running scene.
class CardBindingLayer : public BindingFormLayer {
public:
    static constexpr char kName[] = "CardBindingLayer";

    static CardBindingLayer* create(std::function<void()> callback);
    bool init();

    static CardBindingLayer* findOpen();
    /// Ends the form after the kit has bound the card.
    void finish();

protected:
    void onButton(int tag) override;

    std::function<void()> finishCallback;
    engine::EditBox* nameBox = nullptr;
    engine::EditBox* idNumberBox = nullptr;
    engine::EditBox* codeBox = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* idNumberLabel = nullptr;
    engine::Label* codeLabel = nullptr;
    engine::Menu* confirmMenu = nullptr;
    engine::Menu* confirm1Menu = nullptr;
    engine::Menu* nextMenu = nullptr;
};
