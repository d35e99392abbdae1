#pragma once

#include <vector>

#include "Layer/common/DetailLayer.h"

class MainTitleEntry;
class StoryPage;
namespace engine {
class ScrollView;
}

/// The story archive: every chapter of the story and of the comics, one of them unfolded to its pages.
class BagDocumentDramaLayer : public engine::Layer, public DetailLayerListener {
public:
    /// Null when there is no chapter at all.
    static BagDocumentDramaLayer* create() { return engine::makeWithInit<BagDocumentDramaLayer>(); }
    bool init();
    ~BagDocumentDramaLayer() override;

    void selectMainTitleAtIndex(int index);
    void selectSubTitleAtIndexPath(int chapter, int page);
    void readDramaAtIndexPath(int chapter, int page);

    void switchPageCallback(int index) override;
    engine::Node* createPageView(engine::Ref* entry) override;

private:
    void buildList();
    /// Of all chapters as they will stand once they have stopped sliding; at least the view's.
    float finalListHeight() const;
    /// Where each chapter's top lies in the container when the chapters are as high as `heightOfEntry` says.
    std::vector<float> rowTops(float (*heightOfEntry)(const MainTitleEntry&)) const;
    void placeRows(const std::vector<float>& tops);
    void resizeList(float height, float offset);
    void slideRows(bool touchedLast);

    engine::ScrollView* list_ = nullptr;
    std::vector<engine::RefPtr<MainTitleEntry>> chapters_;
    int currentChapter_ = 0;
    bool busy_ = false;
    /// For each page of the open detail view, its position in the current chapter.
    std::vector<int> openPages_;
};
