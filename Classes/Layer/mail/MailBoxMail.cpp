/*
 * Draws one opened mail into the content holder of MailBoxLayer: a header with icon, title and
 * dates, then the text as a scrolling list, then the goods and one button. The mail is looked up
 * by id on each call, and without it the layer falls back to its list. The button's callbacks keep
 * the id, not the mail data, so they hold no pointer into the manager's list.
 */
#include "Layer/common/StyledLabel.h"
#include "Layer/mail/MailBoxLayer.h"
#include "Layer/mail/MailLooks.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "net/web/MailManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"

using namespace engine;

namespace {

constexpr Size kContentSize{396, 363};
constexpr float kTitleSize = 25;
constexpr float kLineSize = 20;
constexpr float kLineWidth = 359;

}  // namespace

void MailBoxLayer::refreshMailContent(int id) {
    MailManager& mails = *MailManager::getInstance();
    const MailData* shown = mails.readMail(id);
    // A mail that has left the list meanwhile cannot be shown.
    if (!shown) return refreshMailList();
    mailShown_ = true;
    const MailData& mail = *shown;

    Sprite* page = place(contentHolder_, sprite("ui_mailbox_open_bg.png"), {80, 199}, anchor::kBottomLeft);
    const float width = widthOf(page), height = heightOf(page);
    place(page, sprite(letterIcon(mail)), {52, height - 54});
    if (!mail.titleFonts.empty())
        place(page, styledLabel(mail.titleFonts.front(), kTitleSize), {98, height - 24}, anchor::kTopLeft);
    placeMailDates(page, mail, height - 74, height - 97);

    if (!mail.contentFonts.empty()) {
        place(page, sprite("ui_mailbox_open_up.png"), {36, 190}, anchor::kBottomLeft, 10);
        Node* lines = Node::create();
        // Running height of the text, with 10 points kept free at the top. Lines of heights 24 and
        // 48 go to y -16 and -46 and leave 94, which becomes the height of the scrolled content.
        float used = 10;
        for (const MailFontData& line : mail.contentFonts) {
            Label* label = styledLabel(line, kLineSize, kLineWidth);
            place(lines, label, {0, -(used + 6)}, anchor::kTopLeft);
            used += heightOf(label) + 6;
        }
        place(page, verticalList(kContentSize, lines, used), {38, 192})->setDelegate(this);
    }

    if (!mail.rewards.empty()) {
        Node* row = mails.showViewArrayGoodsByArrayData(mail.rewards);
        place(page, row, {width / 2, 92}, anchor::kBottom);
        // Returns before the delete button is placed, as both buttons share one spot: a mail
        // cannot be deleted from here until its goods are taken.
        if (!mail.hasReceivedReward) {
            place(page, pictureButton("ui_btn_receive.png", [this, id] { receive(id); }), {width / 2, 38});
            return;
        }
    }
    place(page,
          pictureButton("ui_btn_delete.png", [id] { GameController::getInstance()->httpRequestDeleteMailID({id}); }),
          {width / 2, 38});
}
