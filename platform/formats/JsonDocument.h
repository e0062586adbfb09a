#pragma once
// A parsed JSON text: every value in one flat table, with names, strings and number texts in one character buffer.
// JsonReader fills it; JsonNode handles read it. Move-only; handles stay valid while it lives and is not moved from.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/formats/JsonNode.h"

namespace Formats {

class JsonDocument {
 public:
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;
  JsonDocument(JsonDocument&&) = default;
  JsonDocument& operator=(JsonDocument&&) = default;

  // The top-level value; null for an empty text.
  JsonNode Root() const { return JsonNode(this, m_root); }

 private:
  friend class JsonNode;
  friend class JsonReader;

  // One value, in 12 bytes: a text of tiny values makes a node for every two of its bytes. Children of a container
  // stand next to each other in the table, so position i of a container is node first + i. A container's children
  // are given their slots when it opens, so the descendants of each child take a run of slots of their own, after
  // the slots of the container's children; JsonNode::Path finds a value's ancestors from that, as no node keeps its
  // parent.
  class Node {
   public:
    // No member name: the value is an item of an array, or the root.
    static constexpr std::uint32_t NO_NAME = (1u << 29) - 1;

    Node() = default;
    Node(JsonKind kind, std::uint32_t first, std::uint32_t count, std::uint32_t nameOffset)
        : first(first), count(count), m_kindAndName(static_cast<std::uint32_t>(kind) << 29 | nameOffset) {}

    JsonKind Kind() const { return static_cast<JsonKind>(m_kindAndName >> 29); }
    bool IsContainer() const { return Kind() == JsonKind::Array || Kind() == JsonKind::Object; }
    // Member name in m_chars as its length (four bytes) and its bytes, when the parent is an object; else NO_NAME.
    std::uint32_t NameOffset() const { return m_kindAndName & NO_NAME; }

    // Text offset in m_chars (string, number) or index of the first child (container).
    std::uint32_t first = 0;
    // Text length, number of children, or 1 for true.
    std::uint32_t count = 0;

   private:
    std::uint32_t m_kindAndName = NO_NAME;  // the kind above the name's offset, which needs 29 bits at most
  };
  static_assert(sizeof(Node) == 12);

  JsonDocument() = default;

  std::vector<Node> m_nodes;
  std::string m_chars;
  std::uint32_t m_root = 0;
};

}  // namespace Formats
