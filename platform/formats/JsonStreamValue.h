#pragma once
// One value of a text that JsonStreamReader reads front to back: what a record's FromJson(JsonStreamValue&) reads
// straight into its fields, with no tree in between. It is valid only inside the call that hands it over, and each
// value is read once, as the kind the caller expects (a second read throws InvalidOperationException); a value left
// unread is still checked, then skipped.
//
// Reading follows the tolerant rules of saved documents, as JsonNode does: ForEachField ignores ASCII case (an
// exact-case member wins, else the first match), unknown members and any member order are fine. A value of the
// wrong kind throws FormatException naming its member path ("State.Cube~1.Positions[3].x"); a number too large for
// the type asked for throws OverflowException; a syntax error throws FormatException with its line and column.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/formats/JsonKind.h"

namespace Formats {

class JsonStreamValue {
 public:
  // The most names ForEachField takes.
  static constexpr std::size_t MAX_FIELDS = 128;

  virtual ~JsonStreamValue() = default;

  // ---- Kind ----
  JsonKind Kind() {
    if (!m_kindKnown) {
      m_kind = ReadKind();
      m_kindKnown = true;
    }
    return m_kind;
  }
  bool IsNull() { return Kind() == JsonKind::Null; }
  // Throws FormatException naming the path when the value is of another kind ("an object", "an array", …).
  void ExpectKind(JsonKind kind, const char* expected) {
    if (Kind() != kind) ThrowKind(expected);
  }

  // ---- Scalars ----
  virtual bool AsBool() = 0;
  // Parsed straight from the text to float (never through double), so a written float reads back bit-exact.
  virtual float AsFloat() = 0;
  // An integral number (3, -7, 3.0, 1E+02) in the type's range.
  virtual std::int32_t AsInt32() = 0;
  // Valid until the read ends.
  virtual std::string_view AsString() = 0;
  // A string holding standard Base64.
  std::vector<std::uint8_t> AsBytes();

  // ---- Arrays and objects ----
  // onMember(std::string_view name, JsonStreamValue& value) for each member of an object, in text order.
  template <class F>
  void ForEachMember(F&& onMember) {
    VisitMembers({&onMember, [](void* f, std::string_view name, JsonStreamValue& value) {
                    (*static_cast<std::remove_reference_t<F>*>(f))(name, value);
                  }});
  }
  // The items of an array, counted over its structure before one is read (FormatException when it is not an array,
  // or its structure is broken), so that a bound is checked before anything is built from them; ForEachItem then
  // reads them as ever.
  virtual std::size_t CountItems() = 0;
  // onItem(JsonStreamValue& item) for each item of an array, in text order.
  template <class F>
  void ForEachItem(F&& onItem) {
    VisitItems({&onItem, [](void* f, JsonStreamValue& item) { (*static_cast<std::remove_reference_t<F>*>(f))(item); }});
  }
  // onField(std::size_t index, JsonStreamValue& value) for each member of an object whose name is one of names
  // (at most MAX_FIELDS), with the name's index; other members are skipped.
  template <class F>
  void ForEachField(std::span<const std::string_view> names, F&& onField) {
    FieldMatch match(names);
    ForEachMember([&](std::string_view name, JsonStreamValue& value) {
      if (const std::size_t index = match.Take(name); index != names.size()) onField(index, value);
    });
  }

  // ForEachField for a record of numbers, in one call rather than a child value and a call per member: each member
  // named in names is read into values at the name's index (at least names.size() of them), a number as AsFloat
  // and null as ifNull; a missing one keeps what values holds, anything else fails as AsFloat would.
  virtual void ReadFloatFields(std::span<const std::string_view> names, std::span<float> values, float ifNull);

  // ---- Position ----
  // The member path from the root: names joined by "." and array positions in "[i]"; empty for the root.
  virtual std::string Path() const = 0;

 protected:
  struct MemberSink {
    void* function;
    void (*call)(void* function, std::string_view name, JsonStreamValue& value);
  };
  struct ItemSink {
    void* function;
    void (*call)(void* function, JsonStreamValue& item);
  };
  // Read once, when first asked for.
  virtual JsonKind ReadKind() = 0;
  virtual void VisitMembers(MemberSink sink) = 0;
  virtual void VisitItems(ItemSink sink) = 0;

  [[noreturn]] void ThrowKind(const char* expected);

  // Which of a record's names a member takes, following JsonNode::Find: an exact-case name is read once, and a
  // case-insensitive match only while that name has not been read.
  class FieldMatch {
   public:
    // The names are distinct.
    explicit FieldMatch(std::span<const std::string_view> names);
    // The name's index, or names.size() when the member is to be skipped. Members mostly come in the order their
    // record writes them, so the name after the last one taken is tried first.
    std::size_t Take(std::string_view name) {
      if (m_next < m_names.size() && !m_readExact[m_next] && SameBytes(m_names[m_next], name)) {
        m_readExact[m_next] = m_read[m_next] = true;
        return m_next++;
      }
      return Search(name);
    }

   private:
    // Names are short: compared in place rather than through a library call.
    static bool SameBytes(std::string_view a, std::string_view b) {
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
      return true;
    }
    std::size_t Search(std::string_view name);

    std::span<const std::string_view> m_names;
    std::size_t m_next = 0;
    std::bitset<MAX_FIELDS> m_read;
    std::bitset<MAX_FIELDS> m_readExact;
  };

 private:
  JsonKind m_kind = JsonKind::Null;
  bool m_kindKnown = false;
};

}  // namespace Formats
