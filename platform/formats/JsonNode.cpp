#include "platform/formats/JsonNode.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/engine/Exceptions.h"
#include "platform/formats/Base64.h"
#include "platform/engine/Exceptions.h"
#include "platform/formats/JsonDocument.h"

namespace Formats {

namespace {

const char* KindName(JsonKind kind) {
  switch (kind) {
    case JsonKind::Null: return "null";
    case JsonKind::Bool: return "a boolean";
    case JsonKind::Number: return "a number";
    case JsonKind::String: return "a string";
    case JsonKind::Array: return "an array";
    case JsonKind::Object: return "an object";
  }
  return "a value";
}

std::string Where(const std::string& path) { return path.empty() ? "the root" : path; }

bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A number too large for float or double throws OverflowException; one too small reads as zero of its sign. The
// wider long double tells the two apart; past its range too, only a negative exponent can mean "small".
template <class F>
F ParseFloating(std::string_view text, const JsonNode& node) {
  const char* end = text.data() + text.size();
  F value{};
  if (std::from_chars(text.data(), end, value).ec != std::errc::result_out_of_range) return value;
  long double wide = 0;
  bool tiny = std::from_chars(text.data(), end, wide).ec == std::errc::result_out_of_range
                  ? text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos
                  : std::fabs(wide) < 1;
  if (tiny) return text.front() == '-' ? -F{0} : F{0};
  throw VornEngine::OverflowException("The number " + std::string(text) + " at " + Where(node.Path()) +
                                      " is too large.");
}

}  // namespace

// ---- Kind ----

JsonKind JsonNode::Kind() const { return m_document->m_nodes[m_index].kind; }

void JsonNode::ExpectKind(JsonKind kind, const char* expected) const {
  if (Kind() != kind) ThrowKind(expected);
}

void JsonNode::ThrowKind(const char* expected) const {
  throw VornEngine::FormatException("Expected " + std::string(expected) + " at " + Where(Path()) + ", found " +
                                    KindName(Kind()) + ".");
}

// ---- Scalars ----

bool JsonNode::AsBool() const {
  ExpectKind(JsonKind::Bool, "a boolean");
  return m_document->m_nodes[m_index].boolean;
}

std::string_view JsonNode::RawNumber() const {
  ExpectKind(JsonKind::Number, "a number");
  const auto& node = m_document->m_nodes[m_index];
  return std::string_view(m_document->m_chars).substr(node.first, node.count);
}

float JsonNode::AsFloat() const { return ParseFloating<float>(RawNumber(), *this); }
double JsonNode::AsDouble() const { return ParseFloating<double>(RawNumber(), *this); }

std::int64_t JsonNode::AsInt64() const {
  std::string_view text = RawNumber();
  std::int64_t value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc{} && result.ptr == text.data() + text.size()) return value;
  // A fraction or an exponent may still name an integer ("3.0", "1E+02").
  double wide = ParseFloating<double>(text, *this);
  if (wide != std::trunc(wide)) {
    throw VornEngine::FormatException("Expected an integer at " + Where(Path()) + ", found " + std::string(text) + ".");
  }
  if (result.ec == std::errc::result_out_of_range || !(wide >= -0x1p63 && wide < 0x1p63)) {
    throw VornEngine::OverflowException("The number " + std::string(text) + " at " + Where(Path()) +
                                        " is out of range for a 64-bit integer.");
  }
  return static_cast<std::int64_t>(wide);
}

std::int32_t JsonNode::AsInt32() const {
  std::int64_t value = AsInt64();
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    throw VornEngine::OverflowException("The number " + std::string(RawNumber()) + " at " + Where(Path()) +
                                        " is out of range for a 32-bit integer.");
  }
  return static_cast<std::int32_t>(value);
}

std::string_view JsonNode::AsString() const {
  ExpectKind(JsonKind::String, "a string");
  const auto& node = m_document->m_nodes[m_index];
  return std::string_view(m_document->m_chars).substr(node.first, node.count);
}

std::vector<std::uint8_t> JsonNode::AsBytes() const {
  try {
    return Base64::Decode(AsString());
  } catch (const VornEngine::FormatException& e) {
    throw VornEngine::FormatException(e.Message() + " (at " + Where(Path()) + ")");
  }
}

// ---- Arrays and objects ----

std::size_t JsonNode::Size() const {
  const auto& node = m_document->m_nodes[m_index];
  return node.kind == JsonKind::Array || node.kind == JsonKind::Object ? node.count : 0;
}

JsonNode JsonNode::At(std::size_t index) const {
  if (index >= Size()) {
    throw VornEngine::ArgumentOutOfRangeException("No item " + std::to_string(index) + " at " + Where(Path()) + ".",
                                                  "index");
  }
  return JsonNode(m_document, m_document->m_nodes[m_index].first + static_cast<std::uint32_t>(index));
}

std::string_view JsonNode::Name() const {
  const auto& node = m_document->m_nodes[m_index];
  return std::string_view(m_document->m_chars).substr(node.nameOffset, node.nameLength);
}

std::optional<JsonNode> JsonNode::Find(std::string_view name) const {
  if (Kind() != JsonKind::Object) return std::nullopt;
  const auto& node = m_document->m_nodes[m_index];
  std::optional<JsonNode> caseMatch;
  for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
    JsonNode member(m_document, i);
    std::string_view memberName = member.Name();
    if (memberName == name) return member;
    if (!caseMatch && EqualsAsciiIgnoreCase(memberName, name)) caseMatch = member;
  }
  return caseMatch;
}

JsonNode JsonNode::Required(std::string_view name) const {
  ExpectKind(JsonKind::Object, "an object");
  if (auto member = Find(name)) return *member;
  std::string path = Path();
  throw VornEngine::FormatException("Missing member " + (path.empty() ? "" : path + ".") + std::string(name) + ".");
}

// ---- Position ----

std::string JsonNode::Path() const {
  const auto& nodes = m_document->m_nodes;
  std::vector<std::uint32_t> chain;
  for (std::uint32_t i = m_index; nodes[i].parent != JsonDocument::NONE; i = nodes[i].parent) chain.push_back(i);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const auto& parent = nodes[nodes[*it].parent];
    if (parent.kind == JsonKind::Array) {
      path += '[' + std::to_string(*it - parent.first) + ']';
    } else {
      if (!path.empty()) path += '.';
      path += JsonNode(m_document, *it).Name();
    }
  }
  return path;
}

}  // namespace Formats
