/*
 * Creating the mailbox takes no arguments and returns what notAvailable gives.
 */
#include "Layer/common/NotAvailable.h"
#include "Layer/mail/MailBoxLayer.h"
#include "net/web/MailManager.h"
#include "state/GameController.h"

MailBoxLayer* MailBoxLayer::create() { return notAvailable<MailBoxLayer>(); }
