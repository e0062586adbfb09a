#pragma once
// The live components of one kind in creation order, for the render loop to walk each frame without scanning the
// world. A component adds itself when made and removes itself when freed; a destroyed one is still in memory until
// the end of the frame, so reads drop the dead first.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace VornEngine {

template <class T>
class LiveComponentList {
 public:
  // Adds the component and returns its creation order, which rises with every component of the kind.
  static std::uint64_t Add(T* component) {
    Storage().push_back(component);
    return ++NextOrder();
  }
  static void Remove(const T* component) { std::erase(Storage(), component); }
  static const std::vector<T*>& Live() {
    std::erase_if(Storage(), [](const T* component) { return !component->IsAlive(); });
    return Storage();
  }

 private:
  static std::vector<T*>& Storage() {
    static std::vector<T*> components;
    return components;
  }
  static std::uint64_t& NextOrder() {
    static std::uint64_t next = 0;
    return next;
  }
};

}  // namespace VornEngine
