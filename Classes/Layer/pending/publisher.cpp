/*
 * Signing in and phone binding both get their layers from notAvailable, while showvideo has an
 * empty body, so calling it has no effect.
 */
#include "Layer/account/PhoneBindingLayer.h"
#include "Layer/account/RIRUSignInLayer.h"
#include "Layer/account/UCMainScene.h"
#include "Layer/common/NotAvailable.h"
#include "platform/DravestLogmonitorUtil.h"
#include "platform/DravestSDKUtil.h"
#include "state/GameController.h"

RIRUSignInLayer* RIRUSignInLayer::create() { return notAvailable<RIRUSignInLayer>(); }
PhoneBindingLayer* PhoneBindingLayer::create() { return notAvailable<PhoneBindingLayer>(); }
void UCMainScene::showvideo() {}
