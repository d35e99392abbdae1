/*
 * Carries the session with the game server from connecting through verification and log-in to the
 * request itself. The socket can be connected on a side thread, while updateClient runs on the
 * engine thread, takes received packets and gives them to the handlers in msgMap, which set the
 * session fields and start the step that follows. A request can therefore spread over several
 * ticks, and whatever waits for a reply runs inside updateClient. The verification outlives a lost
 * connection but the log-in does not, so a new connection has to log in again.
 */
#include <fmt/core.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Bridge.h"
#include "foundation/SoleInstance.h"
#include "net/NetServices.h"
#include "net/NetworkManager.h"

using Orvane::NetEngine::CPack;
using Orvane::Tolm::CTolmNetPacking;
using Orvane::Tolm::ProtocolKeys;
using namespace Orvane::Tolm::Msg;

namespace {

constexpr float kTickSeconds = 1.0f / 60;
constexpr float kTimeoutSeconds = 10;
constexpr char kTickKey[] = "UpdateClient";
constexpr std::uint16_t kEchoCapacity = 512;
constexpr int kEchoPlayer = 1;
constexpr int kLetters = 26;
constexpr std::uint32_t kEchoLengths = 400;
constexpr int kShortestEcho = 10;
/// The request failed because the player is not logged in.
constexpr std::uint8_t kNotLoggedIn = 0;

/// The echo test's words: "a", "ab", ... up to the whole alphabet.
const std::vector<std::string> g_words = [] {
    // The word at index n has n + 1 letters, so a word of a given length is found at length - 1.
    std::vector<std::string> words;
    for (int length = 1; length <= kLetters; ++length)
        words.push_back(std::string("abcdefghijklmnopqrstuvwxyz", length));
    return words;
}();
std::uint32_t echoCounter = 0;

std::string_view lossText(SocketClient::ECloseReason reason) {
    switch (reason) {
        case SocketClient::ECloseReason::HeartbeatLost: return "the server answered no heartbeat in time";
        case SocketClient::ECloseReason::BadFrame: return "the server sent a frame that does not read";
        default: return "the server closed it or it broke";
    }
}

// The whole setting must be a decimal number from 1 to 65535. An empty text, "8170x", "70000" and
// "0" all give the fallback, because from_chars reports an error, stops before the end or yields
// zero.
std::uint16_t portSetting(std::uint16_t fallback) {
    const std::string text = engine::bridge::getSetting("gameServerPort");
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size() && port != 0 ? port : fallback;
}

}  // namespace

NetworkManager* NetworkManager::getInstance() {
    // Both lambdas are written inside the class's own member because the constructor and
    // destructor are private, and soleInstance could not call them itself.
    const auto unmake = [](NetworkManager* made) { made->~NetworkManager(); };
    // As the process ends, its connecting thread is joined and its connection closed.
    return soleInstance<NetworkManager>([](void* at) { (new (at) NetworkManager)->init(); }, unmake,
                                        sole::Lasting::ToTheEnd);
}

// Host and port are read once, at construction, whereas the packing keys are read anew by target()
// for each attempt.
NetworkManager::NetworkManager()
    : serverHost(engine::bridge::getSetting("gameServerHost")), serverPort(portSetting(kDefaultPort)) {}

// The tick is cancelled first so that it cannot start another connection. The connecting thread
// uses the client, so it is joined before the client is closed, and a std::thread destroyed while
// still joinable would end the process.
NetworkManager::~NetworkManager() {
    timers_.cancelAll();
    if (connecting_.joinable()) connecting_.join();
    client.close();
}

// These three handlers stay registered for the whole session, unlike the ones from registerOnce,
// which remove themselves.
void NetworkManager::init() {
    timers_.add(kTickKey, {kTickSeconds}, [this](float seconds) { updateClient(seconds); });
    msgMap.Register(kSayContentEcho, [this](const CPack& pack) { return onSSReContent(pack); });
    msgMap.Register(kConnectShutdown, [this](const CPack& pack) { return onSSConnectShutdown(pack); });
    msgMap.Register(kReqFailed, [this](const CPack& pack) { return onSCReqFailed(pack); });
}

// The client type is padded to three digits: id "abc" with type 1 gives "abc_001". It is written
// into the account here, so a later change of clientType needs another call.
void NetworkManager::setAccount(const std::string& id) { account = fmt::format("{}_{:03d}", id, clientType); }

// Leaves verifyStatus, verificationKey and the redirect alone, so a reconnection goes to the host
// handed out and need not verify again.
void NetworkManager::clearLogIn() {
    userId = 0;
    blackListed = false;
    loggedIn = false;
}

bool NetworkManager::connect() {
    if (client.isRunning()) return true;
    // Another thread is connecting or closing the socket; resetting it now would pull it away under that thread.
    if (!client.canConnect()) return false;
    if (connecting_.joinable()) connecting_.join();
    client.reset();
    clearLogIn();
    loggedInOnConnection_ = false;
    return connectSocket();
}

NetworkManager::Target NetworkManager::target() const {
    // The redirect counts only as a pair. A host that came with port 0 is passed over, and both
    // values then come from the configured server.
    const bool redirected = !redirectHost.empty() && redirectPort != 0;
    Target target{redirected ? redirectHost : serverHost, redirected ? redirectPort : serverPort};
    // Without keys the packer stays null, which the connecting methods take as a reason not to
    // open a socket.
    if (const std::optional<ProtocolKeys> keys = ProtocolKeys::fromSettings())
        target.packer = std::make_shared<const CTolmNetPacking>(*keys);
    return target;
}

bool NetworkManager::connectSocket() {
    const Target to = target();
    return to.packer && client.connect(to.host, to.port, to.packer);
}

void NetworkManager::connectInBackground() {
    if (!client.canConnect()) return;
    // The last thread has finished its attempt but may still be joinable, and assigning a new
    // std::thread over a joinable one terminates the process.
    if (connecting_.joinable()) connecting_.join();
    client.reset();
    clearLogIn();
    loggedInOnConnection_ = false;
    // The target and the keys are read here, on the engine thread; the connecting thread only connects.
    Target to = target();
    if (!to.packer) return client.setState(SocketClient::EState::ConnectFailed);
    // Connecting from the start, so that no second attempt begins while the first looks the host up.
    client.setState(SocketClient::EState::Connecting);
    ++requestCount_;
    // The target is moved into the thread, so a verification answer that changes redirectHost
    // meanwhile does not touch the strings in use there.
    connecting_ = std::thread([this, to = std::move(to)] {
        // The failure is recorded only while the state is still Connecting, so that a state set in
        // the meantime is not overwritten.
        if (!client.connect(to.host, to.port, to.packer) && client.isConnecting())
            client.setState(SocketClient::EState::ConnectFailed);
    });
}

void NetworkManager::disconnect() {
    // Cleared before the running check, so that a reconnection still pending after a loss is
    // called off even though no connection runs.
    relink_ = Relink::None;
    if (!client.isRunning()) return;
    client.close();
    clearLogIn();
}

void NetworkManager::reset() { clearLogIn(); }

// Asks the server to accept this client and stores its answer. The result is the key of the reply
// handler, or 0 when nothing was sent, for instance because the connection is still being made on
// its thread.
std::uint32_t NetworkManager::verify(std::function<void()> onDone) {
    verifyCallback = std::move(onDone);
    const std::uint32_t key = registerOnce(kVerifyResult, [this](const CPack& pack) {
        SC_Verify answer;
        // An answer that does not read is swallowed, but the handler stays and goes on waiting for
        // a readable one.
        if (!answer.From(pack)) return Reply::Ignored;
        verifyStatus = answer.status;
        // Storing the redirect does not move the running connection; target() uses it the next
        // time one is made.
        redirectHost = answer.host;
        redirectPort = answer.port;
        verificationKey = answer.key;
        engine::logInfo("the game server answered the verification with status {}", verifyStatus);
        callCopy(verifyCallback);
        return Reply::Done;
    });
    if (client.canConnect()) connectInBackground();
    if (!client.isRunning()) return 0;
    return sendMessage(kVerify, static_cast<std::uint16_t>(account.size() + 4), CS_Verify{account, clientType}) ? key
                                                                                                                : 0;
}

std::uint32_t NetworkManager::logIn(std::function<void(bool)> onDone) {
    // The log-in is kept as a function so that it can run at once or after a verification. It
    // captures onDone by value, as it may outlive this call by several ticks.
    loginSender = [this, onDone = std::move(onDone)] {
        loginResultCallback = onDone;
        sendMessage(kLogIn, static_cast<std::uint16_t>(account.size() + 24),
                    CS_LogIn{account, userId, clientType, verificationKey});
        // Registering after sending loses no reply: packets are dealt with only by updateClient on
        // this same thread, so not before this function has returned.
        loginHandlerKey = registerOnce(kLogInResult, [this](const CPack& pack) {
            SC_LogIn answer;
            if (answer.From(pack)) {
                userId = answer.userId;
                // A blacklisted player still counts as logged in; the mark is what
                // saveCurrentPlayer looks at before it uploads.
                blackListed = answer.status != 0;
                loggedIn = true;
                loggedInOnConnection_ = true;
                for (std::size_t i = 0; i < answer.count; ++i) {
                    const LeaderboardTailScore& tail = answer.tailScores[i];
                    // Overwrites board by board, so a board that this answer leaves out keeps the
                    // score of an earlier log-in. saveCurrentPlayer compares the own scores with
                    // these.
                    tailScores[clientBoardOf(tail.board)] = tail.score;
                }
                engine::logInfo("logged in to the game server as player {}", userId);
                callCopy(loginResultCallback, true);
            }
            // Reached for an unreadable answer too: the wait ends, loggedIn stays false and the
            // callback is dropped without being called.
            loginResultCallback = nullptr;
            return Reply::Done;
        });
    };
    if (client.canConnect()) connectInBackground();
    if (!client.isRunning()) return 0;
    if (!isVerified()) {
        // Whatever the verification answers: a refusal is the server's to enforce, and shows in `isUnavailable`.
        verify([this] {
            // Another log-in may have succeeded while the verification was under way, and a second
            // one is then not sent.
            if (!loggedIn) callCopy(loginSender);
        });
    } else if (!loggedIn) {
        callCopy(loginSender);
    }
    return loginHandlerKey;
}

// True means only that the chain has begun. With a verified and logged-in session the sender runs
// before this returns; otherwise it runs ticks later, from the log-in's answer. On a fresh start
// verifyStatus is 1, so the first request on a running connection goes through verify, then logIn,
// then the sender.
bool NetworkManager::request(std::function<void()> sender, Verification verification) {
    if (client.canConnect()) connectInBackground();
    if (!client.isRunning()) {
        engine::logInfo("no connection to the game server runs yet: a request is dropped, to be asked again");
        return false;
    }
    // KeyCounts also demands that a key was handed out, so a status of 0 with a key that begins
    // with a zero byte verifies again.
    const bool verified = isVerified() && (verification == Verification::StatusAlone || gotVerificationKey());
    if (!verified) {
        verify([this, sender] { logIn([sender](bool) { sender(); }); });
    } else if (loggedIn) {
        sender();
    } else {
        logIn([sender](bool) { sender(); });
    }
    return true;
}

std::uint32_t NetworkManager::registerOnce(std::uint32_t id, std::function<Reply(const CPack&)> handle) {
    // The handler has to know its own key, which exists only once Register has returned. The
    // shared value is captured first and filled by the assignment.
    auto key = std::make_shared<std::uint32_t>(0);
    *key = msgMap.Register(id, [this, key, handle = std::move(handle)](const CPack& pack) {
        const Reply reply = handle(pack);
        // Removal goes by key and not by message id, so a newer handler for the same message,
        // registered while this one ran, stays in place.
        if (reply == Reply::Done) msgMap.UnRegister(*key);
        return reply != Reply::NotMine;
    });
    return awaiting(*key);
}

std::uint32_t NetworkManager::awaiting(std::uint32_t key) {
    awaitedReplies_.push_back(key);
    ++requestCount_;
    return key;
}

void NetworkManager::answered(std::uint32_t key) { std::erase(awaitedReplies_, key); }

bool NetworkManager::awaitsServer() {
    if (client.isConnecting() || client.isWaitingClose() || client.heartbeatDue()) return true;
    // Handlers that removed themselves are not struck from the list at that moment; their keys are
    // swept out here. With 5 and 7 noted and 5 already unregistered, only 7 still counts as
    // awaited.
    std::erase_if(awaitedReplies_, [this](std::uint32_t key) { return !msgMap.Has(key); });
    // A packet already received is work for the next tick, not a reason to wait for the server.
    return client.isRunning() && !awaitedReplies_.empty() && !client.hasReceived();
}

bool NetworkManager::sendPacket(CPack& pack) {
    if (client.send(pack)) return true;
    g_packGc.Push(std::move(pack));
    return false;
}

// Verifies on the current connection, then closes it and connects again, so that target() can pick
// the host from the answer. This second connecting blocks the engine thread, as the callback runs
// inside a tick.
void NetworkManager::setUp() {
    netServices().ensureGameUserId();
    verify([this] {
        if (client.isRunning()) {
            client.close();
            clearLogIn();
        }
        if (client.isRunning()) return;
        client.reset();
        clearLogIn();
        if (connectSocket()) logIn({});
    });
}

// Moves at most one step per tick. After a loss, Connect waits until the client can connect,
// starts the attempt and becomes LogIn; LogIn waits for the attempt to end, becomes None and logs
// in. A failed attempt also ends at None, so it is not repeated.
void NetworkManager::relinkAfterLoss() {
    switch (relink_) {
        case Relink::None: return;
        case Relink::Connect:
            if (client.canConnect()) {
                relink_ = Relink::LogIn;
                return connectInBackground();
            }
            // A request may have connected first; until the old socket thread has ended nothing can start.
            if (client.isRunning()) relink_ = Relink::LogIn;
            return;
        case Relink::LogIn:
            if (client.isConnecting()) return;
            relink_ = Relink::None;
            if (!client.isRunning())
                return engine::logInfo("the game server could not be reached again; the next request tries");
            // A request that came first is logging in already, and its log-in must not be replaced.
            if (!loggedIn && !msgMap.Has(loginHandlerKey)) logIn({});
    }
}

void NetworkManager::updateClient(float) {
    // The socket thread may have ended before a tick saw the connection waiting to close; the loss is kept for it.
    if (const std::optional<SocketClient::ECloseReason> lost = client.takeLoss()) {
        // Only a connection that had served is made again at once: one that the server drops before the log-in would
        // otherwise be made and dropped over and over.
        const bool served = std::exchange(loggedInOnConnection_, false);
        engine::logInfo("the connection to the game server was lost: {}; {}", lossText(*lost),
                        served ? "it is made again" : "the next request connects again");
        // Without this, request would still see loggedIn and send on the new connection without
        // logging in there.
        clearLogIn();
        relink_ = served ? Relink::Connect : Relink::None;
    }
    // Neither reconnecting nor dealing with packets goes on while the connection waits to close;
    // relink_ keeps its step for a later tick.
    if (client.isWaitingClose()) return clearLogIn();
    relinkAfterLoss();
    // Asked again before each packet, because a handler may close the connection, as the callback
    // of setUp does.
    while (client.isRunning()) {
        CPack pack = client.recv();
        if (pack.Empty()) break;
        msgMap.DealMsg(pack);
        // The packet returns to the cache once its handlers are done, so a handler has to copy out
        // whatever it wants to keep.
        g_packGc.Push(std::move(pack));
    }
}

bool NetworkManager::onSCReqFailed(const CPack& pack) {
    SC_ReqFailed failure;
    if (failure.From(pack) && failure.code == kNotLoggedIn) logIn({});
    return true;
}

// Reads the notice and changes no session state; the end of the connection is dealt with when
// updateClient takes the loss.
bool NetworkManager::onSSConnectShutdown(const CPack& pack) {
    Orvane::NetEngine::Msg::SS_ConnectShotdown notice;
    notice.From(pack);
    return true;
}

bool NetworkManager::onSSReContent(const CPack& pack) {
    Orvane::Msg::CS_SayContent echo;
    echo.From(pack);
    const bool same = echo.first == echo.second && echo.first == echoCounter;
    engine::logInfo(">> Client[{}] {} {}", kEchoPlayer, same ? "Ok" : "Failed", engine::printable(echo.text));
    ++echoCounter;
    // An answered echo sends the next one, so a single sayContent keeps the exchange going while
    // answers arrive.
    sayContent();
    return true;
}

void NetworkManager::sayContent() {
    // This call only starts the connection; the text is not kept, and a later call has to send it.
    if (client.canConnect()) return connectInBackground();
    if (!client.isRunning()) return;
    std::string text = fmt::format("{} ", kEchoPlayer);
    // Gives 10 to 409 letters. For 409 the loop adds the whole alphabet 15 times, leaving 19 for
    // the last word. Since it stops at 26 or fewer, the remainder is 1 to 26 and the index stays
    // inside g_words.
    int letters = static_cast<int>(engine::random::next() % kEchoLengths) + kShortestEcho;
    for (; letters > kLetters; letters -= kLetters) text += g_words[kLetters - 1];
    text += g_words[letters - 1];
    sendMessage(kSayContent, kEchoCapacity, Orvane::Msg::CS_SayContent{echoCounter, text, echoCounter});
    ++echoCounter;
}

void NetworkManager::startTimeoutCheck(const std::string& key, std::function<void()> onTimeout) {
    timers_.add(key, {1, 0, kTimeoutSeconds}, [onTimeout = std::move(onTimeout)] {
        if (onTimeout) onTimeout();
    });
}

// The keys share timers_ with the tick, so passing kTickKey here would stop updateClient.
void NetworkManager::endTimeoutCheck(const std::string& key) { timers_.cancel(key); }
