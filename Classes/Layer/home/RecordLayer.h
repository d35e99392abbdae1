#pragma once

#include <vector>

#include "Layer/common/BaseLayer.h"
#include "engine/ui/ScrollView.h"

class Button;
class RecordListCell;
class RecordSetUpCell;
namespace engine {
class Sprite;
}

/// The record player: one tab of the places and their tracks, one of all the tracks. Its place's music is silent
/// while it is open, and starts again with its chosen track when it closes.
class RecordLayer : public BaseLayer, public engine::ScrollViewDelegate {
public:
    static RecordLayer* create();
    bool init();
    ~RecordLayer() override;

    void switchTabToFirstPage();
    void switchTabToSecondPage();
    void switchTabToType();
    void refreshFirstPage();
    void refreshSecondPage();
    void onKeyReleased(engine::Key key) override;

    int currentTab = 1;

private:
    void close();

    engine::Sprite* panel_ = nullptr;
    Button* setUpTab_ = nullptr;
    Button* listTab_ = nullptr;
    engine::Node* page_ = nullptr;
    std::vector<RecordSetUpCell*> slots_;
    std::vector<RecordListCell*> tracks_;
};
