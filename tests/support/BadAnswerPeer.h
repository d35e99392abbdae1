#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A web server on 127.0.0.1 that answers every request with the same breach of the protocol, for proving that the
/// game's clients come away from a broken or hostile server with an error, in time, and without holding all it sends.
class BadAnswerPeer {
public:
    enum class Breach {
        CutHead,         ///< the connection closes in the middle of the answer's head
        CutBody,         ///< it closes after half the declared body
        LongerLength,    ///< the head declares more than the body, and the connection is then held open
        ShorterLength,   ///< the head declares half the body, which then reads as cut JSON
        HugeBody,        ///< 50 MB of body, declared
        HugeUndeclared,  ///< 50 MB of body without a length, ended by the close
        EndlessChunks,   ///< chunks as fast as the client takes them, without end
        TrickledChunks,  ///< a chunk of one byte now and then, without end
        BadChunkSize,    ///< a chunk whose size is no number
        DeepJson,        ///< a whole answer whose body is JSON nested deeper than any stack
    };
    static constexpr std::size_t kHugeBody = 50u << 20;
    /// The brackets that open the nested JSON, deeper than any stack.
    static constexpr std::size_t kDeepNesting = 1 << 20;

    /// `body` is what a sound answer would carry; the breach cuts or replaces it.
    explicit BadAnswerPeer(Breach breach, std::string body = R"({"status":0,"data":[]})");
    BadAnswerPeer(const BadAnswerPeer&) = delete;
    BadAnswerPeer& operator=(const BadAnswerPeer&) = delete;
    /// Cuts every connection and waits for their threads.
    ~BadAnswerPeer();

    /// "http://127.0.0.1:port/"
    const std::string& address() const { return address_; }
    /// Waits until the answers begun so far have ended, as each does once its client has gone.
    void waitForAnswers();
    /// Requests whose head arrived whole.
    std::size_t requests() const { return requests_; }
    /// The most bytes of body that one answer got into the client's side of the connection; whole once its answer
    /// has ended.
    std::size_t mostSent() const { return mostSent_; }

    static const char* nameOf(Breach breach);

private:
    void listen();
    void serve(int socket);
    void answer(int socket);
    /// False once the client has gone or the peer is stopping.
    bool sendAll(int socket, std::string_view bytes, std::size_t& bodySent, bool isBody = true);

    Breach breach_;
    std::string body_;
    int listener_ = -1;
    std::string address_;
    std::atomic<bool> stopping_ = false;
    std::atomic<std::size_t> requests_ = 0;
    std::atomic<std::size_t> mostSent_ = 0;
    std::thread listening_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
};
