#pragma once
// Writes JSON in its compact form: no white space, members in the order written, strings escaped only where JSON
// requires it, numbers in their shortest exact text. One fixed form keeps saved files byte-comparable.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VornEngine {

class CompactJsonWriter {
 public:
  // ---- Structure ----
  void BeginObject();
  // Throws InvalidOperationException when no object is open or a key waits for its value.
  void EndObject();
  // Names the next value; only inside an object, and each value there needs one (InvalidOperationException).
  // The name must be valid UTF-8 (ArgumentException).
  void Key(std::string_view name);

  // ---- Values ----
  // The text must be valid UTF-8 (ArgumentException): JSON has no way to carry other bytes.
  void String(std::string_view text);
  void Int(std::int64_t value);
  // The value must be finite (ArgumentException): JSON has no text for infinities or NaN.
  void Float(float value);

  // ---- Result ----
  const std::string& Text() const { return m_text; }

 private:
  void BeforeValue();

  std::string m_text;
  // One entry per open object: whether it has no member yet.
  std::vector<bool> m_objectIsEmpty;
  bool m_keyWritten = false;
};

}  // namespace VornEngine
