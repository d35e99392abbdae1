#pragma once

#include <functional>

#include "engine/scene/Layer.h"

/// A promotional picture that stays for three seconds; a touch opens its link.
class MazeLayer : public engine::Node {
public:
    static engine::Scene* scene(std::function<void()> onFinish = {});

    MazeLayer();
    ~MazeLayer() override;
    bool init(std::function<void()> onFinish);

    /// The picture for a language code: the second one for the languages that have it, the first for the rest.
    static const char* pictureFor(int language);

private:
    void showMazeview(std::function<void()> onFinish);
};
