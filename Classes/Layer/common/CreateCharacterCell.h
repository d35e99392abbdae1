#pragma once

#include <functional>

#include "Layer/common/FaceChoice.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// A row whose two arrows step through the choices for one part of the face.
class CreateCharacterCell : public engine::Node {
public:
    using ChangeHandler = std::function<void(FacePart part, int index)>;

    static CreateCharacterCell* create(int choices, FacePart part) {
        return engine::makeWithInit<CreateCharacterCell>(choices, part);
    }
    bool init(int choices, FacePart part);

    void getHeroViewCallBack(ChangeHandler handler) { onChange = std::move(handler); }
    void getNameCallLeft() { step(-1); }
    void getNameCallRight() { step(1); }
    /// Shows a choice, counted from 0, without reporting it.
    void updataContent(int index);

protected:
    /// Builds the background and the arrows.
    virtual void createFrame();
    virtual void step(int direction);

    int count = 0;

private:
    engine::Label* titleLabel = nullptr;
    FacePart partType = FacePart::Hair;
    /// The choice shown, counted from 1.
    int current = 1;
    ChangeHandler onChange;
};
