#pragma once
// A handle to a loaded scene. It stays a valid value after the scene unloads: it then reports IsLoaded() and
// IsValid() false and no roots, but still answers its name, path and build index.

#include <string>
#include <vector>

namespace VornEngine {

class SceneObject;

class Scene {
 public:
  Scene() = default;

  const std::string& Name() const;
  const std::string& Path() const;
  int BuildIndex() const;  // registration order; -1 for scenes that were never registered
  bool IsLoaded() const;
  bool IsValid() const;
  // The root objects in sibling order.
  std::vector<SceneObject*> RootObjects() const;
  int RootCount() const;
  int Handle() const { return m_handle; }

  friend bool operator==(const Scene& a, const Scene& b) { return a.m_handle == b.m_handle; }

 private:
  friend class SceneRegistry;
  friend class SceneObject;
  explicit Scene(int handle) : m_handle(handle) {}
  int m_handle = 0;
};

}  // namespace VornEngine
