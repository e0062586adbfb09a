/*
 * Walks a chain of members to read a leaf value, or to write one and carry the change back up to
 * the owner.
 */
#include "platform/reflection/MemberPath.h"

#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/reflection/DataMemberInfo.h"

namespace Reflection {

Value GetPath(const Value& owner, std::span<const DataMemberInfo* const> path) {
  if (path.empty()) throw VornEngine::ArgumentException("An empty member path.", "path");
  Value current = owner;
  for (const DataMemberInfo* member : path) current = member->GetValue(current);
  return current;
}

void SetPath(Value& owner, std::span<const DataMemberInfo* const> path, const Value& value) {
  if (path.empty()) throw VornEngine::ArgumentException("An empty member path.", "path");
  // levels[i] is the holder of path[i]: the owner itself, then copies of each intermediate value.
  std::vector<Value> levels;
  levels.reserve(path.size());
  levels.push_back(owner);
  for (std::size_t i = 0; i + 1 < path.size(); ++i) levels.push_back(path[i]->GetValue(levels.back()));
  path.back()->SetValue(levels.back(), value);
  // For owner.a.b, levels is {owner, a}: b is set on levels[1], which is then stored into
  // levels[0]. A path of one member skips both loops.
  for (std::size_t i = path.size() - 1; i > 0; --i) path[i - 1]->SetValue(levels[i - 1], levels[i]);
  // Reached only when no step threw, so a failed write does not reassign owner.
  owner = std::move(levels.front());
}

}  // namespace Reflection
