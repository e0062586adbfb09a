#include "dialogs/NewAssetName.h"

#include "platform/engine/Utf8.h"
#include "platform/formats/CultureText.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::DaRevadi {

namespace {

// The first code point of valid, non-empty UTF-8.
char32_t FirstCodePoint(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  return code;
}

}  // namespace

std::optional<NameRefusal> CheckNewAssetName(std::string_view name) {
  if (name.empty()) return NameRefusal{false, "The name is empty"};
  if (!VornEngine::Utf8::IsValid(name)) return NameRefusal{false, "The name is not valid UTF-8"};
  const char32_t first = FirstCodePoint(name);
  if (first == U'-' || !Formats::CultureText::IsLetter(first)) return NameRefusal{true, {}};
  if (std::optional<std::string> reason = QvSL::ProjectItem::CheckUserName(name)) return NameRefusal{false, *reason};
  return std::nullopt;
}

}  // namespace Arbelt::DaRevadi
