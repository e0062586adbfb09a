#pragma once
// The modules of a particle system, as plain values holding their settings: a system keeps one of each and hands
// it out by reference, a module made on its own is a detached copy that a system takes whole when it is assigned.
// Settings are stored only: nothing emits or simulates particles.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/ParticleReferenceSlots.h"
#include "platform/graphics/ParticleSystemCollisionMode.h"
#include "platform/graphics/ParticleSystemCollisionQuality.h"
#include "platform/graphics/ParticleSystemCollisionType.h"
#include "platform/graphics/ParticleSystemCurves.h"
#include "platform/graphics/ParticleSystemCustomDataMode.h"
#include "platform/graphics/ParticleSystemForceField.h"
#include "platform/graphics/ParticleSystemGameObjectFilter.h"
#include "platform/graphics/ParticleSystemInheritVelocityMode.h"
#include "platform/graphics/ParticleSystemSimulationSpace.h"

namespace VornEngine {

// The colliders whose volumes the particles report entering and leaving.
class ParticleTriggerModule {
 public:
  int MaxColliderCount() const { return m_colliders.Count(); }
  Component* GetCollider(int index) const { return m_colliders.Get(index); }
  void SetCollider(int index, Component* collider) { m_colliders.Set(index, collider); }

 private:
  ReferenceSlots<Component> m_colliders;
};

// How particles bounce off the module's planes (transforms) or the world.
struct ParticleCollisionModule {
  int MaxPlaneCount() const { return m_planes.Count(); }
  VornEngine::Transform* GetPlane(int index) const { return m_planes.Get(index); }
  void SetPlane(int index, VornEngine::Transform* plane) { m_planes.Set(index, plane); }
  // Exactly count plane slots, the new ones empty.
  void SetPlaneCount(int count) { m_planes.Resize(count); }

  bool operator==(const ParticleCollisionModule&) const = default;

  bool enabled = false;
  ParticleSystemCollisionType type = ParticleSystemCollisionType::Planes;
  ParticleSystemCollisionMode mode = ParticleSystemCollisionMode::Collision3D;
  MinMaxCurve dampen;
  float dampenMultiplier = 0;
  MinMaxCurve bounce;
  float bounceMultiplier = 0;
  MinMaxCurve lifetimeLoss;
  float lifetimeLossMultiplier = 0;
  float minKillSpeed = 0;
  float maxKillSpeed = 0;
  LayerMask collidesWith;
  bool enableDynamicColliders = false;
  int maxCollisionShapes = 0;
  ParticleSystemCollisionQuality quality = ParticleSystemCollisionQuality::High;
  float voxelSize = 0;
  float radiusScale = 0;
  bool sendCollisionMessages = false;
  float colliderForce = 0;
  bool multiplyColliderForceByCollisionAngle = false;
  bool multiplyColliderForceByParticleSpeed = false;
  bool multiplyColliderForceByParticleSize = false;

 private:
  ReferenceSlots<VornEngine::Transform> m_planes;
};

struct ParticleColorBySpeedModule {
  bool operator==(const ParticleColorBySpeedModule&) const = default;

  bool enabled = false;
  MinMaxGradient color;
  Vector2 range;
};

struct ParticleColorOverLifetimeModule {
  bool operator==(const ParticleColorOverLifetimeModule&) const = default;

  bool enabled = false;
  MinMaxGradient color;
};

// Two streams of per-particle values, each off, up to four curves (vector mode) or a colour.
struct ParticleCustomDataModule {
  static constexpr int MaxComponents = 4;

  bool operator==(const ParticleCustomDataModule&) const = default;

  struct Stream {
    bool operator==(const Stream&) const = default;

    ParticleSystemCustomDataMode mode = ParticleSystemCustomDataMode::Disabled;
    MinMaxGradient color;
    int vectorComponentCount = 0;
    MinMaxCurve vectors[MaxComponents];
  };

  bool enabled = false;
  Stream streams[2];
};

struct ParticleEmissionModule {
  const std::vector<ParticleBurst>& Bursts() const { return m_bursts; }
  // Sets them all at once.
  void SetBursts(std::vector<ParticleBurst> bursts);
  int BurstCount() const { return static_cast<int>(m_bursts.size()); }

  bool operator==(const ParticleEmissionModule&) const = default;

  bool enabled = false;
  MinMaxCurve rateOverTime;
  float rateOverTimeMultiplier = 0;
  MinMaxCurve rateOverDistance;
  float rateOverDistanceMultiplier = 0;

 private:
  std::vector<ParticleBurst> m_bursts;
};

// The force fields that act on the particles, beside those the filter picks by layer.
struct ParticleExternalForcesModule {
  int InfluenceCount() const { return static_cast<int>(m_influences.size()); }
  ParticleSystemForceField* GetInfluence(int index) const;
  // A null or destroyed field is not added.
  void AddInfluence(ParticleSystemForceField* field);
  void RemoveAllInfluences() { m_influences.clear(); }

  bool operator==(const ParticleExternalForcesModule&) const = default;

  bool enabled = false;
  float multiplier = 0;
  ParticleSystemGameObjectFilter influenceFilter = ParticleSystemGameObjectFilter::LayerMask;

 private:
  std::vector<Ref<ParticleSystemForceField>> m_influences;
};

struct ParticleForceOverLifetimeModule {
  bool operator==(const ParticleForceOverLifetimeModule&) const = default;

  bool enabled = false;
  MinMaxCurve x;
  MinMaxCurve y;
  MinMaxCurve z;
  float xMultiplier = 0;
  float yMultiplier = 0;
  float zMultiplier = 0;
  ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
  bool randomized = false;
};

struct ParticleInheritVelocityModule {
  bool operator==(const ParticleInheritVelocityModule&) const = default;

  bool enabled = false;
  ParticleSystemInheritVelocityMode mode = ParticleSystemInheritVelocityMode::Initial;
  MinMaxCurve curve;
  float curveMultiplier = 0;
};

struct ParticleLightsModule {
  bool operator==(const ParticleLightsModule&) const = default;

  bool enabled = false;
  float ratio = 0;
  bool useRandomDistribution = false;
  Ref<Light> light;
  bool useParticleColor = false;
  bool sizeAffectsRange = false;
  bool alphaAffectsIntensity = false;
  MinMaxCurve range;
  float rangeMultiplier = 0;
  MinMaxCurve intensity;
  float intensityMultiplier = 0;
  int maxLights = 0;
};

struct ParticleLimitVelocityOverLifetimeModule {
  bool operator==(const ParticleLimitVelocityOverLifetimeModule&) const = default;

  bool enabled = false;
  MinMaxCurve limitX;
  float limitXMultiplier = 0;
  MinMaxCurve limitY;
  float limitYMultiplier = 0;
  MinMaxCurve limitZ;
  float limitZMultiplier = 0;
  MinMaxCurve limit;
  float limitMultiplier = 0;
  float dampen = 0;
  bool separateAxes = false;
  ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
  MinMaxCurve drag;
  float dragMultiplier = 0;
  bool multiplyDragByParticleSize = false;
  bool multiplyDragByParticleVelocity = false;
};

}  // namespace VornEngine
