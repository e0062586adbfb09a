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

  // One value, in 16 bytes: a text of tiny values makes a node for every two of its bytes. Children of a container
  // stand next to each other in the table, so position i of a container is node first + i.
  class Node {
   public:
    static constexpr std::uint32_t NONE = (1u << 29) - 1;  // no parent: the root

    JsonKind Kind() const { return static_cast<JsonKind>(m_parentAndKind >> 29); }
    void SetKind(JsonKind kind) { m_parentAndKind = static_cast<std::uint32_t>(kind) << 29 | Parent(); }
    std::uint32_t Parent() const { return m_parentAndKind & NONE; }
    void SetParent(std::uint32_t parent) { m_parentAndKind = (m_parentAndKind & ~NONE) | parent; }

    // Text offset in m_chars (string, number) or index of the first child (container).
    std::uint32_t first = 0;
    // Text length, number of children, or 1 for true.
    std::uint32_t count = 0;
    // Member name in m_chars as its length (four bytes) and its bytes, when the parent is an object; else NO_NAME.
    static constexpr std::uint32_t NO_NAME = UINT32_MAX;
    std::uint32_t nameOffset = NO_NAME;

   private:
    std::uint32_t m_parentAndKind = NONE;  // the kind above the parent's index, which needs 29 bits at most
  };
  static_assert(sizeof(Node) == 16);

  JsonDocument() = default;

  std::vector<Node> m_nodes;
  std::string m_chars;
  std::uint32_t m_root = 0;
};

}  // namespace Formats
