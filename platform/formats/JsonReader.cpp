#include "platform/formats/JsonReader.h"

#include <simdjson.h>

#include <limits>
#include <type_traits>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Utf8.h"

namespace Formats {

namespace {

namespace od = simdjson::ondemand;

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)? : simdjson hands number tokens over unchecked, and
// std::from_chars accepts more than JSON does.
bool IsJsonNumber(std::string_view t) {
  std::size_t i = 0, n = t.size();
  auto digits = [&] {
    std::size_t start = i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
    return i > start;
  };
  if (i < n && t[i] == '-') ++i;
  if (i < n && t[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < n && t[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == n;
}

}  // namespace

// Walks simdjson's On-Demand view depth first. A container's children are collected on a scratch stack and moved
// into the table together when it closes, so they stay next to each other; their own children learn the new
// position of their parent then.
class JsonReader::Builder {
 public:
  using Node = JsonDocument::Node;

  Builder(std::string_view text, std::vector<Node>& nodes, std::string& chars)
      : m_text(text), m_nodes(nodes), m_chars(chars) {}

  template <class V>
  Node Value(V& value, int depth) {
    od::json_type type;
    Check(value.type().get(type), value);
    Node node;
    switch (type) {
      case od::json_type::array: {
        if (depth >= JsonReader::MAX_DEPTH) Fail("nesting deeper than " + std::to_string(JsonReader::MAX_DEPTH), value);
        node.kind = JsonKind::Array;
        od::array array;
        Check(value.get_array().get(array), value);
        std::size_t mark = m_pending.size();
        for (auto element : array) {
          od::value item;
          Check(element.get(item), value);
          m_pending.push_back(Value(item, depth + 1));
        }
        Place(node, mark);
        break;
      }
      case od::json_type::object: {
        if (depth >= JsonReader::MAX_DEPTH) Fail("nesting deeper than " + std::to_string(JsonReader::MAX_DEPTH), value);
        node.kind = JsonKind::Object;
        od::object object;
        Check(value.get_object().get(object), value);
        std::size_t mark = m_pending.size();
        for (auto element : object) {
          od::field field;
          Check(std::move(element).get(field), value);
          std::string_view name;
          Check(field.unescaped_key().get(name), value);
          std::uint32_t nameOffset = Store(name);
          od::value item = field.value();
          Node child = Value(item, depth + 1);
          child.nameOffset = nameOffset;
          child.nameLength = static_cast<std::uint32_t>(name.size());
          m_pending.push_back(child);
        }
        Place(node, mark);
        break;
      }
      case od::json_type::number: {
        std::string_view token;
        simdjson::simdjson_result<std::string_view> raw = value.raw_json_token();
        Check(std::move(raw).get(token), value);
        while (!token.empty() && IsJsonSpace(token.back())) token.remove_suffix(1);
        if (!IsJsonNumber(token)) FailAt("malformed number", token.data());
        node.kind = JsonKind::Number;
        node.first = Store(token);
        node.count = static_cast<std::uint32_t>(token.size());
        break;
      }
      case od::json_type::string: {
        std::string_view text;
        Check(value.get_string().get(text), value);
        node.kind = JsonKind::String;
        node.first = Store(text);
        node.count = static_cast<std::uint32_t>(text.size());
        break;
      }
      case od::json_type::boolean: {
        node.kind = JsonKind::Bool;
        Check(value.get_bool().get(node.boolean), value);
        break;
      }
      case od::json_type::null: {
        bool isNull = false;
        if constexpr (std::is_same_v<V, od::document>) {
          // simdjson's root is_null refuses a "null" followed by white space; the token itself is checked instead.
          std::string_view token;
          Check(value.raw_json_token().get(token), value);
          while (!token.empty() && IsJsonSpace(token.back())) token.remove_suffix(1);
          isNull = token == "null";
        } else {
          Check(value.is_null().get(isNull), value);
        }
        if (!isNull) Fail("malformed literal", value);
        break;
      }
    }
    return node;
  }

  // The root goes last, after all its descendants.
  std::uint32_t PlaceRoot(const Node& root) {
    m_pending.push_back(root);
    Node unused;
    Place(unused, 0);
    return unused.first;
  }

  // A root number or null is left unconsumed, so its end is found from its text.
  void ExpectEnd(od::document& root, const Node& top) {
    const char* rest = nullptr;
    if (top.kind == JsonKind::Number || top.kind == JsonKind::Null) {
      std::size_t length = top.kind == JsonKind::Number ? top.count : 4;
      rest = m_text.data() + m_text.find_first_not_of(" \t\n\r") + length;
      while (rest < m_text.data() + m_text.size() && IsJsonSpace(*rest)) ++rest;
      if (rest == m_text.data() + m_text.size()) return;
    } else if (root.current_location().get(rest) != simdjson::SUCCESS) {
      return;
    }
    FailAt("unexpected text after the value", rest);
  }

  template <class V>
  void Check(simdjson::error_code error, V& value) {
    if (error == simdjson::SUCCESS) return;
    if (error == simdjson::UTF8_ERROR) FailAt("invalid UTF-8", m_text.data() + VornEngine::Utf8::FindInvalid(m_text));
    if (error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT) FailAt(Message(error), m_text.data() + m_text.size());
    Fail(Message(error), value);
  }

  template <class V>
  [[noreturn]] void Fail(const std::string& what, V& value) {
    const char* location = nullptr;
    if (value.current_location().get(location) != simdjson::SUCCESS) location = m_text.data() + m_text.size();
    FailAt(what, location);
  }

  // simdjson's text without its closing full stop.
  static std::string Message(simdjson::error_code error) {
    std::string message = simdjson::error_message(error);
    if (message.ends_with('.')) message.pop_back();
    return message;
  }

  [[noreturn]] void FailAt(const std::string& what, const char* location) {
    std::size_t offset = std::min(static_cast<std::size_t>(location - m_text.data()), m_text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
      if (m_text[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    }
    throw VornEngine::FormatException("JSON syntax error at line " + std::to_string(line) + ", column " +
                                      std::to_string(offset - lineStart + 1) + ": " + what + ".");
  }

 private:
  std::uint32_t Store(std::string_view text) {
    auto offset = static_cast<std::uint32_t>(m_chars.size());
    m_chars.append(text);
    return offset;
  }

  // Moves the children collected since mark into the table and points their children at their new places.
  void Place(Node& container, std::size_t mark) {
    auto first = static_cast<std::uint32_t>(m_nodes.size());
    container.first = first;
    container.count = static_cast<std::uint32_t>(m_pending.size() - mark);
    for (std::size_t i = mark; i < m_pending.size(); ++i) {
      const Node& child = m_pending[i];
      auto at = static_cast<std::uint32_t>(m_nodes.size());
      if (child.kind == JsonKind::Array || child.kind == JsonKind::Object) {
        for (std::uint32_t c = child.first; c < child.first + child.count; ++c) m_nodes[c].parent = at;
      }
      m_nodes.push_back(child);
    }
    m_pending.resize(mark);
  }

  std::string_view m_text;
  std::vector<Node>& m_nodes;
  std::string& m_chars;
  std::vector<Node> m_pending;
};

JsonDocument JsonReader::Read(std::string_view text) {
  text = VornEngine::Utf8::SkipBom(text);
  JsonDocument document;
  std::size_t start = 0;
  while (start < text.size() && IsJsonSpace(text[start])) ++start;
  if (start == text.size()) {
    document.m_nodes.emplace_back();
    return document;
  }
  // Offsets in the table are 32-bit.
  if (text.size() >= std::numeric_limits<std::uint32_t>::max()) {
    throw VornEngine::InvalidDataException("A JSON text of " + std::to_string(text.size()) + " bytes is too large.");
  }

  simdjson::padded_string padded(text);
  od::parser parser;
  od::document root;
  Builder builder(padded, document.m_nodes, document.m_chars);
  document.m_chars.reserve(text.size());
  auto error = parser.iterate(padded).get(root);
  if (error == simdjson::UTF8_ERROR) builder.FailAt("invalid UTF-8", padded.data() + VornEngine::Utf8::FindInvalid(padded));
  if (error) {
    // Stage one finds unclosed brackets and strings only at the end of the text.
    bool atEnd = error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT || error == simdjson::UNCLOSED_STRING;
    builder.FailAt(Builder::Message(error), padded.data() + (atEnd ? text.size() : start));
  }

  JsonDocument::Node top = builder.Value(root, 0);
  builder.ExpectEnd(root, top);
  document.m_root = builder.PlaceRoot(top);
  return document;
}

}  // namespace Formats
