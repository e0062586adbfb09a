/*
 * Fills the reflection registry with the names by which graphics types and their members are
 * reached. RegisterGraphicsTypes is the way in: it runs once, registers the engine, reflection and
 * format types, then the saved values, particle types, data-only assets and component members,
 * with registration functions from elsewhere called in between. The helpers keep no state of their
 * own; they write through module builders fetched by module name. A member is bound as a string
 * beside a member pointer or an accessor pair, so renaming the C++ side need not change the string
 * that saved data uses.
 */
#include "platform/graphics/RegisterGraphicsTypes.h"

#include <utility>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/formats/RegisterFormatsTypes.h"
#include "platform/graphics/Animation.h"
#include "platform/graphics/AudioClip.h"
#include "platform/graphics/AudioMixer.h"
#include "platform/graphics/AudioMixerGroup.h"
#include "platform/graphics/AudioReverbZone.h"
#include "platform/graphics/AudioSource.h"
#include "platform/graphics/Avatar.h"
#include "platform/graphics/BoneWeight.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Flare.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/LightBakingOutput.h"
#include "platform/graphics/LightShadows.h"
#include "platform/graphics/LightType.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/ModelLoader.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderLoop.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/RuntimeAnimatorController.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/graphics/Texture.h"
#include "platform/reflection/Array.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"

namespace VornEngine {
namespace {

// The values meshes and lights hold, which saved files carry as value records.
// The members the light's inspector rows name: lower camel case of the accessor.
void RegisterLightMembers(Reflection::ModuleBuilder& core) {
  // Each name is paired with its enumerator outright, so the order of the rows sets no number:
  // Spot may stand before Directional whatever their values are.
  core.Enum<LightType>("VornEngine", "LightType",
                       {{"Spot", LightType::Spot},
                        {"Directional", LightType::Directional},
                        {"Point", LightType::Point},
                        {"Area", LightType::Area}});
  // The rows are written by hand and do not follow the enum, so a new shadow kind needs a row here
  // as well as its enumerator.
  core.Enum<LightShadows>("VornEngine", "LightShadows",
                          {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
  // FromQualitySettings is a value in its own right beside the four fixed resolutions, so code
  // that reads the name must allow for a light that states no resolution itself.
  core.Enum<LightShadowResolution>("VornEngine", "LightShadowResolution",
                                   {{"FromQualitySettings", LightShadowResolution::FromQualitySettings},
                                    {"Low", LightShadowResolution::Low},
                                    {"Medium", LightShadowResolution::Medium},
                                    {"High", LightShadowResolution::High},
                                    {"VeryHigh", LightShadowResolution::VeryHigh}});
  // The strings repeat the enumerators' spelling in full; a shortened form such as Pixel for
  // ForcePixel has no row in this table.
  core.Enum<LightRenderMode>("VornEngine", "LightRenderMode",
                             {{"Auto", LightRenderMode::Auto},
                              {"ForcePixel", LightRenderMode::ForcePixel},
                              {"ForceVertex", LightRenderMode::ForceVertex}});
  // Each property binds a getter and a setter, so a write by name runs the same setter that code
  // calls instead of touching a field. Members of Behaviour are not repeated here, which is why
  // the base is named and enabled has no row. The light enums are registered above, ahead of the
  // properties that deal in shadows, type and render mode.
  core.Class<Light>("VornEngine", "Light")
      .Base<Behaviour>()
      .Property("type", &Light::Type, &Light::SetType)
      .Property("range", &Light::Range, &Light::SetRange)
      .Property("spotAngle", &Light::SpotAngle, &Light::SetSpotAngle)
      .Property("color", &Light::Color, &Light::SetColor)
      .Property("intensity", &Light::Intensity, &Light::SetIntensity)
      .Property("bounceIntensity", &Light::BounceIntensity, &Light::SetBounceIntensity)
      .Property("shadows", &Light::Shadows, &Light::SetShadows)
      .Property("shadowStrength", &Light::ShadowStrength, &Light::SetShadowStrength)
      .Property("shadowResolution", &Light::ShadowResolution, &Light::SetShadowResolution)
      .Property("shadowBias", &Light::ShadowBias, &Light::SetShadowBias)
      .Property("shadowNormalBias", &Light::ShadowNormalBias, &Light::SetShadowNormalBias)
      .Property("shadowNearPlane", &Light::ShadowNearPlane, &Light::SetShadowNearPlane)
      .Property("cookie", &Light::Cookie, &Light::SetCookie)
      .Property("cookieSize", &Light::CookieSize, &Light::SetCookieSize)
      .Property("flare", &Light::Flare, &Light::SetFlare)
      .Property("renderMode", &Light::RenderMode, &Light::SetRenderMode);
}

void RegisterSavedValues() {
  // The builder is fetched by module name, and RegisterComponentMembers later asks for the same
  // name, so both add to one module. A different spelling here would split the core types over two
  // names.
  Reflection::ModuleBuilder core = Reflection::Registry::Module("VornEngine.CoreModule");
  // Weights and bone indexes belong together by their digit: weight2 is the share of boneIndex2.
  // Renaming one string without its partner would leave a weight that no longer shows which bone
  // it is for.
  core.Struct<BoneWeight>("VornEngine", "BoneWeight")
      .Field("weight0", &BoneWeight::weight0)
      .Field("weight1", &BoneWeight::weight1)
      .Field("weight2", &BoneWeight::weight2)
      .Field("weight3", &BoneWeight::weight3)
      .Field("boneIndex0", &BoneWeight::boneIndex0)
      .Field("boneIndex1", &BoneWeight::boneIndex1)
      .Field("boneIndex2", &BoneWeight::boneIndex2)
      .Field("boneIndex3", &BoneWeight::boneIndex3);
  // Only the type's name is registered. With no fields listed, none of its members can be reached
  // by name through this entry.
  core.Struct<LightBakingOutput>("VornEngine", "LightBakingOutput");
}

// The particle modules and the values they share, which saved particle systems carry as value records.
void RegisterParticleTypes() {
  // Everything below goes through this one builder and so lands in the same module. The enums come
  // first, then the curve, gradient and burst values, then the modules built from them.
  Reflection::ModuleBuilder particles = Reflection::Registry::Module("VornEngine.ParticleSystemModule");
  // The MinMaxCurve entry below registers constants and a multiplier but no curve, so Curve and
  // TwoCurves can be named as modes while the curves themselves have no field there.
  particles.Enum<ParticleSystemCurveMode>("VornEngine", "ParticleSystemCurveMode", {{"Constant", ParticleSystemCurveMode::Constant}, {"Curve", ParticleSystemCurveMode::Curve}, {"TwoCurves", ParticleSystemCurveMode::TwoCurves}, {"TwoConstants", ParticleSystemCurveMode::TwoConstants}});
  // As with curves, the MinMaxGradient entry registers colours alone. Color and TwoColors have
  // matching fields, while a mode that uses a gradient has none for the gradient itself.
  particles.Enum<ParticleSystemGradientMode>("VornEngine", "ParticleSystemGradientMode", {{"Color", ParticleSystemGradientMode::Color}, {"Gradient", ParticleSystemGradientMode::Gradient}, {"TwoColors", ParticleSystemGradientMode::TwoColors}, {"TwoGradients", ParticleSystemGradientMode::TwoGradients}, {"RandomColor", ParticleSystemGradientMode::RandomColor}});
  // Collision has two separate choices: this enum holds Planes or World, the next one the
  // dimension. The collision module keeps them apart as type and mode.
  particles.Enum<ParticleSystemCollisionType>("VornEngine", "ParticleSystemCollisionType", {{"Planes", ParticleSystemCollisionType::Planes}, {"World", ParticleSystemCollisionType::World}});
  // An enumerator cannot begin with a digit, so the names carry the word Collision; the string to
  // use is Collision3D, not 3D.
  particles.Enum<ParticleSystemCollisionMode>("VornEngine", "ParticleSystemCollisionMode", {{"Collision3D", ParticleSystemCollisionMode::Collision3D}, {"Collision2D", ParticleSystemCollisionMode::Collision2D}});
  // Listed from High down, while the noise quality below is listed from Low up. The two are
  // separate enums, so a position or number from one must not be carried over to the other.
  particles.Enum<ParticleSystemCollisionQuality>("VornEngine", "ParticleSystemCollisionQuality", {{"High", ParticleSystemCollisionQuality::High}, {"Medium", ParticleSystemCollisionQuality::Medium}, {"Low", ParticleSystemCollisionQuality::Low}});
  // The custom data module below registers enabled alone, so these modes have names but no field
  // there to hold one.
  particles.Enum<ParticleSystemCustomDataMode>("VornEngine", "ParticleSystemCustomDataMode", {{"Disabled", ParticleSystemCustomDataMode::Disabled}, {"Vector", ParticleSystemCustomDataMode::Vector}, {"Color", ParticleSystemCustomDataMode::Color}});
  // LayerMaskAndList joins the other two as a named value of its own, so a comparison with
  // LayerMask or List alone does not cover it.
  particles.Enum<ParticleSystemGameObjectFilter>("VornEngine", "ParticleSystemGameObjectFilter", {{"LayerMask", ParticleSystemGameObjectFilter::LayerMask}, {"List", ParticleSystemGameObjectFilter::List}, {"LayerMaskAndList", ParticleSystemGameObjectFilter::LayerMaskAndList}});
  // The main module has a simulationSpace field, and several over-lifetime modules have a field
  // called plain space. Custom names no transform, and no field below supplies one.
  particles.Enum<ParticleSystemSimulationSpace>("VornEngine", "ParticleSystemSimulationSpace", {{"Local", ParticleSystemSimulationSpace::Local}, {"World", ParticleSystemSimulationSpace::World}, {"Custom", ParticleSystemSimulationSpace::Custom}});
  // Goes with the mode field of the inherit velocity module, where curve and curveMultiplier stand
  // beside it.
  particles.Enum<ParticleSystemInheritVelocityMode>("VornEngine", "ParticleSystemInheritVelocityMode", {{"Initial", ParticleSystemInheritVelocityMode::Initial}, {"Current", ParticleSystemInheritVelocityMode::Current}});
  // No struct below has a field for a force field's shape; the enum is registered for its names
  // alone.
  particles.Enum<ParticleSystemForceFieldShape>("VornEngine", "ParticleSystemForceFieldShape", {{"Sphere", ParticleSystemForceFieldShape::Sphere}, {"Hemisphere", ParticleSystemForceFieldShape::Hemisphere}, {"Cylinder", ParticleSystemForceFieldShape::Cylinder}, {"Box", ParticleSystemForceFieldShape::Box}});
  // Local appears here and in the simulation space enum too. A bare name is therefore not enough
  // to tell a value; the enum it belongs to must be known as well.
  particles.Enum<ParticleSystemScalingMode>("VornEngine", "ParticleSystemScalingMode", {{"Hierarchy", ParticleSystemScalingMode::Hierarchy}, {"Local", ParticleSystemScalingMode::Local}, {"Shape", ParticleSystemScalingMode::Shape}});
  // Custom names a velocity from elsewhere, and the main module below registers the mode but no
  // velocity field to go with it.
  particles.Enum<ParticleSystemEmitterVelocityMode>("VornEngine", "ParticleSystemEmitterVelocityMode", {{"Transform", ParticleSystemEmitterVelocityMode::Transform}, {"Rigidbody", ParticleSystemEmitterVelocityMode::Rigidbody}, {"Custom", ParticleSystemEmitterVelocityMode::Custom}});
  // None is a real value with a row, so a system that does nothing on stopping can still be
  // written by name.
  particles.Enum<ParticleSystemStopAction>("VornEngine", "ParticleSystemStopAction", {{"None", ParticleSystemStopAction::None}, {"Disable", ParticleSystemStopAction::Disable}, {"Destroy", ParticleSystemStopAction::Destroy}, {"Callback", ParticleSystemStopAction::Callback}});
  // Pause and PauseAndCatchup are separate rows, and one name begins with the other, so the
  // strings have to be compared whole, not by their first letters.
  particles.Enum<ParticleSystemCullingMode>("VornEngine", "ParticleSystemCullingMode", {{"Automatic", ParticleSystemCullingMode::Automatic}, {"PauseAndCatchup", ParticleSystemCullingMode::PauseAndCatchup}, {"Pause", ParticleSystemCullingMode::Pause}, {"AlwaysSimulate", ParticleSystemCullingMode::AlwaysSimulate}});
  // Disabled is the off value; there is no separate flag among the main module's fields, so
  // ringBufferMode alone tells whether the buffer is in use.
  particles.Enum<ParticleSystemRingBufferMode>("VornEngine", "ParticleSystemRingBufferMode", {{"Disabled", ParticleSystemRingBufferMode::Disabled}, {"PauseUntilReplaced", ParticleSystemRingBufferMode::PauseUntilReplaced}, {"LoopUntilReplaced", ParticleSystemRingBufferMode::LoopUntilReplaced}});
  // Shares its three names with the collision quality, listed the other way round. It is a type of
  // its own and goes with the noise module's quality field.
  particles.Enum<ParticleSystemNoiseQuality>("VornEngine", "ParticleSystemNoiseQuality", {{"Low", ParticleSystemNoiseQuality::Low}, {"Medium", ParticleSystemNoiseQuality::Medium}, {"High", ParticleSystemNoiseQuality::High}});
  // A shape and its shell are two values, such as Sphere and SphereShell, not one value with a
  // flag, so code that handles a shape has to name both. MeshRenderer, SkinnedMeshRenderer and
  // SpriteRenderer are enumerators here and do not refer to the component classes of the same
  // names.
  particles.Enum<ParticleSystemShapeType>("VornEngine", "ParticleSystemShapeType", {{"Sphere", ParticleSystemShapeType::Sphere}, {"SphereShell", ParticleSystemShapeType::SphereShell}, {"Hemisphere", ParticleSystemShapeType::Hemisphere}, {"HemisphereShell", ParticleSystemShapeType::HemisphereShell}, {"Cone", ParticleSystemShapeType::Cone}, {"Box", ParticleSystemShapeType::Box}, {"Mesh", ParticleSystemShapeType::Mesh}, {"ConeShell", ParticleSystemShapeType::ConeShell}, {"ConeVolume", ParticleSystemShapeType::ConeVolume}, {"ConeVolumeShell", ParticleSystemShapeType::ConeVolumeShell}, {"Circle", ParticleSystemShapeType::Circle}, {"CircleEdge", ParticleSystemShapeType::CircleEdge}, {"SingleSidedEdge", ParticleSystemShapeType::SingleSidedEdge}, {"MeshRenderer", ParticleSystemShapeType::MeshRenderer}, {"SkinnedMeshRenderer", ParticleSystemShapeType::SkinnedMeshRenderer}, {"BoxShell", ParticleSystemShapeType::BoxShell}, {"BoxEdge", ParticleSystemShapeType::BoxEdge}, {"Donut", ParticleSystemShapeType::Donut}, {"Rectangle", ParticleSystemShapeType::Rectangle}, {"Sprite", ParticleSystemShapeType::Sprite}, {"SpriteRenderer", ParticleSystemShapeType::SpriteRenderer}});
  // One enum serves several settings of the shape module: radiusMode, arcMode and meshSpawnMode
  // each come with their own spread, speed and speed multiplier. A value added here becomes
  // possible for all three.
  particles.Enum<ParticleSystemShapeMultiModeValue>("VornEngine", "ParticleSystemShapeMultiModeValue", {{"Random", ParticleSystemShapeMultiModeValue::Random}, {"Loop", ParticleSystemShapeMultiModeValue::Loop}, {"PingPong", ParticleSystemShapeMultiModeValue::PingPong}, {"BurstSpread", ParticleSystemShapeMultiModeValue::BurstSpread}});
  // Goes with the shape module's meshShapeType, which is a different field from shapeType: one
  // picks the part of a mesh, the other the kind of shape.
  particles.Enum<ParticleSystemMeshShapeType>("VornEngine", "ParticleSystemMeshShapeType", {{"Vertex", ParticleSystemMeshShapeType::Vertex}, {"Edge", ParticleSystemMeshShapeType::Edge}, {"Triangle", ParticleSystemMeshShapeType::Triangle}});
  // Names a single channel per value, so textureClipChannel tests one channel against
  // textureClipThreshold; a combination of channels has no row.
  particles.Enum<ParticleSystemShapeTextureChannel>("VornEngine", "ParticleSystemShapeTextureChannel", {{"Red", ParticleSystemShapeTextureChannel::Red}, {"Green", ParticleSystemShapeTextureChannel::Green}, {"Blue", ParticleSystemShapeTextureChannel::Blue}, {"Alpha", ParticleSystemShapeTextureChannel::Alpha}});
  // The trigger module has four fields for such actions, inside, outside, enter and exit, so one
  // system can ignore particles inside and kill those that leave.
  particles.Enum<ParticleSystemOverlapAction>("VornEngine", "ParticleSystemOverlapAction", {{"Ignore", ParticleSystemOverlapAction::Ignore}, {"Kill", ParticleSystemOverlapAction::Kill}, {"Callback", ParticleSystemOverlapAction::Callback}});
  // This is the mode field of the texture sheet module. The next enum, so alike in name, goes with
  // its animation field instead.
  particles.Enum<ParticleSystemAnimationMode>("VornEngine", "ParticleSystemAnimationMode", {{"Grid", ParticleSystemAnimationMode::Grid}, {"Sprites", ParticleSystemAnimationMode::Sprites}});
  // WholeSheet and SingleRow matter to rowMode and rowIndex, which concern a row and so have a use
  // only when a single row is played.
  particles.Enum<ParticleSystemAnimationType>("VornEngine", "ParticleSystemAnimationType", {{"WholeSheet", ParticleSystemAnimationType::WholeSheet}, {"SingleRow", ParticleSystemAnimationType::SingleRow}});
  // The value is spelt FPS in capitals, while the module's field for the rate is fps in lower
  // case; the two strings are not interchangeable where case counts.
  particles.Enum<ParticleSystemAnimationTimeMode>("VornEngine", "ParticleSystemAnimationTimeMode", {{"Lifetime", ParticleSystemAnimationTimeMode::Lifetime}, {"Speed", ParticleSystemAnimationTimeMode::Speed}, {"FPS", ParticleSystemAnimationTimeMode::FPS}});
  // Custom goes with the module's rowIndex field, which gives the row; Random and MeshIndex take
  // the row from elsewhere.
  particles.Enum<ParticleSystemAnimationRowMode>("VornEngine", "ParticleSystemAnimationRowMode", {{"Custom", ParticleSystemAnimationRowMode::Custom}, {"Random", ParticleSystemAnimationRowMode::Random}, {"MeshIndex", ParticleSystemAnimationRowMode::MeshIndex}});
  // Ribbon has fields of its own in the trail module, among them ribbonCount and
  // attachRibbonsToTransform, which stand beside the per-particle settings in one struct.
  particles.Enum<ParticleSystemTrailMode>("VornEngine", "ParticleSystemTrailMode", {{"PerParticle", ParticleSystemTrailMode::PerParticle}, {"Ribbon", ParticleSystemTrailMode::Ribbon}});
  // Two of the names end in PerSegment and differ only in their verb, so take care to bind
  // Distribute and Repeat to their own enumerators.
  particles.Enum<ParticleSystemTrailTextureMode>("VornEngine", "ParticleSystemTrailTextureMode", {{"Stretch", ParticleSystemTrailTextureMode::Stretch}, {"Tile", ParticleSystemTrailTextureMode::Tile}, {"DistributePerSegment", ParticleSystemTrailTextureMode::DistributePerSegment}, {"RepeatPerSegment", ParticleSystemTrailTextureMode::RepeatPerSegment}});
  // The sub-emitters module below registers enabled alone, so neither these triggers nor the
  // emitters can be read from it by name.
  particles.Enum<ParticleSystemSubEmitterType>("VornEngine", "ParticleSystemSubEmitterType", {{"Birth", ParticleSystemSubEmitterType::Birth}, {"Collision", ParticleSystemSubEmitterType::Collision}, {"Death", ParticleSystemSubEmitterType::Death}, {"Trigger", ParticleSystemSubEmitterType::Trigger}, {"Manual", ParticleSystemSubEmitterType::Manual}});
  // The table has rows for nothing, for single properties and for everything. A mixture such as
  // colour with size has no row of its own, so a value that joins several may have no single name.
  particles.Enum<ParticleSystemSubEmitterProperties>("VornEngine", "ParticleSystemSubEmitterProperties", {{"InheritNothing", ParticleSystemSubEmitterProperties::InheritNothing}, {"InheritColor", ParticleSystemSubEmitterProperties::InheritColor}, {"InheritSize", ParticleSystemSubEmitterProperties::InheritSize}, {"InheritRotation", ParticleSystemSubEmitterProperties::InheritRotation}, {"InheritLifetime", ParticleSystemSubEmitterProperties::InheritLifetime}, {"InheritDuration", ParticleSystemSubEmitterProperties::InheritDuration}, {"InheritEverything", ParticleSystemSubEmitterProperties::InheritEverything}});
  // The one enum here whose name lacks the ParticleSystem prefix. Its rows cover single channels;
  // a mask that joins UV0 and UV1 has no row, so it may have no single name.
  particles.Enum<UVChannelFlags>("VornEngine", "UVChannelFlags", {{"UV0", UVChannelFlags::UV0}, {"UV1", UVChannelFlags::UV1}, {"UV2", UVChannelFlags::UV2}, {"UV3", UVChannelFlags::UV3}});
  // The registered name is dotted, as if the type were nested in ParticleSystem, while the C++
  // type stands by itself; searching the code for the dotted name will not find the struct. Each
  // string is tied to a member pointer, so renaming a member stops the build here until the
  // pointer follows, and the string can stay as it is for saved data.
  particles.Struct<MinMaxCurve>("VornEngine", "ParticleSystem.MinMaxCurve")
      .Field("mode", &MinMaxCurve::mode)
      .Field("curveMultiplier", &MinMaxCurve::curveMultiplier)
      .Field("constantMax", &MinMaxCurve::constantMax)
      .Field("constantMin", &MinMaxCurve::constantMin)
      .Field("constant", &MinMaxCurve::constant);
  // Follows the pattern of the curve: a mode, a maximum, a minimum and a single value. There is no
  // multiplier, since the fields hold colours, not numbers to scale.
  particles.Struct<MinMaxGradient>("VornEngine", "ParticleSystem.MinMaxGradient")
      .Field("mode", &MinMaxGradient::mode)
      .Field("colorMax", &MinMaxGradient::colorMax)
      .Field("colorMin", &MinMaxGradient::colorMin)
      .Field("color", &MinMaxGradient::color);
  // The C++ type is ParticleBurst, the registered name ends in plain Burst. No module below lists
  // a field for bursts, so this entry describes the value but gives no path to it from the
  // emission module.
  particles.Struct<ParticleBurst>("VornEngine", "ParticleSystem.Burst")
      .Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count)
      .Field("cycleCount", &ParticleBurst::cycleCount)
      .Field("repeatInterval", &ParticleBurst::repeatInterval)
      .Field("probability", &ParticleBurst::probability);
  // Three settings, dampen, bounce and lifetimeLoss, have a multiplier field of the same name plus
  // Multiplier; the remaining numbers stand alone. The three long switches at the end alter how
  // colliderForce is applied. The planes that a type of Planes needs have no field here.
  particles.Struct<ParticleCollisionModule>("VornEngine", "ParticleSystem.CollisionModule")
      .Field("enabled", &ParticleCollisionModule::enabled)
      .Field("type", &ParticleCollisionModule::type)
      .Field("mode", &ParticleCollisionModule::mode)
      .Field("dampen", &ParticleCollisionModule::dampen)
      .Field("dampenMultiplier", &ParticleCollisionModule::dampenMultiplier)
      .Field("bounce", &ParticleCollisionModule::bounce)
      .Field("bounceMultiplier", &ParticleCollisionModule::bounceMultiplier)
      .Field("lifetimeLoss", &ParticleCollisionModule::lifetimeLoss)
      .Field("lifetimeLossMultiplier", &ParticleCollisionModule::lifetimeLossMultiplier)
      .Field("minKillSpeed", &ParticleCollisionModule::minKillSpeed)
      .Field("maxKillSpeed", &ParticleCollisionModule::maxKillSpeed)
      .Field("collidesWith", &ParticleCollisionModule::collidesWith)
      .Field("enableDynamicColliders", &ParticleCollisionModule::enableDynamicColliders)
      .Field("maxCollisionShapes", &ParticleCollisionModule::maxCollisionShapes)
      .Field("quality", &ParticleCollisionModule::quality)
      .Field("voxelSize", &ParticleCollisionModule::voxelSize)
      .Field("radiusScale", &ParticleCollisionModule::radiusScale)
      .Field("sendCollisionMessages", &ParticleCollisionModule::sendCollisionMessages)
      .Field("colliderForce", &ParticleCollisionModule::colliderForce)
      .Field("multiplyColliderForceByCollisionAngle", &ParticleCollisionModule::multiplyColliderForceByCollisionAngle)
      .Field("multiplyColliderForceByParticleSpeed", &ParticleCollisionModule::multiplyColliderForceByParticleSpeed)
      .Field("multiplyColliderForceByParticleSize", &ParticleCollisionModule::multiplyColliderForceByParticleSize);
  // Holds the switch and the colour. No field gives the range of speeds that the colour is spread
  // over, so that range cannot be read by name through this entry.
  particles.Struct<ParticleColorBySpeedModule>("VornEngine", "ParticleSystem.ColorBySpeedModule")
      .Field("enabled", &ParticleColorBySpeedModule::enabled)
      .Field("color", &ParticleColorBySpeedModule::color);
  // Has the same two fields as the by-speed module above, yet is a separate type with its own
  // member pointers; a copied row that still points at the other struct would bind the wrong type.
  particles.Struct<ParticleColorOverLifetimeModule>("VornEngine", "ParticleSystem.ColorOverLifetimeModule")
      .Field("enabled", &ParticleColorOverLifetimeModule::enabled)
      .Field("color", &ParticleColorOverLifetimeModule::color);
  // Only the switch is registered, so a record can tell whether custom data is on but not its
  // modes or values.
  particles.Struct<ParticleCustomDataModule>("VornEngine", "ParticleSystem.CustomDataModule")
      .Field("enabled", &ParticleCustomDataModule::enabled);
  // The two rates, over time and over distance, are independent and each has a multiplier. Bursts
  // are not among the fields, although their value type is registered above.
  particles.Struct<ParticleEmissionModule>("VornEngine", "ParticleSystem.EmissionModule")
      .Field("enabled", &ParticleEmissionModule::enabled)
      .Field("rateOverTime", &ParticleEmissionModule::rateOverTime)
      .Field("rateOverTimeMultiplier", &ParticleEmissionModule::rateOverTimeMultiplier)
      .Field("rateOverDistance", &ParticleEmissionModule::rateOverDistance)
      .Field("rateOverDistanceMultiplier", &ParticleEmissionModule::rateOverDistanceMultiplier);
  // Here multiplier is a setting in its own right, not the partner of another field as in the
  // modules where the name ends in Multiplier.
  particles.Struct<ParticleExternalForcesModule>("VornEngine", "ParticleSystem.ExternalForcesModule")
      .Field("enabled", &ParticleExternalForcesModule::enabled)
      .Field("multiplier", &ParticleExternalForcesModule::multiplier)
      .Field("influenceFilter", &ParticleExternalForcesModule::influenceFilter);
  // The axes come first and their multipliers after, while the rotation modules list each axis
  // beside its multiplier. The link between the two is the name, x with xMultiplier, so do not
  // rely on the position in the list.
  particles.Struct<ParticleForceOverLifetimeModule>("VornEngine", "ParticleSystem.ForceOverLifetimeModule")
      .Field("enabled", &ParticleForceOverLifetimeModule::enabled)
      .Field("x", &ParticleForceOverLifetimeModule::x)
      .Field("y", &ParticleForceOverLifetimeModule::y)
      .Field("z", &ParticleForceOverLifetimeModule::z)
      .Field("xMultiplier", &ParticleForceOverLifetimeModule::xMultiplier)
      .Field("yMultiplier", &ParticleForceOverLifetimeModule::yMultiplier)
      .Field("zMultiplier", &ParticleForceOverLifetimeModule::zMultiplier)
      .Field("space", &ParticleForceOverLifetimeModule::space)
      .Field("randomized", &ParticleForceOverLifetimeModule::randomized);
  // The curve field is called curve outright, so its multiplier is curveMultiplier, the same
  // string that MinMaxCurve uses for a member of its own; the owning type tells them apart.
  particles.Struct<ParticleInheritVelocityModule>("VornEngine", "ParticleSystem.InheritVelocityModule")
      .Field("enabled", &ParticleInheritVelocityModule::enabled)
      .Field("mode", &ParticleInheritVelocityModule::mode)
      .Field("curve", &ParticleInheritVelocityModule::curve)
      .Field("curveMultiplier", &ParticleInheritVelocityModule::curveMultiplier);
  // Range and intensity come with multipliers, the switches decide whether particle size and alpha
  // affect them, and ratio and maxLights limit how many lights there are. No field names the light
  // object that serves as the pattern.
  particles.Struct<ParticleLightsModule>("VornEngine", "ParticleSystem.LightsModule")
      .Field("enabled", &ParticleLightsModule::enabled)
      .Field("ratio", &ParticleLightsModule::ratio)
      .Field("useRandomDistribution", &ParticleLightsModule::useRandomDistribution)
      .Field("useParticleColor", &ParticleLightsModule::useParticleColor)
      .Field("sizeAffectsRange", &ParticleLightsModule::sizeAffectsRange)
      .Field("alphaAffectsIntensity", &ParticleLightsModule::alphaAffectsIntensity)
      .Field("range", &ParticleLightsModule::range)
      .Field("rangeMultiplier", &ParticleLightsModule::rangeMultiplier)
      .Field("intensity", &ParticleLightsModule::intensity)
      .Field("intensityMultiplier", &ParticleLightsModule::intensityMultiplier)
      .Field("maxLights", &ParticleLightsModule::maxLights);
  // There are two ways to give the limit: limit for all axes together, or limitX, limitY and
  // limitZ when separateAxes is on. All of these are registered whatever the switch says. Unlike
  // in the collision module, dampen has no multiplier here, while drag has one.
  particles.Struct<ParticleLimitVelocityOverLifetimeModule>("VornEngine", "ParticleSystem.LimitVelocityOverLifetimeModule")
      .Field("enabled", &ParticleLimitVelocityOverLifetimeModule::enabled)
      .Field("limitX", &ParticleLimitVelocityOverLifetimeModule::limitX)
      .Field("limitXMultiplier", &ParticleLimitVelocityOverLifetimeModule::limitXMultiplier)
      .Field("limitY", &ParticleLimitVelocityOverLifetimeModule::limitY)
      .Field("limitYMultiplier", &ParticleLimitVelocityOverLifetimeModule::limitYMultiplier)
      .Field("limitZ", &ParticleLimitVelocityOverLifetimeModule::limitZ)
      .Field("limitZMultiplier", &ParticleLimitVelocityOverLifetimeModule::limitZMultiplier)
      .Field("limit", &ParticleLimitVelocityOverLifetimeModule::limit)
      .Field("limitMultiplier", &ParticleLimitVelocityOverLifetimeModule::limitMultiplier)
      .Field("dampen", &ParticleLimitVelocityOverLifetimeModule::dampen)
      .Field("separateAxes", &ParticleLimitVelocityOverLifetimeModule::separateAxes)
      .Field("space", &ParticleLimitVelocityOverLifetimeModule::space)
      .Field("drag", &ParticleLimitVelocityOverLifetimeModule::drag)
      .Field("dragMultiplier", &ParticleLimitVelocityOverLifetimeModule::dragMultiplier)
      .Field("multiplyDragByParticleSize", &ParticleLimitVelocityOverLifetimeModule::multiplyDragByParticleSize)
      .Field("multiplyDragByParticleVelocity", &ParticleLimitVelocityOverLifetimeModule::multiplyDragByParticleVelocity);
  // Sizes and rotations come both as one value and per axis, with startSize3D and startRotation3D
  // telling which applies; both forms are registered, so a reader must check the switch first. The
  // delay, lifetime, speed, size, rotation and gravity fields have multiplier partners, but
  // startColor and simulationSpeed do not. A custom simulation space or a custom emitter velocity
  // can be chosen by its mode, though the transform or velocity has no field in this list.
  particles.Struct<ParticleMainModule>("VornEngine", "ParticleSystem.MainModule")
      .Field("duration", &ParticleMainModule::duration)
      .Field("loop", &ParticleMainModule::loop)
      .Field("prewarm", &ParticleMainModule::prewarm)
      .Field("startDelay", &ParticleMainModule::startDelay)
      .Field("startDelayMultiplier", &ParticleMainModule::startDelayMultiplier)
      .Field("startLifetime", &ParticleMainModule::startLifetime)
      .Field("startLifetimeMultiplier", &ParticleMainModule::startLifetimeMultiplier)
      .Field("startSpeed", &ParticleMainModule::startSpeed)
      .Field("startSpeedMultiplier", &ParticleMainModule::startSpeedMultiplier)
      .Field("startSize3D", &ParticleMainModule::startSize3D)
      .Field("startSize", &ParticleMainModule::startSize)
      .Field("startSizeMultiplier", &ParticleMainModule::startSizeMultiplier)
      .Field("startSizeX", &ParticleMainModule::startSizeX)
      .Field("startSizeXMultiplier", &ParticleMainModule::startSizeXMultiplier)
      .Field("startSizeY", &ParticleMainModule::startSizeY)
      .Field("startSizeYMultiplier", &ParticleMainModule::startSizeYMultiplier)
      .Field("startSizeZ", &ParticleMainModule::startSizeZ)
      .Field("startSizeZMultiplier", &ParticleMainModule::startSizeZMultiplier)
      .Field("startRotation3D", &ParticleMainModule::startRotation3D)
      .Field("startRotation", &ParticleMainModule::startRotation)
      .Field("startRotationMultiplier", &ParticleMainModule::startRotationMultiplier)
      .Field("startRotationX", &ParticleMainModule::startRotationX)
      .Field("startRotationXMultiplier", &ParticleMainModule::startRotationXMultiplier)
      .Field("startRotationY", &ParticleMainModule::startRotationY)
      .Field("startRotationYMultiplier", &ParticleMainModule::startRotationYMultiplier)
      .Field("startRotationZ", &ParticleMainModule::startRotationZ)
      .Field("startRotationZMultiplier", &ParticleMainModule::startRotationZMultiplier)
      .Field("flipRotation", &ParticleMainModule::flipRotation)
      .Field("startColor", &ParticleMainModule::startColor)
      .Field("gravityModifier", &ParticleMainModule::gravityModifier)
      .Field("gravityModifierMultiplier", &ParticleMainModule::gravityModifierMultiplier)
      .Field("simulationSpace", &ParticleMainModule::simulationSpace)
      .Field("simulationSpeed", &ParticleMainModule::simulationSpeed)
      .Field("useUnscaledTime", &ParticleMainModule::useUnscaledTime)
      .Field("scalingMode", &ParticleMainModule::scalingMode)
      .Field("playOnAwake", &ParticleMainModule::playOnAwake)
      .Field("maxParticles", &ParticleMainModule::maxParticles)
      .Field("emitterVelocityMode", &ParticleMainModule::emitterVelocityMode)
      .Field("stopAction", &ParticleMainModule::stopAction)
      .Field("cullingMode", &ParticleMainModule::cullingMode)
      .Field("ringBufferMode", &ParticleMainModule::ringBufferMode);
  // Strength and remap come as a single value and per axis, with separateAxes as the switch
  // between them and remapEnabled as a further switch for the remap. The names ending in
  // Multiplier mostly belong to the field of the same stem, as scrollSpeedMultiplier does to
  // scrollSpeed; octaveMultiplier is the exception, since there is no octave field and it is a
  // setting by itself.
  particles.Struct<ParticleNoiseModule>("VornEngine", "ParticleSystem.NoiseModule")
      .Field("enabled", &ParticleNoiseModule::enabled)
      .Field("separateAxes", &ParticleNoiseModule::separateAxes)
      .Field("strength", &ParticleNoiseModule::strength)
      .Field("strengthMultiplier", &ParticleNoiseModule::strengthMultiplier)
      .Field("strengthX", &ParticleNoiseModule::strengthX)
      .Field("strengthXMultiplier", &ParticleNoiseModule::strengthXMultiplier)
      .Field("strengthY", &ParticleNoiseModule::strengthY)
      .Field("strengthYMultiplier", &ParticleNoiseModule::strengthYMultiplier)
      .Field("strengthZ", &ParticleNoiseModule::strengthZ)
      .Field("strengthZMultiplier", &ParticleNoiseModule::strengthZMultiplier)
      .Field("frequency", &ParticleNoiseModule::frequency)
      .Field("damping", &ParticleNoiseModule::damping)
      .Field("octaveCount", &ParticleNoiseModule::octaveCount)
      .Field("octaveMultiplier", &ParticleNoiseModule::octaveMultiplier)
      .Field("octaveScale", &ParticleNoiseModule::octaveScale)
      .Field("quality", &ParticleNoiseModule::quality)
      .Field("scrollSpeed", &ParticleNoiseModule::scrollSpeed)
      .Field("scrollSpeedMultiplier", &ParticleNoiseModule::scrollSpeedMultiplier)
      .Field("remapEnabled", &ParticleNoiseModule::remapEnabled)
      .Field("remap", &ParticleNoiseModule::remap)
      .Field("remapMultiplier", &ParticleNoiseModule::remapMultiplier)
      .Field("remapX", &ParticleNoiseModule::remapX)
      .Field("remapXMultiplier", &ParticleNoiseModule::remapXMultiplier)
      .Field("remapY", &ParticleNoiseModule::remapY)
      .Field("remapYMultiplier", &ParticleNoiseModule::remapYMultiplier)
      .Field("remapZ", &ParticleNoiseModule::remapZ)
      .Field("remapZMultiplier", &ParticleNoiseModule::remapZMultiplier)
      .Field("positionAmount", &ParticleNoiseModule::positionAmount)
      .Field("rotationAmount", &ParticleNoiseModule::rotationAmount)
      .Field("sizeAmount", &ParticleNoiseModule::sizeAmount);
  // The switch separateAxes tells whether x and y count beside z. All axes are registered either
  // way, so the switch has to be read along with them. The range of speeds has no field.
  particles.Struct<ParticleRotationBySpeedModule>("VornEngine", "ParticleSystem.RotationBySpeedModule")
      .Field("enabled", &ParticleRotationBySpeedModule::enabled)
      .Field("x", &ParticleRotationBySpeedModule::x)
      .Field("xMultiplier", &ParticleRotationBySpeedModule::xMultiplier)
      .Field("y", &ParticleRotationBySpeedModule::y)
      .Field("yMultiplier", &ParticleRotationBySpeedModule::yMultiplier)
      .Field("z", &ParticleRotationBySpeedModule::z)
      .Field("zMultiplier", &ParticleRotationBySpeedModule::zMultiplier)
      .Field("separateAxes", &ParticleRotationBySpeedModule::separateAxes);
  // Lists the same eight field names as the by-speed module. The type in front of each pointer is
  // what differs, and a field added to one list does not appear in the other.
  particles.Struct<ParticleRotationOverLifetimeModule>("VornEngine", "ParticleSystem.RotationOverLifetimeModule")
      .Field("enabled", &ParticleRotationOverLifetimeModule::enabled)
      .Field("x", &ParticleRotationOverLifetimeModule::x)
      .Field("xMultiplier", &ParticleRotationOverLifetimeModule::xMultiplier)
      .Field("y", &ParticleRotationOverLifetimeModule::y)
      .Field("yMultiplier", &ParticleRotationOverLifetimeModule::yMultiplier)
      .Field("z", &ParticleRotationOverLifetimeModule::z)
      .Field("zMultiplier", &ParticleRotationOverLifetimeModule::zMultiplier)
      .Field("separateAxes", &ParticleRotationOverLifetimeModule::separateAxes);
  // The fields cover the needs of different shapes side by side, such as arc, donutRadius and
  // length, and shapeType decides which of them matter. Radius, arc and mesh spawning follow one
  // pattern of mode, spread, speed and speed multiplier. The mesh and texture rows are switches,
  // choices and numbers; the mesh or texture itself has no field here, nor have the sprite and the
  // renderers that some shape types name.
  particles.Struct<ParticleShapeModule>("VornEngine", "ParticleSystem.ShapeModule")
      .Field("enabled", &ParticleShapeModule::enabled)
      .Field("shapeType", &ParticleShapeModule::shapeType)
      .Field("randomDirectionAmount", &ParticleShapeModule::randomDirectionAmount)
      .Field("sphericalDirectionAmount", &ParticleShapeModule::sphericalDirectionAmount)
      .Field("randomPositionAmount", &ParticleShapeModule::randomPositionAmount)
      .Field("alignToDirection", &ParticleShapeModule::alignToDirection)
      .Field("radius", &ParticleShapeModule::radius)
      .Field("radiusMode", &ParticleShapeModule::radiusMode)
      .Field("radiusSpread", &ParticleShapeModule::radiusSpread)
      .Field("radiusSpeed", &ParticleShapeModule::radiusSpeed)
      .Field("radiusSpeedMultiplier", &ParticleShapeModule::radiusSpeedMultiplier)
      .Field("radiusThickness", &ParticleShapeModule::radiusThickness)
      .Field("angle", &ParticleShapeModule::angle)
      .Field("length", &ParticleShapeModule::length)
      .Field("meshShapeType", &ParticleShapeModule::meshShapeType)
      .Field("useMeshMaterialIndex", &ParticleShapeModule::useMeshMaterialIndex)
      .Field("meshMaterialIndex", &ParticleShapeModule::meshMaterialIndex)
      .Field("useMeshColors", &ParticleShapeModule::useMeshColors)
      .Field("normalOffset", &ParticleShapeModule::normalOffset)
      .Field("arc", &ParticleShapeModule::arc)
      .Field("arcMode", &ParticleShapeModule::arcMode)
      .Field("arcSpread", &ParticleShapeModule::arcSpread)
      .Field("arcSpeed", &ParticleShapeModule::arcSpeed)
      .Field("arcSpeedMultiplier", &ParticleShapeModule::arcSpeedMultiplier)
      .Field("donutRadius", &ParticleShapeModule::donutRadius)
      .Field("textureClipChannel", &ParticleShapeModule::textureClipChannel)
      .Field("textureClipThreshold", &ParticleShapeModule::textureClipThreshold)
      .Field("textureColorAffectsParticles", &ParticleShapeModule::textureColorAffectsParticles)
      .Field("textureAlphaAffectsParticles", &ParticleShapeModule::textureAlphaAffectsParticles)
      .Field("textureBilinearFiltering", &ParticleShapeModule::textureBilinearFiltering)
      .Field("textureUVChannel", &ParticleShapeModule::textureUVChannel)
      .Field("meshSpawnMode", &ParticleShapeModule::meshSpawnMode)
      .Field("meshSpawnSpread", &ParticleShapeModule::meshSpawnSpread)
      .Field("meshSpawnSpeed", &ParticleShapeModule::meshSpawnSpeed)
      .Field("meshSpawnSpeedMultiplier", &ParticleShapeModule::meshSpawnSpeedMultiplier);
  // Besides the axes there is a single size with its own multiplier, which the rotation modules do
  // not have; separateAxes tells which form applies. The range of speeds is not registered.
  particles.Struct<ParticleSizeBySpeedModule>("VornEngine", "ParticleSystem.SizeBySpeedModule")
      .Field("enabled", &ParticleSizeBySpeedModule::enabled)
      .Field("size", &ParticleSizeBySpeedModule::size)
      .Field("sizeMultiplier", &ParticleSizeBySpeedModule::sizeMultiplier)
      .Field("x", &ParticleSizeBySpeedModule::x)
      .Field("xMultiplier", &ParticleSizeBySpeedModule::xMultiplier)
      .Field("y", &ParticleSizeBySpeedModule::y)
      .Field("yMultiplier", &ParticleSizeBySpeedModule::yMultiplier)
      .Field("z", &ParticleSizeBySpeedModule::z)
      .Field("zMultiplier", &ParticleSizeBySpeedModule::zMultiplier)
      .Field("separateAxes", &ParticleSizeBySpeedModule::separateAxes);
  // Repeats the ten field names of the by-speed module for a separate type, so a change to one
  // list has to be made in the other by hand if both need it.
  particles.Struct<ParticleSizeOverLifetimeModule>("VornEngine", "ParticleSystem.SizeOverLifetimeModule")
      .Field("enabled", &ParticleSizeOverLifetimeModule::enabled)
      .Field("size", &ParticleSizeOverLifetimeModule::size)
      .Field("sizeMultiplier", &ParticleSizeOverLifetimeModule::sizeMultiplier)
      .Field("x", &ParticleSizeOverLifetimeModule::x)
      .Field("xMultiplier", &ParticleSizeOverLifetimeModule::xMultiplier)
      .Field("y", &ParticleSizeOverLifetimeModule::y)
      .Field("yMultiplier", &ParticleSizeOverLifetimeModule::yMultiplier)
      .Field("z", &ParticleSizeOverLifetimeModule::z)
      .Field("zMultiplier", &ParticleSizeOverLifetimeModule::zMultiplier)
      .Field("separateAxes", &ParticleSizeOverLifetimeModule::separateAxes);
  // Like the custom data module, only the switch is registered; the list of emitters with their
  // types and inherited properties has no field.
  particles.Struct<ParticleSubEmittersModule>("VornEngine", "ParticleSystem.SubEmittersModule")
      .Field("enabled", &ParticleSubEmittersModule::enabled);
  // Mode chooses between particle trails and ribbons, and the fields of both are registered
  // together. Lifetime and widthOverTrail have multipliers, the two colour fields have none. One
  // colour runs over the particle's lifetime and the other along the trail, so their similar names
  // must not be swapped. The shadowBias here is the trail's own and has nothing to do with the
  // light property of that name.
  particles.Struct<ParticleTrailModule>("VornEngine", "ParticleSystem.TrailModule")
      .Field("enabled", &ParticleTrailModule::enabled)
      .Field("mode", &ParticleTrailModule::mode)
      .Field("ratio", &ParticleTrailModule::ratio)
      .Field("lifetime", &ParticleTrailModule::lifetime)
      .Field("lifetimeMultiplier", &ParticleTrailModule::lifetimeMultiplier)
      .Field("minVertexDistance", &ParticleTrailModule::minVertexDistance)
      .Field("textureMode", &ParticleTrailModule::textureMode)
      .Field("worldSpace", &ParticleTrailModule::worldSpace)
      .Field("dieWithParticles", &ParticleTrailModule::dieWithParticles)
      .Field("sizeAffectsWidth", &ParticleTrailModule::sizeAffectsWidth)
      .Field("sizeAffectsLifetime", &ParticleTrailModule::sizeAffectsLifetime)
      .Field("inheritParticleColor", &ParticleTrailModule::inheritParticleColor)
      .Field("colorOverLifetime", &ParticleTrailModule::colorOverLifetime)
      .Field("widthOverTrail", &ParticleTrailModule::widthOverTrail)
      .Field("widthOverTrailMultiplier", &ParticleTrailModule::widthOverTrailMultiplier)
      .Field("colorOverTrail", &ParticleTrailModule::colorOverTrail)
      .Field("generateLightingData", &ParticleTrailModule::generateLightingData)
      .Field("ribbonCount", &ParticleTrailModule::ribbonCount)
      .Field("shadowBias", &ParticleTrailModule::shadowBias)
      .Field("splitSubEmitterRibbons", &ParticleTrailModule::splitSubEmitterRibbons)
      .Field("attachRibbonsToTransform", &ParticleTrailModule::attachRibbonsToTransform);
  // The four middle fields each hold an action for one state of a particle against the trigger.
  // The colliders that form the trigger have no field, so they cannot be read by name through this
  // entry.
  particles.Struct<ParticleTriggerModule>("VornEngine", "ParticleSystem.TriggerModule")
      .Field("enabled", &ParticleTriggerModule::enabled)
      .Field("inside", &ParticleTriggerModule::inside)
      .Field("outside", &ParticleTriggerModule::outside)
      .Field("enter", &ParticleTriggerModule::enter)
      .Field("exit", &ParticleTriggerModule::exit)
      .Field("radiusScale", &ParticleTriggerModule::radiusScale);
  // Four groups share the module: linear x, y and z, the orbital axes, the orbital offsets, and
  // the radial and speed modifiers. Each curve has its multiplier, but the offsets put the axis
  // before the suffix, as in orbitalOffsetXMultiplier, so keep that order when adding one. The
  // space field has no multiplier.
  particles.Struct<ParticleVelocityOverLifetimeModule>("VornEngine", "ParticleSystem.VelocityOverLifetimeModule")
      .Field("enabled", &ParticleVelocityOverLifetimeModule::enabled)
      .Field("x", &ParticleVelocityOverLifetimeModule::x)
      .Field("y", &ParticleVelocityOverLifetimeModule::y)
      .Field("z", &ParticleVelocityOverLifetimeModule::z)
      .Field("xMultiplier", &ParticleVelocityOverLifetimeModule::xMultiplier)
      .Field("yMultiplier", &ParticleVelocityOverLifetimeModule::yMultiplier)
      .Field("zMultiplier", &ParticleVelocityOverLifetimeModule::zMultiplier)
      .Field("orbitalX", &ParticleVelocityOverLifetimeModule::orbitalX)
      .Field("orbitalY", &ParticleVelocityOverLifetimeModule::orbitalY)
      .Field("orbitalZ", &ParticleVelocityOverLifetimeModule::orbitalZ)
      .Field("orbitalXMultiplier", &ParticleVelocityOverLifetimeModule::orbitalXMultiplier)
      .Field("orbitalYMultiplier", &ParticleVelocityOverLifetimeModule::orbitalYMultiplier)
      .Field("orbitalZMultiplier", &ParticleVelocityOverLifetimeModule::orbitalZMultiplier)
      .Field("orbitalOffsetX", &ParticleVelocityOverLifetimeModule::orbitalOffsetX)
      .Field("orbitalOffsetY", &ParticleVelocityOverLifetimeModule::orbitalOffsetY)
      .Field("orbitalOffsetZ", &ParticleVelocityOverLifetimeModule::orbitalOffsetZ)
      .Field("orbitalOffsetXMultiplier", &ParticleVelocityOverLifetimeModule::orbitalOffsetXMultiplier)
      .Field("orbitalOffsetYMultiplier", &ParticleVelocityOverLifetimeModule::orbitalOffsetYMultiplier)
      .Field("orbitalOffsetZMultiplier", &ParticleVelocityOverLifetimeModule::orbitalOffsetZMultiplier)
      .Field("radial", &ParticleVelocityOverLifetimeModule::radial)
      .Field("radialMultiplier", &ParticleVelocityOverLifetimeModule::radialMultiplier)
      .Field("speedModifier", &ParticleVelocityOverLifetimeModule::speedModifier)
      .Field("speedModifierMultiplier", &ParticleVelocityOverLifetimeModule::speedModifierMultiplier)
      .Field("space", &ParticleVelocityOverLifetimeModule::space);
  // The grid is numTilesX by numTilesY, so 4 by 2 tiles make 8 frames for the whole sheet but 4
  // for a single row. The fields frameOverTime and startFrame have multipliers; fps is a plain
  // rate that goes with the time mode of that name. Sprites can be chosen as the mode, but there
  // is no field for their list.
  particles.Struct<ParticleTextureSheetAnimationModule>("VornEngine", "ParticleSystem.TextureSheetAnimationModule")
      .Field("enabled", &ParticleTextureSheetAnimationModule::enabled)
      .Field("mode", &ParticleTextureSheetAnimationModule::mode)
      .Field("numTilesX", &ParticleTextureSheetAnimationModule::numTilesX)
      .Field("numTilesY", &ParticleTextureSheetAnimationModule::numTilesY)
      .Field("animation", &ParticleTextureSheetAnimationModule::animation)
      .Field("frameOverTime", &ParticleTextureSheetAnimationModule::frameOverTime)
      .Field("frameOverTimeMultiplier", &ParticleTextureSheetAnimationModule::frameOverTimeMultiplier)
      .Field("startFrame", &ParticleTextureSheetAnimationModule::startFrame)
      .Field("startFrameMultiplier", &ParticleTextureSheetAnimationModule::startFrameMultiplier)
      .Field("cycleCount", &ParticleTextureSheetAnimationModule::cycleCount)
      .Field("rowIndex", &ParticleTextureSheetAnimationModule::rowIndex)
      .Field("uvChannelMask", &ParticleTextureSheetAnimationModule::uvChannelMask)
      .Field("timeMode", &ParticleTextureSheetAnimationModule::timeMode)
      .Field("fps", &ParticleTextureSheetAnimationModule::fps)
      .Field("rowMode", &ParticleTextureSheetAnimationModule::rowMode);
}

// The assets projects save that nothing here uses: named, with no state (the audio clip with its samples).
void RegisterDataOnlyAssets() {
  // The second template argument names the base type, and the full name carries the namespace in
  // one string, unlike the builders above, which take namespace and name apart.
  RegisterDataAssetType<Flare, DataAsset>({.fullName = "VornEngine.Flare", .moduleName = "VornEngine.CoreModule"});
  // The module differs from that of the other assets here: a font belongs to the text rendering
  // module, so a search by the core module's name would miss it.
  RegisterDataAssetType<Font, DataAsset>(
      {.fullName = "VornEngine.Font", .moduleName = "VornEngine.TextRenderingModule"});
  // Shares the animation module with the avatar below; the two strings must match to the letter
  // for both to count as one module.
  RegisterDataAssetType<RuntimeAnimatorController, DataAsset>(
      {.fullName = "VornEngine.RuntimeAnimatorController", .moduleName = "VornEngine.AnimationModule"});
  // Designated initialisers must follow the order in which the struct declares its members, so
  // fullName has to stay ahead of moduleName.
  RegisterDataAssetType<Avatar, DataAsset>({.fullName = "VornEngine.Avatar", .moduleName = "VornEngine.AnimationModule"});
  // Uses the same module name as the audio components registered in RegisterComponentMembers, so
  // clip and source are found under one module.
  RegisterDataAssetType<AudioClip, DataAsset>(
      {.fullName = "VornEngine.AudioClip", .moduleName = "VornEngine.AudioModule"});
  RegisterDataAssetType<AudioMixer, DataAsset>(
      {.fullName = "VornEngine.AudioMixer", .moduleName = "VornEngine.AudioModule"});
  // The mixer and its group are two asset types with names where one begins with the other, so a
  // lookup has to compare the full name.
  RegisterDataAssetType<AudioMixerGroup, DataAsset>(
      {.fullName = "VornEngine.AudioMixerGroup", .moduleName = "VornEngine.AudioModule"});
}

// The members the inspector's rows, the gizmos' undo records and the animation paths name: lower camel case of the
// accessor.
void RegisterComponentMembers() {
  // Runs before anything in this function names Component or Behaviour as a base.
  Reflection::Registry::SyncEngineTypes();
  Reflection::ModuleBuilder core = Reflection::Registry::Module("VornEngine.CoreModule");
  // The strings are the enumerators' names, and ShadowsOnly differs from Off: the first casts a
  // shadow while the object itself is not drawn, the second draws it without casting one.
  core.Enum<VornEngine::ShadowCastingMode>("VornEngine", "ShadowCastingMode",
                                           {{"Off", ShadowCastingMode::Off},
                                            {"On", ShadowCastingMode::On},
                                            {"TwoSided", ShadowCastingMode::TwoSided},
                                            {"ShadowsOnly", ShadowCastingMode::ShadowsOnly}});
  // The base is Component, not Behaviour, so this class has no enabled property from there;
  // sharedMesh is the one member registered.
  core.Class<MeshFilter>("VornEngine", "MeshFilter")
      .Base<Component>()
      .Property("sharedMesh", &MeshFilter::SharedMesh, &MeshFilter::SetSharedMesh);
  // The materials travel as one array, read and written whole.
  core.Array<Material*>();
  // A renderer derives from Component here, so enabled is registered on the class itself, while
  // the light and the camera name Behaviour as their base. The materials need lambdas instead of
  // plain accessors, because the renderer's own list has to be wrapped in a Reflection::Array for
  // reading. That array type is registered just above, before the property that uses it.
  core.Class<Renderer>("VornEngine", "Renderer")
      .Base<Component>()
      .Property("enabled", &Renderer::Enabled, &Renderer::SetEnabled)
      .Property("shadowCastingMode", &Renderer::ShadowCastingMode, &Renderer::SetShadowCastingMode)
      .Property("receiveShadows", &Renderer::ReceiveShadows, &Renderer::SetReceiveShadows)
      .Property(
          "sharedMaterials",
          [](const Renderer& renderer) { return Reflection::Array<Material*>(renderer.SharedMaterials()); },
          [](Renderer& renderer, const Reflection::Array<Material*>& materials) {
            // The setter takes the plain list out of the wrapper and replaces the whole set, so
            // changing one slot means reading the array, altering it and writing all of it back.
            // An array with fewer entries drops the rest.
            renderer.SetSharedMaterials(materials.Items());
          });
  // Names Renderer as its base and comes after it, so the properties for materials and shadows are
  // not repeated here.
  core.Class<SkinnedMeshRenderer>("VornEngine", "SkinnedMeshRenderer")
      .Base<Renderer>()
      .Property("localBounds", &SkinnedMeshRenderer::LocalBounds, &SkinnedMeshRenderer::SetLocalBounds);
  // Hands over the core builder already in use, so the light lands in the same module as the
  // renderers without a second lookup.
  RegisterLightMembers(core);
  // Both projections are registered at once: orthographicSize matters when orthographic is on,
  // fieldOfView when it is off, and a tool has to read the switch to know which one has an effect.
  // Clip planes and the target are not among the names, so they cannot be reached by this route.
  core.Class<Camera>("VornEngine", "Camera")
      .Base<Behaviour>()
      .Property("orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
      .Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
      .Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
      .Property("cullingMask", &Camera::CullingMask, &Camera::SetCullingMask);

  // A second builder is needed because a builder belongs to one module, and the audio components
  // are registered under another name than the classes above.
  Reflection::ModuleBuilder audio = Reflection::Registry::Module("VornEngine.AudioModule");
  // The names minDistance and maxDistance are two independent properties with their own setters,
  // so a tool that moves both makes two writes and may pass through a state where the minimum is
  // the greater.
  audio.Class<AudioSource>("VornEngine", "AudioSource")
      .Base<Behaviour>()
      .Property("minDistance", &AudioSource::MinDistance, &AudioSource::SetMinDistance)
      .Property("maxDistance", &AudioSource::MaxDistance, &AudioSource::SetMaxDistance)
      .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
      .Property("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake)
      .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
  // Has the same two distance names as the audio source, bound to its own accessors, so code that
  // works by property name can treat the two components alike.
  audio.Class<AudioReverbZone>("VornEngine", "AudioReverbZone")
      .Base<Behaviour>()
      .Property("minDistance", &AudioReverbZone::MinDistance, &AudioReverbZone::SetMinDistance)
      .Property("maxDistance", &AudioReverbZone::MaxDistance, &AudioReverbZone::SetMaxDistance);
}

}  // namespace

// May be called from several places: the first call does the work and later ones return at once.
// The flag is a plain bool, so first calls must not run on two threads together.
void RegisterGraphicsTypes() {
  static bool registered = false;
  // The exchange sets the flag and returns its old value in one step: the first call gets false
  // and goes on, the second gets true and returns. As it is set before any work, a call made from
  // within the registration below returns too.
  if (std::exchange(registered, true)) return;
  // The layers beneath come first: the engine, reflection and format types are registered before
  // the graphics types that are built on them.
  RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  Formats::RegisterFormatsTypes();
  // The plain value types go in ahead of the meshes and components registered further down.
  RegisterSavedValues();
  RegisterParticleTypes();
  RegisterDataOnlyAssets();
  // From here to the render loop types the work is done by functions declared in the included
  // headers, so a type missing from this source is likely registered by one of them.
  RegisterLegacyAnimationTypes();
  RegisterMeshTypes();
  RegisterShadingTypes();
  RegisterTextureTypes();
  RegisterModelLoader();
  RegisterSceneRenderingTypes();
  RegisterRenderLoopTypes();
  // Comes last, after the asset, mesh, shading and texture types, since its properties refer to
  // such types: sharedMesh to a mesh, sharedMaterials to materials and clip to an audio clip.
  RegisterComponentMembers();
}

}  // namespace VornEngine
