#include "platform/formats/JsonStreamReader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Utf8.h"
#include "platform/formats/JsonErrors.h"
#include "platform/formats/JsonNumber.h"
#include "platform/formats/JsonSimdjson.h"

// simdjson's On-Demand code is compiled for the processor the build targets, but the part that costs most, finding
// the structure of the text, runs the fastest kernel the machine has: the parser takes it from
// simdjson::get_active_implementation() at run time.
namespace Formats {

namespace {

namespace od = simdjson::ondemand;

using JsonSimdjson::TrimEnd;

// What every value of one read shares: the text, for error positions, and the member path down to the value being
// read (one entry per level; names point into the padded text or the parser's string buffer, both kept to the end).
class Walk {
 public:
  struct Step {
    std::string_view name;
    std::size_t index;
    bool isItem;
  };

  // One step per level the reader may enter, so that entering one never allocates.
  explicit Walk(std::string_view text) : m_text(text), m_steps(JsonStreamReader::MAX_DEPTH + 1) {}

  std::string Path(std::size_t depth) const {
    std::string path;
    for (std::size_t i = 0; i < depth; ++i) {
      if (m_steps[i].isItem) {
        path += '[' + std::to_string(m_steps[i].index) + ']';
      } else {
        if (!path.empty()) path += '.';
        path += m_steps[i].name;
      }
    }
    return path;
  }

  template <class V>
  void Check(simdjson::error_code error, V& value) const {
    JsonSimdjson::Check(m_text, error, value);
  }

  template <class V>
  [[noreturn]] void Fail(const std::string& what, V& value) const {
    JsonSimdjson::Fail(m_text, what, value);
  }

  [[noreturn]] void FailAt(const std::string& what, std::size_t offset) const {
    JsonErrors::ThrowSyntax(m_text, what, offset);
  }

  std::string_view m_text;
  std::vector<Step> m_steps;
};

// One value, over simdjson's document (the root) or one of its values.
template <class V>
class Value final : public JsonStreamValue {
 public:
  Value(Walk& walk, V& value, std::size_t depth) : m_walk(walk), m_value(value), m_depth(depth) {}

  bool AsBool() override {
    ExpectKind(JsonKind::Bool, "a boolean");
    Consume();
    if constexpr (std::is_same_v<V, od::document>) {
      // simdjson's root get_bool takes "false" run on into other bytes ("falsex"); the token itself is checked.
      std::string_view token;
      m_walk.Check(m_value.raw_json_token().get(token), m_value);
      token = TrimEnd(token);
      if (token != "true" && token != "false") m_walk.Fail(JsonSimdjson::Message(simdjson::INCORRECT_TYPE), m_value);
      m_scalarLength = token.size();
      return token == "true";
    } else {
      bool value = false;
      m_walk.Check(m_value.get_bool().get(value), m_value);
      return value;
    }
  }

  float AsFloat() override { return ReadFloat(NumberToken(), [this] { return Where(); }); }
  std::int32_t AsInt32() override {
    const std::string_view token = NumberToken();
    std::int32_t value = 0;
    if (JsonNumber::TryShortInt32(token, value)) return value;
    return JsonNumber::ToInt32(CheckedNumber(token), Where());
  }

  std::string_view AsString() override {
    ExpectKind(JsonKind::String, "a string");
    Consume();
    std::string_view text;
    m_walk.Check(m_value.get_string().get(text), m_value);
    return text;
  }

  std::string Path() const override { return m_walk.Path(m_depth); }

  // Reads what the caller left unread, so that the whole text is checked.
  void Finish() {
    if (!m_consumed) [[unlikely]] Skip();
  }

  // The length of a number's or a root boolean's text, for the check that nothing follows a root scalar.
  std::size_t ScalarLength() const { return m_scalarLength; }

 protected:
  JsonKind ReadKind() override {
    if constexpr (std::is_same_v<V, od::value>) {
      // The first byte of a value's token tells its kind; the token of a number is kept for reading it. Anything
      // else is left to simdjson, which names the fault.
      m_token = m_value.raw_json_token();
      const char first = m_token.empty() ? '\0' : m_token.front();
      if (first == '-' || (first >= '0' && first <= '9')) return JsonKind::Number;
      switch (first) {
        case '{': return JsonKind::Object;
        case '[': return JsonKind::Array;
        case '"': return JsonKind::String;
        case 't':
        case 'f': return JsonKind::Bool;
        case 'n': return JsonKind::Null;
        default: break;
      }
    }
    od::json_type type{};
    m_walk.Check(m_value.type().get(type), m_value);
    switch (type) {
      case od::json_type::array: return JsonKind::Array;
      case od::json_type::object: return JsonKind::Object;
      case od::json_type::number: return JsonKind::Number;
      case od::json_type::string: return JsonKind::String;
      case od::json_type::boolean: return JsonKind::Bool;
      case od::json_type::null: return JsonKind::Null;
    }
    return JsonKind::Null;
  }

  void VisitMembers(MemberSink sink) override {
    EachMember([&](std::string_view name, od::value& item) {
      Child(item, [&](JsonStreamValue& child) { sink.call(sink.function, name, child); });
    });
  }

  void ReadFloatFields(std::span<const std::string_view> names, std::span<float> values, float ifNull) override {
    if constexpr (!std::is_same_v<V, od::value>) {
      JsonStreamValue::ReadFloatFields(names, values, ifNull);
    } else {
      FieldMatch match(names);
      EachMember([&](std::string_view name, od::value& item) {
        const std::size_t field = match.Take(name);
        if (field == names.size()) {
          Child(item, [](JsonStreamValue&) {});
          return;
        }
        // A number is read from its token in place; null and the faults go the way of any other value.
        const std::string_view token = item.raw_json_token();
        const char first = token.empty() ? '\0' : token.front();
        if (first == '-' || (first >= '0' && first <= '9')) {
          values[field] = ReadFloat(TrimEnd(token), [this] { return ChildWhere(); });
        } else {
          Child(item, [&](JsonStreamValue& child) { values[field] = child.IsNull() ? ifNull : child.AsFloat(); });
        }
      });
    }
  }

  std::size_t CountItems() override {
    ExpectKind(JsonKind::Array, "an array");
    if (m_consumed) [[unlikely]] RefuseSecondRead();
    std::size_t count = 0;
    m_walk.Check(Array().count_elements().get(count), m_value);
    return count;
  }

  void VisitItems(ItemSink sink) override {
    Open(JsonKind::Array, "an array");
    std::size_t index = 0;
    for (auto element : Array()) {
      od::value item;
      m_walk.Check(element.get(item), m_value);
      Walk::Step& step = m_walk.m_steps[m_depth];
      step.index = index++;
      step.isItem = true;
      Child(item, [&](JsonStreamValue& child) { sink.call(sink.function, child); });
    }
  }

 private:
  // Most values are read by their record; the rest are few and kept out of the way.
  [[gnu::noinline]] void Skip() {
    switch (Kind()) {
      case JsonKind::Array: ForEachItem([](JsonStreamValue&) {}); break;
      case JsonKind::Object: ForEachMember([](std::string_view, JsonStreamValue&) {}); break;
      case JsonKind::Number: NumberText(); break;
      case JsonKind::String: AsString(); break;
      case JsonKind::Bool: AsBool(); break;
      case JsonKind::Null: CheckNull(); break;
    }
  }

  JsonErrors::PathOf Where() const {
    return {this, [](const void* value) { return static_cast<const Value*>(value)->Path(); }};
  }

  // onMember(name, value) for each member of the object, whose path step is set. Each member is used in place in
  // simdjson's result, never copied out of it: the copies were stores read back wider, which stalled each member.
  template <class F>
  void EachMember(F onMember) {
    Open(JsonKind::Object, "an object");
    od::object object;
    m_walk.Check(m_value.get_object().get(object), m_value);
    for (auto member : object) {
      m_walk.Check(member.error(), m_value);
      od::field& field = member.value_unsafe();
      const std::string_view name = Name(field);
      Walk::Step& step = m_walk.m_steps[m_depth];
      step.name = name;
      step.isItem = false;
      onMember(name, field.value());
    }
  }

  // A name without escapes is taken from the text as it stands (most are), which spares copying it.
  std::string_view Name(od::field& member) {
    const od::raw_json_string key = member.key();
    const char* start = reinterpret_cast<const char*>(key.raw());
    const char* end = start;
    while (*end != '"' && *end != '\\') ++end;
    if (*end == '"') return {start, static_cast<std::size_t>(end - start)};
    std::string_view name;
    m_walk.Check(member.unescaped_key().get(name), m_value);
    return name;
  }

  void Consume() {
    if (m_consumed) [[unlikely]] RefuseSecondRead();
    m_consumed = true;
  }
  [[noreturn, gnu::noinline, gnu::cold]] void RefuseSecondRead() const {
    throw VornEngine::InvalidOperationException("The JSON value at " + JsonErrors::Where(Path()) + " is read twice.");
  }

  // A container about to be read, within the depth limit.
  void Open(JsonKind kind, const char* expected) {
    ExpectKind(kind, expected);
    Consume();
    if (m_depth >= static_cast<std::size_t>(JsonStreamReader::MAX_DEPTH)) {
      m_walk.Fail("nesting deeper than " + std::to_string(JsonStreamReader::MAX_DEPTH), m_value);
    }
  }

  // Entered once: a count leaves it at its start for the read.
  od::array& Array() {
    if (!m_array) {
      od::array array;
      m_walk.Check(m_value.get_array().get(array), m_value);
      m_array = array;
    }
    return *m_array;
  }

  // The child's step on the path is set by the caller.
  template <class Read>
  void Child(od::value& item, Read read) {
    Value<od::value> child(m_walk, item, m_depth + 1);
    read(child);
    child.Finish();
  }

  // simdjson hands number tokens over unchecked, and std::from_chars accepts more than JSON does.
  std::string_view NumberText() { return CheckedNumber(NumberToken()); }

  // Not checked yet.
  std::string_view NumberToken() {
    ExpectKind(JsonKind::Number, "a number");
    Consume();
    std::string_view token = m_token;
    if constexpr (std::is_same_v<V, od::document>) m_walk.Check(m_value.raw_json_token().get(token), m_value);
    token = TrimEnd(token);
    m_scalarLength = token.size();
    return token;
  }

  // Most numbers are read in one pass over their digits; the rest are checked, then parsed whole.
  template <class PathOfValue>
  float ReadFloat(std::string_view token, PathOfValue where) const {
    float value = 0;
    if (JsonNumber::TryShortFloat(token, value)) return value;
    return JsonNumber::ToFloat(CheckedNumber(token), where());
  }

  std::string_view CheckedNumber(std::string_view token) const {
    if (!JsonNumber::IsValid(token)) m_walk.FailAt("malformed number", token.data() - m_walk.m_text.data());
    return token;
  }

  // The path of a member read in place, whose step the caller has set.
  JsonErrors::PathOf ChildWhere() const {
    return {this, [](const void* value) {
              const Value* self = static_cast<const Value*>(value);
              return self->m_walk.Path(self->m_depth + 1);
            }};
  }

  void CheckNull() {
    Consume();
    bool isNull = false;
    if constexpr (std::is_same_v<V, od::document>) {
      // simdjson's root is_null refuses a "null" followed by white space; the token itself is checked instead.
      std::string_view token;
      m_walk.Check(m_value.raw_json_token().get(token), m_value);
      isNull = TrimEnd(token) == "null";
    } else {
      m_walk.Check(m_value.is_null().get(isNull), m_value);
    }
    if (!isNull) m_walk.Fail("malformed literal", m_value);
  }

  Walk& m_walk;
  V& m_value;
  std::size_t m_depth;
  bool m_consumed = false;
  std::size_t m_scalarLength = 0;
  std::string_view m_token;  // of a value (not the root), once its kind is known
  std::optional<od::array> m_array;
};

// The parser and the padded copy of the text stay with the thread between reads of texts up to KEEP_BYTES: a
// document is read again after each save to check it, and faulting in fresh buffers for a text of its size cost about
// a fifth of the read (a third at 70 MB). A larger text's buffers are let go when its read ends.
constexpr std::size_t KEEP_BYTES = std::size_t{128} << 20;

// The thread's buffers, or buffers of its own for a read that a record starts inside another read.
class ParserLease {
 public:
  explicit ParserLease(std::size_t textSize) : m_textSize(textSize) {
    thread_local Buffers kept;
    thread_local bool busy = false;
    if (busy) {
      m_buffers = &m_own.emplace();
      return;
    }
    busy = true;
    m_busy = &busy;
    m_buffers = &kept;
  }
  ParserLease(const ParserLease&) = delete;
  ParserLease& operator=(const ParserLease&) = delete;
  ~ParserLease() {
    if (!m_busy) return;
    *m_busy = false;
    if (m_textSize > KEEP_BYTES) *m_buffers = Buffers();
  }

  od::parser& Parser() { return m_buffers->parser; }

  // The text copied into the lease's buffer, followed by the zeros simdjson may read past its end.
  simdjson::padded_string_view Pad(std::string_view text) {
    std::vector<char>& padded = m_buffers->text;
    const std::size_t size = text.size() + simdjson::SIMDJSON_PADDING;
    if (padded.size() < size) padded.resize(size);
    std::copy(text.begin(), text.end(), padded.begin());
    std::fill_n(padded.begin() + static_cast<std::ptrdiff_t>(text.size()), simdjson::SIMDJSON_PADDING, '\0');
    return simdjson::padded_string_view(padded.data(), text.size(), padded.size());
  }

 private:
  struct Buffers {
    od::parser parser;
    std::vector<char> text;
  };

  std::size_t m_textSize;
  std::optional<Buffers> m_own;
  Buffers* m_buffers = nullptr;
  bool* m_busy = nullptr;
};

}  // namespace

void JsonStreamReader::ReadWith(std::string_view text, RootSink onRoot) {
  text = VornEngine::Utf8::SkipBom(text);
  if (text.find_first_not_of(" \t\n\r") == std::string_view::npos) text = "null";
  JsonSimdjson::CheckSize(text);
  ParserLease lease(text.size());
  const simdjson::padded_string_view padded = lease.Pad(text);
  text = std::string_view(padded.data(), padded.length());
  Walk walk(text);
  const std::size_t start = text.find_first_not_of(" \t\n\r");
  od::document root;
  JsonSimdjson::CheckStart(text, lease.Parser().iterate(padded).get(root), start);
  Value<od::document> value(walk, root, 0);
  onRoot.call(onRoot.function, value);
  value.Finish();
  const std::size_t scalarLength =
      value.Kind() == JsonKind::Null ? 4 : value.ScalarLength();
  JsonSimdjson::ExpectEnd(text, start, scalarLength, root);
}

}  // namespace Formats
