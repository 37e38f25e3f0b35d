/*
 * Runs the HTTP client against a real server on this machine, which serves a small body,
 * redirects, an endless body and a request that hangs. Answers reach their callbacks only through
 * the main thread's posted tasks, so fetch keeps running those until its answer is there. The last
 * test puts its own transport in place of the network to check the same delivery rules.
 */
#include <latch>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/Http.h"
#include "engine/MainThread.h"
#include "tests/support/Eventually.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

class Http : public testing::Test {
 protected:
  Http() {
    using httplib::Request;
    using httplib::Response;
    // The zero byte shows whether a body is cut at the first terminator.
    server_.Get("/picture", [](const Request&, Response& answer) { answer.set_content("P\0NG"s, "image/png"); });
    server_.Get("/redirect", [](const Request& request, Response& answer) {
      // Without a target the path redirects to itself, which makes a loop without end.
      answer.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/redirect");
    });
    server_.Get("/endless", [](const Request&, Response& answer) {
      // The provider never says that it is done, so only the client's size limit ends the
      // transfer.
      answer.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        return sink.write(std::string(1000, 'x').data(), 1000);
      });
    });
    server_.Get("/hang", [this](const Request&, Response&) {
      hanging = true;
      testEnded_.wait();
    });
    // The port is bound before the thread starts, so the origin is known and early connections are
    // not refused.
    origin = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    serving_ = std::jthread([this] { server_.listen_after_bind(); });
    EXPECT_TRUE(eventually([this] { return server_.is_running(); }));
  }

  ~Http() override {
    // The order matters: the client ends first, then answers still queued are dropped because
    // their callbacks may refer to a finished test. The latch must open before the server stops,
    // or the hanging handler would never return.
    http::shutDown();
    dropPostedTasks();
    testEnded_.count_down();
    server_.stop();
  }

  /// Asks from another thread, and expects the answer on this one.
  static http::Response fetch(const http::Request& request) {
    std::optional<http::Response> response;
    const http::Callback keep = [&, mainThread = std::this_thread::get_id()](const http::Response& answer) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      response = answer;
    };
    // The temporary thread is joined at once, so the request has been handed over before the
    // polling starts.
    std::jthread([&] { http::get(request, keep); });
    EXPECT_TRUE(eventually([&] { return runPostedTasks(), response.has_value(); }));
    return response.value_or(http::Response());
  }

  std::string origin;
  std::atomic<bool> hanging = false;

 private:
  std::latch testEnded_{1};
  httplib::Server server_;
  // Declared last and so joined first, while the server it runs still exists.
  std::jthread serving_;
};

TEST_F(Http, GivesTheStatusAndTheBody) {
  EXPECT_EQ(fetch({origin + "/picture"}).body, "P\0NG"s);
  EXPECT_TRUE(fetch({origin + "/redirect?to=/picture"}).ok());
  EXPECT_EQ(fetch({origin + "/missing"}).status, 404);
}

TEST_F(Http, FailsWithAReasonAndNoBody) {
  const std::pair<http::Request, std::string> cases[] = {
      {{"file:///etc/passwd"}, "Unsupported protocol"},
      {{origin + "/redirect?to=ftp://127.0.0.1:1/"}, "Unsupported protocol"},
      {{origin + "/redirect"}, "redirects"},
      {{""}, "URL"},
      {{"http://127.0.0.1:1/"}, "connect"},
      {{.url = origin + "/endless", .maxBodyBytes = 5000}, "too long"},
      {{.url = origin + "/hang", .totalTimeout = 50ms}, "Timeout"},
  };
  for (const auto& [request, reason] : cases) {
    SCOPED_TRACE(request.url);
    const auto response = fetch(request);
    // Status 0 means that no complete answer came, unlike the 404 above, which is an answer.
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body, "");
    EXPECT_THAT(response.error, testing::HasSubstr(reason));
  }
}

TEST_F(Http, AHangingRequestHoldsUpNeitherTheOthersNorTheEnd) {
  http::get(origin + "/hang", [](const http::Response&) { ADD_FAILURE() << "an abandoned request was answered"; });
  // Once the handler has begun, the request is surely in flight when the others are tried.
  ASSERT_TRUE(eventually([&] { return hanging.load(); }));
  EXPECT_TRUE(fetch({origin + "/picture"}).ok());

  const auto start = std::chrono::steady_clock::now();
  http::shutDown();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);

  // A shutdown is not final, since the next request starts the client again.
  EXPECT_TRUE(fetch({origin + "/picture"}).ok());
}

TEST(HttpTransport, EvenAnImmediateAnswerWaitsForTheFrameAndIsDroppedByTheEnd) {
  struct Immediate : http::Transport {
    void fetch(http::Request request, Reply reply) override { reply({.status = 200, .body = request.url}); }
  };
  http::setTransport(std::make_shared<Immediate>());
  std::string answers;
  const auto collect = [&](const http::Response& response) { answers += response.body; };

  http::get("first", collect);
  EXPECT_EQ(answers, "");
  runPostedTasks();
  http::get("second", collect);
  // The second answer has already been given but not yet delivered, so ending must discard it.
  http::shutDown();
  runPostedTasks();

  EXPECT_EQ(answers, "first");
}

}  // namespace
}  // namespace engine
