/*
 * Builds message boxes from a banner, a text and up to two buttons, and closes them again. Looks
 * and handlers are stored first and the box is laid out from them in show(), so the looks must be
 * set before that call. The tell and ask helpers do both steps, while the create functions leave
 * show() to their caller. Buttons and the Back key end in one closing step, which runs the chosen
 * handler and then removes the box.
 */
#include "Layer/common/TipsLayer.h"

#include <algorithm>

#include "roles/FloorView.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kBannerZ = 2;
constexpr int kButtonZ = 3;
constexpr int kTextZ = 22;

/// The confirm and cancel pictures, by `enumBtImage`.
constexpr std::pair<const char*, const char*> kButtonPictures[] = {
    {TipsLayer::kOkPicture, TipsLayer::kCancelPicture},     {TipsLayer::kGoPicture, TipsLayer::kRefusePicture},
    {TipsLayer::kCleanPicture, TipsLayer::kDiscardPicture}, {TipsLayer::kClosePicture, TipsLayer::kClosePicture},
    {TipsLayer::kRetryPicture, TipsLayer::kClosePicture},
};

/// How a box shrinks around a short message.
struct BannerFit {
    // A row applies only when both the presence of a title and the line count match.
    bool titled;
    int lines;
    float scaleY;
    float textLift;
};

// Combinations without a row, such as an untitled message of five lines, keep the scale and text
// offset they had.
constexpr BannerFit kBannerFits[] = {
    {true, 0, 0.75f, 0},   {true, 1, 0.85f, 0},   {false, 1, 0.55f, 28},
    {false, 2, 0.68f, 37}, {false, 3, 0.75f, 55}, {false, 4, 0.8f, 65},
};

HAlign alignmentNamed(std::string_view name) {
    if (name == "CENTER") return HAlign::Center;
    return name == "RIGHT" ? HAlign::Right : HAlign::Left;
}

}  // namespace

TipsLayer::TipsLayer() : visibleSize(windowSize()) {
    switchBtImage(enumBtImage::OkCancel);
    loadSheets({"ui_tips.plist", "ui_tips_btn.plist"});
    loadGoodsSheets();
}

TipsLayer* TipsLayer::tell(std::string text, Handler onOk) {
    TipsLayer* box = createSingle(std::move(text), {}, std::move(onOk));
    box->show();
    return box;
}

TipsLayer* TipsLayer::ask(std::string text, Handler onOk, Handler onCancel) {
    TipsLayer* box = createNormal(std::move(text), {}, std::move(onOk), std::move(onCancel));
    box->show();
    return box;
}

TipsLayer* TipsLayer::createNormal(std::string content, std::string title, Handler onOk, Handler onCancel,
                                   std::string alignment) {
    auto* box = make<TipsLayer>();
    // Title and content change places here: the create functions take the content first,
    // initCretae the title. Both are strings, so the compiler would not notice a mix-up.
    box->initCretae(std::move(title), std::move(content), std::move(onOk), std::move(onCancel), std::move(alignment),
                    kBothButtons);
    return box;
}

TipsLayer* TipsLayer::createSingle(std::string content, std::string title, Handler onOk, std::string alignment) {
    auto* box = make<TipsLayer>();
    box->initCretae(std::move(title), std::move(content), std::move(onOk), {}, std::move(alignment), kOkButton);
    return box;
}

TipsLayer* TipsLayer::createBasis(int buttons, Vec2 backgroundScale, bool swallow) {
    auto* box = make<TipsLayer>();
    box->setBtVisible(buttons);
    box->setBgScale(backgroundScale);
    box->swallowBool(swallow);
    return box;
}

TipsLayer* TipsLayer::createProgress(const std::string& textId) {
    // Made without buttons, so the player gets no button to close it and the code that opened it
    // has to take it away.
    TipsLayer* box = createBasis(kNoButtons, {1, 1}, true);
    box->progressText = localText(textId);
    place(box, makeTipsNode(textId), windowCentre(), kButtonZ);
    return box;
}

void TipsLayer::initCretae(std::string titleText, std::string contentText, Handler onOk, Handler onCancel,
                           std::string alignmentName, Buttons buttons) {
    title = std::move(titleText);
    content = std::move(contentText);
    alignment = std::move(alignmentName);
    setBtCallBack(std::move(onOk), std::move(onCancel));
    setBtVisible(buttons);
}

Node* TipsLayer::makeTipsNode(const std::string& textId) {
    Node* node = Node::create();
    place(node, loopingSkeleton("fx_loadingcircle", "fx_loadingcircle"), {0, 70});
    Label* label = place(node, textLabel(localText(textId)), {0, -50});
    // Leaves room for the dots that are added below.
    label->setWidth(widthOf(label) + 50);
    label->setTag(0);
    // The label's tag counts the dots: 0, 1, 2, 3 and back to 0, one step each 0.2 s. The action
    // runs on the label itself, so the captured pointer is not used after the label is gone.
    label->runAction(act::repeatForever(act::after(0.2f, [label, textId] {
        label->setTag((label->getTag() + 1) % 4);
        label->setText(localText(textId) + std::string(label->getTag(), '.'));
    })));
    return node;
}

void TipsLayer::setBtVisible(int buttons) {
    // Any value other than the three named ones shows both buttons, just as `kBothButtons` does.
    showOk = buttons != kNoButtons && buttons != kCancelButton;
    showCancel = buttons != kNoButtons && buttons != kOkButton;
}

void TipsLayer::switchBtImage(enumBtImage kind) {
    buttonKind = kind;
    // A kind beyond the table is still stored but leaves the pictures as they are.
    if (const auto index = static_cast<std::size_t>(kind); index < std::size(kButtonPictures))
        std::tie(okImage, cancelImage) = kButtonPictures[index];
}

void TipsLayer::setBtImage(int button, std::string picture) {
    if (button == kOkButton)
        okImage = std::move(picture);
    else if (button == kCancelButton)
        cancelImage = std::move(picture);
}

void TipsLayer::setBtCallBack(Handler onOk, Handler onCancel) {
    okHandler = std::move(onOk);
    cancelHandler = std::move(onCancel);
}

void TipsLayer::show() {
    BaseLayer::init();
    touchLayer = place(this, ColorLayer::create(colors::kWhite.withAlpha(0), visibleSize), {});
    listenToTouches(swallowTouches, touchLayer);
    if (layoutKind == Layout::Goods)
        buildGoodsLayout();
    else
        buildTextLayout();
    // A box that its opener has already added to a node stays there.
    if (!getParent()) present(this, zorder::kMessageBox);
}

void TipsLayer::buildTextLayout() {
    Label* message = textLabel(content, 0.95f, kCream, {.align = alignmentNamed(alignment), .dimensions = {550, 300}});
    // Must come before the banner is made, because it may replace the vertical scale and the text
    // offset used from here on.
    fitBannerToLines(message->getLineCount());

    const Vec2 centre = windowCentre();
    banner = place(this, sprite(bannerImage), centre, kBannerZ);
    banner->setScale(bgScale.x, bgScale.y);
    banner->setVisible(bannerVisible);

    // What stands on a shrunken banner moves in with it.
    const float inY = heightOf(banner) * (1 - bgScale.y) / 4;
    const float titleInX = widthOf(banner) * (1 - bgScale.x) / 4;
    const float inX = titleInX / 4;
    place(this, named(message, "Content"), centre + Vec2{3 - inX, contentOffsetY * bgScale.y - inY - 60}, kTextZ);
    // Two buttons stand about 110 to each side of the centre; a lone OK button moves to the
    // middle. An `inY` of 25 puts them 55 below the centre instead of 80.
    buildButtons(centre + Vec2{inX - (showCancel ? 110 : 0), inY - 80}, centre + Vec2{110 - inX, inY - 80});
    if (!title.empty()) {
        place(this, textLabel(title, 1, kCream, {.align = HAlign::Center}),
              {windowSize().width / 3 + 110 + titleInX, centre.y - inY + 125}, kTextZ);
    }
}

void TipsLayer::fitBannerToLines(int lines) {
    for (const BannerFit& fit : kBannerFits) {
        // The first test skips rows of the wrong sort: `titled` equals `title.empty()` exactly
        // when they disagree. An untitled message of two lines ends up with scale 0.68 and offset
        // 37.
        if (fit.titled == title.empty() || fit.lines != lines) continue;
        bgScale.y = fit.scaleY;
        contentOffsetY = fit.textLift;
    }
}

void TipsLayer::buildButtons(Vec2 okAt, Vec2 cancelAt) {
    // A position set for a button beforehand wins over the one worked out by the layout.
    if (showOk) place(this, pictureButton(okImage, [this] { okCallback(); }), okPosition.value_or(okAt), kButtonZ);
    if (showCancel)
        place(this, pictureButton(cancelImage, [this] { cancelCallback(); }), cancelPosition.value_or(cancelAt),
              kButtonZ);
}

// Zero until the banner has been built.
Size TipsLayer::getBannerSize() const { return banner ? banner->getContentSize() : Size{}; }

void TipsLayer::okCallback() {
    playTapSound();
    closeWith(okHandler);
}

void TipsLayer::cancelCallback() {
    playTapSound();
    closeWith(cancelHandler);
}

void TipsLayer::closeWith(Handler handler) {
    // The handler may itself remove the box, so this reference keeps it alive until exitTips has
    // run. The handler is taken by value for a like reason: it stays whole even if the stored one
    // is replaced while it runs.
    const RefPtr<TipsLayer> alive = this;
    if (handler) {
        // Hidden first, so the box is out of sight while its handler runs, for instance when that
        // opens another box.
        setVisible(false);
        handler();
    }
    exitTips();
}

void TipsLayer::exitTips() {
    if (reopenInput) floorView().openControls();
    removeAllChildren();
    removeFromParent();
}

void TipsLayer::onKeyReleased(Key key) {
    logKeyReleased("TipsLayer", key);
    if (key != Key::Back)
        BaseLayer::onKeyReleased(key);
    else if (showCancel && buttonKind == enumBtImage::OkCancel && !shieldBack)
        closeWith(cancelHandler);
}

// Counts line breaks, not characters: two lines joined by one break give 1, and an empty text
// gives 0.
int TipsLayer::getStringLength(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int getStrIsLength(std::string_view text) {
    int characters = 0;
    // Steps over one byte for ASCII and three for anything else, so the count holds for ASCII
    // mixed with three-byte UTF-8 characters. One letter and two such characters take 7 bytes and
    // count as 3.
    for (std::size_t at = 0; at < text.size(); at += static_cast<unsigned char>(text[at]) < 0x80 ? 1 : 3) ++characters;
    return characters;
}
