/*
 * Computes MD5 through libcrypto's EVP calls in one pass and throws when a step fails, so a caller
 * gets a complete digest or an exception; the hex form is built from that same digest.
 */
#include "platform/formats/Md5.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/engine/Exceptions.h"

namespace Formats::Md5 {

Digest Hash(std::span<const std::uint8_t> bytes) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  Digest digest{};
  unsigned int length = 0;
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != digest.size()) {
    throw VornEngine::InvalidOperationException("MD5 is not available from libcrypto.");
  }
  return digest;
}

std::string HashHex(std::span<const std::uint8_t> bytes) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t b : Hash(bytes)) {
    // The high four bits come first, so the byte 0x3F adds "3f".
    text += HEX[b >> 4];
    text += HEX[b & 0xF];
  }
  return text;
}

}  // namespace Formats::Md5
