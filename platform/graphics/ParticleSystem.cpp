/*
 * Holds the index rules of the particle modules' lists. A negative index throws everywhere; past
 * the end, lookups of a referenced object give null, while reads of a sub-emitter's other values
 * go through At and throw, having no null to return. The Add methods silently drop a reference
 * that tests as empty, so a count may stay the same after a call.
 */
#include "platform/graphics/ParticleSystem.h"

#include <utility>

#include "platform/engine/Exceptions.h"

namespace VornEngine {

namespace {

void CheckIndex(int index) {
  if (index < 0) throw ArgumentOutOfRangeException("Index must not be negative", "index");
}

}  // namespace

template <class T>
T* ReferenceSlots<T>::Get(int index) const {
  CheckIndex(index);
  return index < Count() ? m_slots[static_cast<std::size_t>(index)].Get() : nullptr;
}

template <class T>
void ReferenceSlots<T>::Set(int index, T* value) {
  CheckIndex(index);
  // Widened before adding 1, so the largest int cannot overflow. Setting index 5 on two slots
  // makes six, with 2 to 4 left empty.
  if (index >= Count()) m_slots.resize(static_cast<std::size_t>(index) + 1);
  m_slots[static_cast<std::size_t>(index)] = Ref<T>(value);
}

template <class T>
void ReferenceSlots<T>::Resize(int count) {
  CheckIndex(count);
  m_slots.resize(static_cast<std::size_t>(count));
}

// The members are defined in this source file, so other files can link only against the types
// instantiated here. A new slot type needs a line of its own, placed after the definitions above.
template class ReferenceSlots<Component>;
template class ReferenceSlots<Transform>;

void ParticleEmissionModule::SetBursts(std::vector<ParticleBurst> bursts) { m_bursts = std::move(bursts); }

ParticleSystemForceField* ParticleExternalForcesModule::GetInfluence(int index) const {
  CheckIndex(index);
  return index < InfluenceCount() ? m_influences[static_cast<std::size_t>(index)].Get() : nullptr;
}

void ParticleExternalForcesModule::AddInfluence(ParticleSystemForceField* field) {
  if (Ref<ParticleSystemForceField>(field)) m_influences.emplace_back(field);
}

const ParticleSubEmittersModule::SubEmitter& ParticleSubEmittersModule::At(int index) const {
  CheckIndex(index);
  if (index >= SubEmittersCount()) throw ArgumentOutOfRangeException("Index is past the sub-emitters", "index");
  return m_subEmitters[static_cast<std::size_t>(index)];
}

// Does not use At, so that an index past the end is no error: with two sub-emitters, index 2 gives
// null here but makes GetSubEmitterType throw.
ParticleSystem* ParticleSubEmittersModule::GetSubEmitterSystem(int index) const {
  CheckIndex(index);
  return index < SubEmittersCount() ? m_subEmitters[static_cast<std::size_t>(index)].system.Get() : nullptr;
}

ParticleSystemSubEmitterType ParticleSubEmittersModule::GetSubEmitterType(int index) const { return At(index).type; }

ParticleSystemSubEmitterProperties ParticleSubEmittersModule::GetSubEmitterProperties(int index) const {
  return At(index).properties;
}

float ParticleSubEmittersModule::GetSubEmitterEmitProbability(int index) const { return At(index).emitProbability; }

void ParticleSubEmittersModule::AddSubEmitter(ParticleSystem* system, ParticleSystemSubEmitterType type,
                                              ParticleSystemSubEmitterProperties properties, float emitProbability) {
  if (Ref<ParticleSystem>(system)) m_subEmitters.push_back({system, type, properties, emitProbability});
}

Sprite* ParticleTextureSheetAnimationModule::GetSprite(int index) const {
  CheckIndex(index);
  return index < SpriteCount() ? m_sprites[static_cast<std::size_t>(index)].Get() : nullptr;
}

void ParticleTextureSheetAnimationModule::AddSprite(Sprite* sprite) {
  if (Ref<Sprite>(sprite)) m_sprites.emplace_back(sprite);
}

bool ParticleSystem::IsAlive(bool /*withChildren*/) const { return false; }

}  // namespace VornEngine
