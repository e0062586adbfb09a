#pragma once
// The parts of the particle module records that their tables do not map member for member: the collision planes and
// the external forces' influences as identifiers, the emission's bursts and the custom-data streams. The generated
// conversions call FromValue after the members a record keeps, ToValue after those it sets back; the record is any
// family's.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/ParticleSystemModules.h"

namespace Arbelt::QvSL::ParticleModuleParts {

// Slot i from element i for i below both the list's length and the module's plane count; none clears every slot.
inline void WritePlanes(VornEngine::ParticleCollisionModule& module,
                        const std::optional<std::vector<VornEngine::Transform*>>& planes) {
  for (int i = 0; i < module.MaxPlaneCount(); ++i) {
    if (!planes) {
      module.SetPlane(i, nullptr);
    } else if (static_cast<std::size_t>(i) < planes->size()) {
      module.SetPlane(i, (*planes)[static_cast<std::size_t>(i)]);
    }
  }
}

// One identifier per plane slot, the empty ones included.
template <class R>
void FromValue(R& record, const VornEngine::ParticleCollisionModule& from) {
  std::vector<VornEngine::Transform*> planes;
  for (int i = 0; i < from.MaxPlaneCount(); ++i) planes.push_back(from.GetPlane(i));
  record.m_planes = record.ToID(planes);
}
// A module the conversion makes takes one slot per identifier, so no plane read is lost.
template <class R>
void ToValue(R& record, VornEngine::ParticleCollisionModule& result, const VornEngine::ParticleCollisionModule&) {
  if (record.m_planes) result.SetPlaneCount(static_cast<int>(record.m_planes->size()));
  WritePlanes(result, record.template FromID<VornEngine::Transform>(record.m_planes));
}

template <class R>
void FromValue(R& record, const VornEngine::ParticleExternalForcesModule& from) {
  std::vector<VornEngine::ParticleSystemForceField*> influences;
  for (int i = 0; i < from.InfluenceCount(); ++i) influences.push_back(from.GetInfluence(i));
  record.m_influences = record.ToID(influences);
}
// Each influence that resolves to a live force field; the others are left out.
template <class R>
void ToValue(R& record, VornEngine::ParticleExternalForcesModule& result,
             const VornEngine::ParticleExternalForcesModule&) {
  if (!record.m_influences) return;
  for (const auto id : *record.m_influences) {
    result.AddInfluence(record.template FromID<VornEngine::ParticleSystemForceField>(id));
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

}  // namespace Arbelt::QvSL::ParticleModuleParts
