#pragma once
// The parts of the particle module records that their tables do not map member for member: the collision planes, the
// trigger's colliders, the external forces' influences, the texture sheet's sprites and the sub-emitters as
// identifiers, the emission's bursts and the custom-data streams. The generated conversions call FromValue after the
// members a record keeps, ToValue after those it sets back; the record is any family's. LiveModules lists a system's
// modules for the particle-system record.

#include <algorithm>
#include <iterator>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/ParticleSystem.h"

namespace Arbelt::QvSL::ParticleModuleParts {

// Slot i from element i for i below both the list's length and the slot count; none clears every slot.
template <class T, class Set>
void WriteSlots(int count, const std::optional<std::vector<T*>>& references, Set set) {
  for (int i = 0; i < count; ++i) {
    if (!references) {
      set(i, nullptr);
    } else if (static_cast<std::size_t>(i) < references->size()) {
      set(i, (*references)[static_cast<std::size_t>(i)]);
    }
  }
}
inline void WritePlanes(VornEngine::ParticleCollisionModule& module,
                        const std::optional<std::vector<VornEngine::Transform*>>& planes) {
  WriteSlots(module.MaxPlaneCount(), planes, [&module](int i, VornEngine::Transform* plane) { module.SetPlane(i, plane); });
}
inline void WriteColliders(VornEngine::ParticleTriggerModule& module,
                           const std::optional<std::vector<VornEngine::Component*>>& colliders) {
  WriteSlots(module.MaxColliderCount(), colliders,
             [&module](int i, VornEngine::Component* collider) { module.SetCollider(i, collider); });
}

// The identifiers of count references, get(i) giving reference i; the empty ones included.
template <class R, class Get>
auto IdsOf(R& record, int count, Get get) {
  std::vector<decltype(get(0))> references;
  for (int i = 0; i < count; ++i) references.push_back(get(i));
  return record.ToID(references);
}

// Each identifier that resolves to a live T, handed to add in order; the others are left out.
template <class T, class R, class Ids, class Add>
void AddResolved(R& record, const Ids& ids, Add add) {
  if (!ids) return;
  for (const auto id : *ids) {
    if (T* object = record.template FromID<T>(id); VornEngine::Ref<T>(object)) add(object);
  }
}

// One identifier per plane slot, the empty ones included.
template <class R>
void FromValue(R& record, const VornEngine::ParticleCollisionModule& from) {
  record.m_planes = IdsOf(record, from.MaxPlaneCount(), [&from](int i) { return from.GetPlane(i); });
}
// A module the conversion makes takes one slot per identifier, so no plane read is lost.
template <class R>
void ToValue(R& record, VornEngine::ParticleCollisionModule& result, const VornEngine::ParticleCollisionModule&) {
  if (record.m_planes) result.SetPlaneCount(static_cast<int>(record.m_planes->size()));
  WritePlanes(result, record.template FromID<VornEngine::Transform>(record.m_planes));
}

template <class R>
void FromValue(R& record, const VornEngine::ParticleExternalForcesModule& from) {
  record.m_influences = IdsOf(record, from.InfluenceCount(), [&from](int i) { return from.GetInfluence(i); });
}
template <class R>
void ToValue(R& record, VornEngine::ParticleExternalForcesModule& result,
             const VornEngine::ParticleExternalForcesModule&) {
  AddResolved<VornEngine::ParticleSystemForceField>(
      record, record.m_influences, [&result](VornEngine::ParticleSystemForceField* field) { result.AddInfluence(field); });
}

// One identifier per collider slot, the empty ones included.
template <class R>
void FromValue(R& record, const VornEngine::ParticleTriggerModule& from) {
  // The count is of colliders; the text is the one the engine's own copy gives.
  if (from.MaxColliderCount() > 20) VornEngine::Debug::LogWarning("maxPlaneCount is expected to be 6 or at least <= 20");
  record.m_colliders = IdsOf(record, from.MaxColliderCount(), [&from](int i) { return from.GetCollider(i); });
}
// As the planes: a module the conversion makes takes one slot per identifier.
template <class R>
void ToValue(R& record, VornEngine::ParticleTriggerModule& result, const VornEngine::ParticleTriggerModule&) {
  const auto colliders = record.template FromID<VornEngine::Component>(record.m_colliders);
  if (!colliders) return;
  for (std::size_t i = 0; i < colliders->size(); ++i) result.SetCollider(static_cast<int>(i), (*colliders)[i]);
}

template <class R>
void FromValue(R& record, const VornEngine::ParticleTextureSheetAnimationModule& from) {
  record.m_sprites = IdsOf(record, from.SpriteCount(), [&from](int i) { return from.GetSprite(i); });
}
template <class R>
void ToValue(R& record, VornEngine::ParticleTextureSheetAnimationModule& result,
             const VornEngine::ParticleTextureSheetAnimationModule&) {
  AddResolved<VornEngine::Sprite>(record, record.m_sprites,
                                  [&result](VornEngine::Sprite* sprite) { result.AddSprite(sprite); });
}

// Entry i of the four arrays from sub-emitter i.
template <class R>
void FromValue(R& record, const VornEngine::ParticleSubEmittersModule& from) {
  std::vector<VornEngine::ParticleSystem*> systems;
  record.m_subEmitProbability.emplace();
  record.m_subProperties.emplace();
  record.m_subTypes.emplace();
  for (int i = 0; i < from.SubEmittersCount(); ++i) {
    systems.push_back(from.GetSubEmitterSystem(i));
    record.m_subEmitProbability->push_back(from.GetSubEmitterEmitProbability(i));
    record.m_subProperties->push_back(static_cast<std::int32_t>(from.GetSubEmitterProperties(i)));
    record.m_subTypes->push_back(static_cast<std::int32_t>(from.GetSubEmitterType(i)));
  }
  record.m_subSystems = record.ToID(systems);
}

namespace Detail {

template <class A>
std::size_t LengthOf(const std::optional<A>& array) {
  return array ? array->size() : 0;
}

}  // namespace Detail

// A sub-emitter for each index the four arrays all hold whose system resolves and is alive. A file may give
// arrays of unequal lengths: the entries past the shortest are not used (never read past an array's end), with one
// warning; the record keeps what was read.
template <class R>
void ToValue(R& record, VornEngine::ParticleSubEmittersModule& result, const VornEngine::ParticleSubEmittersModule&) {
  const std::size_t lengths[] = {Detail::LengthOf(record.m_subSystems), Detail::LengthOf(record.m_subTypes),
                                 Detail::LengthOf(record.m_subProperties),
                                 Detail::LengthOf(record.m_subEmitProbability)};
  const std::size_t used = *std::min_element(std::begin(lengths), std::end(lengths));
  if (*std::max_element(std::begin(lengths), std::end(lengths)) != used) {
    const bool guids = !std::is_same_v<std::remove_cvref_t<decltype((*record.m_subSystems)[0])>, std::int64_t>;
    VornEngine::Debug::LogWarning(
        std::string("PersistentParticleSystemNestedSubEmittersModule<") + (guids ? "Guid" : "Int64") +
        "> holds sub-emitter arrays of unequal lengths (systems " + std::to_string(lengths[0]) + ", types " +
        std::to_string(lengths[1]) + ", properties " + std::to_string(lengths[2]) + ", probabilities " +
        std::to_string(lengths[3]) + "); " + std::to_string(used) + " sub-emitters are used");
  }
  for (std::size_t i = 0; i < used; ++i) {
    auto* system = record.template FromID<VornEngine::ParticleSystem>((*record.m_subSystems)[i]);
    if (!VornEngine::Ref<VornEngine::ParticleSystem>(system)) continue;
    result.AddSubEmitter(system, static_cast<VornEngine::ParticleSystemSubEmitterType>((*record.m_subTypes)[i]),
                         static_cast<VornEngine::ParticleSystemSubEmitterProperties>((*record.m_subProperties)[i]),
                         (*record.m_subEmitProbability)[i]);
  }
}

// Every burst, and their count.
template <class R>
void FromValue(R& record, const VornEngine::ParticleEmissionModule& from) {
  using Burst = typename std::remove_reference_t<decltype(*record.m_bursts)>::value_type::element_type;
  record.m_bursts.emplace();
  for (const VornEngine::ParticleBurst& burst : from.Bursts()) {
    record.m_bursts->push_back(std::make_shared<Burst>());
    record.m_bursts->back()->SetFrom(burst);
  }
  record.burstCount = from.BurstCount();
}
// The bursts set at once, none for an absent array; the count is that of the bursts, so a count a file gives is
// never used to make bursts.
template <class R>
void ToValue(R& record, VornEngine::ParticleEmissionModule& result, const VornEngine::ParticleEmissionModule&) {
  std::vector<VornEngine::ParticleBurst> bursts;
  if (record.m_bursts) {
    for (const auto& burst : *record.m_bursts) {
      if (burst) bursts.push_back(burst->ToValue());
    }
  }
  result.SetBursts(std::move(bursts));
}

namespace Detail {

using Stream = VornEngine::ParticleCustomDataModule::Stream;
constexpr int MaxComponents = VornEngine::ParticleCustomDataModule::MaxComponents;

// A stream's component count within 0 to four, with a warning when a file gives another.
inline int ComponentCount(std::int32_t count, int stream) {
  const int kept = std::clamp<std::int32_t>(count, 0, MaxComponents);
  if (kept != count) {
    VornEngine::Debug::LogWarning("Custom data stream " + std::to_string(stream) + " has " + std::to_string(count) +
                                  " vector components; " + std::to_string(kept) + " are kept");
  }
  return kept;
}

template <class Gradient, class Curves>
void ReadStream(const Stream& from, std::int32_t& mode, std::shared_ptr<Gradient>& color, std::int32_t& count,
                std::optional<Curves>& vectors) {
  mode = static_cast<std::int32_t>(from.mode);
  color = std::make_shared<Gradient>();
  color->SetFrom(from.color);
  count = from.vectorComponentCount;
  vectors.emplace();
  const int components = std::clamp(from.vectorComponentCount, 0, MaxComponents);
  for (int i = 0; i < components; ++i) {
    vectors->push_back(std::make_shared<typename Curves::value_type::element_type>());
    vectors->back()->SetFrom(from.vectors[i]);
  }
}

// Vector mode: the count and each present curve up to it (more are ignored with a warning); colour mode: the
// colour when its record is present.
template <class Gradient, class Curves>
void WriteStream(Stream& into, int stream, std::int32_t mode, const std::shared_ptr<Gradient>& color,
                 std::int32_t count, const std::optional<Curves>& vectors) {
  into.mode = static_cast<VornEngine::ParticleSystemCustomDataMode>(mode);
  if (into.mode == VornEngine::ParticleSystemCustomDataMode::Vector) {
    into.vectorComponentCount = ComponentCount(count, stream);
    if (!vectors) return;
    if (vectors->size() > static_cast<std::size_t>(into.vectorComponentCount)) {
      VornEngine::Debug::LogWarning("Custom data stream " + std::to_string(stream) + " holds " +
                                    std::to_string(vectors->size()) + " curves for " +
                                    std::to_string(into.vectorComponentCount) + " components; the others are ignored");
    }
    const std::size_t used = std::min(vectors->size(), static_cast<std::size_t>(into.vectorComponentCount));
    for (std::size_t i = 0; i < used; ++i) {
      if ((*vectors)[i]) into.vectors[i] = (*vectors)[i]->ToValue();
    }
  } else if (into.mode == VornEngine::ParticleSystemCustomDataMode::Color && color) {
    into.color = color->ToValue();
  }
}

}  // namespace Detail

template <class R>
void FromValue(R& record, const VornEngine::ParticleCustomDataModule& from) {
  Detail::ReadStream(from.streams[0], record.m_mode1, record.m_color1, record.m_vectorComponentCount1,
                     record.m_vectors1);
  Detail::ReadStream(from.streams[1], record.m_mode2, record.m_color2, record.m_vectorComponentCount2,
                     record.m_vectors2);
}
template <class R>
void ToValue(R& record, VornEngine::ParticleCustomDataModule& result, const VornEngine::ParticleCustomDataModule&) {
  Detail::WriteStream(result.streams[0], 1, record.m_mode1, record.m_color1, record.m_vectorComponentCount1,
                      record.m_vectors1);
  Detail::WriteStream(result.streams[1], 2, record.m_mode2, record.m_color2, record.m_vectorComponentCount2,
                      record.m_vectors2);
}

// A system's live modules, in the order of the particle-system record's module tags.
template <class S>
auto LiveModules(S& system) {
  return std::tie(system.Collision(), system.ColorBySpeed(), system.ColorOverLifetime(), system.CustomData(),
                  system.Emission(), system.ExternalForces(), system.ForceOverLifetime(), system.InheritVelocity(),
                  system.Lights(), system.LimitVelocityOverLifetime(), system.Main(), system.Noise(),
                  system.RotationBySpeed(), system.RotationOverLifetime(), system.Shape(), system.SizeBySpeed(),
                  system.SizeOverLifetime(), system.SubEmitters(), system.TextureSheetAnimation(), system.Trails(),
                  system.Trigger(), system.VelocityOverLifetime());
}

}  // namespace Arbelt::QvSL::ParticleModuleParts
