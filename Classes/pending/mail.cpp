/*
 * Presents an empty mailbox: no mail is found, unread or carrying a reward, and the mail request
 * sends nothing.
 */
#include "net/web/MailManager.h"
#include "state/GameController.h"

MailManager* MailManager::getInstance() {
    static MailManager instance;
    return &instance;
}

void MailManager::initData() {}
// Null for any id, including the 0 that getNeedToViewMailDataID() returns, so test it before use.
MailData* MailManager::getMailDataByMailID(int) { return nullptr; }
int MailManager::getNeedToViewMailDataID() const { return 0; }
bool MailManager::checkMailsNoReading() const { return false; }
bool MailManager::checkRewardMail() const { return false; }

void GameController::httpRequestMailData() {}
