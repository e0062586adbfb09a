/*
 * Runs real downloads against a small HTTP server on this machine and compares each outcome as
 * text. Get starts a transfer, blocks until its task ends and turns the body, a refusal or a
 * cancellation into one string, so that a table of cases can state what it expects. The server's
 * request count tells a refusal made before connecting from one made after the server was reached.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/WebDownload.h"
#include "platform/engine/CancellationToken.h"
#include "testing/EngineTest.h"
#include "testing/LocalHttpServer.h"

namespace Device {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Permission for local addresses is a static setting, and the test server is itself local, so
// SetUp grants it and TearDown withdraws it again for whatever runs next.
class WebDownloadTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WebDownload::SetLocalAddressesAllowed(true);
  }
  void TearDown() override {
    WebDownload::SetLocalAddressesAllowed(false);
    EngineTest::TearDown();
  }
  // The body, or the failure's message.
  std::string Get(const std::string& address, DownloadLimits limits = {},
                  VornEngine::CancellationToken ct = VornEngine::CancellationToken::None()) {
    VornEngine::Task<Bytes> task = WebDownload::GetAsync(address, ct, limits);
    // The transfer runs on a worker in real time, not in frames.
    EXPECT_TRUE(task.Wait(std::chrono::seconds(20)));
    // Result throws what the transfer failed with, so failures are read here and not from Wait. An
    // exception of another type passes through and fails the test.
    try {
      Bytes body = task.Result();
      return std::string(body.begin(), body.end());
    } catch (const DownloadException& e) {
      return std::string("refused: ") + e.what();
    } catch (const VornEngine::OperationCanceledException&) {
      return "cancelled";
    }
  }
  Tavrin::Testing::LocalHttpServer server;
};

TEST_F(WebDownloadTest, OnlyWebAddressesWithinTheLimitsAreFetched) {
  // Tight limits keep the slow and endless cases short: 300 ms in all, and 100,000 bytes of body.
  DownloadLimits small;
  small.totalTimeout = std::chrono::milliseconds(300);
  small.maxBytes = 100'000;
  struct Case {
    std::string address;
    std::string outcome;
  };
  const Case cases[] = {
      {server.Url("/body"), "hello"},
      {server.Url("/missing"), "refused: HTTP 404"},
      {server.Url("/slow"), "refused: Timeout was reached"},
      {server.Url("/endless"), "refused: Maximum file size exceeded"},
      {server.Url("/declared-big"), "refused: Maximum file size exceeded"},
      {server.Url("/to-file"), "refused: Unsupported protocol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(Get(c.address, small), c.outcome);
  }
  // All six cases reached the server, even "/to-file": its own address is http, so the unsupported
  // protocol turns up only after the server has been asked.
  EXPECT_EQ(server.Requests(), 6);
}

TEST_F(WebDownloadTest, OtherSchemesAreRefusedBeforeAnyRequest) {
  const std::pair<std::string, std::string> cases[] = {
      {"file:///etc/hostname", "file"},
      {"FTP://127.0.0.1/x", "ftp"},
      {"data:text/plain,hi", "data"},
      {"gopher://127.0.0.1:" + server.Url("").substr(17), "gopher"},
  };
  for (const auto& [address, scheme] : cases) {
    SCOPED_TRACE(address);
    EXPECT_EQ(Get(address), "refused: Only http and https addresses can be imported: " + scheme);
  }
  EXPECT_EQ(WebDownload::SchemeOf("/sdcard/photo.jpg"), std::nullopt);
  EXPECT_EQ(WebDownload::SchemeOf("HTTPS://x"), "https");
  // The scheme passes here, so the refusal comes from reading the rest of the address, whose
  // bracket is not closed.
  EXPECT_EQ(Get("http://[nohost/"), "refused: The address cannot be read: Bad IPv6 address");
  EXPECT_EQ(server.Requests(), 0);
}

TEST_F(WebDownloadTest, LocalAddressesAreRefusedUnlessAllowed) {
  WebDownload::SetLocalAddressesAllowed(false);
  // One address each for loopback in IPv4 and IPv6, a private network and the link-local range.
  // The first has a listening server behind it, so the zero count below shows that it was not
  // contacted.
  for (const std::string& address : {server.Url("/body"), std::string("http://[::1]:9/"),
                                     std::string("http://10.1.2.3:9/"), std::string("http://169.254.1.1:9/")}) {
    SCOPED_TRACE(address);
    EXPECT_EQ(Get(address), std::string("refused: ") + WebDownload::kLocalAddressRefused);
  }
  EXPECT_EQ(server.Requests(), 0);
}

TEST_F(WebDownloadTest, TheTokenStopsATransfer) {
  VornEngine::CancellationTokenSource source;
  VornEngine::Task<Bytes> task = WebDownload::GetAsync(server.Url("/slow"), source.Token());
  // Shows that the transfer is still running when it is cancelled; otherwise the test could pass
  // on a task that had already ended.
  EXPECT_FALSE(task.Wait(std::chrono::milliseconds(200)));
  source.Cancel();
  ASSERT_TRUE(task.Wait(std::chrono::seconds(20)));
  EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
}  // namespace Device
