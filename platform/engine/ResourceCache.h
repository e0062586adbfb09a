#pragma once
// The resources one engine has loaded, so that loading a name again gives the same live object, and the assets
// folder that engine reads them from. What serves a name lives in Resources.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace VornEngine {

class ResourceCache {
 public:
  // ---- Construction ----
  // Finds the assets folder (AppFolders::FindAssetsFolder) once, when the engine starts.
  ResourceCache();

  // ---- Folder ----
  const std::optional<std::filesystem::path>& AssetsFolder() const { return m_assetsFolder; }

  // ---- Loaded objects ----
  // The live object kept under the key, or null when there is none or it was destroyed since.
  Object* Find(std::string_view key) const;
  void Keep(std::string key, Object* object);
  // Forgets every key the object is kept under; false when it was kept under none.
  bool Forget(const Object& object);
  // Forgets every object; the engine destroys them with everything else.
  void Clear() { m_objects.clear(); }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>()(key); }
  };

  std::optional<std::filesystem::path> m_assetsFolder;
  std::unordered_map<std::string, Ref<Object>, KeyHash, std::equal_to<>> m_objects;
};

}  // namespace VornEngine
