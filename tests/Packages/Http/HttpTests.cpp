/*
 * Checks query escaping on plain strings, then drives Get against a real server on a local thread
 * and against a port without a listener. What went wrong is read from the returned Response: a
 * refused scheme and a failed connection both come back with ok false and an error text.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "Packages/Http/Http.h"
#include "Packages/Http/UrlEncoding.h"

namespace http {
namespace {

TEST(UrlEncoding, ValuesCannotAddParametersOrChangeThePath) {
  // A slash becomes %2F, so "../" stays part of the value. "日本" is escaped byte by byte from its
  // UTF-8 form: three bytes for each character, six escapes in all.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"com.fennick.larkmoor", "com.fennick.larkmoor"},
      {"a&b=c", "a%26b%3Dc"},
      {"../appimage/x y", "..%2Fappimage%2Fx%20y"},
      {"日本", "%E6%97%A5%E6%9C%AC"},
      {"~_-.", "~_-."},
      {"#?+%", "%23%3F%2B%25"},
  };
  for (const auto& [value, escaped] : cases) EXPECT_EQ(EscapeQueryValue(value), escaped) << value;
}

TEST(HttpGet, OnlyHttpAndHttpsAreFetchedEvenThroughARedirect) {
  httplib::Server server;
  server.Get("/hop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/passwd"); });
  server.Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("fine", "text/plain"); });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  const std::string base = "http://127.0.0.1:" + std::to_string(port);

  Response ok = Get(base + "/ok");
  EXPECT_TRUE(ok.ok);
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, "fine");
  for (const std::string& url : {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/"), base + "/hop"}) {
    Response refused = Get(url);
    EXPECT_FALSE(refused.ok) << url;
    EXPECT_TRUE(refused.body.empty() || refused.body.find("root:") == std::string::npos) << url;
    EXPECT_FALSE(refused.error.empty()) << url;
  }
  // stop() makes listen_after_bind() return; without it join() would wait forever, and destroying
  // a thread that was not joined ends the process.
  server.stop();
  thread.join();
}

TEST(HttpGet, NoServerIsAnErrorNotAnException) {
  Options quick;
  quick.connectTimeoutSeconds = 0.5;
  // Port 9 (discard) on the loopback interface: nobody listens in a test machine.
  Response response = Get("http://127.0.0.1:9/", quick);
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.error.empty());
}

}  // namespace
}  // namespace http
