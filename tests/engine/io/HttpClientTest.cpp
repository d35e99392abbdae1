#include "engine/io/HttpClient.h"

#include <httplib.h>

#include "tests/engine/StageTest.h"

using namespace engine;

namespace {

struct HttpClientTest : StageTest {
    HttpClientTest() {
        server.Post("/echo", [](const auto& in, auto& out) { out.body = in.get_header_value("Sign") + in.body; });
        server.Get("/broken", [](const auto&, auto& out) { out.status = 500; });
        server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::seconds(1)); });
        address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpClientTest() override { server.stop(); }

    HttpResponse ask(HttpRequest request) {
        std::vector<HttpResponse> answers;
        http::send(std::move(request), [&, asker = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), asker);
            answers.push_back(response);
        });
        http::waitUntilIdle();
        EXPECT_TRUE(answers.empty());
        frames(3);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    httplib::Server server;
    std::string address;
    std::jthread serving;
};

}  // namespace

TEST_F(HttpClientTest, PostsHeadersAndBody) {
    const auto answer = ask({HttpRequest::Method::Post, address + "/echo", {"Sign: abc"}, "=1", "mine"});
    EXPECT_TRUE(answer.succeeded);
    EXPECT_EQ(answer.body, "abc=1");
    EXPECT_EQ(answer.tag, "mine");
}

TEST_F(HttpClientTest, EveryFailureIsAnsweredOnce) {
    EXPECT_EQ(ask({.url = address + "/broken"}).status, 500);
    http::setReadTimeout(0.1f);
    for (const std::string& url :
         std::vector<std::string>{address + "/slow", "http://127.0.0.1:1/", "", "file:///etc/passwd"}) {
        const auto answer = ask({.url = url});
        EXPECT_FALSE(answer.succeeded) << url;
        EXPECT_EQ(answer.body, "");
    }
}
