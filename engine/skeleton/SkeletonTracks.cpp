/*
 * Plays clips on numbered tracks. Each track holds one playback with a queue of clips behind it,
 * and an update carries every playback forward, poses the skeleton and tells the listeners. The
 * update goes over a copy of the tracks with one TrackWalk for each, which moves from stop to
 * stop, a stop being the end of a round or a hand-over to a queued clip. Listeners run in the
 * middle of a walk and may change the tracks, so code that replaces or erases an entry must also
 * raise trackEdits, by which a walk learns that its playback is gone.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/skeleton/SkeletonState.h"

namespace engine {
namespace {

/// A little more than actions allow themselves, so that a clip never ends a frame after a delay of its length.
constexpr double kTolerance = 2e-5;

/// Calls a copy, because a listener may replace itself.
template <class Message>
void notify(std::function<void(const Message&)> listener, const Message& message) {
    if (listener) listener(message);
}

}  // namespace

// A positive delay counts from the clip's start, over all its rounds; zero or less means the end
// of the current round. For a clip of 2 seconds with 5 in total and 1 in the round, that is 5 - 1
// + 2 = 6.
double Skeleton::State::Playback::handOverTime() const {
    if (queue.empty()) return std::numeric_limits<double>::infinity();
    if (queue.front().delay > 0) return queue.front().delay;
    // A looping clip's time is back at 0 once a round ends, so the sum below would put the
    // hand-over off by another whole round each time.
    const bool betweenRounds = rounds > 0 && time == 0;
    return isFinished() || betweenRounds ? total : total - time + clip->duration;
}

float Skeleton::setAnimation(int track, std::string_view clipName, bool loop) {
    const Clip* clip = state_->data->findClip(clipName);
    if (!clip) return 0;
    // The start listener may drop the last other reference, and the clip's duration is still read
    // after it.
    const RefPtr<Skeleton> keep = this;
    state_->tracks[track] = std::make_shared<State::Playback>(clip, loop);
    ++state_->trackEdits;
    state_->poseStale = true;
    notify(state_->onStart, {track, clip->name});
    return clip->duration;
}

float Skeleton::addAnimation(int track, std::string_view clipName, bool loop, float delay) {
    const Clip* clip = state_->data->findClip(clipName);
    const auto playing = state_->tracks.find(track);
    // With nothing to wait behind, the clip starts at once and its delay is dropped. An unknown
    // clip goes the same way and yields 0.
    if (!clip || playing == state_->tracks.end()) return setAnimation(track, clipName, loop);
    playing->second->queue.push_back({clip, loop, delay});
    return clip->duration;
}

void Skeleton::clearTrack(int track) {
    state_->tracks.erase(track);
    ++state_->trackEdits;
}
void Skeleton::clearTracks() {
    state_->tracks.clear();
    ++state_->trackEdits;
}
bool Skeleton::hasAnimation(std::string_view clip) const { return state_->data->findClip(clip) != nullptr; }

float Skeleton::getAnimationDuration(std::string_view clipName) const {
    const Clip* clip = state_->data->findClip(clipName);
    return clip ? clip->duration : 0;
}

std::string Skeleton::getCurrentAnimation(int track) const {
    const auto playing = state_->tracks.find(track);
    return playing == state_->tracks.end() || playing->second->isFinished() ? "" : playing->second->clip->name;
}

void Skeleton::setTrackTime(int track, float seconds) {
    const auto playing = state_->tracks.find(track);
    if (playing == state_->tracks.end()) return;
    State::Playback& playback = *playing->second;
    playback.total = playback.time = std::clamp(seconds, 0.0f, playback.clip->duration);
    // The count serves as an index, which needs the events sorted by time. With keys at 0.2, 0.5
    // and 0.9, a jump to 0.5 gives 1, so the key at 0.5 is still to fire.
    playback.nextEvent =
        std::ranges::count_if(playback.clip->events, [&](const auto& key) { return key.time < playback.time; });
    state_->pose(playback);
}

void Skeleton::setStartListener(std::function<void(const ClipEvent&)> listener) {
    state_->onStart = std::move(listener);
}
void Skeleton::setCompleteListener(std::function<void(const ClipEvent&)> listener) {
    state_->onComplete = std::move(listener);
}
void Skeleton::setEventListener(std::function<void(const SkeletonEvent&)> listener) {
    state_->onEvent = std::move(listener);
}

/// Carries one track through one frame, from stop to stop, checking after every listener that it may go on.
class Skeleton::TrackWalk {
public:
    TrackWalk(Skeleton& skeleton, int track, std::shared_ptr<State::Playback> playback, bool wasRunning)
        : skeleton_(skeleton),
          state_(*skeleton.state_),
          track_(track),
          playback_(std::move(playback)),
          wasRunning_(wasRunning) {}

    void advance(double seconds) {
        if (!isCurrent()) return;
        // A clip that moves is posed as it reaches each stop, before any listener looks; one that stands still is
        // posed where it stands.
        if (!mayGoOn() || playback_->isFinished()) state_.pose(*playback_);
        while (mayGoOn()) {
            // A delay that has already passed gives a negative distance, which becomes a step of
            // 0.
            const double step = std::clamp(timeToNextStop(), 0.0, seconds);
            seconds -= step;
            playback_->total += step;
            if (!playback_->isFinished()) {
                playback_->time += step;
                if (!fireEvents()) return;
                if (playback_->time + kTolerance >= playback_->clip->duration) completeRound();
            }
            if (!mayGoOn()) return;
            if (playback_->total + kTolerance >= playback_->handOverTime()) {
                startQueued();
            } else if (seconds <= 0 || (playback_->loop && playback_->clip->duration <= 0)) {
                // A looping clip of no length would complete rounds for ever without using up
                // time, so it gets one per update.
                return;
            }
        }
    }

private:
    bool isCurrent() const {
        if (checkedAt_ != state_.trackEdits) {
            const auto playing = state_.tracks.find(track_);
            current_ = playing != state_.tracks.end() && playing->second == playback_;
            checkedAt_ = state_.trackEdits;
        }
        return current_;
    }

    // A skeleton that was not running when the update began may still be moved by hand; one that
    // was running halts once a listener stops it.
    bool mayGoOn() const { return isCurrent() && skeleton_.timeScale_ > 0 && (skeleton_.isRunning() || !wasRunning_); }

    double timeToNextStop() const {
        const double toHandOver = playback_->handOverTime() - playback_->total;
        return playback_->isFinished() ? toHandOver : std::min(toHandOver, playback_->clip->duration - playback_->time);
    }

    bool fireEvents() {
        const Clip& clip = *playback_->clip;
        if (playback_->time + kTolerance >= clip.duration) playback_->time = clip.duration;
        state_.pose(*playback_);
        while (playback_->nextEvent < clip.events.size() &&
               clip.events[playback_->nextEvent].time <= playback_->time + kTolerance) {
            // The index moves on before the call, so if the listener halts the track, this event
            // does not fire twice and the later ones wait.
            SkeletonEvent event = clip.events[playback_->nextEvent++].value;
            event.track = track_;
            notify(state_.onEvent, event);
            if (!mayGoOn()) return false;
        }
        return true;
    }

    void completeRound() {
        ++playback_->rounds;
        if (playback_->loop) {
            playback_->time = 0;
            playback_->nextEvent = 0;
        } else if (playback_->queue.empty()) {
            // Erased before the listener hears of it, so that a clip it sets or adds on this track
            // starts at once and is not erased afterwards.
            state_.tracks.erase(track_);
            ++state_.trackEdits;
        }
        notify(state_.onComplete, {track_, playback_->clip->name, playback_->rounds});
    }

    // Needs a queue that is not empty, which holds because an empty one puts the hand-over at
    // infinity. The remaining clips move to the new playback, whose total starts at 0, and the
    // walk goes on with it for the rest of the frame.
    void startQueued() {
        auto queue = std::move(playback_->queue);
        const State::Queued next = queue.front();
        queue.pop_front();
        state_.tracks[track_] = playback_ = std::make_shared<State::Playback>(next.clip, next.loop, std::move(queue));
        ++state_.trackEdits;
        notify(state_.onStart, {track_, next.clip->name});
    }

    Skeleton& skeleton_;
    State& state_;
    int track_;
    std::shared_ptr<State::Playback> playback_;
    bool wasRunning_;
    mutable std::uint64_t checkedAt_ = ~std::uint64_t{0};
    mutable bool current_ = false;
};

void Skeleton::update(float seconds) {
    if (state_->tracks.empty() && !state_->poseStale) return;
    const RefPtr<Skeleton> keep = this;
    // Never negative, since the walk clamps its steps between 0 and this value.
    const double scaled = std::max(static_cast<double>(seconds) * timeScale_, 0.0);
    const bool wasRunning = isRunning();
    // Cleared before the walks, so that a clip set by a listener marks the pose stale again for
    // the next update.
    state_->poseStale = false;
    // A clip that a listener sets on the way starts with the next update.
    for (auto& [track, playback] :
         std::vector<std::pair<int, std::shared_ptr<State::Playback>>>(state_->tracks.begin(), state_->tracks.end())) {
        TrackWalk(*this, track, std::move(playback), wasRunning).advance(scaled);
    }
    state_->placeSlotNodes();
}

}  // namespace engine
