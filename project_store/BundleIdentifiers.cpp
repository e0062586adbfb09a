#include "project_store/BundleIdentifiers.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/AssetBundle.h"
#include "platform/graphics/Avatar.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "project_store/AssetBundleInfo.h"

namespace Arbelt::QvSL {
namespace {

class Items {
 public:
  explicit Items(AssetBundleInfo& description) : m_description(description) {
    if (!description.AssetBundleItems) description.AssetBundleItems.emplace();
    for (const auto& item : *description.AssetBundleItems) {
      if (item && item->Path) m_byPath.try_emplace(*item->Path, item.get());
    }
  }

  // The entry of the path, made with the next identifier when there is none.
  AssetBundleItemInfo& At(const std::string& path, std::int32_t parentId) {
    auto [slot, added] = m_byPath.try_emplace(path, nullptr);
    if (added) {
      auto item = std::make_shared<AssetBundleItemInfo>();
      item->Path = path;
      item->Id = m_description.Identifier++;
      item->ParentId = parentId;
      slot->second = item.get();
      m_description.AssetBundleItems->push_back(std::move(item));
    }
    return *slot->second;
  }

 private:
  AssetBundleInfo& m_description;
  std::unordered_map<std::string, AssetBundleItemInfo*> m_byPath;
};

// A template's parts, walked with an explicit stack: a bundle's template is outside input and may be deep.
void GenerateForTemplate(Items& items, const std::string& path, VornEngine::SceneObject& root) {
  struct Pending {
    std::string path;
    VornEngine::Transform* transform;
  };
  std::vector<Pending> pending{{path, root.Transform()}};
  while (!pending.empty()) {
    Pending node = std::move(pending.back());
    pending.pop_back();
    const std::int32_t id = items.At(node.path, 0).Id;
    for (VornEngine::Component* component : node.transform->SceneObject()->GetComponents()) {
      items.At(node.path + "/" + VornEngine::AssetTypeFullName(*component), id);
    }
    std::unordered_map<std::string, int> seen;
    std::vector<Pending> children;
    for (int i = 0; i < node.transform->ChildCount(); ++i) {
      VornEngine::Transform* child = node.transform->GetChild(i);
      const std::string& name = child->SceneObject()->Name();
      const int n = ++seen[name];
      std::string childPath = node.path + "/" + name + "###" + (n >= 2 ? std::to_string(n) : std::string());
      items.At(childPath, id);
      children.push_back({std::move(childPath), child});
    }
    pending.insert(pending.end(), std::make_move_iterator(children.rbegin()), std::make_move_iterator(children.rend()));
  }
}

bool IsKeptSubAsset(const VornEngine::Object& object) {
  return dynamic_cast<const VornEngine::Mesh*>(&object) || dynamic_cast<const VornEngine::Material*>(&object) ||
         dynamic_cast<const VornEngine::Avatar*>(&object);
}

}  // namespace

void GenerateIdentifiers(VornEngine::AssetBundle& bundle, AssetBundleInfo& description) {
  Items items(description);
  for (const std::string& name : std::vector<std::string>(bundle.GetAllAssetNames())) {
    const std::int32_t id = items.At(name, 0).Id;
    std::vector<VornEngine::Object*> objects = bundle.LoadAssetWithSubAssets(name);
    if (objects.empty()) continue;
    if (auto* root = dynamic_cast<VornEngine::SceneObject*>(objects.front())) GenerateForTemplate(items, name, *root);
    for (std::size_t i = 1; i < objects.size(); ++i) {
      if (!IsKeptSubAsset(*objects[i])) continue;
      items.At(name + "/" + objects[i]->Name() + "@@@" + VornEngine::AssetTypeFullName(*objects[i]), id);
    }
  }
}

}  // namespace Arbelt::QvSL
