#include "platform/formats/JsonReader.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Utf8.h"
#include "platform/formats/JsonErrors.h"
#include "platform/formats/JsonNumber.h"
#include "platform/formats/JsonSimdjson.h"

namespace Formats {

namespace {

namespace od = simdjson::ondemand;

using JsonSimdjson::IsSpace;

[[noreturn]] void FailAt(std::string_view text, const std::string& what, std::size_t offset) {
  JsonErrors::ThrowSyntax(text, what, offset);
}

// The number of values directly inside each array and object, in the order they open: one more than the commas
// at their level, none when nothing but white space stands between the brackets. Read before the values, so that
// the table is allocated once; simdjson checks the syntax as the values are read.
std::vector<std::uint32_t> ChildCounts(std::string_view text) {
  struct Open {
    std::size_t container;
    std::uint32_t commas = 0;
    bool empty = true;
  };
  std::vector<std::uint32_t> counts;
  std::vector<Open> open;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsSpace(c)) continue;
    if (c == ']' || c == '}') {
      if (open.empty()) break;
      counts[open.back().container] = open.back().empty ? 0 : open.back().commas + 1;
      open.pop_back();
      continue;
    }
    if (open.empty() && !counts.empty()) break;  // text after the root value: simdjson refuses it
    if (!open.empty()) {
      if (c == ',') {
        ++open.back().commas;
        continue;
      }
      open.back().empty = false;
    }
    if (c == '[' || c == '{') {
      if (open.size() >= static_cast<std::size_t>(JsonReader::MAX_DEPTH)) {
        FailAt(text, "nesting deeper than " + std::to_string(JsonReader::MAX_DEPTH), i);
      }
      open.push_back({counts.size()});
      counts.push_back(0);
    } else if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') ++i;
      }
    }
  }
  return counts;
}

}  // namespace

// Walks simdjson's On-Demand view depth first and writes every value into its slot of the table. A container's
// children take the next free slots when it opens, so they stand next to each other; their number is known from
// a first pass over the text (ChildCounts), so the table is allocated once at its size and nothing is copied.
class JsonReader::Builder {
 public:
  using Node = JsonDocument::Node;

  Builder(std::string_view text, std::vector<Node>& nodes, std::string& chars, std::vector<std::uint32_t> childCounts)
      : m_text(text), m_nodes(nodes), m_chars(chars), m_childCounts(std::move(childCounts)) {
    std::size_t total = 1;
    for (std::uint32_t count : m_childCounts) total += count;
    m_nodes.reserve(total);
    m_nodes.resize(1);  // the root's slot
  }

  // Fills the slot and, for a container, the slots of its descendants; the caller then sets its parent and name.
  template <class V>
  void Value(V& value, int depth, std::uint32_t slot) {
    od::json_type type{};
    Check(value.type().get(type), value);
    Node node;
    switch (type) {
      case od::json_type::array: {
        if (depth >= JsonReader::MAX_DEPTH) Fail("nesting deeper than " + std::to_string(JsonReader::MAX_DEPTH), value);
        node.SetKind(JsonKind::Array);
        od::array array;
        Check(value.get_array().get(array), value);
        Open(node, value);
        std::uint32_t next = node.first;
        for (auto element : array) {
          od::value item;
          Check(element.get(item), value);
          const std::uint32_t child = Claim(node, next, value);
          Value(item, depth + 1, child);
          m_nodes[child].SetParent(slot);
        }
        Close(node, next, value);
        break;
      }
      case od::json_type::object: {
        if (depth >= JsonReader::MAX_DEPTH) Fail("nesting deeper than " + std::to_string(JsonReader::MAX_DEPTH), value);
        node.SetKind(JsonKind::Object);
        od::object object;
        Check(value.get_object().get(object), value);
        Open(node, value);
        std::uint32_t next = node.first;
        for (auto element : object) {
          od::field field;
          Check(std::move(element).get(field), value);
          std::string_view name;
          Check(field.unescaped_key().get(name), value);
          const std::uint32_t nameOffset = StoreName(name);
          od::value item = field.value();
          const std::uint32_t child = Claim(node, next, value);
          Value(item, depth + 1, child);
          m_nodes[child].SetParent(slot);
          m_nodes[child].nameOffset = nameOffset;
        }
        Close(node, next, value);
        break;
      }
      case od::json_type::number: {
        std::string_view token;
        simdjson::simdjson_result<std::string_view> raw = value.raw_json_token();
        Check(std::move(raw).get(token), value);
        token = JsonSimdjson::TrimEnd(token);
        if (!JsonNumber::IsValid(token)) FailAt("malformed number", token.data());
        node.SetKind(JsonKind::Number);
        node.first = Store(token);
        node.count = static_cast<std::uint32_t>(token.size());
        break;
      }
      case od::json_type::string: {
        std::string_view text;
        Check(value.get_string().get(text), value);
        node.SetKind(JsonKind::String);
        node.first = Store(text);
        node.count = static_cast<std::uint32_t>(text.size());
        break;
      }
      case od::json_type::boolean: {
        node.SetKind(JsonKind::Bool);
        bool boolean = false;
        Check(value.get_bool().get(boolean), value);
        node.count = boolean ? 1 : 0;
        break;
      }
      case od::json_type::null: {
        bool isNull = false;
        if constexpr (std::is_same_v<V, od::document>) {
          // simdjson's root is_null refuses a "null" followed by white space; the token itself is checked instead.
          std::string_view token;
          Check(value.raw_json_token().get(token), value);
          isNull = JsonSimdjson::TrimEnd(token) == "null";
        } else {
          Check(value.is_null().get(isNull), value);
        }
        if (!isNull) Fail("malformed literal", value);
        break;
      }
    }
    m_nodes[slot] = node;
  }

  void ExpectEnd(od::document& root, const Node& top, std::size_t start) {
    const std::size_t length =
        top.Kind() == JsonKind::Number ? top.count : top.Kind() == JsonKind::Null ? 4 : 0;
    JsonSimdjson::ExpectEnd(m_text, start, length, root);
  }

  template <class V>
  void Check(simdjson::error_code error, V& value) {
    JsonSimdjson::Check(m_text, error, value);
  }

  template <class V>
  [[noreturn]] void Fail(const std::string& what, V& value) {
    JsonSimdjson::Fail(m_text, what, value);
  }

  [[noreturn]] void FailAt(const std::string& what, const char* location) {
    JsonSimdjson::FailAt(m_text, what, location);
  }

 private:
  std::uint32_t Store(std::string_view text) {
    auto offset = static_cast<std::uint32_t>(m_chars.size());
    m_chars.append(text);
    return offset;
  }

  // A member name as its length and its bytes (see JsonDocument::Node).
  std::uint32_t StoreName(std::string_view name) {
    auto offset = static_cast<std::uint32_t>(m_chars.size());
    const auto length = static_cast<std::uint32_t>(name.size());
    m_chars.append(reinterpret_cast<const char*>(&length), sizeof length);
    m_chars.append(name);
    return offset;
  }

  // Gives a container that opens the next free slots for its children, as many as the first pass counted.
  template <class V>
  void Open(Node& container, V& value) {
    if (m_nextContainer >= m_childCounts.size()) Fail("unexpected structure", value);
    container.first = static_cast<std::uint32_t>(m_nodes.size());
    container.count = m_childCounts[m_nextContainer++];
    if (m_nodes.size() + container.count > m_nodes.capacity()) Fail("unexpected structure", value);
    m_nodes.resize(m_nodes.size() + container.count);
  }

  // The slot of the container's next child. The first pass and simdjson agree on every text simdjson accepts;
  // anything else is refused rather than written past the slots.
  template <class V>
  std::uint32_t Claim(const Node& container, std::uint32_t& next, V& value) {
    if (next >= container.first + container.count) Fail("unexpected structure", value);
    return next++;
  }

  template <class V>
  void Close(const Node& container, std::uint32_t next, V& value) {
    if (next != container.first + container.count) Fail("unexpected structure", value);
  }

  std::string_view m_text;
  std::vector<Node>& m_nodes;
  std::string& m_chars;
  std::vector<std::uint32_t> m_childCounts;  // per container, in the order they open
  std::size_t m_nextContainer = 0;
};

JsonDocument JsonReader::Read(std::string_view text) {
  // Node indexes must fit the 29 bits of a node's parent: a value takes at least two bytes of text.
  static_assert(MAX_INPUT_BYTES / 2 + 1 < JsonDocument::Node::NONE);
  if (text.size() > MAX_INPUT_BYTES) {
    throw VornEngine::InvalidDataException("A JSON text of " + std::to_string(text.size()) +
                                           " bytes is larger than the " + std::to_string(MAX_INPUT_BYTES) +
                                           " that are read into nodes.");
  }
  text = VornEngine::Utf8::SkipBom(text);
  JsonDocument document;
  std::size_t start = 0;
  while (start < text.size() && IsSpace(text[start])) ++start;
  if (start == text.size()) {
    document.m_nodes.emplace_back();
    return document;
  }
  JsonSimdjson::CheckSize(text);

  simdjson::padded_string padded(text);
  od::parser parser;
  od::document root;
  auto error = parser.iterate(padded).get(root);
  JsonSimdjson::CheckStart(padded, error, start);

  Builder builder(padded, document.m_nodes, document.m_chars, ChildCounts(padded));
  document.m_chars.reserve(text.size());
  builder.Value(root, 0, 0);
  builder.ExpectEnd(root, document.m_nodes[0], start);
  document.m_root = 0;
  return document;
}

}  // namespace Formats
