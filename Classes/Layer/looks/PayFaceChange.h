#pragma once

#include <map>

#include "Layer/common/BaseLayer.h"
#include "Layer/common/CreateCharacterCell.h"
#include "Layer/common/FaceChoice.h"
#include "engine/render/Sprite.h"

class Button;
class Hero;

/// A face row of the paid change: grey arrows, and a tip instead of a step, where a part offers one choice only.
class PayFaceChangeCell : public CreateCharacterCell {
public:
    static PayFaceChangeCell* create(int choices, FacePart part) {
        return engine::makeWithInit<PayFaceChangeCell>(choices, part);
    }

protected:
    void createFrame() override;
    void step(int direction) override;
};

/// The paid change of hair, eyes and mouth, chosen from what the race in use offers.
class PayFaceChange : public BaseLayer {
public:
    static PayFaceChange* create() { return engine::makeWithInit<PayFaceChange>(); }
    PayFaceChange();
    bool init();

    /// The hair, eyes and mouths that the figure's race offers, the player's own looks for no race.
    FaceChoice getAllPlistEntityFromPlist() const;
    /// Shows the stored face.
    void getEyesCallTest();
    void updataHeroView(FacePart part, int index);
    /// The change button works only while the chosen face differs from the stored one.
    void contrastFace();
    /// Asks the barber for the chosen face, and shows what he answered.
    void getStartCallTest();

    void onTouchEnded(const engine::Touch& touch) override;

private:
    void createChangeButton(engine::Vec2 at);
    engine::Node* priceImage(const std::string& picture, bool disabled, bool withToken) const;

    engine::Sprite* background = nullptr;
    FaceChoice face_;
    Button* changeItem = nullptr;
    std::map<FacePart, PayFaceChangeCell*> partCells;
    Hero* previewHero = nullptr;
    bool faceDrawn = false;
};

/// Where a model stands in a list; the list's length when it is not there.
int pos(const std::vector<int>& list, int value);
