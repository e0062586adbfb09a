/*
 * Reads values out of a JsonDocument's node table through a handle that is just a document pointer
 * and a slot index. Accessors check the kind first, because a node's first and count mean
 * different things for each kind, then slice the character buffer or step to a child slot. Numbers
 * are parsed anew on each call, and a failed read works out its path by walking down from the
 * root.
 */
#include "platform/formats/JsonNode.h"

#include <cstring>

#include "platform/engine/Exceptions.h"
#include "platform/formats/JsonDocument.h"
#include "platform/formats/JsonErrors.h"
#include "platform/formats/JsonNumber.h"

namespace Formats {

namespace {

// Holds the node's address, not a copy, so the result must not outlive the node; here it is used
// up within the call it is passed to.
JsonErrors::PathOf Where(const JsonNode* node) {
  return {node, [](const void* value) { return static_cast<const JsonNode*>(value)->Path(); }};
}

}  // namespace

// ---- Kind ----

JsonKind JsonNode::Kind() const { return m_document->m_nodes[m_index].Kind(); }

void JsonNode::ExpectKind(JsonKind kind, const char* expected) const {
  if (Kind() != kind) ThrowKind(expected);
}

void JsonNode::ThrowKind(const char* expected) const { JsonErrors::ThrowKind(expected, Kind(), Path()); }

// ---- Scalars ----

bool JsonNode::AsBool() const {
  ExpectKind(JsonKind::Bool, "a boolean");
  return m_document->m_nodes[m_index].count != 0;
}

std::string_view JsonNode::RawNumber() const {
  ExpectKind(JsonKind::Number, "a number");
  const auto& node = m_document->m_nodes[m_index];
  return std::string_view(m_document->m_chars).substr(node.first, node.count);
}

float JsonNode::AsFloat() const { return JsonNumber::ToFloat(RawNumber(), Where(this)); }
double JsonNode::AsDouble() const { return JsonNumber::ToDouble(RawNumber(), Where(this)); }
std::int64_t JsonNode::AsInt64() const { return JsonNumber::ToInt64(RawNumber(), Where(this)); }
std::int32_t JsonNode::AsInt32() const { return JsonNumber::ToInt32(RawNumber(), Where(this)); }

std::string_view JsonNode::AsString() const {
  ExpectKind(JsonKind::String, "a string");
  const auto& node = m_document->m_nodes[m_index];
  return std::string_view(m_document->m_chars).substr(node.first, node.count);
}

std::vector<std::uint8_t> JsonNode::AsBytes() const { return JsonErrors::DecodeBase64(AsString(), Where(this)); }

// ---- Arrays and objects ----

std::size_t JsonNode::Size() const {
  const auto& node = m_document->m_nodes[m_index];
  // In other kinds count is a text length or the flag for true, so it must not pass for a number
  // of children.
  return node.Kind() == JsonKind::Array || node.Kind() == JsonKind::Object ? node.count : 0;
}

JsonNode JsonNode::At(std::size_t index) const {
  // Size is 0 for scalars, so they always throw here; the check also keeps the index within 32
  // bits for the cast below.
  if (index >= Size()) {
    throw VornEngine::ArgumentOutOfRangeException(
        "No item " + std::to_string(index) + " at " + JsonErrors::Where(Path()) + ".", "index");
  }
  return JsonNode(m_document, m_document->m_nodes[m_index].first + static_cast<std::uint32_t>(index));
}

std::string_view JsonNode::Name() const {
  const std::uint32_t offset = m_document->m_nodes[m_index].NameOffset();
  if (offset == JsonDocument::Node::NO_NAME) return {};
  const char* at = m_document->m_chars.data() + offset;
  std::uint32_t length = 0;
  // The length can sit at any byte offset, so it is copied out rather than read through a cast
  // pointer.
  std::memcpy(&length, at, sizeof length);
  return std::string_view(at + sizeof length, length);
}

std::optional<JsonNode> JsonNode::Find(std::string_view name) const {
  if (Kind() != JsonKind::Object) return std::nullopt;
  const auto& node = m_document->m_nodes[m_index];
  std::optional<JsonNode> caseMatch;
  for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
    JsonNode member(m_document, i);
    std::string_view memberName = member.Name();
    if (memberName == name) return member;
    // Only remembered, as an exact match may still follow: among "X" and "x", looking up "x"
    // returns the second.
    if (!caseMatch && JsonErrors::SameName(memberName, name)) caseMatch = member;
  }
  return caseMatch;
}

JsonNode JsonNode::Required(std::string_view name) const {
  // Find returns nothing for a non-object, which would otherwise be reported as a missing member.
  ExpectKind(JsonKind::Object, "an object");
  if (auto member = Find(name)) return *member;
  JsonErrors::ThrowMissing(Path(), name);
}

// ---- Position ----

std::string JsonNode::Path() const {
  // Down from the root: the value is a child of the container, or a descendant of the last of its child containers
  // whose slots start at or before the value's (see JsonDocument::Node).
  const auto& nodes = m_document->m_nodes;
  std::string path;
  for (std::uint32_t at = m_document->m_root; at != m_index;) {
    const auto& container = nodes[at];
    std::uint32_t child = container.first;
    // Example: root children in slots 1 and 2 are arrays "a" (first 3, count 2) and "b" (first 5,
    // count 2). Slot 6 lies past the root's children, and the last container starting at or before
    // it is slot 2; the next round finds it directly, giving "b[1]".
    if (m_index >= container.first + container.count) {
      for (std::uint32_t i = container.first; i < container.first + container.count; ++i) {
        if (nodes[i].IsContainer() && nodes[i].first <= m_index) child = i;
      }
    } else {
      child = m_index;
    }
    if (container.Kind() == JsonKind::Array) {
      path += '[' + std::to_string(child - container.first) + ']';
    } else {
      if (!path.empty()) path += '.';
      path += JsonNode(m_document, child).Name();
    }
    at = child;
  }
  return path;
}

}  // namespace Formats
