/*
 * Draws one letter's row in the mailbox list and opens the letter on a tap. The press arms the
 * tap, straying disarms it, and the release tells MailManager which letter to open before it asks
 * MailBoxLayer to redraw.
 */
#include "Layer/common/StyledLabel.h"
#include "Layer/mail/MailBoxLayer.h"
#include "Layer/mail/MailLooks.h"
#include "engine/render/Sprite.h"
#include "net/web/MailEvents.h"
#include "net/web/MailManager.h"
#include "widgets/Builders.h"
#include "widgets/Taps.h"

using namespace engine;

MailBoxCell* MailBoxCell::create(MailData* mail) {
    auto* cell = make<MailBoxCell>();
    cell->init(mail);
    return cell;
}

bool MailBoxCell::init(MailData* mail) {
    mail_ = mail;
    setContentSize({472, 104});
    setAnchorPoint(anchor::kCentre);

    background_ = placeCentred(this, sprite("ui_mailbox_article_01.png"));
    if (MailManager::isUnEffective(*mail)) placeCentred(background_, sprite("ui_mailbox_article_02.png"), 10);
    if (!mail->titleFonts.empty())
        place(background_, styledLabel(mail->titleFonts.front()), {98, 56}, anchor::kBottomLeft);
    placeMailDates(background_, *mail, 30, 6);
    place(background_, sprite(letterIcon(*mail)), {52, heightOf(background_) / 2});

    TouchListener* touches = background_->addTouchListener(false);
    touches->began = [this](const Touch& touch) {
        tapped_ = false;
        // Rows scrolled out of the list's visible part still exist, so the touch must also lie
        // inside that window.
        if (!background_->containsWorldPoint(touch.location) ||
            !insideListWindow(this, touch.location, MailBoxLayer::kVisibleList))
            return false;
        background_->setScale(1.05f);
        tapped_ = true;
        return true;
    };
    touches->moved = [this](const Touch& touch) {
        if (hasStrayed(touch)) tapped_ = false;
    };
    touches->ended = [this](const Touch&) {
        // The size is restored before the tap is judged, so a row let go after a drag does not
        // stay enlarged.
        background_->setScale(1);
        if (!tapped_) return;
        MailManager::getInstance()->openOnMail(mail_->id);
        // Posted last: the redraw removes the rows, this one included.
        events::post(kMailBoxRefreshEvent);
    };
    return true;
}
