/*
 * Creating the user agreement or the privacy screen just returns what notAvailable gives for that
 * type.
 */
#include "Layer/account/PrivacyLayer.h"
#include "Layer/account/UserAgreementLayer.h"
#include "Layer/common/NotAvailable.h"

UserAgreementLayer* UserAgreementLayer::create() { return notAvailable<UserAgreementLayer>(); }
PrivacyLayer* PrivacyLayer::create() { return notAvailable<PrivacyLayer>(); }
