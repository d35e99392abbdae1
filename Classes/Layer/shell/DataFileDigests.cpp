#include "Layer/shell/DataFileDigests.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>
#include <tuple>

#include "engine/core/Value.h"
#include "engine/io/Files.h"
#include "foundation/MD5.h"
#include "foundation/SoleInstance.h"

using namespace engine;

namespace data_file_digests {
namespace {

constexpr std::size_t kMostWorkers = 4;
/// A file written this shortly before it was read might be written again within the same tick of its file system's
/// clock and keep its stamp, so what was read of it is not trusted.
constexpr std::chrono::seconds kSettledFor{2};

/// Changes whenever the file is replaced or written to.
using Stamp = std::tuple<dev_t, ino_t, off_t, long, long, long, long>;

std::optional<Stamp> stampOf(const std::string& path, timespec* written = nullptr) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (written) *written = status.st_mtim;
    return Stamp{status.st_dev,          status.st_ino,         status.st_size,        status.st_mtim.tv_sec,
                 status.st_mtim.tv_nsec, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

struct Read {
    std::string name;
    std::string path;
    std::optional<Stamp> stamp;
    Digested found;
};

/// Only the engine thread touches these; each worker writes only its own entries of `reads` until it is joined.
struct Work {
    std::string listPath;
    std::optional<Stamp> listStamp;
    Value list;
    std::vector<Read> reads;
    std::vector<std::thread> workers;
    std::map<std::string, const Read*> byPath;

    ~Work() { join(); }

    void join() {
        if (workers.empty()) return;
        for (std::thread& worker : workers) worker.join();
        workers.clear();
        for (const Read& read : reads)
            if (read.stamp) byPath.emplace(read.path, &read);
    }
};

/// What the launch read, kept for the process; its readers are joined as the process ends.
Work& work() {
    return *soleInstance<Work>([](void* at) { new (at) Work; }, sole::Unmake<Work>{}, sole::Lasting::ToTheEnd);
}

std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(std::max<std::streamoff>(file.tellg(), 0), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

/// A later write moves the time of the last one on to the present, so a stamp whose write lies well in the past
/// cannot stay the same. The present is the file system's, not the game's clock.
bool settled(const timespec& written) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto writtenAt = std::chrono::seconds(written.tv_sec) + std::chrono::nanoseconds(written.tv_nsec);
    return now - writtenAt >= kSettledFor;
}

/// Leaves `read.stamp` empty unless the file was the same before and after it was read, and had settled.
void digest(const std::vector<std::string>& folders, Read& read) {
    read.path = files::fullPathIn(folders, read.name);
    if (read.path.empty()) return;
    timespec written{};
    const std::optional<Stamp> before = stampOf(read.path, &written);
    const std::optional<std::string> bytes = before ? readWhole(read.path) : std::nullopt;
    if (!bytes || !settled(written) || stampOf(read.path) != before) return;
    read.found.empty = bytes->empty();
    read.found.scrambled = files::isScrambled(*bytes);
    if (!bytes->empty()) read.found.digest = TOLM::MD5(*bytes).toString();
    read.stamp = before;
}

}  // namespace

void start(const std::vector<std::string>& searchPaths) {
    Work& shared = work();
    if (!shared.workers.empty() || !shared.reads.empty()) return;
    // A list that the title will refuse anyway is not worth reading ahead of it.
    const std::vector<std::string> folders = files::lookupFolders(searchPaths);
    const std::string listPath = files::fullPathIn(folders, kDigestList);
    timespec written{};
    const std::optional<Stamp> listStamp = listPath.empty() ? std::nullopt : stampOf(listPath, &written);
    const std::optional<std::string> listBytes = listStamp ? readWhole(listPath) : std::nullopt;
    if (!listBytes || !files::isScrambled(*listBytes)) return;
    Value list = files::parsePropertyList(*listBytes, kDigestList);
    if (!list.isMap()) return;
    for (const std::string& name : list.keys()) shared.reads.push_back({.name = name});
    if (settled(written) && stampOf(listPath) == listStamp) {
        shared.listPath = listPath;
        shared.listStamp = listStamp;
        shared.list = std::move(list);
    }

    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostWorkers);
    for (std::size_t first = 0; first < workers; ++first) {
        shared.workers.emplace_back([&reads = shared.reads, folders, first, workers] {
            for (std::size_t at = first; at < reads.size(); at += workers) digest(folders, reads[at]);
        });
    }
}

std::optional<Value> listUnchanged(const std::string& path) {
    const Work& shared = work();
    if (!shared.listStamp || path != shared.listPath || stampOf(path) != shared.listStamp) return std::nullopt;
    return shared.list;
}

std::optional<Digested> unchanged(const std::string& path) {
    Work& shared = work();
    shared.join();
    const auto known = shared.byPath.find(path);
    if (known == shared.byPath.end() || stampOf(path) != known->second->stamp) return std::nullopt;
    return known->second->found;
}

}  // namespace data_file_digests
