#pragma once

#include <string>
#include <string_view>

#include "engine/render/Image.h"

class FileUtil {
public:
    FileUtil() = delete;

    /// Replaces the file whole, or answers false and leaves it as it was.
    static bool writeFile(const std::string& path, std::string_view bytes);
    static bool createDirectory(const std::string& path);  ///< true when it exists already
    /// Saves the running scene as a PNG file; a relative name lies in the writable directory.
    static bool saveScreen(const std::string& name);  ///< The game never calls it.
};

/// An image that tells whether bytes from outside are a picture.
class MyImage : public engine::Image {
public:
    bool judgePicture(const std::string& path);        ///< The game never calls it.
    bool myInitWithImageData(std::string_view bytes);  ///< The game never calls it.
};
