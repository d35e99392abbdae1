#include "desktop/StandInCloud.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <optional>
#include <vector>

#include "desktop/StandInFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "foundation/Json.h"
#include "managers/profile/ZkCloudBridge.h"

using namespace engine;

namespace desktop {
namespace {

constexpr char kAccountsFile[] = "accounts.json";
/// The accounts' saves, each named by its account's object id and its save key.
constexpr char kSavesFolder[] = "files";
constexpr int kDigestRounds = 10000;
constexpr int kFileDone = 100;

/// What "getFile" tells of a download.
enum FileOutcome { kDownloaded = 1, kNotLoggedIn = 2, kCopyFailed = 3, kNoFile = 4 };

std::string hex(const unsigned char* bytes, std::size_t length) {
    std::string text;
    for (std::size_t at = 0; at < length; ++at) text += fmt::format("{:02x}", bytes[at]);
    return text;
}

std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> drawn(bytes);
    if (RAND_bytes(drawn.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no random bytes");
    return hex(drawn.data(), bytes);
}

std::string digestOf(const std::string& password, const std::string& salt) {
    unsigned char digest[32];
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), kDigestRounds,
                      EVP_sha256(), sizeof digest, digest);
    return hex(digest, sizeof digest);
}

bool sameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

/// A save key names a file of the folder, so it may hold nothing but letters, digits and "_".
bool isPlainName(const std::string& name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

/// The answer's members after its "methodName".
std::string answerText(const char* method, const JsonObject& answer) {
    const std::string members = answer.dump();
    const std::string head = JsonObject().add("methodName", method).dump();
    return members == "{}" ? head : head.substr(0, head.size() - 1) + "," + members.substr(1);
}

void answer(const char* method, const JsonObject& members) {
    Java_com_orvane_game_cloud_ZkCloudManager_callbackResult(answerText(method, members));
}

struct Account {
    std::string username;
    std::string salt;
    std::string digest;
    std::string objectId;
    std::string attachedUserId;
    /// The record's own members, by name, as JSON texts; pieces of equipment as texts of their objects.
    std::vector<std::pair<std::string, std::string>> members;
};

/// The accounts of a text that the stand-in wrote: a list of objects, each with its texts and its record. Nothing for
/// any other text, which may be a file of the user's that happens to bear the name.
std::optional<std::vector<Account>> accountsIn(const std::string& text) {
    const Json stored = Json::parse(text);
    if (!stored.isArray()) return std::nullopt;
    std::vector<Account> accounts;
    for (const Json& entry : stored.elements()) {
        const auto field = [&entry](const char* name) { return entry[name].asString(); };
        const auto username = field("username"), salt = field("salt"), digest = field("digest"),
                   objectId = field("objectId"), attached = field("attachedUserId");
        if (!username || !salt || !digest || !objectId || !attached || !entry["record"].isObject()) return std::nullopt;
        Account account{.username = *username,
                        .salt = *salt,
                        .digest = *digest,
                        .objectId = *objectId,
                        .attachedUserId = *attached};
        for (const auto& [name, value] : entry["record"].members()) account.members.emplace_back(name, value.dump());
        accounts.push_back(std::move(account));
    }
    return accounts;
}

/// Why the folder's accounts file cannot be the stand-in's, or nothing; a folder without one is the stand-in's to
/// start.
std::optional<std::string> accountsFault(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kAccountsFile;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (error) return fmt::format("its {} cannot be looked at: {}", kAccountsFile, error.message());
    if (!std::filesystem::is_regular_file(status)) return fmt::format("its {} is not a file", kAccountsFile);
    const std::optional<std::string> text = StandInFiles::readFile(file.string());
    if (!text) return fmt::format("its {} cannot be read", kAccountsFile);
    if (!accountsIn(*text)) return fmt::format("its {} is not a list of the stand-in cloud's accounts", kAccountsFile);
    return std::nullopt;
}

/// The folder that a path leads to, through its links, with no "." or ".." and no separator at its end. A part that
/// is not there yet stays as it is named.
std::filesystem::path placeOf(const std::string& path, std::error_code& error) {
    std::filesystem::path place = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    if (!place.has_filename() && place != place.root_path()) place = place.parent_path();
    return place;
}

/// A password's digest, worked out on a thread of its own as a real account server does on its own machine, so that
/// the frames go on meanwhile.
struct Digest {
    std::string salt;
    std::shared_future<std::string> value;

    static Digest of(std::string password, std::string salt) {
        return {salt, std::async(std::launch::async, [password = std::move(password), salt] {
                          return digestOf(password, salt);
                      }).share()};
    }
    /// None worked out, for a request that is refused whatever its password.
    static Digest none() {
        std::promise<std::string> nothing;
        nothing.set_value({});
        return {{}, nothing.get_future().share()};
    }
    bool ready() const { return value.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

}  // namespace

struct StandInCloud::State {
    StandInFiles folder;
    std::vector<Account> accounts;
    /// The object id of the account that is logged in; empty when none is.
    std::string session;
    /// The digests still being worked out; none outlives the cloud.
    std::vector<Digest> digesting;

    /// Why the accounts file cannot be taken as the stand-in's, as it was last read; nothing is written then.
    std::optional<std::string> accountsRefused;

    explicit State(std::string path) : folder(std::move(path), StandInFiles::Drafts::WrittenDown) {
        removeLeftReplacements();
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { awaitDigests(); }

    Digest digest(std::string password, std::string salt) {
        std::erase_if(digesting, [](const Digest& digest) { return digest.ready(); });
        return digesting.emplace_back(Digest::of(std::move(password), std::move(salt)));
    }
    void awaitDigests() {
        for (const Digest& digest : digesting) digest.value.wait();
        digesting.clear();
    }

    using DigestHandler = JsonObject (State::*)(const Json&, const Digest&);
    /// In the next frame, or in the first after it in which the digest is ready.
    static void answerOnceDigested(std::weak_ptr<State> weak, const char* method, DigestHandler handle, Json request,
                                   Digest digest) {
        scheduler::post([weak = std::move(weak), method, handle, request = std::move(request), digest] {
            const std::shared_ptr<State> state = weak.lock();
            if (!state) return;
            if (!digest.ready()) return answerOnceDigested(weak, method, handle, request, digest);
            answer(method, ((*state).*handle)(request, digest));
        });
    }

    /// The folder was looked at when the game started, but its accounts file may have been put in place since.
    void load() {
        accounts.clear();
        accountsRefused.reset();
        const std::optional<std::string> text = folder.read(kAccountsFile);
        if (!text) return;
        if (std::optional<std::vector<Account>> read = accountsIn(*text)) {
            accounts = std::move(*read);
            return;
        }
        accountsRefused = fmt::format("The file {} is not the stand-in cloud's accounts.", folder.path(kAccountsFile));
        logError("{}", *accountsRefused);
    }

    /// What a kill left of a replacement of an account's save by an earlier game, which wrote it beside the file; it
    /// bears the name of an account's save, so it is the stand-in's own. Its own drafts are cleared by the folder.
    void removeLeftReplacements() {
        load();
        const std::string unfinished = files::draftOf("");
        std::vector<std::string> left;
        std::error_code error;
        for (std::filesystem::directory_iterator entry(folder.path(kSavesFolder), error), end; !error && entry != end;
             entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            if (!name.ends_with(unfinished)) continue;
            const std::string file = name.substr(0, name.size() - unfinished.size());
            const bool ours = std::ranges::any_of(accounts, [&file](const Account& account) {
                const std::string prefix = account.objectId + ".";
                return !account.objectId.empty() && file.starts_with(prefix) && isPlainName(file.substr(prefix.size()));
            });
            if (ours) left.push_back(fmt::format("{}/{}", kSavesFolder, file));
        }
        for (const std::string& file : left) folder.removeLeftReplacement(file);
        accounts.clear();
    }

    std::string accountsText() const {
        std::string text = "[";
        for (const Account& account : accounts) {
            JsonObject record;
            for (const auto& [name, value] : account.members) record.addRaw(name, value);
            if (text.size() > 1) text += ",";
            text += JsonObject()
                        .add("username", account.username)
                        .add("salt", account.salt)
                        .add("digest", account.digest)
                        .add("objectId", account.objectId)
                        .add("attachedUserId", account.attachedUserId)
                        .add("record", record)
                        .dump();
        }
        return text + "]";
    }

    bool store() const {
        if (accountsRefused) return false;
        if (folder.write(kAccountsFile, accountsText())) return true;
        logError("The stand-in cloud cannot write its accounts into {}", folder.folder());
        return false;
    }

    Account* find(const auto& matches) {
        const auto found = std::ranges::find_if(accounts, matches);
        return found == accounts.end() ? nullptr : &*found;
    }
    Account* byName(const std::string& name) {
        return find([&name](const Account& account) { return account.username == name; });
    }
    Account* logged() {
        return session.empty() ? nullptr : find([this](const Account& account) { return account.objectId == session; });
    }

    static std::string recordOf(const Account& account) {
        JsonObject record;
        record.add("attachedUserId", account.attachedUserId)
            .add("objectId", account.objectId)
            .add("username", account.username);
        for (const auto& [name, value] : account.members) record.addRaw(name, value);
        return record.dump();
    }

    static std::string fileName(const Account& account, const std::string& saveKey) {
        return fmt::format("{}/{}.{}", kSavesFolder, account.objectId, saveKey);
    }

    // The methods

    /// The new account's digest, begun when the request came, under a salt of its own; none for a name that is
    /// taken or left out, or a password left out, which the answer refuses.
    Digest beginSignUp(const Json& request) {
        const std::string name = request["username"].asString().value_or("");
        const std::string password = request["password"].asString().value_or("");
        load();
        if (name.empty() || password.empty() || byName(name)) return Digest::none();
        return digest(password, randomHex(16));
    }

    JsonObject signUp(const Json& request, const Digest& digest) {
        const std::string name = request["username"].asString().value_or("");
        const std::string password = request["password"].asString().value_or("");
        load();
        if (name.empty() || password.empty() || byName(name)) return JsonObject().add("result", false);
        // The name was taken when the request came, by an account that has gone since.
        const std::string salt = digest.salt.empty() ? randomHex(16) : digest.salt;
        const std::string worked = digest.salt.empty() ? digestOf(password, salt) : digest.value.get();
        accounts.push_back({.username = name, .salt = salt, .digest = worked, .objectId = randomHex(12)});
        return JsonObject().add("result", store());
    }

    JsonObject answerLogIn(Account* account) {
        session = account ? account->objectId : "";
        if (!account) return JsonObject().add("result", false);
        return JsonObject().add("result", true).add("json", recordOf(*account));
    }

    /// The digest of the password under the salt of the account named, as the accounts stand when the request came.
    Digest beginLogIn(const Json& request) {
        load();
        const Account* account = byName(request["username"].asString().value_or(""));
        return digest(request["password"].asString().value_or(""), account ? account->salt : randomHex(16));
    }

    JsonObject logIn(const Json& request, const Digest& digest) {
        load();
        Account* account = byName(request["username"].asString().value_or(""));
        const std::string password = request["password"].asString().value_or("");
        // An account signed up again meanwhile has another salt, and the password is digested under it here.
        const bool fits =
            account && sameText(account->digest,
                                account->salt == digest.salt ? digest.value.get() : digestOf(password, account->salt));
        return answerLogIn(fits ? account : nullptr);
    }

    JsonObject logInWithAttachedUserId(const std::string& attachedUserId) {
        load();
        return answerLogIn(attachedUserId.empty() ? nullptr : find([&attachedUserId](const Account& account) {
            return account.attachedUserId == attachedUserId;
        }));
    }

    JsonObject getPlayers(const Json& request) {
        load();
        JsonArray records;
        if (const auto attached = request["attachedUserId"].asString()) {
            for (const Account& account : accounts)
                if (!attached->empty() && account.attachedUserId == *attached) records.add(recordOf(account));
        } else {
            for (const Json& name : request["username"].elements())
                if (const Account* account = byName(name.asString().value_or(""))) records.add(recordOf(*account));
        }
        return JsonObject().add("result", true).add("json", records.dump());
    }

    /// Only the logged-in player's own record is written to. Pieces are kept as the texts of their objects.
    void saveCurrentPlayer(const Json& request) {
        load();
        Account* account = logged();
        if (!account || request["objectId"].asString() != account->objectId) return;
        for (const auto& [name, value] : request.members()) {
            if (name == "objectId" || name == "username") continue;
            if (name == "attachedUserId") {
                account->attachedUserId = value.asString().value_or(account->attachedUserId);
                continue;
            }
            std::string stored = value.dump();
            if (value.isArray()) {
                JsonArray texts;
                for (const Json& element : value.elements())
                    texts.add(element.isObject() ? element.dump() : element.asString().value_or(element.dump()));
                stored = texts.dump();
            }
            const auto kept = std::ranges::find(account->members, name, &std::pair<std::string, std::string>::first);
            if (kept == account->members.end())
                account->members.emplace_back(name, stored);
            else
                kept->second = stored;
        }
        store();
    }

    /// A refusal says why, as a real service's answer does, so that the player learns it.
    JsonObject saveFile(const Json& request) {
        const auto refused = [](std::string_view why) {
            return JsonObject().add("result", false).add("errorMessage", why);
        };
        load();
        if (accountsRefused) return refused(*accountsRefused);
        Account* account = logged();
        if (!account) return refused("No account is logged in to the cloud.");
        const std::string saveKey = request["saveKey"].asString().value_or("");
        if (!isPlainName(saveKey)) return refused("The save key may hold only letters, digits and \"_\".");
        const std::optional<std::string> bytes = StandInFiles::readFile(request["filePath"].asString().value_or(""));
        if (!bytes) return refused("The game's save file cannot be read.");
        const std::optional<std::string> attached = request["attachedUserId"].asString();
        if (attached) account->attachedUserId = *attached;
        // The save and the account it is attached to are kept together, so that the account finds the save it names.
        const bool kept = attached
                              ? folder.write({{fileName(*account, saveKey), *bytes}, {kAccountsFile, accountsText()}})
                              : folder.write(fileName(*account, saveKey), *bytes);
        if (!kept) {
            const std::string place = std::filesystem::path(folder.folder()).parent_path().string();
            return refused(fmt::format("The cloud cannot keep the save in {}: {}.", place, folder.failure()));
        }
        return JsonObject().add("result", true);
    }

    JsonObject getFile(const Json& request) {
        load();
        const auto outcome = [](int resultType) {
            return JsonObject()
                .add("result", resultType == kDownloaded)
                .add("json", JsonObject().add("resultType", resultType).dump());
        };
        Account* account = logged();
        if (!account) return outcome(kNotLoggedIn);
        if (const auto other = request["username"].asString()) account = byName(*other);
        const std::string saveKey = request["saveKey"].asString().value_or("");
        if (!account || !isPlainName(saveKey)) return outcome(kNoFile);
        const std::optional<std::string> bytes = folder.read(fileName(*account, saveKey));
        if (!bytes) return outcome(kNoFile);
        return outcome(files::write(request["filePath"].asString().value_or(""), *bytes) ? kDownloaded : kCopyFailed);
    }

    JsonObject deleteFile(const Json& request) {
        load();
        const Account* account = logged();
        const std::string saveKey = request["saveKey"].asString().value_or("");
        const bool removed = account && isPlainName(saveKey) && folder.remove(fileName(*account, saveKey));
        return JsonObject().add("result", removed);
    }
};

StandInCloud::StandInCloud(std::string folder) : state_(std::make_shared<State>(std::move(folder))) {
    const std::weak_ptr<State> weak = state_;

    // An answer comes in a later frame; one for a cloud that has gone by then is dropped.
    const auto answering = [weak](const char* method, JsonObject (State::*handle)(const Json&)) {
        bridge::define(zk_cloud::kPlatformClass, method, [weak, method, handle](const bridge::Arguments& arguments) {
            const Json request = Json::parse(arguments.empty() ? "" : arguments.front().asString());
            scheduler::post([weak, method, handle, request] {
                const std::shared_ptr<State> state = weak.lock();
                if (!state) return;
                answer(method, ((*state).*handle)(request));
            });
            return Value();
        });
    };
    // A digest is begun when its request comes.
    const auto digesting = [weak](const char* method, Digest (State::*begin)(const Json&),
                                  State::DigestHandler handle) {
        bridge::define(zk_cloud::kPlatformClass, method,
                       [weak, method, begin, handle](const bridge::Arguments& arguments) {
                           const std::shared_ptr<State> state = weak.lock();
                           if (!state) return Value();
                           const Json request = Json::parse(arguments.empty() ? "" : arguments.front().asString());
                           State::answerOnceDigested(weak, method, handle, request, ((*state).*begin)(request));
                           return Value();
                       });
    };
    digesting("signUp", &State::beginSignUp, &State::signUp);
    digesting("logIn", &State::beginLogIn, &State::logIn);
    answering("getPlayers", &State::getPlayers);
    answering("getFile", &State::getFile);
    answering("deleteFile", &State::deleteFile);
    bridge::define(zk_cloud::kPlatformClass, "saveFile", [weak](const bridge::Arguments& arguments) {
        const Json request = Json::parse(arguments.empty() ? "" : arguments.front().asString());
        scheduler::post([weak, request] {
            const std::shared_ptr<State> state = weak.lock();
            if (!state) return;
            const JsonObject members = state->saveFile(request);
            Java_com_orvane_game_cloud_ZkCloudManager_callbackProgress(kFileDone);
            answer("saveFile", members);
        });
        return Value();
    });
    bridge::define(zk_cloud::kPlatformClass, "logInWithAttachedUserId", [weak](const bridge::Arguments& arguments) {
        const std::string attached = arguments.empty() ? "" : arguments.front().asString();
        scheduler::post([weak, attached] {
            if (const std::shared_ptr<State> state = weak.lock())
                answer("logInWithAttachedUserId", state->logInWithAttachedUserId(attached));
        });
        return Value();
    });
    bridge::define(zk_cloud::kPlatformClass, "saveCurrentPlayer", [weak](const bridge::Arguments& arguments) {
        const Json request = Json::parse(arguments.empty() ? "" : arguments.front().asString());
        scheduler::post([weak, request] {
            if (const std::shared_ptr<State> state = weak.lock()) state->saveCurrentPlayer(request);
        });
        return Value();
    });
    bridge::define(zk_cloud::kPlatformClass, "logOut", [weak](const bridge::Arguments&) {
        if (const std::shared_ptr<State> state = weak.lock()) state->session.clear();
        return Value();
    });
    bridge::define(zk_cloud::kPlatformClass, "clearPlayerCaches", [](const bridge::Arguments&) { return Value(); });
}

void StandInCloud::awaitDigests() { state_->awaitDigests(); }

std::optional<std::string> StandInCloud::refusalOf(const std::string& folder, const std::string& dataFolder) {
    std::error_code error;
    const std::filesystem::path place = placeOf(folder, error);
    if (error) return fmt::format("it cannot be looked up: {}", error.message());
    const std::filesystem::path data = placeOf(dataFolder, error);
    if (error) return fmt::format("the data folder cannot be looked up: {}", error.message());
    if (place == place.root_path()) return "it is the root folder";
    // The data folder's own stand-ins keep their files there under the names that the cloud's would have. A folder
    // inside it is taken: nothing of the game's lies below its top but orders, named as no file of the cloud's is.
    if (place == data) return "it is the data folder";
    const std::filesystem::file_status status = std::filesystem::status(place, error);
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (error) return fmt::format("it cannot be looked at: {}", error.message());
    if (!std::filesystem::is_directory(status)) return "it is not a folder";
    return accountsFault(place);
}

std::string StandInCloud::folderFor(const std::string& dataFolder) {
    const std::string configured = bridge::getSetting("cloudFolder");
    if (!configured.empty()) return configured;
    std::string beside = dataFolder;
    while (beside.size() > 1 && beside.back() == '/') beside.pop_back();
    return beside + "-cloud";
}

}  // namespace desktop
