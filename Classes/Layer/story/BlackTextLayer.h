#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Layer/common/BaseLayer.h"

/// A story text shown line by line on black, with the player's nickname for "%d". It cannot be skipped: only a tap
/// after the closing prompt has appeared removes it and calls back.
class BlackTextLayer : public BaseLayer {
public:
    static BlackTextLayer* create(std::function<void(bool)> callback, const std::string& textId,
                                  const std::string& promptId, bool fadeIn, bool fadeOut, float fadeInSeconds);
    bool initCreate(std::function<void(bool)> callback, const std::string& textId, const std::string& promptId,
                    bool fadeIn, bool fadeOut, float fadeInSeconds);

    void onTouchEnded(const engine::Touch& touch) override;
    void onKeyReleased(engine::Key key) override;

private:
    /// The index of the first line that holds the placeholder, or -1.
    static int specialSplit(std::string_view text, std::string_view placeholder);
    /// Every occurrence, left to right; a replacement that holds the old text again is left as it is.
    static std::string replace_all_distinct(std::string_view text, std::string_view old, std::string_view with);
    /// Shows the first of the lines that are left.
    void Action(int linesLeft, float delay);
    void showPrompt();
    void finish();

    std::function<void(bool)> callback_;
    std::string promptId_;
    bool fadesOut_ = true;
    std::vector<std::string> lines_;
    int nicknameLine_ = -1;
    /// The extra rows that the lines shown so far took by wrapping.
    int wrappedRows_ = 0;
    bool acceptsTap_ = false;

    engine::Node* black_ = nullptr;
    engine::Node* content_ = nullptr;
};
