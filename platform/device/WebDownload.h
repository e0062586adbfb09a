#pragma once
// Web downloads of outside files (an import from an address). Only http and https are ever requested, redirects
// included, within size and time limits and with TLS verification on; addresses on this device or the local network
// are refused unless allowed. Each transfer runs on a worker of the thread pool; its task goes on on the main thread.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Task.h"

namespace Device {

// A refused or failed download; the message says why (the transfer's error text, "HTTP <status>", or the rule that
// refused the address).
class DownloadException : public VornEngine::Exception {
 public:
  using Exception::Exception;
  const char* TypeName() const noexcept override { return "DownloadException"; }
};

struct DownloadLimits {
  std::chrono::milliseconds connectTimeout{15'000};
  std::chrono::milliseconds totalTimeout{120'000};
  std::uint64_t maxBytes = std::uint64_t{256} << 20;
  long maxRedirects = 5;
};

class WebDownload {
 public:
  static constexpr const char* kLocalAddressRefused =
      "Addresses on this device or the local network cannot be imported";

  // Once a process, before the first transfer; start-up calls it, and GetAsync does on the main thread too.
  static void Initialise();

  // The scheme of an address ("https"), lower-cased; none for a plain path.
  static std::optional<std::string> SchemeOf(std::string_view text);
  // Why the download rule refuses the address before any request, or none: only http and https, in a form the
  // transfer can read.
  static std::optional<std::string> Refusal(std::string_view address);

  // The body of a GET. A refused address fails at once without a request; a connection error, an HTTP status of
  // 400 or more, a timeout, the size cap or a refused address on the way fails with DownloadException; the token
  // stops the transfer (OperationCanceledException).
  static VornEngine::Task<std::vector<std::uint8_t>> GetAsync(std::string address, VornEngine::CancellationToken ct,
                                                              DownloadLimits limits = {});

  // Loopback, link-local and private addresses are refused unless this is on (tests that serve on 127.0.0.1).
  static void SetLocalAddressesAllowed(bool allowed);
  static bool LocalAddressesAllowed();
};

}  // namespace Device
