#pragma once
// Slots of references a particle module holds, each possibly empty: setting one past the end adds empty slots up
// to it; reading past the end or an empty or destroyed slot gives null. A negative index throws
// ArgumentOutOfRangeException.

#include <vector>

#include "platform/engine/Ref.h"

namespace VornEngine {

template <class T>
class ReferenceSlots {
 public:
  int Count() const { return static_cast<int>(m_slots.size()); }
  T* Get(int index) const;
  void Set(int index, T* value);
  // Exactly count slots: those past it are dropped, new ones are empty.
  void Resize(int count);

  bool operator==(const ReferenceSlots&) const = default;

 private:
  std::vector<Ref<T>> m_slots;
};

}  // namespace VornEngine
