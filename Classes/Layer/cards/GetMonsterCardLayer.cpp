/*
 * Shows one card on a modal banner with its bonus lines beneath it, and closes when OK is pressed.
 * `init` stores the card id and the callback and makes the banner before it calls `showView`,
 * which reads all three. `showView` then lays things out from the title down, deriving each height
 * from the one above.
 */
#include "Layer/cards/GetMonsterCardLayer.h"

#include "Layer/cards/CardWidgets.h"
#include "Layer/common/BaseLayer.h"
#include "foundation/Text.h"
#include "managers/cards/MonsterCardManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kLightInk{251, 249, 226}, kHintInk{154, 128, 70};
constexpr int kTitleText = 560021, kHintText = 560022;
constexpr float kFaceScale = 0.785f;

}  // namespace

GetMonsterCardLayer* GetMonsterCardLayer::create(int cardId, std::function<void()> onClose) {
    return makeWithInit<GetMonsterCardLayer>(cardId, std::move(onClose));
}

bool GetMonsterCardLayer::init(int cardId, std::function<void()> onClose) {
    BaseLayer::staysOnBack(this);
    loadSheets({"ui_tips.plist"});
    cardId_ = cardId;
    onClose_ = std::move(onClose);
    banner_ = cards::modalPanel(this, "ui_tips_banner.png");
    showView();
    swallowTouches(this);
    return true;
}

void GetMonsterCardLayer::showView() {
    const float width = widthOf(banner_), height = heightOf(banner_);
    Label* title = place(banner_, textLabel(localText(kTitleText), 0.8f, kLightInk), {width / 2, height - 65});
    MonsterCardManager* cards = MonsterCardManager::getInstance();
    const CardPtr card = cards->getCardDataById(cardId_);
    auto* face = MonsterCardCell::create(card, false, false);
    // Half the height as drawn: a face 200 high is shown 157 high, so this is 78.5. The bonus
    // lines start from the same half below `faceY`.
    const float faceHalf = heightOf(face) * kFaceScale / 2;
    const float faceY = title->getPositionY() - 32 - faceHalf;
    place(banner_, scaled(face, kFaceScale), {width / 2, faceY});

    std::vector<Node*> lines;
    // An id that yields no card leaves `lines` empty, and no bonus text is placed.
    if (card) cards->addCardAttrNodes(lines, card.get(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line may lack either label, so each is looked up by name and recoloured only if found.
        for (const char* part : {"desLabel", "attrLabel"}) {
            if (Node* label = lines[i]->getChildByName(part)) label->setColor(kLightInk);
        }
        place(banner_, lines[i], {width / 2 - 68, faceY - faceHalf - 23 - 25 * static_cast<float>(i)});
    }
    place(banner_,
          cards::plainButton("ui_tips_btn_ok.png",
                             [this] {
                                 // The callback runs before the removal, because removing the
                                 // layer can destroy it together with `onClose_`.
                                 playTapSound();
                                 if (onClose_) onClose_();
                                 removeFromParent();
                             }),
          {width / 2, 105});
    place(banner_, textLabel(localText(kHintText), 0.6f, kHintInk), {width / 2, 52});
}
