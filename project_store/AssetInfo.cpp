#include "project_store/AssetInfo.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "project_store/AssetLibraryInfo.h"

namespace Arbelt::QvSL {
namespace {

// Visits the root's components, then each child object followed by its own subtree, in order, with a stack of its
// own (library objects can nest deeply). visit(element, owner, context) gets a component (possibly null) or a child
// object and the context of its owner; for a child it returns the context of the child's subtree. No context stops
// the walk, which then answers false.
template <class Context, class Visit>
bool Walk(VornEngine::SceneObject* root, Context rootContext, Visit visit) {
  struct Frame {
    VornEngine::SceneObject* object;
    Context context;
    int nextChild;
  };
  auto visitComponents = [&](const Frame& frame) {
    for (VornEngine::Component* component : frame.object->GetComponents()) {
      if (!visit(component, frame.object, frame.context)) return false;
    }
    return true;
  };
  std::vector<Frame> stack{{root, rootContext, 0}};
  if (!visitComponents(stack.back())) return false;
  while (!stack.empty()) {
    Frame& top = stack.back();
    VornEngine::Transform* transform = top.object->Transform();
    if (!transform || top.nextChild >= transform->ChildCount()) {
      stack.pop_back();
      continue;
    }
    VornEngine::SceneObject* child = transform->GetChild(top.nextChild++)->SceneObject();
    std::optional<Context> childContext = visit(child, top.object, top.context);
    if (!childContext) return false;
    stack.push_back({child, *childContext, 0});
    if (!visitComponents(stack.back())) return false;
  }
  return true;
}

}  // namespace

void AssetInfo::Sync(AssetLibraryInfo& library) {
  auto* root = dynamic_cast<VornEngine::SceneObject*>(Object.Get());
  if (!root) return;
  std::unordered_map<VornEngine::Object*, PrefabPartInfo> existing;
  for (const PrefabPartInfo& part : PrefabParts) {
    if (part.Object) existing.emplace(part.Object.Get(), part);
  }
  struct Place {
    int parentID;
    int depth;
  };
  std::vector<PrefabPartInfo> parts;
  Walk(root, Place{-1, 0},
       [&](VornEngine::Object* element, VornEngine::SceneObject*, const Place& place) -> std::optional<Place> {
         if (!element) return place;
         auto found = existing.find(element);
         if (found != existing.end()) {
           parts.push_back(found->second);
         } else {
           parts.push_back(PrefabPartInfo{place.parentID, library.Identity++, element, place.depth});
         }
         return Place{parts.back().PersistentID, place.depth + 1};
       });
  PrefabParts = std::move(parts);
}

bool AssetInfo::IsSyncRequired() const {
  auto* root = dynamic_cast<VornEngine::SceneObject*>(Object.Get());
  if (!root) return false;
  std::unordered_map<VornEngine::Object*, const PrefabPartInfo*> byObject;
  std::unordered_map<int, const PrefabPartInfo*> byID;
  const PrefabPartInfo rootPart{-1, -1, root, -1};
  byObject.emplace(root, &rootPart);
  byID.emplace(-1, &rootPart);
  for (const PrefabPartInfo& part : PrefabParts) {
    if (!part.Object) continue;
    byObject.emplace(part.Object.Get(), &part);
    byID.emplace(part.PersistentID, &part);
  }
  const bool inStep =
      Walk(root, 0, [&](VornEngine::Object* element, VornEngine::SceneObject* owner, int) -> std::optional<int> {
        if (!element) return std::nullopt;
        auto part = byObject.find(element);
        if (part == byObject.end()) return std::nullopt;
        auto parent = byID.find(part->second->ParentPersistentID);
        if (parent == byID.end() || parent->second->Object.Get() != owner) return std::nullopt;
        return 0;
      });
  return !inStep;
}

}  // namespace Arbelt::QvSL
