#include "platform/graphics/ParticleSystem.h"

#include "platform/engine/Exceptions.h"

namespace VornEngine {

namespace {

void CheckIndex(int index) {
  if (index < 0) throw ArgumentOutOfRangeException("Index must not be negative", "index");
}

}  // namespace

template <class T>
T* ParticleSystem::ReferenceSlots<T>::Get(int index) const {
  CheckIndex(index);
  return index < Count() ? m_slots[static_cast<std::size_t>(index)].Get() : nullptr;
}

template <class T>
void ParticleSystem::ReferenceSlots<T>::Set(int index, T* value) {
  CheckIndex(index);
  if (index >= Count()) m_slots.resize(static_cast<std::size_t>(index) + 1);
  m_slots[static_cast<std::size_t>(index)] = Ref<T>(value);
}

template class ParticleSystem::ReferenceSlots<Component>;
template class ParticleSystem::ReferenceSlots<Transform>;

bool ParticleSystem::IsAlive(bool /*withChildren*/) const { return false; }

}  // namespace VornEngine
