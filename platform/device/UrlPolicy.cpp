/*
 * Judges an address in three steps, each with its own warning: it must have a scheme, the scheme
 * must be on the list, and the remainder must be non-empty with no blank or control character in
 * the whole address. It looks no further into the address, so host and path are not examined.
 */
#include "platform/device/UrlPolicy.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/engine/Debug.h"

namespace Device {

namespace {

constexpr std::array<std::string_view, 3> ALLOWED_SCHEMES{"http", "https", "mailto"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The cast keeps UTF-8 bytes from counting as control characters where char is signed: 0xC3 would
// be negative and so below 0x20.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }

}  // namespace

bool UrlPolicy::Allows(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) {
    VornEngine::Debug::LogWarning("Not opening an address without a scheme.");
    return false;
  }
  const std::string scheme = Lower(address.substr(0, colon));
  if (std::find(ALLOWED_SCHEMES.begin(), ALLOWED_SCHEMES.end(), scheme) == ALLOWED_SCHEMES.end()) {
    // Quoted with its control characters dropped, so a hostile scheme cannot forge log lines.
    std::string shown;
    for (char c : address.substr(0, std::min<std::size_t>(colon, 32))) shown += IsBlankOrControl(c) ? '?' : c;
    VornEngine::Debug::LogWarningFormat("Not opening an address with the scheme \"{0}\": only http, https and mailto "
                                        "are opened.",
                                        shown);
    return false;
  }
  const std::string_view rest = address.substr(colon + 1);
  if (rest.empty() || std::any_of(address.begin(), address.end(), IsBlankOrControl)) {
    VornEngine::Debug::LogWarningFormat("Not opening the {0} address: it is empty or holds white space or control "
                                        "characters.",
                                        scheme);
    return false;
  }
  return true;
}

}  // namespace Device
