#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new empty folder, removed with all it holds.
class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / "tolm-XXXXXX") {
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
        path_ += '/';
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    /// Ends with a separator.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
