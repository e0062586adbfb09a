#pragma once
// The text form of a settings file. The settings store keeps values and owns the file; a codec turns the values into
// the file's text and back. The engine sits below the project's JSON reader and writer, so the start-up routine
// installs the codec that uses them (SettingsFile::SetCodec).

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace VornEngine {

class ISettingsCodec {
 public:
  // ---- Values ----
  using Value = std::variant<int, float, std::string>;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>()(key); }
  };
  using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
  struct Reading {
    Values values;                          // every entry that read
    std::vector<std::string> refusedEntries;  // why each other entry was left out, in the text's order
  };

  virtual ~ISettingsCodec() = default;

  // ---- Text form ----
  // The same values give the same bytes whatever the map's order, so saved files stay byte-comparable. Keys and
  // texts are valid UTF-8; floats may be infinite or NaN and must read back bit for bit.
  virtual std::string Write(const Values& values) const = 0;
  // Text that is not settings at all throws one of the engine's exceptions saying why (FormatException for text of
  // the wrong form). An entry that does not read is left out and named, so one damaged entry costs only itself.
  // Either way the store moves the file aside, keeping what was read.
  virtual Reading Read(std::string_view text) const = 0;
};

}  // namespace VornEngine
