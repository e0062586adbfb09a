// Particle records against libprotobuf's DynamicMessage over descriptors built from the same layouts (proto2,
// unpacked repeated fields): 10,000 main and shape module records in turn, and 1,000 particle-system records with
// all 22 modules, each written by its level's own routine and read back from none. Every field of every record is
// set: the anchor's messages are filled through reflection and the records read from their bytes, so both sides
// hold the same content, and the records written again give the same bytes (checked); records per second.

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/bench/DescriptorFields.h"

namespace {

using Id = std::int64_t;
using Arbelt::QvSL::QvSLTypeModel;
namespace pb = google::protobuf;

// The layouts of the records as their schema gives them: name, number, kind, message type, repeated.
enum Kind { F, B, I, U, L, M };
// One row of a layout, filled by position in the table below, so the order of these members is
// part of the table's format.
struct Field {
  const char* name;
  // The number used on the wire. It is spelled out in each row rather than counted, because the
  // schemas have gaps: in the main module stopAction is 295 and cullingMode is 297.
  int number;
  // Doubles as an index into the types array in Anchor, from F = 0 for float to M = 5 for a
  // message. A kind inserted into the enum without a matching entry there would shift the types of
  // those after it.
  Kind kind;
  // The name of another layout in the table, without a package, for rows of kind M; null for
  // scalar rows. Anchor tests this pointer, and not the kind, to decide whether to pass a type
  // name.
  const char* message;
  // Makes the field a list. Being proto2 it is unpacked, so each element has its own key in the
  // bytes, and Fill gives it two elements.
  bool repeated;
};
// One record type. It shares its short name with libprotobuf's class, which this code therefore
// writes as pb::Message.
struct Message {
  // Has to agree with the names used in the rows that refer to it and with those that Modules and
  // Systems ask for, as types are found by this string.
  const char* name;
  // The order sets the descriptor's field index, which Fill adds into its float values; the bytes
  // themselves are ordered by number. Moving a row therefore changes the test data but not its
  // shape.
  std::vector<Field> fields;
};

// The table the anchor is built from. The last entry refers to the 22 modules as fields 1 to 22,
// and through them to the curves, gradients, colors and vectors. No layout contains itself,
// directly or through others, which Fill relies on: it descends into each message field and would
// not end on a cycle. A row that disagrees with the record class shows up in Checked, when the
// records do not write the anchor's bytes back.
const std::vector<Message>& Layouts() {
  // Built on the first call and kept for the process. The strings are literals, so the pointers in
  // the rows stay valid.
  static const std::vector<Message> layouts = {
      {"PersistentKeyframe",
       {{"time", 1, F, nullptr, false}, {"value", 2, F, nullptr, false}, {"inTangent", 258, F, nullptr, false},
        {"outTangent", 259, F, nullptr, false}, {"inWeight", 260, F, nullptr, false},
        {"outWeight", 261, F, nullptr, false}, {"weightedMode", 262, I, nullptr, false}}},
      {"PersistentAnimationCurve",
       {{"keys", 1, M, "PersistentKeyframe", true}, {"preWrapMode", 257, I, nullptr, false},
        {"postWrapMode", 258, I, nullptr, false}}},
      {"PersistentParticleSystemNestedMinMaxCurve",
       {{"mode", 257, I, nullptr, false}, {"curveMultiplier", 258, F, nullptr, false},
        {"curveMax", 259, M, "PersistentAnimationCurve", false},
        {"curveMin", 260, M, "PersistentAnimationCurve", false}, {"constantMax", 261, F, nullptr, false},
        {"constantMin", 262, F, nullptr, false}, {"constant", 263, F, nullptr, false},
        {"curve", 264, M, "PersistentAnimationCurve", false}}},
      {"PersistentLayerMask",
       {{"value", 256, I, nullptr, false}}},
      {"PersistentParticleSystemNestedCollisionModule",
       {{"m_planes", 1, L, nullptr, true}, {"enabled", 256, B, nullptr, false}, {"type", 257, I, nullptr, false},
        {"mode", 258, I, nullptr, false}, {"dampen", 259, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"dampenMultiplier", 260, F, nullptr, false},
        {"bounce", 261, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"bounceMultiplier", 262, F, nullptr, false},
        {"lifetimeLoss", 263, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"lifetimeLossMultiplier", 264, F, nullptr, false}, {"minKillSpeed", 265, F, nullptr, false},
        {"maxKillSpeed", 266, F, nullptr, false}, {"collidesWith", 267, M, "PersistentLayerMask", false},
        {"enableDynamicColliders", 268, B, nullptr, false}, {"maxCollisionShapes", 269, I, nullptr, false},
        {"quality", 270, I, nullptr, false}, {"voxelSize", 271, F, nullptr, false},
        {"radiusScale", 272, F, nullptr, false}, {"sendCollisionMessages", 273, B, nullptr, false},
        {"colliderForce", 274, F, nullptr, false}, {"multiplyColliderForceByCollisionAngle", 275, B, nullptr, false},
        {"multiplyColliderForceByParticleSpeed", 276, B, nullptr, false},
        {"multiplyColliderForceByParticleSize", 277, B, nullptr, false}}},
      {"PersistentColor",
       {{"r", 256, F, nullptr, false}, {"g", 257, F, nullptr, false}, {"b", 258, F, nullptr, false},
        {"a", 259, F, nullptr, false}}},
      {"PersistentGradientColorKey",
       {{"color", 256, M, "PersistentColor", false}, {"time", 257, F, nullptr, false}}},
      {"PersistentGradientAlphaKey",
       {{"alpha", 256, F, nullptr, false}, {"time", 257, F, nullptr, false}}},
      {"PersistentGradient",
       {{"colorKeys", 1, M, "PersistentGradientColorKey", true},
        {"alphaKeys", 2, M, "PersistentGradientAlphaKey", true}, {"mode", 258, I, nullptr, false}}},
      {"PersistentParticleSystemNestedMinMaxGradient",
       {{"mode", 256, I, nullptr, false}, {"gradientMax", 257, M, "PersistentGradient", false},
        {"gradientMin", 258, M, "PersistentGradient", false}, {"colorMax", 259, M, "PersistentColor", false},
        {"colorMin", 260, M, "PersistentColor", false}, {"color", 261, M, "PersistentColor", false},
        {"gradient", 262, M, "PersistentGradient", false}}},
      {"PersistentVector2",
       {{"x", 256, F, nullptr, false}, {"y", 257, F, nullptr, false}}},
      {"PersistentParticleSystemNestedColorBySpeedModule",
       {{"enabled", 256, B, nullptr, false}, {"color", 257, M, "PersistentParticleSystemNestedMinMaxGradient", false},
        {"range", 258, M, "PersistentVector2", false}}},
      {"PersistentParticleSystemNestedColorOverLifetimeModule",
       {{"enabled", 256, B, nullptr, false},
        {"color", 257, M, "PersistentParticleSystemNestedMinMaxGradient", false}}},
      {"PersistentParticleSystemNestedCustomDataModule",
       {{"m_mode1", 1, I, nullptr, false}, {"m_mode2", 2, I, nullptr, false},
        {"m_color1", 3, M, "PersistentParticleSystemNestedMinMaxGradient", false},
        {"m_color2", 4, M, "PersistentParticleSystemNestedMinMaxGradient", false},
        {"m_vectorComponentCount1", 5, I, nullptr, false}, {"m_vectorComponentCount2", 6, I, nullptr, false},
        {"m_vectors1", 7, M, "PersistentParticleSystemNestedMinMaxCurve", true},
        {"m_vectors2", 8, M, "PersistentParticleSystemNestedMinMaxCurve", true},
        {"enabled", 256, B, nullptr, false}}},
      {"PersistentParticleSystemNestedBurst",
       {{"time", 256, F, nullptr, false}, {"count", 257, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"minCount", 258, I, nullptr, false}, {"maxCount", 259, I, nullptr, false},
        {"cycleCount", 260, I, nullptr, false}, {"repeatInterval", 261, F, nullptr, false},
        {"probability", 262, F, nullptr, false}}},
      {"PersistentParticleSystemNestedEmissionModule",
       {{"m_bursts", 1, M, "PersistentParticleSystemNestedBurst", true}, {"enabled", 256, B, nullptr, false},
        {"rateOverTime", 257, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"rateOverTimeMultiplier", 258, F, nullptr, false},
        {"rateOverDistance", 259, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"rateOverDistanceMultiplier", 260, F, nullptr, false}, {"burstCount", 261, I, nullptr, false}}},
      {"PersistentParticleSystemNestedExternalForcesModule",
       {{"m_influences", 1, L, nullptr, true}, {"enabled", 256, B, nullptr, false},
        {"multiplier", 257, F, nullptr, false}, {"influenceFilter", 258, I, nullptr, false}}},
      {"PersistentParticleSystemNestedForceOverLifetimeModule",
       {{"enabled", 256, B, nullptr, false}, {"x", 257, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"y", 258, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"z", 259, M, "PersistentParticleSystemNestedMinMaxCurve", false}, {"xMultiplier", 260, F, nullptr, false},
        {"yMultiplier", 261, F, nullptr, false}, {"zMultiplier", 262, F, nullptr, false},
        {"space", 263, I, nullptr, false}, {"randomized", 264, B, nullptr, false}}},
      {"PersistentParticleSystemNestedInheritVelocityModule",
       {{"enabled", 256, B, nullptr, false}, {"mode", 257, I, nullptr, false},
        {"curve", 258, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"curveMultiplier", 259, F, nullptr, false}}},
      {"PersistentParticleSystemNestedLightsModule",
       {{"enabled", 256, B, nullptr, false}, {"ratio", 257, F, nullptr, false},
        {"useRandomDistribution", 258, B, nullptr, false}, {"light", 259, L, nullptr, false},
        {"useParticleColor", 260, B, nullptr, false}, {"sizeAffectsRange", 261, B, nullptr, false},
        {"alphaAffectsIntensity", 262, B, nullptr, false},
        {"range", 263, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"rangeMultiplier", 264, F, nullptr, false},
        {"intensity", 265, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"intensityMultiplier", 266, F, nullptr, false}, {"maxLights", 267, I, nullptr, false}}},
      {"PersistentParticleSystemNestedLimitVelocityOverLifetimeModule",
       {{"enabled", 256, B, nullptr, false}, {"limitX", 257, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"limitXMultiplier", 258, F, nullptr, false},
        {"limitY", 259, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"limitYMultiplier", 260, F, nullptr, false},
        {"limitZ", 261, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"limitZMultiplier", 262, F, nullptr, false},
        {"limit", 263, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"limitMultiplier", 264, F, nullptr, false}, {"dampen", 265, F, nullptr, false},
        {"separateAxes", 266, B, nullptr, false}, {"space", 267, I, nullptr, false},
        {"drag", 268, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"dragMultiplier", 269, F, nullptr, false}, {"multiplyDragByParticleSize", 270, B, nullptr, false},
        {"multiplyDragByParticleVelocity", 271, B, nullptr, false}}},
      {"PersistentParticleSystemNestedMainModule",
       {{"duration", 256, F, nullptr, false}, {"loop", 257, B, nullptr, false}, {"prewarm", 258, B, nullptr, false},
        {"startDelay", 259, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"startDelayMultiplier", 260, F, nullptr, false},
        {"startLifetime", 261, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"startLifetimeMultiplier", 262, F, nullptr, false},
        {"startSpeed", 263, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"startSpeedMultiplier", 264, F, nullptr, false}, {"startSize3D", 265, B, nullptr, false},
        {"startSize", 266, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"startSizeMultiplier", 267, F, nullptr, false},
        {"startSizeX", 268, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"startSizeXMultiplier", 269, F, nullptr, false},
        {"startSizeY", 270, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"startSizeYMultiplier", 271, F, nullptr, false},
        {"startSizeZ", 272, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"startSizeZMultiplier", 273, F, nullptr, false}, {"startRotation3D", 274, B, nullptr, false},
        {"startRotation", 275, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"startRotationMultiplier", 276, F, nullptr, false},
        {"startRotationX", 277, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"startRotationXMultiplier", 278, F, nullptr, false},
        {"startRotationY", 279, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"startRotationYMultiplier", 280, F, nullptr, false},
        {"startRotationZ", 281, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"startRotationZMultiplier", 282, F, nullptr, false}, {"flipRotation", 283, F, nullptr, false},
        {"startColor", 284, M, "PersistentParticleSystemNestedMinMaxGradient", false},
        {"gravityModifier", 285, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"gravityModifierMultiplier", 286, F, nullptr, false}, {"simulationSpace", 287, I, nullptr, false},
        {"customSimulationSpace", 288, L, nullptr, false}, {"simulationSpeed", 289, F, nullptr, false},
        {"useUnscaledTime", 290, B, nullptr, false}, {"scalingMode", 291, I, nullptr, false},
        {"playOnAwake", 292, B, nullptr, false}, {"maxParticles", 293, I, nullptr, false},
        {"emitterVelocityMode", 294, I, nullptr, false}, {"stopAction", 295, I, nullptr, false},
        {"cullingMode", 297, I, nullptr, false}, {"ringBufferMode", 298, I, nullptr, false},
        {"ringBufferLoopRange", 299, M, "PersistentVector2", false}}},
      {"PersistentParticleSystemNestedNoiseModule",
       {{"enabled", 256, B, nullptr, false}, {"separateAxes", 257, B, nullptr, false},
        {"strength", 258, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"strengthMultiplier", 259, F, nullptr, false},
        {"strengthX", 260, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"strengthXMultiplier", 261, F, nullptr, false},
        {"strengthY", 262, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"strengthYMultiplier", 263, F, nullptr, false},
        {"strengthZ", 264, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"strengthZMultiplier", 265, F, nullptr, false}, {"frequency", 266, F, nullptr, false},
        {"damping", 267, B, nullptr, false}, {"octaveCount", 268, I, nullptr, false},
        {"octaveMultiplier", 269, F, nullptr, false}, {"octaveScale", 270, F, nullptr, false},
        {"quality", 271, I, nullptr, false},
        {"scrollSpeed", 272, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"scrollSpeedMultiplier", 273, F, nullptr, false}, {"remapEnabled", 274, B, nullptr, false},
        {"remap", 275, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"remapMultiplier", 276, F, nullptr, false},
        {"remapX", 277, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"remapXMultiplier", 278, F, nullptr, false},
        {"remapY", 279, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"remapYMultiplier", 280, F, nullptr, false},
        {"remapZ", 281, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"remapZMultiplier", 282, F, nullptr, false},
        {"positionAmount", 283, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"rotationAmount", 284, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"sizeAmount", 285, M, "PersistentParticleSystemNestedMinMaxCurve", false}}},
      {"PersistentParticleSystemNestedRotationBySpeedModule",
       {{"enabled", 256, B, nullptr, false}, {"x", 257, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"xMultiplier", 258, F, nullptr, false}, {"y", 259, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"yMultiplier", 260, F, nullptr, false}, {"z", 261, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"zMultiplier", 262, F, nullptr, false}, {"separateAxes", 263, B, nullptr, false},
        {"range", 264, M, "PersistentVector2", false}}},
      {"PersistentParticleSystemNestedRotationOverLifetimeModule",
       {{"enabled", 256, B, nullptr, false}, {"x", 257, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"xMultiplier", 258, F, nullptr, false}, {"y", 259, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"yMultiplier", 260, F, nullptr, false}, {"z", 261, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"zMultiplier", 262, F, nullptr, false}, {"separateAxes", 263, B, nullptr, false}}},
      {"PersistentVector3",
       {{"x", 256, F, nullptr, false}, {"y", 257, F, nullptr, false}, {"z", 258, F, nullptr, false}}},
      {"PersistentParticleSystemNestedShapeModule",
       {{"enabled", 256, B, nullptr, false}, {"shapeType", 257, I, nullptr, false},
        {"randomDirectionAmount", 258, F, nullptr, false}, {"sphericalDirectionAmount", 259, F, nullptr, false},
        {"randomPositionAmount", 260, F, nullptr, false}, {"alignToDirection", 261, B, nullptr, false},
        {"radius", 262, F, nullptr, false}, {"radiusMode", 263, I, nullptr, false},
        {"radiusSpread", 264, F, nullptr, false},
        {"radiusSpeed", 265, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"radiusSpeedMultiplier", 266, F, nullptr, false}, {"radiusThickness", 267, F, nullptr, false},
        {"angle", 268, F, nullptr, false}, {"length", 269, F, nullptr, false},
        {"boxThickness", 270, M, "PersistentVector3", false}, {"meshShapeType", 271, I, nullptr, false},
        {"mesh", 272, L, nullptr, false}, {"meshRenderer", 273, L, nullptr, false},
        {"skinnedMeshRenderer", 274, L, nullptr, false}, {"sprite", 275, L, nullptr, false},
        {"spriteRenderer", 276, L, nullptr, false}, {"useMeshMaterialIndex", 277, B, nullptr, false},
        {"meshMaterialIndex", 278, I, nullptr, false}, {"useMeshColors", 279, B, nullptr, false},
        {"normalOffset", 280, F, nullptr, false}, {"arc", 281, F, nullptr, false},
        {"arcMode", 282, I, nullptr, false}, {"arcSpread", 283, F, nullptr, false},
        {"arcSpeed", 284, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"arcSpeedMultiplier", 285, F, nullptr, false}, {"donutRadius", 286, F, nullptr, false},
        {"position", 287, M, "PersistentVector3", false}, {"rotation", 288, M, "PersistentVector3", false},
        {"scale", 289, M, "PersistentVector3", false}, {"texture", 290, L, nullptr, false},
        {"textureClipChannel", 291, I, nullptr, false}, {"textureClipThreshold", 292, F, nullptr, false},
        {"textureColorAffectsParticles", 293, B, nullptr, false},
        {"textureAlphaAffectsParticles", 294, B, nullptr, false},
        {"textureBilinearFiltering", 295, B, nullptr, false}, {"textureUVChannel", 296, I, nullptr, false},
        {"meshSpawnMode", 300, I, nullptr, false}, {"meshSpawnSpread", 301, F, nullptr, false},
        {"meshSpawnSpeed", 302, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"meshSpawnSpeedMultiplier", 303, F, nullptr, false}}},
      {"PersistentParticleSystemNestedSizeBySpeedModule",
       {{"enabled", 256, B, nullptr, false}, {"size", 257, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"sizeMultiplier", 258, F, nullptr, false}, {"x", 259, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"xMultiplier", 260, F, nullptr, false}, {"y", 261, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"yMultiplier", 262, F, nullptr, false}, {"z", 263, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"zMultiplier", 264, F, nullptr, false}, {"separateAxes", 265, B, nullptr, false},
        {"range", 266, M, "PersistentVector2", false}}},
      {"PersistentParticleSystemNestedSizeOverLifetimeModule",
       {{"enabled", 256, B, nullptr, false}, {"size", 257, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"sizeMultiplier", 258, F, nullptr, false}, {"x", 259, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"xMultiplier", 260, F, nullptr, false}, {"y", 261, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"yMultiplier", 262, F, nullptr, false}, {"z", 263, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"zMultiplier", 264, F, nullptr, false}, {"separateAxes", 265, B, nullptr, false}}},
      {"PersistentParticleSystemNestedSubEmittersModule",
       {{"m_subEmitProbability", 1, F, nullptr, true}, {"m_subProperties", 2, I, nullptr, true},
        {"m_subTypes", 3, I, nullptr, true}, {"m_subSystems", 4, L, nullptr, true},
        {"enabled", 256, B, nullptr, false}}},
      {"PersistentParticleSystemNestedTextureSheetAnimationModule",
       {{"m_sprites", 1, L, nullptr, true}, {"enabled", 256, B, nullptr, false}, {"mode", 257, I, nullptr, false},
        {"numTilesX", 258, I, nullptr, false}, {"numTilesY", 259, I, nullptr, false},
        {"animation", 260, I, nullptr, false},
        {"frameOverTime", 262, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"frameOverTimeMultiplier", 263, F, nullptr, false},
        {"startFrame", 264, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"startFrameMultiplier", 265, F, nullptr, false}, {"cycleCount", 266, I, nullptr, false},
        {"rowIndex", 267, I, nullptr, false}, {"uvChannelMask", 268, I, nullptr, false},
        {"timeMode", 271, I, nullptr, false}, {"fps", 272, F, nullptr, false},
        {"speedRange", 273, M, "PersistentVector2", false}, {"rowMode", 275, I, nullptr, false}}},
      {"PersistentParticleSystemNestedTrailModule",
       {{"enabled", 256, B, nullptr, false}, {"mode", 257, I, nullptr, false}, {"ratio", 258, F, nullptr, false},
        {"lifetime", 259, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"lifetimeMultiplier", 260, F, nullptr, false}, {"minVertexDistance", 261, F, nullptr, false},
        {"textureMode", 262, I, nullptr, false}, {"worldSpace", 263, B, nullptr, false},
        {"dieWithParticles", 264, B, nullptr, false}, {"sizeAffectsWidth", 265, B, nullptr, false},
        {"sizeAffectsLifetime", 266, B, nullptr, false}, {"inheritParticleColor", 267, B, nullptr, false},
        {"colorOverLifetime", 268, M, "PersistentParticleSystemNestedMinMaxGradient", false},
        {"widthOverTrail", 269, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"widthOverTrailMultiplier", 270, F, nullptr, false},
        {"colorOverTrail", 271, M, "PersistentParticleSystemNestedMinMaxGradient", false},
        {"generateLightingData", 272, B, nullptr, false}, {"ribbonCount", 273, I, nullptr, false},
        {"shadowBias", 274, F, nullptr, false}, {"splitSubEmitterRibbons", 275, B, nullptr, false},
        {"attachRibbonsToTransform", 276, B, nullptr, false}}},
      {"PersistentParticleSystemNestedTriggerModule",
       {{"m_colliders", 1, L, nullptr, true}, {"enabled", 256, B, nullptr, false}, {"inside", 257, I, nullptr, false},
        {"outside", 258, I, nullptr, false}, {"enter", 259, I, nullptr, false}, {"exit", 260, I, nullptr, false},
        {"radiusScale", 261, F, nullptr, false}}},
      {"PersistentParticleSystemNestedVelocityOverLifetimeModule",
       {{"enabled", 256, B, nullptr, false}, {"x", 257, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"y", 258, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"z", 259, M, "PersistentParticleSystemNestedMinMaxCurve", false}, {"xMultiplier", 260, F, nullptr, false},
        {"yMultiplier", 261, F, nullptr, false}, {"zMultiplier", 262, F, nullptr, false},
        {"orbitalX", 263, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"orbitalY", 264, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"orbitalZ", 265, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"orbitalXMultiplier", 266, F, nullptr, false}, {"orbitalYMultiplier", 267, F, nullptr, false},
        {"orbitalZMultiplier", 268, F, nullptr, false},
        {"orbitalOffsetX", 269, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"orbitalOffsetY", 270, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"orbitalOffsetZ", 271, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"orbitalOffsetXMultiplier", 272, F, nullptr, false}, {"orbitalOffsetYMultiplier", 273, F, nullptr, false},
        {"orbitalOffsetZMultiplier", 274, F, nullptr, false},
        {"radial", 275, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"radialMultiplier", 276, F, nullptr, false},
        {"speedModifier", 277, M, "PersistentParticleSystemNestedMinMaxCurve", false},
        {"speedModifierMultiplier", 278, F, nullptr, false}, {"space", 279, I, nullptr, false}}},
      {"PersistentParticleSystem",
       {{"m_collisionModule", 1, M, "PersistentParticleSystemNestedCollisionModule", false},
        {"m_colorBySpeedModule", 2, M, "PersistentParticleSystemNestedColorBySpeedModule", false},
        {"m_colorOverLifetimeModule", 3, M, "PersistentParticleSystemNestedColorOverLifetimeModule", false},
        {"m_customDataModule", 4, M, "PersistentParticleSystemNestedCustomDataModule", false},
        {"m_emissonModule", 5, M, "PersistentParticleSystemNestedEmissionModule", false},
        {"m_externalForcesModule", 6, M, "PersistentParticleSystemNestedExternalForcesModule", false},
        {"m_forceOverlifeTimeModule", 7, M, "PersistentParticleSystemNestedForceOverLifetimeModule", false},
        {"m_inheritVelocityModule", 8, M, "PersistentParticleSystemNestedInheritVelocityModule", false},
        {"m_lightsModule", 9, M, "PersistentParticleSystemNestedLightsModule", false},
        {"m_limitVelocityOverLifetimeModule", 10, M, "PersistentParticleSystemNestedLimitVelocityOverLifetimeModule", false},
        {"m_mainModule", 11, M, "PersistentParticleSystemNestedMainModule", false},
        {"m_noiseModule", 12, M, "PersistentParticleSystemNestedNoiseModule", false},
        {"m_rotationBySpeedModule", 13, M, "PersistentParticleSystemNestedRotationBySpeedModule", false},
        {"m_rotationOverlifetimeModule", 14, M, "PersistentParticleSystemNestedRotationOverLifetimeModule", false},
        {"m_shapeModule", 15, M, "PersistentParticleSystemNestedShapeModule", false},
        {"m_sizeBySpeedModule", 16, M, "PersistentParticleSystemNestedSizeBySpeedModule", false},
        {"m_sizeOverlifeTimeModule", 17, M, "PersistentParticleSystemNestedSizeOverLifetimeModule", false},
        {"m_subEmittersModule", 18, M, "PersistentParticleSystemNestedSubEmittersModule", false},
        {"m_textureSheetAnimationModule", 19, M, "PersistentParticleSystemNestedTextureSheetAnimationModule", false},
        {"m_trialModule", 20, M, "PersistentParticleSystemNestedTrailModule", false},
        {"m_triggerModule", 21, M, "PersistentParticleSystemNestedTriggerModule", false},
        {"m_velocityOverLifetimeModule", 22, M, "PersistentParticleSystemNestedVelocityOverLifetimeModule", false},
        {"time", 256, F, nullptr, false}, {"randomSeed", 257, U, nullptr, false},
        {"useAutoRandomSeed", 258, B, nullptr, false}}},
  };
  return layouts;
}

// Turns the table into message types at run time, in one file, so that layouts can refer to each
// other by name whatever their order. The pool holds the descriptors and the factory the
// prototypes; messages made from them must be gone before this object is.
struct Anchor {
  Anchor() {
    using Proto = pb::FieldDescriptorProto;
    pb::FileDescriptorProto file;
    file.set_name("particle_system.proto");
    file.set_package("bench");
    file.set_syntax("proto2");
    // Indexed by Kind, so the six entries must stay in the enum's order: float, bool, int32,
    // uint32, int64, message.
    const Proto::Type types[] = {Proto::TYPE_FLOAT,  Proto::TYPE_BOOL,  Proto::TYPE_INT32,
                                 Proto::TYPE_UINT32, Proto::TYPE_INT64, Proto::TYPE_MESSAGE};
    for (const Message& layout : Layouts()) {
      pb::DescriptorProto& message = *file.add_message_type();
      message.set_name(layout.name);
      for (const Field& field : layout.fields) {
        // A named string, because the call below takes a pointer into it. A row with
        // PersistentColor gives ".bench.PersistentColor", where the leading dot means the full
        // name from the root. For a scalar the string is empty and a null pointer is passed in its
        // place.
        const std::string type = field.message ? std::string(".bench.") + field.message : std::string();
        BenchAnchors::AddField(message, field.name, field.number, types[field.kind],
                               field.message ? type.c_str() : nullptr, field.repeated);
      }
    }
    // References between layouts are resolved here, so a misspelled message name or a number used
    // twice in one layout makes this return null and stops the run.
    if (!pool.BuildFile(file)) std::abort();
  }
  // Looks a type up by its layout name, here without the leading dot that type references use. The
  // name must be one in Layouts(), since the result of the lookup is used untested. The factory
  // builds a prototype on the first request and keeps it, so the reference lasts as long as the
  // Anchor and the method cannot be const.
  const pb::Message& Prototype(const char* name) {
    return *factory.GetPrototype(pool.FindMessageTypeByName(std::string("bench.") + name));
  }

  // Declared before the factory so that it is destroyed after it: the prototypes point to
  // descriptors held here.
  pb::DescriptorPool pool;
  pb::DynamicMessageFactory factory;
};

// Every field set and two elements to every array, the values differing from record to record.
void Fill(pb::Message& message, int seed) {
  // Works through reflection because these types exist only as descriptors; there are no generated
  // setters. The message's own descriptor drives the loop, so a row added to the table is filled
  // without a change here.
  const pb::Reflection& reflection = *message.GetReflection();
  const pb::Descriptor& descriptor = *message.GetDescriptor();
  // The index follows the order of declaration in the table, not the field numbers.
  for (int i = 0; i < descriptor.field_count(); ++i) {
    const pb::FieldDescriptor* field = descriptor.field(i);
    // Reflection has separate calls for lists and single fields and treats a mix-up as a fatal
    // error, so each case below chooses between Add and Set with this flag.
    const bool add = field->is_repeated();
    for (int n = 0; n < (add ? 2 : 1); ++n) {
      // Differs by field, by element and by seed, up to a repeat after 100 seeds. Seed 205 with
      // the fourth field (i = 3) and the second element (n = 1) gives 0.5 + 5 + 3 + 1 = 9.5. The
      // smallest value is 0.5, so no float is zero. Halves of this size are exact in a float.
      const float real = 0.5f + static_cast<float>(seed % 100 + i + n);
      switch (field->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_FLOAT:
          add ? reflection.AddFloat(&message, field, real) : reflection.SetFloat(&message, field, real);
          break;
        case pb::FieldDescriptor::CPPTYPE_BOOL:
          // proto2 writes a field that was set even when it holds its default, while the mesh
          // record's writers leave out zeros and false flags. With true here and non-zero numbers
          // in the other cases, that difference cannot enter the byte comparison.
          add ? reflection.AddBool(&message, field, true) : reflection.SetBool(&message, field, true);
          break;
        case pb::FieldDescriptor::CPPTYPE_INT32:
          // 3 for a single field, 3 and 4 in a list, whatever the seed; small enough for one
          // varint byte.
          add ? reflection.AddInt32(&message, field, 3 + n) : reflection.SetInt32(&message, field, 3);
          break;
        case pb::FieldDescriptor::CPPTYPE_UINT32:
          // The largest value of the type, five varint bytes. Handled as a signed int32 it would
          // be -1 and take ten, so a mix-up of the two kinds changes the bytes. There is no Add
          // branch because the table's one field of this kind, randomSeed, is not repeated.
          reflection.SetUInt32(&message, field, 0xFFFFFFFFu);
          break;
        case pb::FieldDescriptor::CPPTYPE_INT64:
          // Ids that grow with the seed, so their width varies as well: seed 27 gives 127 in one
          // byte, seed 28 gives 128 in two. A list gets two consecutive ids.
          add ? reflection.AddInt64(&message, field, 100 + seed + n) : reflection.SetInt64(&message, field, 100 + seed);
          break;
        default:
          // With the six kinds of the table, what is left here is a message. The field is created
          // in place and filled with the same seed, and its own fields count from 0 again. The
          // element number is not passed on, so both elements of a message list have the same
          // content.
          Fill(add ? *reflection.AddMessage(&message, field) : *reflection.MutableMessage(&message, field), seed);
      }
    }
  }
}

// Records of one or more kinds in turn: the anchor's messages, their bytes one after another, and the records read
// from those bytes with their routines.
struct Run {
  // Takes the record classes and, in the same order, the layout names that describe them. The
  // array's length is tied to the number of classes, so a missing or extra name does not compile.
  // Each round adds one record of each kind with the round's number as its seed.
  template <class... R>
  static Run Of(int count, const char* const (&names)[sizeof...(R)]) {
    Run run;
    for (int i = 0; i < count; ++i) {
      // Starts over in each round. The fold over the comma operator runs from left to right, so
      // the first class gets names[0], the second names[1]; with the main and shape modules the
      // run holds main 0, shape 0, main 1, shape 1 and so on.
      std::size_t kind = 0;
      (run.Add<R>(names[kind++], i), ...);
    }
    return run;
  }

  // Adds one record to the parallel lists. The content starts in the anchor's message, is
  // serialized by libprotobuf, and the model's record is then read from those bytes, so neither
  // side needs code that copies fields by hand. The class R and the name must describe the same
  // layout; nothing here can compare them, but Checked sees the difference in the bytes.
  template <class R>
  void Add(const char* name, int seed) {
    // New() hands over ownership of an empty message of the prototype's type, which the unique_ptr
    // takes.
    messages.emplace_back(anchor->Prototype(name).New());
    Fill(*messages.back(), seed);
    std::string written;
    messages.back()->AppendToString(&written);
    // Taken before the insertion, so it is where this record begins.
    const std::size_t start = bytes.size();
    bytes.insert(bytes.end(), written.begin(), written.end());
    ends.push_back(bytes.size());
    // Made after the insertion, which may move the storage. The span covers this record alone and
    // is used up before the next Add can move the bytes again.
    Formats::WireReader reader(std::span<const std::uint8_t>(bytes.data() + start, written.size()));
    std::shared_ptr<R> record = QvSLTypeModel::Read(std::shared_ptr<R>(), reader);
    // Captures the shared pointer by value, so the closure is what keeps the record alive after
    // this method returns. Wrapping it in a std::function hides R, which lets one loop write
    // records of different classes, at the cost of one indirect call a record inside the timed
    // loop.
    writers.push_back([record](Formats::WireWriter& writer) { QvSLTypeModel::Write(*record, writer); });
    // Captures nothing: it carries just the class to read. Read gets a null record, so a new one
    // is built and freed within the call, and the benchmark's time includes both.
    readers.push_back(
        [](Formats::WireReader& from) { benchmark::DoNotOptimize(QvSLTypeModel::Read(std::shared_ptr<R>(), from)); });
  }

  // Writes the records in the order they were added, so the output lines up with bytes as a whole.
  // Clearing keeps the capacity for the next call; the new writer for each record appends after
  // the last.
  void WriteAll(std::vector<std::uint8_t>& out) const {
    out.clear();
    for (const auto& write : writers) {
      Formats::WireWriter writer(out);
      write(writer);
    }
  }

  // Held by pointer, so its address, and with it the prototypes the messages depend on, stays the
  // same when a Run is moved out of Of. Declared first, it is released after the messages. Each
  // Run has an Anchor of its own.
  std::shared_ptr<Anchor> anchor = std::make_shared<Anchor>();
  // messages[i], ends[i], writers[i] and readers[i] belong to the same record i; Add is the one
  // place that extends them, and it extends all four.
  std::vector<std::unique_ptr<pb::Message>> messages;
  // The serialized records without separators; the end offsets are needed to take them apart.
  std::vector<std::uint8_t> bytes;
  // Exclusive end of each record: record i covers ends[i - 1], or 0 for the first, up to ends[i].
  std::vector<std::size_t> ends;
  std::vector<std::function<void(Formats::WireWriter&)>> writers;
  std::vector<std::function<void(Formats::WireReader&)>> readers;
};

// The records the model wrote must be the anchor's bytes.
const Run& Checked(const Run& run) {
  // Runs the same WriteAll that the write benchmark times, so that loop needs no check of its own.
  // One comparison covers both directions: a field lost in reading or written differently changes
  // the bytes. Returns its argument, so it can wrap a return statement.
  std::vector<std::uint8_t> again;
  run.WriteAll(again);
  if (again != run.bytes) std::abort();
  return run;
}

// The 10,000 main and shape records: 5,000 rounds of two. The Run is built on the first call and
// then shared by the four module benchmarks. The check is outside the static, so it is repeated on
// each call, but before the caller's timed loop begins.
const Run& Modules() {
  // In the order of the template arguments below; swapped names would read the bytes of one layout
  // into the other's class.
  static const char* const names[] = {"PersistentParticleSystemNestedMainModule",
                                      "PersistentParticleSystemNestedShapeModule"};
  static const Run run = Run::Of<Arbelt::QvSL::PersistentParticleSystemNestedMainModule<Id>,
                                 Arbelt::QvSL::PersistentParticleSystemNestedShapeModule<Id>>(5'000, names);
  return Checked(run);
}

// 1,000 whole particle systems, with the 22 modules filled in each. Kept and checked as in
// Modules; one class and one name make each round a single record.
const Run& Systems() {
  static const char* const names[] = {"PersistentParticleSystem"};
  static const Run run = Run::Of<Arbelt::QvSL::PersistentParticleSystem<Id>>(1'000, names);
  return Checked(run);
}

// The list of ends has one entry per record, so the count is 10,000 for the modules and 1,000 for
// the systems. The flag scales it by the iterations: 20 iterations over 1,000 records in half a
// second are 40,000 records/s.
void Count(benchmark::State& state, const Run& run) {
  state.counters["records/s"] =
      benchmark::Counter(static_cast<double>(run.ends.size()), benchmark::Counter::kIsIterationInvariantRate);
}

// Model side of the write comparison, shared by both data sets. The buffer gets its full size
// before the loop, and WriteAll clears it without giving that up, so the time is encoding and not
// allocation of the output.
void Write(benchmark::State& state, const Run& run) {
  std::vector<std::uint8_t> out;
  out.reserve(run.bytes.size());
  for (auto _ : state) {
    run.WriteAll(out);
    benchmark::DoNotOptimize(out.data());
  }
  Count(state, run);
}

// Anchor side: the messages were filled when the Run was built, so the loop contains serialization
// alone. They are appended in record order, giving the same stream as the model's. The string is
// not reserved, so the first iteration grows it and later ones reuse the capacity.
void WriteDynamicMessage(benchmark::State& state, const Run& run) {
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (const auto& message : run.messages) message->AppendToString(&out);
    benchmark::DoNotOptimize(out.data());
  }
  Count(state, run);
}

// Cuts the stream at the recorded ends and gives each slice to the reader closure of the same
// index, which knows the class. Records are freed as they are read, so memory use does not grow
// over the loop.
void Read(benchmark::State& state, const Run& run) {
  for (auto _ : state) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < run.ends.size(); ++i) {
      // The bound is what ends the record: top-level messages carry no length, and without it the
      // next record's fields would be taken for this one's.
      Formats::WireReader reader(std::span<const std::uint8_t>(run.bytes.data() + start, run.ends[i] - start));
      run.readers[i](reader);
      // Where this record ended is where the next one begins.
      start = run.ends[i];
    }
  }
  Count(state, run);
}

// Follows the same slices as Read and likewise builds and frees one object per record, so the two
// times cover the same work.
void ReadDynamicMessage(benchmark::State& state, const Run& run) {
  for (auto _ : state) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < run.ends.size(); ++i) {
      // An existing message serves as the prototype for an empty one of its type, which avoids a
      // lookup by name in the timed loop.
      std::unique_ptr<pb::Message> message(run.messages[i]->New());
      // The parser takes its size as an int. A failed parse stops the run, so a fast failure
      // cannot be reported as a fast read.
      if (!message->ParseFromArray(run.bytes.data() + start, static_cast<int>(run.ends[i] - start))) std::abort();
      benchmark::DoNotOptimize(message.get());
      start = run.ends[i];
    }
  }
  Count(state, run);
}

// BENCHMARK registers a function that takes just the state, so these wrappers choose the data set.
// It is passed as an argument and therefore built and checked before the loop in the called
// function starts.
void BM_MainShapeModulesWrite(benchmark::State& state) { Write(state, Modules()); }
void BM_MainShapeModulesWriteDynamicMessage(benchmark::State& state) { WriteDynamicMessage(state, Modules()); }
void BM_MainShapeModulesRead(benchmark::State& state) { Read(state, Modules()); }
void BM_MainShapeModulesReadDynamicMessage(benchmark::State& state) { ReadDynamicMessage(state, Modules()); }
// The same four measurements on whole systems, where a record is far larger and nested more deeply
// than a single module.
void BM_ParticleSystemsWrite(benchmark::State& state) { Write(state, Systems()); }
void BM_ParticleSystemsWriteDynamicMessage(benchmark::State& state) { WriteDynamicMessage(state, Systems()); }
void BM_ParticleSystemsRead(benchmark::State& state) { Read(state, Systems()); }
void BM_ParticleSystemsReadDynamicMessage(benchmark::State& state) { ReadDynamicMessage(state, Systems()); }

// Each model benchmark is followed by its DynamicMessage counterpart, so an unshuffled report
// shows the pairs to compare on neighbouring rows.
BENCHMARK(BM_MainShapeModulesWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainShapeModulesWriteDynamicMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainShapeModulesRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainShapeModulesReadDynamicMessage)->Unit(benchmark::kMillisecond);
// The two data sets count records of different size, so their records/s compare within a set and
// not between the sets.
BENCHMARK(BM_ParticleSystemsWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticleSystemsWriteDynamicMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticleSystemsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticleSystemsReadDynamicMessage)->Unit(benchmark::kMillisecond);

}  // namespace
