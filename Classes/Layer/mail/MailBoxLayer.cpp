/*
 * Shows the mailbox panel, which holds either the list of letters or one opened letter. The
 * letters are requested when the layer starts, and each kMailBoxRefreshEvent rebuilds the content
 * from MailManager, whose openMailId chooses between the two views. Receiving and deleting go out
 * as requests through GameController, after a question to the player where one is needed. A
 * loading view may cover the screen meanwhile, until a refresh or kMailReceiveEndEvent takes it
 * away.
 */
#include "Layer/mail/MailBoxLayer.h"

#include "Layer/common/BaseLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/mail/MailRewardRow.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/Notices.h"
#include "foundation/Text.h"
#include "net/web/MailEvents.h"
#include "net/web/MailManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr int kNoMailText = 1200019;
constexpr int kDeleteAllText = 1200016;
constexpr int kWaitingText = 1200017;
constexpr int kWaitingMoreText = 1200018;
constexpr int kBagTooSmallText = 1200020;
constexpr Size kListSize{520, 622};
constexpr float kButtonsY = 232;
/// The panel without its frame: its corner from the panel's corner, and its size.
constexpr Vec2 kAreaCorner{48, 220};
constexpr Size kAreaSize{540, 820};
// Half the panel's size at full scale, used while the opening animation makes its real size
// useless for judging a touch.
constexpr Vec2 kPanelHalfAtRest{360, 568};

MailManager& mails() { return *MailManager::getInstance(); }

/// Asks first when the goods may not fit. While the save cannot tell the bag's room, nothing is asked of the player or
/// of the service: the player is told that the save cannot be read just now.
void receiveAsking(const MailReceipt& receipt, std::function<void()> receive) {
    if (!receipt.fitsInBag) {
        tellSaveHeld();
        return;
    }
    if (*receipt.fitsInBag) return receive();
    // The action is handed to the question and runs when the player agrees to go on despite the
    // small bag.
    TipsLayer::createNormal(localText(kBagTooSmallText), {}, std::move(receive), {}, "CENTER")->show();
}

}  // namespace

MailBoxLayer* MailBoxLayer::create() {
    auto* layer = make<MailBoxLayer>();
    return layer->init() ? layer : nullptr;
}

MailBoxLayer::~MailBoxLayer() { unloadSheets({"ui_mailbox_btn.plist"}); }

bool MailBoxLayer::init() {
    loadSheets({"ui_mailbox.plist", "ui_mailbox_btn.plist"});
    serveMailRewardRows();
    TouchListener* touches = addTouchListener(true);
    touches->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    touches->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    touches->ended = [this](const Touch& touch) { onTouchEnded(touch); };

    addChild(dimmer(150));
    panel_ = place(this, sprite("ui_mailbox_bg.png"), windowCentre());
    // The panel stays empty until the first refresh event, because the content holder is made in
    // refreshView.
    GameController::getInstance()->httpRequestMailData();
    // The Back key does what a tap beside the panel does.
    BaseLayer::closeOnBack(this, [this] { goBack(); });
    listen(kMailBoxRefreshEvent, [this] { refreshView(); });
    listen(kMailReceiveEndEvent, [this] { removeLoadingView(); });

    // The panel springs open in 0.4 seconds, a little past its full size, a little under it, then
    // to rest.
    panel_->setScale(0.01f);
    panel_->runAction(act::sequence({act::scaleTo(0.2f, 1.05f), act::scaleTo(0.1f, 0.95f), act::scaleTo(0.1f, 1)}));
    return true;
}

void MailBoxLayer::refreshView() {
    removeLoadingView();
    if (!contentHolder_) {
        contentHolder_ = Node::create();
        contentHolder_->setContentSize(panel_->getContentSize());
        place(panel_, contentHolder_, {0, 0}, anchor::kBottomLeft, 1);
    }
    // The offset has to be read before the children are removed, since the list is one of them.
    // While a letter is open there is no list, so the earlier offset is kept and the list later
    // returns to the same place.
    if (listView_) savedListOffset_ = listView_->getContentOffset();
    contentHolder_->removeAllChildren();
    // The list was destroyed with the other children, so the pointer must not be used again.
    listView_ = nullptr;

    if (const int id = mails().openMailId) return refreshMailContent(id);
    refreshMailList();
}

void MailBoxLayer::refreshMailList() {
    mailShown_ = false;
    place(contentHolder_, sprite("ui_mailbox_up.png"), {70, 274}, anchor::kBottomLeft, 10);
    const auto& listed = mails().listedMails();

    Node* rows = Node::create();
    // Rows hang downwards from the holder's origin. With rows 104 high the first centre is at -5 -
    // 52 - 10 = -67, the height grows to 124, and the second centre falls at -181, 114 lower.
    float height = 10;
    for (const auto& mail : listed) {
        MailBoxCell* row = MailBoxCell::create(mail.get());
        const float rowHeight = heightOf(row);
        place(rows, row, {kListSize.width / 2, -5 - rowHeight / 2 - height});
        height += rowHeight + 10;
    }
    listView_ = place(contentHolder_, verticalList(kListSize, rows, height, savedListOffset_), {60, 274});
    listView_->setDelegate(this);

    // An empty list gets a text in its middle and no buttons, since there is nothing to delete or
    // receive.
    if (listed.empty()) {
        place(contentHolder_, textLabel(localText(kNoMailText), 1, {50, 36, 3}), pointOn(contentHolder_, 0.5f, 0.5f));
        return;
    }
    addListButtons();
}

// A button standing alone is centred; when both are shown they move to 0.3 and 0.7 of the width.
void MailBoxLayer::addListButtons() {
    const bool someDone = !mails().doneMailIds().empty();
    const bool someToReceive = mails().checkRewardMail();
    if (someDone) {
        place(contentHolder_, pictureButton("ui_btn_all_delete.png", [this] { deleteAll(); }),
              {widthOf(contentHolder_) * (someToReceive ? 0.3f : 0.5f), kButtonsY});
    }
    if (someToReceive) {
        place(contentHolder_, pictureButton("ui_btn_all_receive.png", [this] { receiveAll(); }),
              {widthOf(contentHolder_) * (someDone ? 0.7f : 0.5f), kButtonsY});
    }
}

void MailBoxLayer::deleteAll() {
    // The ids are copied into the answer, so exactly the letters finished at the time of the
    // question are deleted, even if more are finished before the player agrees.
    const std::vector<int> ids = mails().doneMailIds();
    if (ids.empty()) return;
    TipsLayer::createNormal(
        localText(kDeleteAllText), {}, [ids] { GameController::getInstance()->httpRequestDeleteMailID(ids); }, {},
        "CENTER")
        ->show();
}

void MailBoxLayer::receiveAll() {
    // The same receipt gives the answer about the bag and the ids to request, so the question fits
    // what is received.
    const MailReceipt receipt = mails().receiptOfAll();
    receiveAsking(receipt, [ids = receipt.ids] { GameController::getInstance()->httpRequestReceiveAward(ids); });
}

void MailBoxLayer::receive(int id) {
    const MailReceipt receipt = mails().receiptOf(id);
    if (receipt.ids.empty()) return;
    // The action shows a view on this layer, so it is bound to the layer's life; the question may
    // be answered after the mailbox has closed. receiveAll needs no such tie, because its action
    // uses nothing but the ids.
    receiveAsking(receipt, whileAlive(this, [this, id] {
                      GameController::getInstance()->httpRequestReceiveAward({id});
                      // Only a batch under way ends, and takes the loading view with it.
                      if (!mails().canRequestReward) showLoadingView();
                  }));
}

void MailBoxLayer::showLoadingView() {
    // Removing an earlier one first means that at most one loading view exists.
    removeLoadingView();
    const Size window = windowSize();
    loadingView_ = place(this, Node::create(), windowCentre(), 999);
    // The parent node stands in the window's centre, so the dimmer is moved back by half a window
    // to cover it from the corner.
    place(loadingView_.get(), dimmer(150), {-window.width / 2, -window.height / 2});
    Sprite* card = sprite("ui_mailbox_card.png");
    place(loadingView_.get(), card, {0, heightOf(card) / 2});
    place(loadingView_.get(), titleLabel(localText(kWaitingText)), {0, -15});
    place(loadingView_.get(), titleLabel(localText(kWaitingMoreText)), {0, -50});
}

void MailBoxLayer::removeLoadingView() {
    // Called on each refresh, whether or not a loading view is shown, so with none it does
    // nothing.
    if (loadingView_) loadingView_->removeFromParent();
    loadingView_ = nullptr;
}

// Measured from the window's centre, the corner lies at 48 - 360 = -312 and 220 - 568 = -348.
Rect MailBoxLayer::panelAreaAtRest() const { return {windowCentre() - kPanelHalfAtRest + kAreaCorner, kAreaSize}; }

Rect MailBoxLayer::panelArea() const {
    // Follows the panel as it is drawn now, with the frame's margins scaled alike: at half scale
    // the corner moves in by 24 and 110, and the area is 270 by 410.
    const Rect box = panel_->getParent()->getNodeToWorld().apply(panel_->getBoundingBox());
    const float scale = panel_->getScale();
    return {box.origin + kAreaCorner * scale, kAreaSize * scale};
}

bool MailBoxLayer::onTouchBegan(const Touch& touch) {
    // Judged by the panel at rest: a press on the spot where the opening panel will be does not
    // arm the closing, although the panel may still be small.
    if (!panelAreaAtRest().contains(touch.location)) closeArmed_ = true;
    return true;
}

void MailBoxLayer::onTouchMoved(const Touch& touch) {
    if (hasStrayed(touch)) closeArmed_ = false;
}

void MailBoxLayer::onTouchEnded(const Touch& touch) {
    // To close, a touch must start beside the panel, not stray, and end beside the panel as it is
    // drawn at that moment.
    if (!closeArmed_ || panelArea().contains(touch.location)) return;
    closeArmed_ = false;
    goBack();
}

// Taps beside the panel and the Back key both end here. With a letter shown the view is rebuilt
// instead of closing the mailbox.
void MailBoxLayer::goBack() {
    if (mailShown_) {
        mailShown_ = false;
        return refreshView();
    }
    close();
}

void MailBoxLayer::close() {
    // A second tap or Back during the shrinking would otherwise start another closing and post the
    // event twice.
    if (std::exchange(closing_, true)) return;
    panel_->runAction(act::sequence({act::scaleTo(0.2f, 0), act::call([this] {
                                         removeFromParent();
                                         // Posted after the removal, so listeners find the mailbox
                                         // already off the screen.
                                         events::post(kMailBoxEvent);
                                     })}));
}
