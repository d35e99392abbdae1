#pragma once

#include <string>

class PlayVideoFinishCallback {
public:
    virtual ~PlayVideoFinishCallback() = default;
    virtual void finishVideoCallback() = 0;
};

/// This platform plays no videos, so the logo is a still picture and none of these calls does anything.
class PlayVideoUtils {
public:
    static PlayVideoUtils* sharedPlayVideoUtils() {
        static PlayVideoUtils instance;
        return &instance;
    }

    void playVideo(const std::string& /*file*/, PlayVideoFinishCallback*) {}
    void stopVideo() {}
    void endVideo() {}
    void resumeVideo() {}
};
