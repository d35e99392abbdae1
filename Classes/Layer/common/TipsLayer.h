#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Layer/common/BaseLayer.h"
#include "foundation/Notices.h"
#include "widgets/PicturesAhead.h"

namespace engine {
class ColorLayer;
class Sprite;
}  // namespace engine
class GoodsData;

/// The game's message box. Create it, adjust it, then `show` it; it swallows all touches and closes itself after the
/// handler of the button that was pressed.
class TipsLayer : public BaseLayer {
public:
    using Handler = std::function<void()>;
    using Goods = std::vector<engine::RefPtr<GoodsData>>;

    enum class enumBtImage { OkCancel = 0, GoRefuse = 1, CleanDiscard = 2, CloseClose = 3, RetryClose = 4 };
    enum Buttons : int { kNoButtons = 0, kOkButton = 1, kCancelButton = 2, kBothButtons = 3 };

    // The pictures of its buttons, which other boxes share
    static constexpr char kOkPicture[] = "ui_tips_btn_ok.png";
    static constexpr char kCancelPicture[] = "ui_tips_btn_cancel.png";
    static constexpr char kGoPicture[] = "ui_tips_btn_go.png";
    static constexpr char kRefusePicture[] = "ui_tips_btn_refuse.png";
    static constexpr char kCleanPicture[] = "ui_tips_btn_clean.png";
    static constexpr char kDiscardPicture[] = "ui_tips_btn_discard.png";
    static constexpr char kClosePicture[] = "ui_tips_btn_close.png";
    static constexpr char kRetryPicture[] = "ui_tips_btn_retry.png";

    // Boxes of a text (TipsLayer.cpp)

    /// A centred text without a title, shown at once, with one button or with two.
    static TipsLayer* tell(std::string text, Handler onOk = {});
    static TipsLayer* ask(std::string text, Handler onOk, Handler onCancel = {});

    /// The alignment is "CENTER", "RIGHT" or "LEFT".
    static TipsLayer* createNormal(std::string content, std::string title, Handler onOk, Handler onCancel,
                                   std::string alignment = "CENTER");
    static TipsLayer* createSingle(std::string content, std::string title, Handler onOk,
                                   std::string alignment = "CENTER");
    static TipsLayer* createBasis(int buttons, engine::Vec2 backgroundScale, bool swallow);
    /// A waiting box without buttons; its owner closes it with `exitTips`.
    static TipsLayer* createProgress(const std::string& textId);

    // What the player has just received (TipsLayerGoods.cpp).
    static TipsLayer* createProductShotNotFull(Goods goods, int gold, int diamonds, Handler onOk);
    static TipsLayer* createNewProductShotNotFull(Goods goods, const std::vector<TIPS_CURRENCY_TYPE>& types,
                                                  const std::vector<int>& amounts, Handler onOk);
    // What does not fit into the bag (TipsLayerGoods.cpp). With `onDiscard` the buttons are "clean" and "discard".
    static TipsLayer* createProductShotFull(Goods goods, int gold, int diamonds, Handler onOk, Handler onDiscard);
    static TipsLayer* createNewProductShotFull(Goods goods, const std::vector<TIPS_CURRENCY_TYPE>& types,
                                               const std::vector<int>& amounts, Handler onOk, Handler onDiscard);
    /// Decodes the pictures of a box of goods received, ahead of the first one shown.
    static void prepareGoodsBox(PicturesAhead& pictures);

    // Before `show` (TipsLayer.cpp)

    TipsLayer();

    void setBtVisible(int buttons);
    void switchBtImage(enumBtImage kind);
    /// Button 1 confirms and button 2 cancels. The game never calls it.
    void setBtImage(int button, std::string picture);
    void setBtCallBack(Handler onOk, Handler onCancel);
    void setTitle(std::string text) { title = std::move(text); }
    void setBgScale(engine::Vec2 scale) { bgScale = scale; }
    void setBgImageIsVisible(bool visible) { bannerVisible = visible; }
    void swallowBool(bool swallow) { swallowTouches = swallow; }
    void setOkBtPosition(engine::Vec2 position) { okPosition = position; }          ///< The game never calls it.
    void setCancelBtPosition(engine::Vec2 position) { cancelPosition = position; }  ///< The game never calls it.
    void setShieldBackStatus(bool shield) { shieldBack = shield; }

    void show();
    engine::Size getBannerSize() const;  ///< The game never calls it.
    void okCallback();
    void cancelCallback();
    /// Closes without a sound or a handler.
    void exitTips();
    void onKeyReleased(engine::Key key) override;

    static engine::Node* makeTipsNode(const std::string& textId);
    /// The number of line breaks.
    static int getStringLength(std::string_view text);  ///< The game never calls it.

    std::string content;
    std::string title;

private:
    enum class Layout { Text = 1, Goods = 2 };
    static constexpr int kCurrencyCount = 11;

    // The goods boxes (TipsLayerGoods.cpp), the text box and the buttons (TipsLayer.cpp)

    static TipsLayer* createProductShot(bool bagFull, Goods goods, const std::vector<TIPS_CURRENCY_TYPE>& types,
                                        const std::vector<int>& amounts, Handler onOk, Handler onDiscard);
    void initCretae(std::string titleText, std::string contentText, Handler onOk, Handler onCancel,
                    std::string alignmentName, Buttons buttons);

    void buildTextLayout();
    void fitBannerToLines(int lines);
    void buildGoodsLayout();
    void buildGoodsAndCurrencies();
    /// Answers how many of the amounts are gains.
    int buildCurrencyRow(float lift);
    void buildGoodsRow(float lift);
    void buildGoodsList();
    void buildButtons(engine::Vec2 okAt, engine::Vec2 cancelAt);
    void closeWith(Handler handler);

    engine::Size visibleSize;                  ///< what the box covers: the visible area
    engine::ColorLayer* touchLayer = nullptr;  ///< takes the touches over the whole of it
    /// Whether closing hands the touches back to the floor's controls; nothing turns it off.
    bool reopenInput = true;
    std::string progressText;  ///< of a waiting box
    Layout layoutKind = Layout::Text;
    std::string alignment = "CENTER";
    std::string bannerImage = "ui_tips_banner.png";
    engine::Vec2 bgScale{1, 1};
    bool bannerVisible = true;
    float contentOffsetY = 0;

    enumBtImage buttonKind = enumBtImage::OkCancel;
    std::string okImage;
    std::string cancelImage;
    Handler okHandler;
    Handler cancelHandler;
    std::optional<engine::Vec2> okPosition;
    std::optional<engine::Vec2> cancelPosition;
    bool showOk = true;
    bool showCancel = true;
    bool swallowTouches = true;
    bool shieldBack = false;

    Goods goods;
    std::array<int, kCurrencyCount> currencyAmounts{};
    bool bagFull = false;
    engine::Node* goodsContainer = nullptr;  ///< holds the goods of a goods box
    int emptyGoodsShift = 0;                 ///< how far a goods box without goods moves its title

    engine::RefPtr<engine::Sprite> banner;
};

/// The characters of a UTF-8 text, taking every one that is not ASCII for three bytes long. The game never calls it.
int getStrIsLength(std::string_view text);
