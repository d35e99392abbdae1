#include "engine/scene/Director.h"

#include <malloc.h>

#include <cmath>

#include "engine/actions/ActionRunner.h"
#include "engine/io/Device.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

/// Pictures that nothing has drawn for this long are let go once all of them take more than the budget.
constexpr std::size_t kPictureBudgetBytes = std::size_t{24} << 20;
constexpr double kPictureIdleSeconds = 20;
constexpr int kFramesBetweenPictureChecks = 60;
/// A release of pictures this large is worth handing back to the system, which the allocator would otherwise keep.
constexpr std::size_t kLargeReleaseBytes = std::size_t{4} << 20;
/// Blocks from this size on are mapped apart from the heap and go back to the system as soon as they are freed.
constexpr int kMappedBlockBytes = 128 << 10;
/// Free room at the heap's top up to this much stays for the next frame. Fixing the bar for mapped blocks fixes this
/// one too, at the same size, and a frame's drawing then gives back and takes again the room it uses, page by page.
constexpr int kKeptTopBytes = 16 << 20;

/// The allocator would otherwise raise its bar for mapped blocks to the largest one freed, so that once a picture's
/// pixels are let go, the next ones come from the heap, whose freed room stays resident among the small blocks around
/// it; pictures and the driver's copies of them are the largest blocks, and come and go with every screen and floor.
void keepLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
}

}  // namespace

Director* Director::getInstance() {
    static auto* director = [] {
        keepLargeBlocksApart();
        return new Director;
    }();
    return director;
}

void Director::replaceScene(Scene* scene) {
    if (scene != running_) next_ = scene;
}

void Director::step(float seconds) {
    if (!animating_) return;
    // Schedules come first, so that a clip completes before a delay of its length ends.
    const std::size_t actionsDue = ActionRunner::count();
    scheduler::advance(seconds);
    ActionRunner::advance(seconds, actionsDue);
    if (next_) switchScene();
    pool::drain();
    if (++frames_ % kFramesBetweenPictureChecks == 0)
        TextureCache::keepWithin(kPictureBudgetBytes, kPictureIdleSeconds);
}

void Director::draw(Renderer& renderer) {
    Texture::beginDrawing();
    if (running_) running_->visit(renderer, {});
    if (!releaseSince_) return;
    const std::vector<Texture*> kept = running_ ? picturesUnder(*running_) : std::vector<Texture*>{};
    const std::size_t freed = TextureCache::unloadDroppedSince(*std::exchange(releaseSince_, std::nullopt), kept);
    if (freed >= kLargeReleaseBytes) malloc_trim(0);
}

void Director::releasePicturesOfClosedScreens() {
    if (!releaseSince_) releaseSince_ = Texture::currentDrawing();
}

void Director::switchScene() {
    const RefPtr<Scene> scene = std::exchange(next_, nullptr);
    retireScene();
    running_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::retireScene() {
    if (!running_) return;
    running_->onExitTransitionDidStart();
    running_->onExit();
    running_->cleanup();
    // The old scene's destructors run before the new scene enters; stopped callbacks may be the last to hold it.
    ActionRunner::advance(0, 0);
    pool::drain();
    running_.reset();
    pool::drain();
    // A scene leaves with all that it built, which is worth handing back to the system.
    malloc_trim(0);
}

void Director::shutDown() {
    retireScene();
    next_.reset();
    pool::drain();
}

void Director::setDesignSize(Size design, ScalingPolicy policy) {
    winSize_ = design;
    if (policy == ScalingPolicy::FixedWidth)
        winSize_.height = std::ceil(design.width * frameSize_.height / frameSize_.width);

    safeArea_.reset();
    if (const std::optional<device::Insets> insets = device::safeInsets()) {
        const float scaleX = winSize_.width / frameSize_.width, scaleY = winSize_.height / frameSize_.height;
        safeArea_ = Rect(insets->left * scaleX, insets->bottom * scaleY,
                         winSize_.width - (insets->left + insets->right) * scaleX,
                         winSize_.height - (insets->bottom + insets->top) * scaleY);
    }
}

}  // namespace engine
