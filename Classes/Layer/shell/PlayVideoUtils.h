#pragma once

#include <string>

class PlayVideoFinishCallback {
public:
    virtual ~PlayVideoFinishCallback() = default;
    virtual void finishVideoCallback() = 0;  ///< The game never calls it.
};

/// This platform plays no videos, so the logo is a still picture and none of these calls does anything.
class PlayVideoUtils {
public:
    /// The game never calls it.
    static PlayVideoUtils* sharedPlayVideoUtils() {
        static PlayVideoUtils instance;
        return &instance;
    }

    void playVideo(const std::string& /*file*/, PlayVideoFinishCallback*) {}  ///< The game never calls it.
    void stopVideo() {}                                                       ///< The game never calls it.
    void endVideo() {}                                                        ///< The game never calls it.
    void resumeVideo() {}                                                     ///< The game never calls it.
};
