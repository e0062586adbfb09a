/*
 * Describes the terrain's types to the reflection registry and to the component and data asset
 * registration. RegisterTerrainTypes is the single entry point and runs at most once. It first
 * starts the engine, reflection, graphics and physics registrations, then enters the plain value
 * types, then the components and data assets, and last hands over to the drawing code. The names
 * given here are plain strings tied to C++ types and member pointers, so renaming a member does
 * not rename its entry.
 */
#include "platform/terrain/RegisterTerrainTypes.h"

#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"
#include "platform/terrain/DetailPrototype.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainDrawing.h"
#include "platform/terrain/TerrainLayer.h"
#include "platform/terrain/TreeInstance.h"
#include "platform/terrain/TreePrototype.h"

namespace VornEngine {

namespace {

// The terrain's plain data, which saved terrain data carries as value records: trees placed, and the kinds of trees
// and details as objects.
void RegisterSavedValues() {
  Reflection::ModuleBuilder terrain = Reflection::Registry::Module("VornEngine.TerrainModule");
  // Each call pairs a name with a member pointer; a member without its own Field call is not
  // entered here.
  terrain.Struct<TreeInstance>("VornEngine", "TreeInstance")
      .Field("position", &TreeInstance::position)
      .Field("widthScale", &TreeInstance::widthScale)
      .Field("heightScale", &TreeInstance::heightScale)
      .Field("rotation", &TreeInstance::rotation)
      .Field("color", &TreeInstance::color)
      .Field("lightmapColor", &TreeInstance::lightmapColor)
      .Field("prototypeIndex", &TreeInstance::prototypeIndex);
  terrain.Class<TreePrototype>("VornEngine", "TreePrototype").Field("bendFactor", &TreePrototype::bendFactor);
  // Entered ahead of DetailPrototype, whose renderMode has this type. A new enumerator needs its
  // own pair in this list.
  terrain.Enum<DetailRenderMode>("VornEngine", "DetailRenderMode",
                                 {{"GrassBillboard", DetailRenderMode::GrassBillboard},
                                  {"VertexLit", DetailRenderMode::VertexLit},
                                  {"Grass", DetailRenderMode::Grass}});
  // prototype, prototypeTexture and bendFactor have no Field call, so this entry does not describe
  // them.
  terrain.Class<DetailPrototype>("VornEngine", "DetailPrototype")
      .Field("minWidth", &DetailPrototype::minWidth)
      .Field("maxWidth", &DetailPrototype::maxWidth)
      .Field("minHeight", &DetailPrototype::minHeight)
      .Field("maxHeight", &DetailPrototype::maxHeight)
      .Field("noiseSpread", &DetailPrototype::noiseSpread)
      .Field("healthyColor", &DetailPrototype::healthyColor)
      .Field("dryColor", &DetailPrototype::dryColor)
      .Field("renderMode", &DetailPrototype::renderMode)
      .Field("usePrototypeMesh", &DetailPrototype::usePrototypeMesh);
}

}  // namespace

void RegisterTerrainTypes() {
  static bool registered = false;
  // The flag is set before the work starts, so a call that comes back here during the
  // registrations below returns at once instead of recursing.
  if (std::exchange(registered, true)) return;
  RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  RegisterGraphicsTypes();
  RegisterPhysicsTypes();
  RegisterSavedValues();
  RegisterComponentType<Terrain, Behaviour>({.fullName = "VornEngine.Terrain", .moduleName = "VornEngine.TerrainModule"});
  // The collider belongs to the physics module's name, unlike the other types here.
  RegisterComponentType<TerrainCollider, Collider>(
      {.fullName = "VornEngine.TerrainCollider", .moduleName = "VornEngine.TerrainPhysicsModule"});
  RegisterDataAssetType<TerrainData, DataAsset>(
      {.fullName = "VornEngine.TerrainData", .moduleName = "VornEngine.TerrainModule"});
  RegisterDataAssetType<TerrainLayer, DataAsset>(
      {.fullName = "VornEngine.TerrainLayer", .moduleName = "VornEngine.TerrainModule"});
  TerrainDrawing::RegisterTypes();
}

}  // namespace VornEngine
