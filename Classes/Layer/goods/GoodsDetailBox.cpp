#include "Layer/goods/GoodsDetailBox.h"

#include <cmath>
#include <optional>

#include "Layer/common/Builders.h"
#include "Layer/goods/GoodsView.h"
#include "data/EquipmentData.h"
#include "foundation/MyUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr int kAttackText = 511001;
constexpr int kLifeText = 511002;
constexpr int kDefenceText = 511003;
constexpr int kFastText = 512004;
constexpr int kNormalSpeedText = 512005;
constexpr int kSlowText = 512006;

constexpr Color kImproved{27, 127, 0};
constexpr Color kEnchanted{20, 83, 101};
constexpr Color kSpecial{137, 0, 0};
constexpr Color kSuitReached{107, 51, 98};
constexpr Color kSuitOutstanding{142, 128, 91};

struct BoxLayout {
    const char* background;
    float listHeight;
    float lowerArrowY;
    Vec2 lockInset;
};

const BoxLayout& layoutOf(GoodsDetailBox_Type type) {
    static constexpr BoxLayout kInBag{"ui_banner_iteminfo.png", 226, 70, {28, 30}};
    static constexpr BoxLayout kAtService{"ui_banner_iteminfo_shop.png", 250, 110, {22, 35}};
    return type == GoodsDetailBox_Type::Bag ? kInBag : kAtService;
}

/// A piece of a line of main values.
struct Word {
    std::string text;
    Color color = kDarkInk;
};
using ValueLine = std::vector<Word>;

std::vector<ValueLine> mainValuesOf(GoodsData* goods) {
    const EquipmentData* piece = goods->asEquipment();
    if (!piece) return {};
    const auto caption = [](int textId) { return Word{localText(textId) + " "}; };
    const auto number = [piece](int Attributes::*field) {
        const bool improved = piece->baseData && piece->*field > piece->baseData.get()->*field;
        return Word{std::to_string(piece->*field), improved ? kImproved : kDarkInk};
    };
    const ValueLine attack{caption(kAttackText), number(&Attributes::atk_min), {"-"}, number(&Attributes::atk_max)};

    switch (piece->equipSlot) {
        case EquipSlot::Weapon:
            if (piece->isUnidentified()) return {};
            return {attack, {Word{GoodsDetailBox::getAttackSpeed(piece->speed)}}};
        case EquipSlot::Pet1: return {attack};
        case EquipSlot::Helm:
        case EquipSlot::Armor:
        case EquipSlot::Leg:
        case EquipSlot::Shoes:
        case EquipSlot::Gloves:
        case EquipSlot::Pet2:
        case EquipSlot::Pet3:
            return {ValueLine{caption(kLifeText), number(&Attributes::hp)},
                    ValueLine{caption(kDefenceText), number(&Attributes::defence)}};
        default: return {};
    }
}

/// The scrolling lines, written from the top down below the origin of `rows`.
class LineList {
public:
    explicit LineList(float width) : wrap_(0.75f * width) {}

    Label* addBulleted(const std::string& text, Color color) {
        const float y = bottom_ ? *bottom_ - lineHeight_ / 2 - 1 : -lineHeight_ / 2;
        const Rect bullet = place(rows, sprite("ui_iteminfo_icon_point.png"), {30, y})->getBoundingBox();
        if (!top_) top_ = bullet.maxY();
        return add(text, color, {bullet.maxX() + 5, y + rowGap_});
    }

    void addHeading(const std::string& text, Color color) {
        add(text, color, {23, bottom_ ? *bottom_ - 6 : -lineHeight_ / 2});
        if (!top_) top_ = 0;
    }

    float height() const { return std::abs(bottom_.value_or(0) - top_.value_or(0)) + 20; }

    Node* const rows = Node::create();

private:
    Label* add(const std::string& text, Color color, Vec2 topLeft) {
        Label* label = place(rows, textLabel(text, 0.69f, color, {.wrap = wrap_, .lineHeight = lineHeight_}), topLeft, anchor::kTopLeft);
        bottom_ = label->getBoundingBox().minY();
        return label;
    }

    const float wrap_;
    const float lineHeight_ = GameController::getCurrentLanguage() == LANGUAGE_KOREAN ? 31 : 32;
    const float rowGap_ = GameController::getCurrentLanguage() == LANGUAGE_ENGLISH ? 13 : 10;
    std::optional<float> top_;
    std::optional<float> bottom_;
};

std::string forDisplay(const std::string& line) {
    return GameController::getIsInspection() ? MyUtil::string_replace2(line, "Lv", "等级") : line;
}

void listProperties(LineList& list, const GoodsData& goods, const GoodsList& worn) {
    for (const AttributeLine& line : goods.getDesAttr()) {
        const Rect box = list.addBulleted(forDisplay(line.text), kBrownInk)->getBoundingBox();
        if (line.reformed)
            place(list.rows, sprite("ui_iteminfo_icon_remodel.png"), {box.maxX() + 3, box.centre().y}, anchor::kLeft);
    }
    for (const std::string& line : goods.getEnchantDes()) list.addBulleted(forDisplay(line), kEnchanted);
    if (const std::string special = goods.getSpecialDes(); !special.empty()) list.addBulleted(special, kSpecial);

    const std::optional<SuitDescription> suit = goods.getSuitDes(worn);
    if (!suit) return;
    for (const std::string& line : suit->reached) {
        if (&line == &suit->reached.front())
            list.addHeading(line, kSuitReached);
        else
            list.addBulleted(line, kSuitReached);
    }
    for (const std::string& line : suit->outstanding) list.addBulleted(line, kSuitOutstanding);
}

struct Price {
    int amount = 0;
    const char* symbol = "symbol_gaming_money.png";
};

Price priceOf(const GoodsData& goods, GoodsDetailBox_ShowType kind) {
    switch (kind) {
        case GoodsDetailBox_ShowType::Sell: return {goods.sell_price};
        case GoodsDetailBox_ShowType::Buy: return {goods.price};
        case GoodsDetailBox_ShowType::Diamond: return {goods.diamond, "symbol_gaming_diamond.png"};
        case GoodsDetailBox_ShowType::Point: return {goods.point, "symbol_gaming_dreamcrystal.png"};
        default: return {};
    }
}

Label* nameLabel(const std::string& name) {
    const LanguageType language = GameController::getCurrentLanguage();
    if (language == LANGUAGE_CHINESE || language == LANGUAGE_CHINESE_TRADITIONAL || language == LANGUAGE_KOREAN)
        return textLabel(name, 0.85f, kDarkInk);
    Label* label = textLabel(name, 0.7f, kDarkInk);
    shrinkToWidth(label, 0.7f * 220);
    return label;
}

}  // namespace

GoodsDetailBox* GoodsDetailBox::createWithListener(GoodsDetailBoxListener* listener, GoodsDetailBox_Type type) {
    auto* box = make<GoodsDetailBox>();
    return box->myInit(listener, type) ? box : nullptr;
}

bool GoodsDetailBox::myInit(GoodsDetailBoxListener* goodsListener, GoodsDetailBox_Type type) {
    listener = goodsListener;
    boxType = type;
    loadSheets({"general_equip_detail.plist", "box_quality_sheet.plist", "general_ui_symbol.plist", "ui_icon_loadingcircle.plist"});
    createView();
    return true;
}

void GoodsDetailBox::createView() {
    upArrow = downArrow = nullptr;
    discard(bgSprite);
    discard(lockMenu);
    bgSprite = place(this, sprite(layoutOf(boxType).background), {});
}

void GoodsDetailBox::showGoodsBox(GoodsData* goods, GoodsDetailBox_ShowType price) {
    const EquipmentManager* inventory = EquipmentManager::getInstance();
    Goods worn = inventory->getGoodsVec(GOODS_TYPE::Worn);
    for (GoodsData* piece : inventory->getGoodsVec(GOODS_TYPE::GoblinWorn)) worn.push_back(piece);
    showGoodsBox(goods, worn, price);
}

void GoodsDetailBox::showGoodsBox(GoodsData* goods, const Goods& worn, GoodsDetailBox_ShowType price) {
    const RefPtr<GoodsData> shown = goods;
    if (goods) {
        goods->setWasNew(false);
        if (listener) listener->detailBoxCallback(goods);
    }
    createView();
    if (!goods) return;

    createLock(goods);
    const Rect frame = buildHeading(goods);
    buildMainValues(goods, frame);
    const float middle = widthOf(bgSprite) / 2;
    const float listTop = frame.minY() + 4;
    place(bgSprite, sprite("ui_banner_iteminfo_line.png"), {middle, listTop});
    buildLines(goods, worn, listTop);

    const float descriptionY = boxType == GoodsDetailBox_Type::Shop ? buildPrice(goods, price) + 10 : 30;
    if (!goods->getDes().empty()) {
        const LabelLayout layout{.wrap = 0.75f * widthOf(bgSprite), .lineHeight = 20};
        place(bgSprite, bitmapLabel(kDescriptionFont, goods->getDes(), 1, {85, 29, 27}, layout), {middle, descriptionY}, anchor::kBottom);
    }
}

Rect GoodsDetailBox::buildHeading(GoodsData* goods) {
    const float middle = widthOf(bgSprite) / 2;
    const Label* name = place(bgSprite, nameLabel(goods->getGoodsName()), {middle, heightOf(bgSprite) - 26}, anchor::kTop);
    const Rect frame = place(bgSprite, GoodsView::createRareBox(goods), {14, name->getBoundingBox().minY()}, anchor::kTopLeft)->getBoundingBox();

    const Rect symbol = place(bgSprite, sprite("symbol_rank_equipmentlevel.png"), {middle + 80, frame.minY() + 4}, anchor::kBottom)->getBoundingBox();
    place(bgSprite, textLabel(std::to_string(goods->quality), 0.6f, kBrownInk), {symbol.maxX(), symbol.centre().y}, anchor::kLeft);
    return frame;
}

void GoodsDetailBox::buildMainValues(GoodsData* goods, const Rect& frame) {
    Vec2 side = anchor::kBottomLeft;
    for (const ValueLine& line : mainValuesOf(goods)) {
        Vec2 pen{frame.maxX() + 4, frame.centre().y};
        for (const Word& word : line)
            pen.x = place(bgSprite, textLabel(word.text, 0.73f, word.color), pen, side)->getBoundingBox().maxX();
        side = anchor::kTopLeft;
    }
}

void GoodsDetailBox::buildLines(GoodsData* goods, const Goods& worn, float top) {
    LineList list(widthOf(bgSprite));
    listProperties(list, *goods, worn);

    const Size size{widthOf(bgSprite), layoutOf(boxType).listHeight};
    ScrollView* view = place(bgSprite, verticalList(size, list.rows, list.height()), {0, top - size.height});
    view->setBounceable(false);
    if (list.height() <= size.height) return;

    const float arrowX = size.width - 30;
    upArrow = place(bgSprite, sprite("ui_wordarrow_up.png"), {arrowX, top - 10});
    downArrow = place(bgSprite, sprite("ui_wordarrow_up.png"), {arrowX, layoutOf(boxType).lowerArrowY});
    downArrow->setFlippedY(true);
    view->setDelegate(this);
    scrollViewDidScroll(view);
}

void GoodsDetailBox::scrollViewDidScroll(ScrollView* view) {
    if (!upArrow) return;
    const float offset = view->getContentOffset().y;
    upArrow->setVisible(offset > view->getMinOffset().y);
    downArrow->setVisible(offset < 0);
}

float GoodsDetailBox::buildPrice(GoodsData* goods, GoodsDetailBox_ShowType kind) {
    constexpr float kGap = 4;
    const Price price = priceOf(*goods, kind);
    Sprite* banner = place(bgSprite, sprite("ui_banner_iteminfo_itemprice.png"), {widthOf(bgSprite) / 2, 20}, anchor::kBottom);
    Sprite* symbol = scaled(sprite(price.symbol), 0.8f);
    Label* amount = textLabel(std::to_string(price.amount), 0.7f, kDarkInk);

    const float imbalance = (symbol->getBoundingBox().size.width - amount->getBoundingBox().size.width) / 2;
    const Vec2 joint = banner->getContentSize().centre() + Vec2{imbalance, 0};
    place(banner, symbol, joint - Vec2{kGap / 2, 0}, anchor::kRight);
    place(banner, amount, joint + Vec2{kGap / 2, 0}, anchor::kLeft);
    return banner->getBoundingBox().maxY();
}

void GoodsDetailBox::createLock(GoodsData* goods) {
    const auto toggle = [this, goods = RefPtr<GoodsData>(goods)] {
        playTapSound();
        goods->setLock(!goods->lock);
        createLock(goods);
        if (listener) listener->detailBoxCallback(goods);
    };
    discard(lockMenu);
    lockMenu = pictureButton(goods->lock ? "ui_btn_iteminfo_locked.png" : "ui_btn_iteminfo_unlock.png", toggle,
                             {.disabled = "ui_btn_iteminfo_unlock_disable.png"});
    lockMenu->setEnabled(canUseLock);
    place(this, lockMenu, getContentSize().centre() - layoutOf(boxType).lockInset);
}

void GoodsDetailBox::setCanUseLock(bool usable) {
    canUseLock = usable;
    if (lockMenu) lockMenu->setEnabled(usable);
}

void GoodsDetailBox::setLockIsVisble(bool visible) {
    if (lockMenu) lockMenu->setVisible(visible);
}

Size GoodsDetailBox::getContentSize() const { return bgSprite ? bgSprite->getContentSize() : Size{}; }

std::string GoodsDetailBox::getAttackSpeed(float speed) {
    // Compared as a double, a speed stored as 1.2 is already slow.
    const double seconds = speed;
    return localText(seconds <= 0.75 ? kFastText : seconds <= 1.2 ? kNormalSpeedText : kSlowText);
}
