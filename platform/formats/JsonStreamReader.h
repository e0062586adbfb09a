#pragma once
// Reads a JSON text front to back and hands its top-level value to the caller, who reads it straight into records
// (JsonStreamValue). The same text rules as JsonReader: strict JSON and valid UTF-8, a leading BOM skipped, an empty
// or white-space-only text read as null, nesting deeper than 512 refused, syntax errors with line and column.

#include <string_view>
#include <type_traits>

#include "platform/formats/JsonStreamValue.h"

namespace Formats {

class JsonStreamReader {
 public:
  static constexpr int MAX_DEPTH = 512;

  // onRoot(JsonStreamValue& root) reads the top-level value; the whole text is checked before Read returns.
  template <class F>
  static void Read(std::string_view text, F&& onRoot) {
    ReadWith(text, {&onRoot, [](void* f, JsonStreamValue& root) {
                      (*static_cast<std::remove_reference_t<F>*>(f))(root);
                    }});
  }

 private:
  struct RootSink {
    void* function;
    void (*call)(void* function, JsonStreamValue& root);
  };
  static void ReadWith(std::string_view text, RootSink onRoot);
};

}  // namespace Formats
