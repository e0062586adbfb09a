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

  static constexpr std::uint32_t NONE = UINT32_MAX;

  // One value. Children of a container stand next to each other in the table, so position i of a container is
  // node first + i.
  struct Node {
    JsonKind kind = JsonKind::Null;
    bool boolean = false;
    std::uint32_t parent = NONE;
    std::uint32_t nameOffset = 0;  // member name in m_chars, when the parent is an object
    std::uint32_t nameLength = 0;
    std::uint32_t first = 0;  // text offset in m_chars (string, number) or index of the first child (container)
    std::uint32_t count = 0;  // text length or number of children
  };

  JsonDocument() = default;

  std::vector<Node> m_nodes;
  std::string m_chars;
  std::uint32_t m_root = 0;
};

}  // namespace Formats
