#pragma once

#include <string>

#include "Layer/common/ScrollHints.h"

/// The text of a story page: a title over a scrolling column of paragraphs, with arrows that show where more lies.
class DramaContentNode : public engine::Node, public engine::ScrollViewDelegate {
public:
    static DramaContentNode* create(const std::string& title, const std::string& content) {
        return engine::makeWithInit<DramaContentNode>(title, content);
    }
    bool init(const std::string& title, const std::string& content);

    /// Paragraphs are parted by "|".
    void setContent(const std::string& content);
    void scrollViewDidScroll(engine::ScrollView* view) override { arrows_.follow(*view); }

private:
    engine::ScrollView* column_ = nullptr;
    ScrollHints arrows_;
};
