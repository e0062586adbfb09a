#pragma once
// Writes the project's one JSON form, byte for byte: compact (no white space), UTF-8 without a BOM, members in the
// order the caller writes them, and floats in FloatText's form. A record writes itself through ToJson(JsonWriter&)
// and leaves out its null members.
//
//   writer.BeginObject();
//   writer.Key("Name"); writer.String("Default");
//   writer.Key("Index"); writer.Int(0);
//   writer.EndObject();   // {"Name":"Default","Index":0}
//
// Misuse (an end without its begin, a value where a key belongs, a second top-level value) throws
// InvalidOperationException; text that is not valid UTF-8 throws ArgumentException.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Formats {

class JsonWriter {
 public:
  // ---- Structure ----
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // Names the next value; only inside an object, and each value there needs one.
  void Key(std::string_view name);

  // ---- Values ----
  void String(std::string_view text);
  void Int(std::int64_t value);
  void Bool(bool value);
  // An infinity or NaN has no JSON text and would make the document unreadable: it writes 0.0 and logs a warning
  // naming the member path.
  void Float(float value);
  // A number in a text form of the caller's, for stored files whose number form is fixed elsewhere. The text must be
  // a JSON number (ArgumentException), so the document stays readable.
  void Number(std::string_view text);
  // Standard Base64 with padding, as one string.
  void Bytes(std::span<const std::uint8_t> bytes);
  void Null();

  // Room for that many bytes of text, so that a large document is written without the buffer growing.
  void Reserve(std::size_t bytes);

  // ---- Result ----
  // True once one complete top-level value has been written.
  bool IsComplete() const { return m_frames.empty() && m_hasRoot; }
  // The text so far; a finished document when IsComplete().
  const std::string& Text() const { return m_text; }
  // Hands the text over and starts afresh. Its buffer may be up to three times its length, as it grew while
  // writing; a caller that keeps many texts can shrink them.
  std::string TakeText();

  // The member path of the value being written, as readers report it ("State.Cube~1.Positions[3].x").
  std::string Path() const;

 private:
  struct Frame {
    bool isArray;
    std::size_t count;  // values written so far
    // An object's current key, for the member path: where it stands in the text when it needed no escaping (most
    // keys, so that writing one copies nothing), else a copy.
    std::size_t keyAt = 0;
    std::size_t keySize = 0;
    std::string keyCopy;
  };
  // What a refused key or value takes back, so that a caller who goes on after the exception writes valid JSON.
  struct Mark {
    std::size_t textSize;
    std::size_t count;
    bool keyPending;
    bool hasRoot;
  };

  // Every write first makes sure of this much room, more than any number, bracket or separator takes.
  static constexpr std::size_t kRoom = 256;
  void MakeRoom();
  Mark Save() const;
  void Restore(const Mark& mark);
  std::string_view KeyOf(const Frame& frame) const;
  void BeforeValue();
  void Open(bool isArray, char bracket);
  void Close(bool isArray, char bracket);

  std::string m_text;
  std::vector<Frame> m_frames;
  bool m_keyPending = false;
  bool m_hasRoot = false;
};

}  // namespace Formats
