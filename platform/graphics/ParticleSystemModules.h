/*
 * Groups settings into one value type per module, with public fields for plain settings and
 * accessors where a list lies behind: colliders, planes, bursts, influences, sub-emitters and
 * sprites. Copying a module clones its curves and gradients, while its Ref members go on naming
 * the same objects. Public fields are not linked, so a curve, its multiplier and the switch that
 * chooses between variants are each set on their own. Comparison takes in every field, even of a
 * module that is switched off.
 */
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
#include "platform/engine/Vector3.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleReferenceSlots.h"
#include "platform/graphics/ParticleSystemAnimationMode.h"
#include "platform/graphics/ParticleSystemAnimationRowMode.h"
#include "platform/graphics/ParticleSystemAnimationTimeMode.h"
#include "platform/graphics/ParticleSystemAnimationType.h"
#include "platform/graphics/ParticleSystemCollisionMode.h"
#include "platform/graphics/ParticleSystemCollisionQuality.h"
#include "platform/graphics/ParticleSystemCollisionType.h"
#include "platform/graphics/ParticleSystemCullingMode.h"
#include "platform/graphics/ParticleSystemCurves.h"
#include "platform/graphics/ParticleSystemCustomDataMode.h"
#include "platform/graphics/ParticleSystemEmitterVelocityMode.h"
#include "platform/graphics/ParticleSystemForceField.h"
#include "platform/graphics/ParticleSystemGameObjectFilter.h"
#include "platform/graphics/ParticleSystemInheritVelocityMode.h"
#include "platform/graphics/ParticleSystemMeshShapeType.h"
#include "platform/graphics/ParticleSystemNoiseQuality.h"
#include "platform/graphics/ParticleSystemOverlapAction.h"
#include "platform/graphics/ParticleSystemRingBufferMode.h"
#include "platform/graphics/ParticleSystemScalingMode.h"
#include "platform/graphics/ParticleSystemShapeMultiModeValue.h"
#include "platform/graphics/ParticleSystemShapeTextureChannel.h"
#include "platform/graphics/ParticleSystemShapeType.h"
#include "platform/graphics/ParticleSystemSimulationSpace.h"
#include "platform/graphics/ParticleSystemStopAction.h"
#include "platform/graphics/ParticleSystemSubEmitterProperties.h"
#include "platform/graphics/ParticleSystemSubEmitterType.h"
#include "platform/graphics/ParticleSystemTrailMode.h"
#include "platform/graphics/ParticleSystemTrailTextureMode.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Texture2D.h"
#include "platform/graphics/UVChannelFlags.h"

namespace VornEngine {

// Declared, not included: this header names it only through pointers and a Ref, and a system that
// holds these modules by value needs their definitions before its own.
class ParticleSystem;

// The colliders whose volumes the particles report entering and leaving, and what happens to the particles there.
class ParticleTriggerModule {
 public:
  // The number comes from the slot list, not from a constant of this class. Empty slots are part
  // of the list, so expect null from GetCollider within the count.
  int MaxColliderCount() const { return m_colliders.Count(); }
  Component* GetCollider(int index) const { return m_colliders.Get(index); }
  // Puts a reference in one slot and leaves the others alone. This class adds no index check of
  // its own; what happens outside the slots is up to ReferenceSlots.
  void SetCollider(int index, Component* collider) { m_colliders.Set(index, collider); }

  // Defaulted comparison goes through the members in declaration order and stops at the first
  // difference. A new field joins it by itself, but its type must have an == of its own, or the
  // operator is deleted.
  bool operator==(const ParticleTriggerModule&) const = default;

  bool enabled = false;
  ParticleSystemOverlapAction inside = ParticleSystemOverlapAction::Ignore;
  ParticleSystemOverlapAction outside = ParticleSystemOverlapAction::Ignore;
  ParticleSystemOverlapAction enter = ParticleSystemOverlapAction::Ignore;
  ParticleSystemOverlapAction exit = ParticleSystemOverlapAction::Ignore;
  float radiusScale = 0;

 private:
  ReferenceSlots<Component> m_colliders;
};

// How particles bounce off the module's planes (transforms) or the world.
struct ParticleCollisionModule {
  // SetPlaneCount decides this number: after SetPlaneCount(3) it is 3 and the planes have indices
  // 0 to 2.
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
  // Stored apart from dampen and from the curveMultiplier inside it. Giving dampen a
  // curveMultiplier of 2 leaves this at 0, so code that changes one has to decide about the other.
  // The same holds for the other curve and multiplier pairs in these modules.
  float dampenMultiplier = 0;
  MinMaxCurve bounce;
  float bounceMultiplier = 0;
  MinMaxCurve lifetimeLoss;
  float lifetimeLossMultiplier = 0;
  // Two independent numbers; a writer has to keep the minimum at or below the maximum itself.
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

// Adds a speed range to what the lifetime version below holds. The range is a plain Vector2, so
// its two ends are neither ordered nor checked when set.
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
  // Sizes the vectors array, so component indices run from 0 to 3. Raising it makes every stream
  // larger and each copy dearer.
  static constexpr int MaxComponents = 4;

  bool operator==(const ParticleCustomDataModule&) const = default;

  struct Stream {
    // Compares all four curves, whatever vectorComponentCount says: with a count of 2, a
    // difference in vectors[3] still makes two streams unequal.
    bool operator==(const Stream&) const = default;

    ParticleSystemCustomDataMode mode = ParticleSystemCustomDataMode::Disabled;
    MinMaxGradient color;
    // A plain number that is not clamped to MaxComponents; code that loops up to it over vectors
    // must keep it within 0 to 4.
    int vectorComponentCount = 0;
    MinMaxCurve vectors[MaxComponents];
  };

  bool enabled = false;
  // The size is fixed, so indices are 0 and 1. A copy of the module is not cheap: two streams with
  // four min-max curves of three curves each, and one min-max gradient of three gradients each,
  // give it 24 curves and 6 gradients of its own.
  Stream streams[2];
};

struct ParticleEmissionModule {
  // Gives the list itself, not a copy. Do not keep references to its bursts or iterators across
  // SetBursts, which replaces the contents.
  const std::vector<ParticleBurst>& Bursts() const { return m_bursts; }
  // Sets them all at once.
  void SetBursts(std::vector<ParticleBurst> bursts);
  int BurstCount() const { return static_cast<int>(m_bursts.size()); }

  // Bursts are compared by position, so the same bursts in another order make the modules unequal.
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
  // Counts the entries of the list without asking whether their fields are still alive, so it can
  // be higher than the number of usable fields. A field that AddInfluence turned away is not in
  // it.
  int InfluenceCount() const { return static_cast<int>(m_influences.size()); }
  ParticleSystemForceField* GetInfluence(int index) const;
  // A null or destroyed field is not added.
  void AddInfluence(ParticleSystemForceField* field);
  // Empties the list only; enabled, multiplier and influenceFilter keep their values.
  void RemoveAllInfluences() { m_influences.clear(); }

  bool operator==(const ParticleExternalForcesModule&) const = default;

  bool enabled = false;
  float multiplier = 0;
  ParticleSystemGameObjectFilter influenceFilter = ParticleSystemGameObjectFilter::LayerMask;

 private:
  std::vector<Ref<ParticleSystemForceField>> m_influences;
};

// Each axis has its own curve and multiplier, and one space setting covers all three axes.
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
  // Starts at Initial. The one curve below serves both modes, so changing the mode keeps it.
  ParticleSystemInheritVelocityMode mode = ParticleSystemInheritVelocityMode::Initial;
  MinMaxCurve curve;
  float curveMultiplier = 0;
};

struct ParticleLightsModule {
  bool operator==(const ParticleLightsModule&) const = default;

  bool enabled = false;
  float ratio = 0;
  bool useRandomDistribution = false;
  // A reference to a light that lives elsewhere: copies of the module name the same light, though
  // their range and intensity curves are separate clones.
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

// Keeps a single limit and one limit per axis side by side, with separateAxes telling which is
// meant. Flipping the switch converts nothing: a limit set before it stays in limit, and limitX,
// limitY and limitZ keep what they had.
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

// The one module without an enabled switch. Its numbers start at 0, so a default one has no
// duration, a simulationSpeed of 0 and room for 0 particles until somebody fills it in.
struct ParticleMainModule {
  bool operator==(const ParticleMainModule&) const = default;

  float duration = 0;
  bool loop = false;
  bool prewarm = false;
  MinMaxCurve startDelay;
  float startDelayMultiplier = 0;
  MinMaxCurve startLifetime;
  float startLifetimeMultiplier = 0;
  MinMaxCurve startSpeed;
  float startSpeedMultiplier = 0;
  // Marks whether startSize or the X, Y and Z values below are meant. startSize and startSizeX are
  // separate fields, so writing one does not show in the other; startRotation3D works the same way
  // for rotation.
  bool startSize3D = false;
  MinMaxCurve startSize;
  float startSizeMultiplier = 0;
  MinMaxCurve startSizeX;
  float startSizeXMultiplier = 0;
  MinMaxCurve startSizeY;
  float startSizeYMultiplier = 0;
  MinMaxCurve startSizeZ;
  float startSizeZMultiplier = 0;
  bool startRotation3D = false;
  MinMaxCurve startRotation;
  float startRotationMultiplier = 0;
  MinMaxCurve startRotationX;
  float startRotationXMultiplier = 0;
  MinMaxCurve startRotationY;
  float startRotationYMultiplier = 0;
  MinMaxCurve startRotationZ;
  float startRotationZMultiplier = 0;
  float flipRotation = 0;
  MinMaxGradient startColor;
  MinMaxCurve gravityModifier;
  float gravityModifierMultiplier = 0;
  // Value-initialised, which gives the enumerator whose number is 0. The force and limit modules
  // name Local outright, so their default does not depend on how that enum is numbered.
  ParticleSystemSimulationSpace simulationSpace{};
  // Refers to a transform and does not own one. It is kept whatever simulationSpace says, so check
  // that setting before reading this.
  Ref<Transform> customSimulationSpace;
  float simulationSpeed = 0;
  bool useUnscaledTime = false;
  ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Hierarchy;
  bool playOnAwake = false;
  int maxParticles = 0;
  ParticleSystemEmitterVelocityMode emitterVelocityMode = ParticleSystemEmitterVelocityMode::Transform;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  ParticleSystemCullingMode cullingMode = ParticleSystemCullingMode::Automatic;
  ParticleSystemRingBufferMode ringBufferMode = ParticleSystemRingBufferMode::Disabled;
  Vector2 ringBufferLoopRange;
};

struct ParticleNoiseModule {
  bool operator==(const ParticleNoiseModule&) const = default;

  bool enabled = false;
  // Covers two groups at once: the strength curves and the remap curves each come as a single one
  // and as X, Y and Z, and there is no second switch for remap.
  bool separateAxes = false;
  MinMaxCurve strength;
  float strengthMultiplier = 0;
  MinMaxCurve strengthX;
  float strengthXMultiplier = 0;
  MinMaxCurve strengthY;
  float strengthYMultiplier = 0;
  MinMaxCurve strengthZ;
  float strengthZMultiplier = 0;
  float frequency = 0;
  bool damping = false;
  int octaveCount = 0;
  float octaveMultiplier = 0;
  float octaveScale = 0;
  ParticleSystemNoiseQuality quality = ParticleSystemNoiseQuality::Low;
  MinMaxCurve scrollSpeed;
  float scrollSpeedMultiplier = 0;
  // Turning this off leaves the remap curves as they are, and they still count when two modules
  // are compared.
  bool remapEnabled = false;
  MinMaxCurve remap;
  float remapMultiplier = 0;
  MinMaxCurve remapX;
  float remapXMultiplier = 0;
  MinMaxCurve remapY;
  float remapYMultiplier = 0;
  MinMaxCurve remapZ;
  float remapZMultiplier = 0;
  // These last three curves have no multiplier field beside them, unlike the strength and remap
  // curves; only the curveMultiplier inside each can scale it.
  MinMaxCurve positionAmount;
  MinMaxCurve rotationAmount;
  MinMaxCurve sizeAmount;
};

struct ParticleRotationBySpeedModule {
  bool operator==(const ParticleRotationBySpeedModule&) const = default;

  bool enabled = false;
  MinMaxCurve x;
  float xMultiplier = 0;
  MinMaxCurve y;
  float yMultiplier = 0;
  MinMaxCurve z;
  float zMultiplier = 0;
  // There is no single combined curve here as there is in the size modules, so even when this is
  // false the value has to come from one of x, y and z.
  bool separateAxes = false;
  Vector2 range;
};

// The same axis curves as the by-speed module but without a range, so the two types cannot be
// assigned to each other and are copied field by field.
struct ParticleRotationOverLifetimeModule {
  bool operator==(const ParticleRotationOverLifetimeModule&) const = default;

  bool enabled = false;
  MinMaxCurve x;
  float xMultiplier = 0;
  MinMaxCurve y;
  float yMultiplier = 0;
  MinMaxCurve z;
  float zMultiplier = 0;
  bool separateAxes = false;
};

// Holds the settings of every shape type next to each other instead of one set per type. Changing
// shapeType therefore loses nothing, and going back finds the old values, but two modules with the
// same shape can still differ in a field that shape does not use.
struct ParticleShapeModule {
  bool operator==(const ParticleShapeModule&) const = default;

  bool enabled = false;
  ParticleSystemShapeType shapeType = ParticleSystemShapeType::Sphere;
  float randomDirectionAmount = 0;
  float sphericalDirectionAmount = 0;
  float randomPositionAmount = 0;
  bool alignToDirection = false;
  float radius = 0;
  ParticleSystemShapeMultiModeValue radiusMode = ParticleSystemShapeMultiModeValue::Random;
  float radiusSpread = 0;
  MinMaxCurve radiusSpeed;
  float radiusSpeedMultiplier = 0;
  float radiusThickness = 0;
  float angle = 0;
  float length = 0;
  Vector3 boxThickness;
  ParticleSystemMeshShapeType meshShapeType = ParticleSystemMeshShapeType::Vertex;
  // The five references from here to spriteRenderer are independent: setting one does not clear
  // the others, so several can be set at once and shapeType has to tell which is meant.
  Ref<Mesh> mesh;
  Ref<MeshRenderer> meshRenderer;
  Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
  Ref<Sprite> sprite;
  Ref<SpriteRenderer> spriteRenderer;
  bool useMeshMaterialIndex = false;
  // Kept apart from useMeshMaterialIndex, because 0 is an ordinary index and could not also mean
  // that none is chosen.
  int meshMaterialIndex = 0;
  bool useMeshColors = false;
  float normalOffset = 0;
  float arc = 0;
  ParticleSystemShapeMultiModeValue arcMode = ParticleSystemShapeMultiModeValue::Random;
  float arcSpread = 0;
  MinMaxCurve arcSpeed;
  float arcSpeedMultiplier = 0;
  float donutRadius = 0;
  Vector3 position;
  Vector3 rotation;
  Vector3 scale;
  Ref<Texture2D> texture;
  ParticleSystemShapeTextureChannel textureClipChannel = ParticleSystemShapeTextureChannel::Red;
  float textureClipThreshold = 0;
  bool textureColorAffectsParticles = false;
  bool textureAlphaAffectsParticles = false;
  bool textureBilinearFiltering = false;
  // A plain int, not the UVChannelFlags mask that the texture sheet module uses, so the two cannot
  // be swapped.
  int textureUVChannel = 0;
  ParticleSystemShapeMultiModeValue meshSpawnMode = ParticleSystemShapeMultiModeValue::Random;
  float meshSpawnSpread = 0;
  MinMaxCurve meshSpawnSpeed;
  float meshSpawnSpeedMultiplier = 0;
};

// Carries both size and the x, y and z curves, with separateAxes to choose between them. Code that
// switches to separate axes and wants the same look has to copy size and sizeMultiplier into all
// three axes first.
struct ParticleSizeBySpeedModule {
  bool operator==(const ParticleSizeBySpeedModule&) const = default;

  bool enabled = false;
  MinMaxCurve size;
  float sizeMultiplier = 0;
  MinMaxCurve x;
  float xMultiplier = 0;
  MinMaxCurve y;
  float yMultiplier = 0;
  MinMaxCurve z;
  float zMultiplier = 0;
  bool separateAxes = false;
  Vector2 range;
};

// Unlike the by-speed version it has no range, as there is no speed to map onto the curves.
struct ParticleSizeOverLifetimeModule {
  bool operator==(const ParticleSizeOverLifetimeModule&) const = default;

  bool enabled = false;
  MinMaxCurve size;
  float sizeMultiplier = 0;
  MinMaxCurve x;
  float xMultiplier = 0;
  MinMaxCurve y;
  float yMultiplier = 0;
  MinMaxCurve z;
  float zMultiplier = 0;
  bool separateAxes = false;
};

struct ParticleTrailModule {
  bool operator==(const ParticleTrailModule&) const = default;

  bool enabled = false;
  // Ribbon settings such as ribbonCount are stored whatever the mode is, so a value there does not
  // show that ribbons are in use.
  ParticleSystemTrailMode mode = ParticleSystemTrailMode::PerParticle;
  float ratio = 0;
  MinMaxCurve lifetime;
  float lifetimeMultiplier = 0;
  float minVertexDistance = 0;
  ParticleSystemTrailTextureMode textureMode = ParticleSystemTrailTextureMode::Stretch;
  bool worldSpace = false;
  bool dieWithParticles = false;
  bool sizeAffectsWidth = false;
  bool sizeAffectsLifetime = false;
  bool inheritParticleColor = false;
  // One of two separate gradients, the other being colorOverTrail; setting either leaves the other
  // alone.
  MinMaxGradient colorOverLifetime;
  MinMaxCurve widthOverTrail;
  float widthOverTrailMultiplier = 0;
  MinMaxGradient colorOverTrail;
  bool generateLightingData = false;
  int ribbonCount = 0;
  float shadowBias = 0;
  bool splitSubEmitterRibbons = false;
  bool attachRibbonsToTransform = false;
};

// Holds eleven min-max curves, each with a multiplier of its own. As every min-max curve owns
// three curves, a copy of this module ends up with 33; prefer a reference where no detached copy
// is needed.
struct ParticleVelocityOverLifetimeModule {
  bool operator==(const ParticleVelocityOverLifetimeModule&) const = default;

  bool enabled = false;
  MinMaxCurve x;
  MinMaxCurve y;
  MinMaxCurve z;
  float xMultiplier = 0;
  float yMultiplier = 0;
  float zMultiplier = 0;
  MinMaxCurve orbitalX;
  MinMaxCurve orbitalY;
  MinMaxCurve orbitalZ;
  float orbitalXMultiplier = 0;
  float orbitalYMultiplier = 0;
  float orbitalZMultiplier = 0;
  MinMaxCurve orbitalOffsetX;
  MinMaxCurve orbitalOffsetY;
  MinMaxCurve orbitalOffsetZ;
  float orbitalOffsetXMultiplier = 0;
  float orbitalOffsetYMultiplier = 0;
  float orbitalOffsetZMultiplier = 0;
  MinMaxCurve radial;
  float radialMultiplier = 0;
  MinMaxCurve speedModifier;
  float speedModifierMultiplier = 0;
  // Value-initialised to the enumerator numbered 0, as in the main module, not named as in the
  // force module.
  ParticleSystemSimulationSpace space{};
};

// The systems this one starts on its particles' events, each with what it inherits and how likely it emits.
struct ParticleSubEmittersModule {
  // Valid indices run from 0 to one below this. Entries whose system has been destroyed still
  // count, so a loop up to it must be ready for null from GetSubEmitterSystem.
  int SubEmittersCount() const { return static_cast<int>(m_subEmitters.size()); }
  // Null past the end or once the system is destroyed.
  ParticleSystem* GetSubEmitterSystem(int index) const;
  // This getter and the two below have no null to answer with, so keep the index below
  // SubEmittersCount.
  ParticleSystemSubEmitterType GetSubEmitterType(int index) const;
  ParticleSystemSubEmitterProperties GetSubEmitterProperties(int index) const;
  float GetSubEmitterEmitProbability(int index) const;
  // A null or destroyed system is not added.
  void AddSubEmitter(ParticleSystem* system, ParticleSystemSubEmitterType type,
                     ParticleSystemSubEmitterProperties properties, float emitProbability);

  bool operator==(const ParticleSubEmittersModule&) const = default;

  bool enabled = false;

 private:
  // One entry keeps a system together with its type, properties and probability, so the four
  // cannot get out of step as they could in parallel lists.
  struct SubEmitter {
    bool operator==(const SubEmitter&) const = default;

    // Does not keep the system alive: the entry outlasts it, and its other three values stay
    // readable.
    Ref<ParticleSystem> system;
    ParticleSystemSubEmitterType type = ParticleSystemSubEmitterType::Birth;
    ParticleSystemSubEmitterProperties properties = ParticleSystemSubEmitterProperties::InheritNothing;
    float emitProbability = 0;
  };
  // Checks the index, which must be below the count.
  const SubEmitter& At(int index) const;

  // Order matters, as callers address entries by position and comparison goes entry by entry.
  std::vector<SubEmitter> m_subEmitters;
};

// A texture sheet's tiles or sprites, played over the particles' lives.
struct ParticleTextureSheetAnimationModule {
  // Counts stored references, including those to sprites destroyed since they were added, so it
  // may exceed the number of sprites GetSprite can give.
  int SpriteCount() const { return static_cast<int>(m_sprites.size()); }
  // Null past the end or once the sprite is destroyed.
  Sprite* GetSprite(int index) const;
  // A null or destroyed sprite is not added.
  void AddSprite(Sprite* sprite);

  bool operator==(const ParticleTextureSheetAnimationModule&) const = default;

  bool enabled = false;
  ParticleSystemAnimationMode mode = ParticleSystemAnimationMode::Grid;
  // Both tile counts start at 0; code that divides the sheet by them has to check for that first.
  int numTilesX = 0;
  int numTilesY = 0;
  ParticleSystemAnimationType animation = ParticleSystemAnimationType::WholeSheet;
  MinMaxCurve frameOverTime;
  float frameOverTimeMultiplier = 0;
  MinMaxCurve startFrame;
  float startFrameMultiplier = 0;
  int cycleCount = 0;
  int rowIndex = 0;
  // Value-initialised to 0, so no channel bit is set until a caller sets one.
  UVChannelFlags uvChannelMask{};
  ParticleSystemAnimationTimeMode timeMode = ParticleSystemAnimationTimeMode::Lifetime;
  float fps = 0;
  Vector2 speedRange;
  ParticleSystemAnimationRowMode rowMode = ParticleSystemAnimationRowMode::Custom;

 private:
  // Kept apart from mode: the list may be filled while mode is Grid, and it takes part in
  // comparison either way.
  std::vector<Ref<Sprite>> m_sprites;
};

}  // namespace VornEngine
