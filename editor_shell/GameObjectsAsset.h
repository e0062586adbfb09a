#pragma once
// The creatable objects of the Game Object menu: templates or factories by menu path (the last segment names the
// object, looked up as a text id).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

class GameObjectsAsset : public VornEngine::DataAsset {
 public:
  // Makes the object under the parent (none: at the scene's root).
  using Factory = std::function<VornEngine::SceneObject*(VornEngine::Transform* parent)>;

  struct Prefab {
    VornEngine::Ref<VornEngine::SceneObject> GameObject;
    Factory Func;
    std::string MenuPath;
  };

  std::vector<std::string> MenuPath() const;
  // Appends an entry; once the path map exists, a path it holds already is warned of and kept as it was.
  void Register(VornEngine::SceneObject* prefab, const std::string& path);
  void Register(Factory factory, const std::string& path);
  // The object of the path, named after its last segment; none for a path without template and factory, and
  // (with a warning) for a path that is not registered.
  virtual VornEngine::SceneObject* Instantiate(const std::string& path);

  // ---- Scene data ----
  std::vector<Prefab> m_prefabs;

 private:
  using Entry = std::pair<VornEngine::Ref<VornEngine::SceneObject>, Factory>;
  // False when the path is taken: the first entry of a path wins.
  bool AddToMap(Entry entry, const std::string& path);
  std::map<std::string, Entry>& MenuPathToPrefab();

  std::optional<std::map<std::string, Entry>> m_menuPathToPrefab;
};

}  // namespace Arbelt::DaRevadi
