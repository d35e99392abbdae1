#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

struct MailData;

/// The mail box: the list of mails, or one mail with its rewards, over a dimmed town.
class MailBoxLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static MailBoxLayer* create();
    ~MailBoxLayer() override;

    bool init();
    /// The open mail, or the list.
    void refreshView();
    void refreshMailList();
    /// One mail opened, with its goods and buttons (MailBoxMail.cpp); the rest is in MailBoxLayer.cpp.
    void refreshMailContent(int id);
    void showLoadingView();
    void removeLoadingView();

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

    /// Where the rows of the list may be touched, in the content holder.
    static constexpr engine::Rect kVisibleList{54, 222, 520, 700};

private:
    void addListButtons();
    void deleteAll();
    void receiveAll();
    void receive(int id);
    /// From a mail to the list, or from the list out of the mail box.
    void goBack();
    void close();
    /// The part of the panel that is not its frame, in the window.
    engine::Rect panelArea() const;
    engine::Rect panelAreaAtRest() const;

    engine::Sprite* panel_ = nullptr;
    engine::Node* contentHolder_ = nullptr;
    engine::ScrollView* listView_ = nullptr;
    engine::Vec2 savedListOffset_{0, 1};
    engine::RefPtr<engine::Node> loadingView_;
    bool closeArmed_ = false;
    bool mailShown_ = false;
    bool closing_ = false;
};

/// One row of the mail list.
class MailBoxCell : public engine::Node {
public:
    static MailBoxCell* create(MailData* mail);
    bool init(MailData* mail);

private:
    MailData* mail_ = nullptr;
    engine::Sprite* background_ = nullptr;
    bool tapped_ = false;
};
