/*
 * Runs an HTTP GET through libcurl on a pool worker and returns the body or throws. GetAsync first
 * rejects an address by its text, then makes sure libcurl is set up and moves a Transfer into the
 * worker's task. Fetch lends that Transfer to the callbacks, which collect the body, poll the
 * token and vet an address before its socket is opened. The write and socket callbacks can stop
 * libcurl but not tell it why, so they leave a flag that Fetch reads afterwards to choose the
 * exception.
 */
#include "platform/device/WebDownload.h"

#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/engine/ThreadPool.h"

namespace Device {

namespace {

std::atomic<bool> g_localAllowed{false};

constexpr const char* kWebProtocols = "http,https";

// Takes the four bytes in network order, so a[0] is the first number of the dotted form. The masks
// pick ranges: 100.64 to 100.127 (127 & 0xC0 is 64), and 172.16 to 172.31 (31 & 0xF0 is 16, but 32
// & 0xF0 is 32). From 224 up lie multicast, reserved and broadcast addresses.
bool IsLocalV4(const std::uint8_t* a) {
  return a[0] == 0 || a[0] == 10 || a[0] == 127 || (a[0] == 100 && (a[1] & 0xC0) == 64) ||
         (a[0] == 169 && a[1] == 254) || (a[0] == 172 && (a[1] & 0xF0) == 16) || (a[0] == 192 && a[1] == 168) ||
         a[0] >= 224;
}

// Loopback, unspecified, link-local, private, shared and multicast addresses: all reach this device or its
// network rather than the web.
bool IsLocal(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    std::array<std::uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), &v4->sin_addr, bytes.size());
    return IsLocalV4(bytes.data());
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    std::array<std::uint8_t, 16> b{};
    std::memcpy(b.data(), &v6->sin6_addr, b.size());
    const bool zeroPrefix = std::all_of(b.begin(), b.begin() + 10, [](std::uint8_t x) { return x == 0; });
    if (zeroPrefix && b[10] == 0xFF && b[11] == 0xFF) return IsLocalV4(b.data() + 12);  // IPv4-mapped
    const bool zeroTo15 = std::all_of(b.begin(), b.begin() + 15, [](std::uint8_t x) { return x == 0; });
    if (zeroTo15 && (b[15] == 0 || b[15] == 1)) return true;                            // :: and ::1
    // Link-local fe80::/10, unique local fc00::/7 and multicast ff00::/8; the mask 0xFE makes both
    // fc and fd match.
    return (b[0] == 0xFE && (b[1] & 0xC0) == 0x80) || (b[0] & 0xFE) == 0xFC || b[0] == 0xFF;
  }
  // An address family not known here counts as local, so it is refused by default.
  return true;
}

struct Transfer {
  VornEngine::CancellationToken ct;
  std::uint64_t maxBytes = 0;
  bool allowLocal = false;
  std::vector<std::uint8_t> body;
  bool overCap = false;
  bool localRefused = false;
};

// Returning fewer bytes than were offered makes libcurl end the transfer with a write error;
// overCap records the real cause. A body of exactly maxBytes still passes.
std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // A server that sends no length, or lies about it, is stopped here.
  if (transfer.body.size() + bytes > transfer.maxBytes) {
    transfer.overCap = true;
    return 0;
  }
  transfer.body.insert(transfer.body.end(), data, data + bytes);
  return bytes;
}

// A non-zero return aborts the transfer. libcurl calls this regularly, also while no data arrives,
// so a stalled transfer can be cancelled.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->ct.IsCancellationRequested() ? 1 : 0;
}

// Checked at every connection, redirects included, against the address the name resolved to: a public name that
// resolves to a private address is refused too.
curl_socket_t OpenSocket(void* user, curlsocktype, curl_sockaddr* address) {
  auto& transfer = *static_cast<Transfer*>(user);
  if (!transfer.allowLocal && IsLocal(&address->addr)) {
    transfer.localRefused = true;
    return CURL_SOCKET_BAD;
  }
  return socket(address->family, address->socktype, address->protocol);
}

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// transfer is taken by value and stays in this frame, so the pointers given to libcurl hold until
// the transfer ends.
std::vector<std::uint8_t> Fetch(const std::string& address, Transfer transfer, const DownloadLimits& limits) {
  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) throw DownloadException("The download could not be started");
  CURL* e = easy.get();
  curl_easy_setopt(e, CURLOPT_URL, address.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kWebProtocols);
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
  // Lets a transfer fail early when the server declares too great a length; Write counts what
  // really arrives.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // Workers must not take signals; and no proxy from the environment, so the address check sees the real host.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROXY, "");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
  curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, &transfer);

  const CURLcode result = curl_easy_perform(e);
  if (result == CURLE_ABORTED_BY_CALLBACK && transfer.ct.IsCancellationRequested()) {
    throw VornEngine::OperationCanceledException("The download was cancelled");
  }
  // The flags are tested before the general result, because libcurl itself reports just a write
  // error or a failed connection for them.
  if (transfer.overCap || result == CURLE_FILESIZE_EXCEEDED) {
    throw DownloadException(curl_easy_strerror(CURLE_FILESIZE_EXCEEDED));
  }
  if (transfer.localRefused) throw DownloadException(WebDownload::kLocalAddressRefused);
  if (result != CURLE_OK) throw DownloadException(curl_easy_strerror(result));
  long status = 0;
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
  // libcurl counts a 404 as a successful transfer, so its error page would otherwise be returned
  // as the file.
  if (status >= 400) throw DownloadException("HTTP " + std::to_string(status));
  return std::move(transfer.body);
}

}  // namespace

void WebDownload::Initialise() {
  static std::once_flag once;
  // If the initialiser throws, the flag stays unset and the next call tries again.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw DownloadException("Downloads are unavailable");
  });
}

std::optional<std::string> WebDownload::SchemeOf(std::string_view text) {
  // RFC 3986: a letter, then letters, digits, "+", "-" or "."; then ":".
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) {
    return std::nullopt;
  }
  std::string scheme;
  for (char c : text.substr(0, colon)) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return std::nullopt;
    scheme.push_back(static_cast<char>(std::tolower(u)));
  }
  return scheme;
}

std::optional<std::string> WebDownload::Refusal(std::string_view address) {
  const std::optional<std::string> scheme = SchemeOf(address);
  if (!scheme) return "Only http and https addresses can be imported: no scheme";
  if (*scheme != "http" && *scheme != "https") return "Only http and https addresses can be imported: " + *scheme;
  CURLU* url = curl_url();
  const std::string text(address);
  const CURLUcode parsed = curl_url_set(url, CURLUPART_URL, text.c_str(), 0);
  curl_url_cleanup(url);
  if (parsed != CURLUE_OK) return std::string("The address cannot be read: ") + curl_url_strerror(parsed);
  return std::nullopt;
}

VornEngine::Task<std::vector<std::uint8_t>> WebDownload::GetAsync(std::string address,
                                                                 VornEngine::CancellationToken ct,
                                                                 DownloadLimits limits) {
  if (std::optional<std::string> refusal = Refusal(address)) {
    return VornEngine::Task<std::vector<std::uint8_t>>::FromException(
        std::make_exception_ptr(DownloadException(*refusal)));
  }
  Initialise();
  // The switch is read when the download is requested, so changing it later leaves a running
  // transfer as it was.
  Transfer transfer{.ct = ct, .maxBytes = limits.maxBytes, .allowLocal = LocalAddressesAllowed()};
  return VornEngine::ThreadPool::RunOnPool(
      [address = std::move(address), transfer = std::move(transfer), limits]() mutable {
        return Fetch(address, std::move(transfer), limits);
      });
}

void WebDownload::SetLocalAddressesAllowed(bool allowed) { g_localAllowed = allowed; }
bool WebDownload::LocalAddressesAllowed() { return g_localAllowed; }

}  // namespace Device
