#pragma once

#include <string>

#include "Layer/account/BindingFormLayer.h"
#include "platform/DravestSDKUtil.h"

/// The form that binds a mobile phone number to the publisher's account through the publisher's kit; a binding is
/// worth the kit's diamonds. The kit's answers find it by its name in the running scene.
class PhoneBindingLayer : public BindingFormLayer {
public:
    static constexpr char kName[] = "PhoneBindingLayer";
    static constexpr int kReward = DravestSDKUtil::kPhoneBindingDiamonds;

    static PhoneBindingLayer* create();
    bool init();

    /// The open form, if any.
    static PhoneBindingLayer* findOpen();
    /// The reward of a binding, in a box whose button closes `form` if it is still open.
    static void grantReward(PhoneBindingLayer* form);

protected:
    void onButton(int tag) override;
    virtual void requestCode(const std::string& number);
    virtual void requestBinding(const std::string& number, const std::string& code);

    engine::EditBox* mobileBox = nullptr;
    engine::EditBox* codeBox = nullptr;
    engine::Label* mobileLabel = nullptr;
    engine::Label* codeLabel = nullptr;
};

/// The same form, talking to the publisher's account service itself instead of through the kit.
class IOSPhoneBindingLayer : public PhoneBindingLayer {
public:
    static IOSPhoneBindingLayer* create();

    void sendSMSVerification(const std::string& number);
    void sendPhoneBinding(const std::string& number, const std::string& code);

protected:
    void requestCode(const std::string& number) override { sendSMSVerification(number); }
    void requestBinding(const std::string& number, const std::string& code) override { sendPhoneBinding(number, code); }
};
