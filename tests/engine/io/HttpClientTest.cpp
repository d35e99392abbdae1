/*
 * Sends real requests over the loopback interface to servers that run inside the test process, and
 * checks the single answer each request gets. The fixture starts an ordinary server on a free
 * port, and `ask` sends a request, waits for the transfer and steps frames until the answer is
 * delivered. Tests for redirects, certificates and broken protocols set up a second server or a
 * misbehaving peer of their own. Handlers count requests, so a test can also tell what was never
 * sent.
 */
#include "engine/io/HttpClient.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>

#include "tests/engine/StageTest.h"
#include "tests/support/BadAnswerPeer.h"

using namespace engine;

namespace {

struct HttpClientTest : StageTest {
    HttpClientTest() {
        server.Post("/echo", [](const auto& in, auto& out) { out.body = in.get_header_value("Sign") + in.body; });
        server.Get("/broken", [](const auto&, auto& out) { out.status = 500; });
        server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::seconds(1)); });
        // The system picks a free port, so the address can be put together only after binding.
        address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Makes `listen_after_bind` return. Without it the join in the destructor of `serving` would
    // wait forever.
    ~HttpClientTest() override { server.stop(); }

    HttpResponse ask(HttpRequest request) {
        std::vector<HttpResponse> answers;
        http::send(std::move(request), [&, asker = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), asker);
            answers.push_back(response);
        });
        http::waitUntilIdle();
        // The transfer is over but the callback must not have run yet: answers are handed out
        // while frames are stepped, on the thread that asked.
        EXPECT_TRUE(answers.empty());
        frames(3);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    // Members are destroyed in reverse order, so `serving`, declared last, is joined while the
    // server it uses still exists.
    httplib::Server server;
    std::string address;
    std::jthread serving;
};

/// A certificate for 127.0.0.1 that signs itself, so that no authority vouches for it.
struct SelfSigned {
    SelfSigned() {
        // The field counts from zero, so 2 means version 3.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same, and the key that signs is the one certified, which
        // makes the certificate self-signed. The signature covers the fields set so far, so it has
        // to come last.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
};

}  // namespace

TEST_F(HttpClientTest, PostsHeadersAndBody) {
    const auto answer = ask({HttpRequest::Method::Post, address + "/echo", {"Sign: abc"}, "=1", "mine"});
    EXPECT_TRUE(answer.succeeded);
    // The server puts the "Sign" header in front of the body, so one string proves that both
    // arrived: "abc" and "=1".
    EXPECT_EQ(answer.body, "abc=1");
    EXPECT_EQ(answer.tag, "mine");
}

TEST_F(HttpClientTest, EveryFailureIsAnsweredOnce) {
    // A server error is still an answer and keeps its status, unlike the failures below, which
    // must leave the body empty.
    EXPECT_EQ(ask({.url = address + "/broken"}).status, 500);
    http::setReadTimeout(0.1f);
    // In turn: an answer that takes 1 s against a time-out of 0.1 s, a port where no server is
    // expected, no address at all, and a scheme that must not be used to read local files.
    for (const std::string& url :
         std::vector<std::string>{address + "/slow", "http://127.0.0.1:1/", "", "file:///etc/passwd"}) {
        const auto answer = ask({.url = url});
        EXPECT_FALSE(answer.succeeded) << url;
        EXPECT_EQ(answer.body, "");
    }
}

TEST_F(HttpClientTest, AFewRedirectsAreFollowedAndALoopEndsInAnError) {
    int hops = 0;
    server.Get(R"(/hop/(\d+))", [&hops](const auto& in, auto& out) {
        ++hops;
        const int left = std::stoi(in.matches[1]);
        if (left == 0)
            out.body = "arrived";
        else
            out.set_redirect(fmt::format("/hop/{}", left - 1), 302);
    });
    server.Get("/loop", [&hops](const auto&, auto& out) {
        ++hops;
        out.set_redirect("/loop", 302);
    });

    // Three redirects lead from 3 to 0, which makes four requests.
    const auto moved = ask({.url = address + "/hop/3"});
    EXPECT_TRUE(moved.succeeded);
    EXPECT_EQ(moved.body, "arrived");

    hops = 0;
    const auto looped = ask({.url = address + "/loop"});
    EXPECT_FALSE(looped.succeeded);
    EXPECT_THAT(looped.error, testing::HasSubstr("redirects"));
    // The first request counts as a hop too, so at most five redirects may be followed.
    EXPECT_LE(hops, 6);
}

TEST_F(HttpClientTest, ABodyAndItsHeadersGoAgainOnlyToTheHostAndPortTheyWereSentTo) {
    httplib::Server elsewhere;
    int reached = 0;
    elsewhere.Post("/echo", [&reached](const auto& in, auto& out) {
        ++reached;
        out.body = in.body;
    });
    // Requests by GET and POST to the same path answer in different forms, so the body reveals
    // which method arrived and with which header.
    elsewhere.Get("/echo",
                  [](const auto& in, auto& out) { out.body = "signed by [" + in.get_header_value("Sign") + "]"; });
    const int otherPort = elsewhere.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { elsewhere.listen_after_bind(); });
    while (!elsewhere.is_running()) std::this_thread::yield();
    // A 307 asks for the same method and body again, while a 303 asks for a plain GET. Only the
    // first would carry the body to the other port.
    for (const int status : {307, 303}) {
        server.Post(fmt::format("/away/{}", status), [otherPort, status](const auto&, auto& out) {
            out.set_redirect(fmt::format("http://127.0.0.1:{}/echo", otherPort), status);
        });
    }
    server.Post("/here", [](const auto&, auto& out) { out.set_redirect("/echo", 307); });
    server.Get("/echo",
               [](const auto& in, auto& out) { out.body = "signed by [" + in.get_header_value("Sign") + "]"; });
    server.Post("/seeOther", [](const auto&, auto& out) { out.set_redirect("/echo", 303); });

    const auto away = ask({HttpRequest::Method::Post, address + "/away/307", {"Sign: abc"}, "code=WELCOME"});
    const auto here = ask({HttpRequest::Method::Post, address + "/here", {"Sign: abc"}, "code=WELCOME"});
    // A redirect that asks for the answer elsewhere is followed there without the request's headers.
    const auto seenElsewhere = ask({HttpRequest::Method::Post, address + "/away/303", {"Sign: abc"}, "code=WELCOME"});
    const auto seenHere = ask({HttpRequest::Method::Post, address + "/seeOther", {"Sign: abc"}, "code=WELCOME"});
    // The local thread is joined at the end of the test and would never finish if its server kept
    // listening.
    elsewhere.stop();
    EXPECT_FALSE(away.succeeded);
    EXPECT_THAT(away.error, testing::HasSubstr("another host or port"));
    // Shows that the body was held back, not merely that the answer was reported as failed.
    EXPECT_EQ(reached, 0);
    EXPECT_TRUE(here.succeeded);
    EXPECT_EQ(here.body, "abccode=WELCOME");
    EXPECT_TRUE(seenElsewhere.succeeded);
    EXPECT_EQ(seenElsewhere.body, "signed by []");
    EXPECT_EQ(seenHere.body, "signed by [abc]");
}

TEST_F(HttpClientTest, AnUnvouchedCertificateIsRefusedBeforeAnythingIsSent) {
    const SelfSigned credentials;
    httplib::SSLServer secure(credentials.certificate, credentials.key);
    // Checked before the thread starts, because a failed ASSERT leaves the test at once and the
    // thread's join would then wait on a server nobody stopped.
    ASSERT_TRUE(secure.is_valid());
    int served = 0;
    secure.Post("/echo", [&served](const auto&, auto& out) { out.body = std::to_string(++served); });
    const int port = secure.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { secure.listen_after_bind(); });
    while (!secure.is_running()) std::this_thread::yield();

    const auto answer = ask({HttpRequest::Method::Post, fmt::format("https://127.0.0.1:{}/echo", port), {}, "secret"});
    secure.stop();
    EXPECT_FALSE(answer.succeeded);
    EXPECT_THAT(answer.error, testing::HasSubstr("certificate"));
    // The handler never ran, so the refusal came during the handshake and the secret in the body
    // stayed unsent.
    EXPECT_EQ(served, 0);
}

TEST_F(HttpClientTest, AServerThatBreaksTheProtocolGivesAnErrorInTimeAndCannotFillTheMemory) {
    using Breach = BadAnswerPeer::Breach;
    using Clock = std::chrono::steady_clock;
    constexpr float kReadSeconds = 2;
    /// Beyond the read time-out, for a loaded machine.
    constexpr auto kSlack = std::chrono::seconds(3);
    const std::string body = R"({"status":0,"data":[1,2,3]})";
    const struct {
        Breach breach;
        // An empty string accepts whatever message comes, as long as there is one. "imeout" fits
        // both spellings of the first letter.
        const char* error;  ///< a part of it; none when the answer arrives as it was declared
    } cases[] = {
        {Breach::CutHead, ""},
        {Breach::CutBody, ""},
        {Breach::LongerLength, "imeout"},
        {Breach::ShorterLength, nullptr},
        {Breach::HugeBody, "larger than"},
        {Breach::HugeUndeclared, "larger than"},
        {Breach::EndlessChunks, "larger than"},
        {Breach::TrickledChunks, "imeout"},
        {Breach::BadChunkSize, ""},
        {Breach::DeepJson, nullptr},
    };
    http::setReadTimeout(kReadSeconds);
    for (const auto& [breach, error] : cases) {
        SCOPED_TRACE(BadAnswerPeer::nameOf(breach));
        BadAnswerPeer peer(breach, body);
        const Clock::time_point asked = Clock::now();
        const auto answer = ask({.url = peer.address()});
        // With 2 s for reading and 3 s of slack an answer has to come within 5 s. This holds for
        // trickled chunks too, so a peer cannot stretch the wait by sending a little at a time.
        EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(std::lround(kReadSeconds * 1000)) + kSlack);
        // The peer's counters are read only after it has finished, so that they are final.
        peer.waitForAnswers();
        // One request means that the client did not try again after the failure.
        EXPECT_EQ(peer.requests(), 1u);
        // The client must hang up long before the huge body is through, not discard it after
        // receiving it.
        EXPECT_LT(peer.mostSent(), BadAnswerPeer::kHugeBody / 2);
        if (error) {
            EXPECT_FALSE(answer.succeeded);
            // Status 0 marks an answer that never became valid, even if its head had arrived.
            EXPECT_EQ(answer.status, 0);
            EXPECT_EQ(answer.body, "");
            EXPECT_THAT(answer.error, testing::AllOf(testing::Not(testing::IsEmpty()), testing::HasSubstr(error)));
        } else if (breach == Breach::ShorterLength) {
            EXPECT_TRUE(answer.succeeded);
            // The declared length ends the body: of 27 characters the first 13 are delivered and
            // the rest is ignored.
            EXPECT_EQ(answer.body, body.substr(0, body.size() / 2));
        } else {
            EXPECT_TRUE(answer.succeeded);
            // Counting the brackets shows that the deeply nested text arrives complete.
            EXPECT_EQ(std::ranges::count(answer.body, '['), BadAnswerPeer::kDeepNesting);
        }
    }
    EXPECT_EQ(ask({.url = address + "/broken"}).status, 500) << "the client is still at work";
}
