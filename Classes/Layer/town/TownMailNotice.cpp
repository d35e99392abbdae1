/*
 * Shows a slip of paper at the bottom of the town for a letter that the player should look at.
 * checkMailNeedToView builds it, and the layer's touch methods use isOnMailNotice to tell whether
 * a touch began on it. A touch that ends there without much travel leads to openNoticedMail, which
 * removes the notice and opens the mail screen at that letter.
 */
#include "Layer/common/StyledLabel.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "Layer/town/WealthStatusLayer.h"
#include "engine/render/Clipping.h"
#include "foundation/Screens.h"
#include "net/web/MailManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// A letter whose reward is still waiting keeps the second icon even after it has been read. The
// third is for letters that are done: read ones without rewards, and those whose reward was taken.
const char* letterIcon(const MailData& mail) {
    if (mail.rewards.empty() && !mail.hasRead) return "ui_mailbox_icon_letter1.png";
    if (!mail.rewards.empty() && !mail.hasReceivedReward) return "ui_mailbox_icon_letter2.png";
    return "ui_mailbox_icon_letter3.png";
}

Node* makeNotice(const MailData& mail, MenuCallback close) {
    Node* paper = sprite("ui_tips_paper.png");
    Node* article = place(paper, sprite("ui_tips_article2.png"), {142, 108}, anchor::kBottomLeft);
    // The font lists may be empty, and then that part of the paper stays blank; otherwise just the
    // first entry is shown.
    if (!mail.titleFonts.empty())
        place(article, styledLabel(mail.titleFonts.front(), 22), {18, heightOf(article) / 2}, anchor::kLeft);
    if (!mail.contentFonts.empty()) {
        // Long text is cut off at 265 by 30 points instead of running over the paper.
        const Rect window{0, 0, 265, 30};
        Node* clip = place(paper, RectClip::create(window), {166, 80}, anchor::kLeft);
        clip->setContentSize(window.size);
        place(clip, styledLabel(mail.contentFonts.front(), 18), {0, 15}, anchor::kLeft);
    }
    place(paper, textLabel(localText(521177), 0.6f, {125, 52, 33}), {widthOf(paper) - 18, 50}, anchor::kBottomRight);
    place(paper, pictureButton(TipsLayer::kClosePicture, std::move(close)),
          {widthOf(paper) - 23, heightOf(paper) - 24});
    place(paper, sprite(letterIcon(mail)), {92, 108});
    return paper;
}

}  // namespace

void TownsRootLayer::checkMailNeedToView() {
    MailManager& mails = *MailManager::getInstance();
    const int id = mails.getNeedToViewMailDataID();
    if (id == 0) return;
    // Posted before the letter is looked up, so listeners hear of it even if no notice can be
    // built.
    events::post(kMailBoxEvent);
    const MailData* mail = mails.getMailDataByMailID(id);
    if (!mail) return;

    discard(mailNotice_);
    mailNotice_ = makeNotice(*mail, [this] { discard(mailNotice_); });
    // Half the height is added because the notice is placed by its centre; its lower edge ends up
    // 40 or 41 points above the window's.
    place(this, mailNotice_, {windowCentre().x, (hasBottomInset_ ? 41 : 40) + heightOf(mailNotice_) / 2},
          zorder::kScreen);
}

bool TownsRootLayer::isOnMailNotice(Vec2 point) const { return mailNotice_ && mailNotice_->containsWorldPoint(point); }

void TownsRootLayer::openNoticedMail() {
    MailManager& mails = *MailManager::getInstance();
    // The id is asked for again, not remembered from when the notice was built. If it is 0 by now,
    // nothing opens and the notice stays.
    const int id = mails.getNeedToViewMailDataID();
    if (id == 0) return;
    mails.openOnMail(id);
    mailTapped_ = false;
    discard(mailNotice_);
    playTapSound();
    screens().openScreen(ScreenKind::Mail, zorder::kScreen);
}
