#include "editor_shell/HierarchyRules.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <utility>

#include "core/ExposeToEditor.h"
#include "core/GameObjectExtensions.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/formats/CultureText.h"

namespace Arbelt::DaRevadi::HierarchyRules {

using QvCommon::ExposeToEditor;

namespace {

bool NameLess(const std::string& a, const std::string& b) { return Formats::CultureText::CompareCulture(a, b) < 0; }

using IndexByTransform = std::unordered_map<const VornEngine::Transform*, int>;

int IndexIn(const IndexByTransform& indexes, const VornEngine::Transform* transform) {
  const auto found = indexes.find(transform);
  return found == indexes.end() ? 0 : found->second;
}

// Each object's sibling index, as Transform::GetSiblingIndex gives it, with every list of siblings walked once.
std::vector<int> SiblingIndexes(const std::vector<ExposeToEditor*>& objects) {
  std::unordered_map<const VornEngine::Transform*, IndexByTransform> byParent;
  std::unordered_map<int, IndexByTransform> byScene;
  std::vector<int> indexes;
  indexes.reserve(objects.size());
  for (ExposeToEditor* object : objects) {
    VornEngine::SceneObject* sceneObject = object->SceneObject();
    const VornEngine::Transform* transform = sceneObject->Transform();
    if (sceneObject->IsTemplate()) {
      indexes.push_back(0);
    } else if (const VornEngine::Transform* parent = transform->Parent()) {
      auto [it, added] = byParent.try_emplace(parent);
      if (added)
        for (int i = 0; i < parent->ChildCount(); ++i) it->second.emplace(parent->GetChild(i), i);
      indexes.push_back(IndexIn(it->second, transform));
    } else {
      auto [it, added] = byScene.try_emplace(sceneObject->Scene().Handle());
      if (added) {
        int i = 0;
        for (VornEngine::SceneObject* root : sceneObject->Scene().RootObjects()) it->second.emplace(root->Transform(), i++);
      }
      indexes.push_back(IndexIn(it->second, transform));
    }
  }
  return indexes;
}

}  // namespace

bool IsBlankFilter(std::string_view filter) {
  return std::all_of(filter.begin(), filter.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool IsSelectableInTree(const VornEngine::SceneObject* object) {
  return object && !QvCommon::GameObjectExtensions::IsPrefab(object) &&
         !VornEngine::HasFlag(object->HideFlags(), VornEngine::HideFlags::HiddenInHierarchy);
}

bool MatchesFilter(std::string_view name, std::string_view filter) {
  return Formats::CultureText::ToLowerInvariant(name).find(Formats::CultureText::ToLowerInvariant(filter)) !=
         std::string::npos;
}

std::ptrdiff_t SortedNameAnchor(std::vector<std::string> rowNames, const std::string& name) {
  const std::size_t rows = rowNames.size();
  rowNames.push_back(name);
  std::sort(rowNames.begin(), rowNames.end(), NameLess);
  rowNames.erase(std::unique(rowNames.begin(), rowNames.end()), rowNames.end());
  const auto position = std::find(rowNames.begin(), rowNames.end(), name) - rowNames.begin();
  return position > 0 && static_cast<std::size_t>(position - 1) < rows ? position - 1 : -1;
}

std::vector<ExposeToEditor*> RootsInSiblingOrder(std::vector<ExposeToEditor*> roots) {
  if (roots.empty()) return roots;
  const VornEngine::Transform* parent = roots.front()->SceneObject()->Transform()->Parent();
  if (std::any_of(roots.begin(), roots.end(), [parent](ExposeToEditor* object) {
        return object->SceneObject()->Transform()->Parent() != parent;
      }))
    VornEngine::Debug::LogWarning("ExposeToEditor objects have different parents, hierarchy may not work correctly.");
  const std::vector<int> siblingIndexes = SiblingIndexes(roots);
  std::vector<std::pair<int, ExposeToEditor*>> indexed;
  indexed.reserve(roots.size());
  for (std::size_t i = 0; i < roots.size(); ++i) indexed.emplace_back(siblingIndexes[i], roots[i]);
  std::stable_sort(indexed.begin(), indexed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < indexed.size(); ++i) roots[i] = indexed[i].second;
  return roots;
}

std::vector<ExposeToEditor*> FilteredByName(std::vector<ExposeToEditor*> objects, std::string_view filter) {
  std::erase_if(objects, [filter](ExposeToEditor* object) { return !MatchesFilter(object->SceneObject()->Name(), filter); });
  std::stable_sort(objects.begin(), objects.end(), [](ExposeToEditor* a, ExposeToEditor* b) {
    return NameLess(a->SceneObject()->Name(), b->SceneObject()->Name());
  });
  return objects;
}

std::vector<VornEngine::Transform*> DropRecordOrder(const std::vector<ExposeToEditor*>& dragged, ExposeToEditor* target,
                                                    bool asLastChild) {
  const auto transformOf = [](ExposeToEditor* object) { return object->SceneObject()->Transform(); };
  ExposeToEditor* targetParent = target ? target->GetParent(false) : nullptr;
  const bool leaving = asLastChild || !target || std::any_of(dragged.begin(), dragged.end(), [&](ExposeToEditor* o) {
                         return o->GetParent(false) != targetParent;
                       });
  std::vector<VornEngine::Transform*> transforms;
  if (leaving) {
    for (auto it = dragged.rbegin(); it != dragged.rend(); ++it) transforms.push_back(transformOf(*it));
    return transforms;
  }
  const int t = transformOf(target)->GetSiblingIndex();
  std::vector<std::pair<int, VornEngine::Transform*>> below, above;
  for (ExposeToEditor* object : dragged) {
    const int index = transformOf(object)->GetSiblingIndex();
    if (index > t) below.emplace_back(index, transformOf(object));
    if (index < t) above.emplace_back(index, transformOf(object));
  }
  std::sort(below.begin(), below.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::sort(above.begin(), above.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [index, transform] : below) transforms.push_back(transform);
  for (const auto& [index, transform] : above) transforms.push_back(transform);
  return transforms;
}

void MoveDropped(const std::vector<ExposeToEditor*>& dragged, ExposeToEditor* target, DropPlace place,
                 const std::function<void(VornEngine::Transform*)>& moved) {
  const auto transformOf = [](ExposeToEditor* object) { return object->SceneObject()->Transform(); };
  VornEngine::Transform* p = transformOf(target);
  if (place == DropPlace::After) {
    for (auto it = dragged.rbegin(); it != dragged.rend(); ++it) {
      VornEngine::Transform* transform = transformOf(*it);
      const int t = p->GetSiblingIndex();
      int d = 0;
      if (transform->Parent() != p->Parent()) {
        transform->SetParent(p->Parent(), true);
        d = 1;
      } else {
        d = t < transform->GetSiblingIndex() ? 1 : 0;
      }
      transform->SetSiblingIndex(t + d);
      moved(transform);
    }
  } else if (place == DropPlace::Before) {
    for (ExposeToEditor* object : dragged) {
      VornEngine::Transform* transform = transformOf(object);
      if (transform->Parent() != p->Parent()) transform->SetParent(p->Parent(), true);
      const int t = p->GetSiblingIndex();
      transform->SetSiblingIndex(transform->GetSiblingIndex() < t ? t - 1 : t);
      moved(transform);
    }
  } else {
    for (ExposeToEditor* object : dragged) {
      VornEngine::Transform* transform = transformOf(object);
      transform->SetParent(p, true);
      transform->SetAsLastSibling();
      moved(transform);
    }
  }
}

}  // namespace Arbelt::DaRevadi::HierarchyRules
