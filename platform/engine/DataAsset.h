#pragma once
// An engine object that lives outside scenes (settings records, text, tables). Made by type and named with the
// type's short name; it gets OnEnable when made or loaded and OnDestroy when destroyed.

#include <typeindex>

#include "platform/engine/Object.h"

namespace VornEngine {

class DataAsset : public Object {
 public:
  template <class T>
  static T* Create() {
    return static_cast<T*>(Create(typeid(T)));
  }
  // An unregistered or abstract type throws InvalidOperationException.
  static DataAsset* Create(std::type_index type);

 protected:
  DataAsset() = default;
  DataAsset& operator=(const DataAsset& other) {
    Object::operator=(other);
    return *this;
  }
  virtual void OnEnable() {}
  virtual void OnDestroy() {}

 private:
  friend class ObjectWorld;
  bool m_destroying = false;
};

}  // namespace VornEngine
