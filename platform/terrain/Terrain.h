/*
 * Ties a scene object to a shared TerrainData and keeps the settings for showing it. Enabling and
 * disabling are the two points where the component acts: each passes the terrain itself to
 * TerrainDrawing, and everything else here is a stored value with a getter and a setter. The
 * setters neither check their argument nor call the drawing code, so a value goes in exactly as
 * given. The height data is held by reference, which lets a terrain and a TerrainCollider use the
 * same asset.
 */
#pragma once
// A terrain on a scene object: the data of its height field, laid out in the object's local space from its origin
// along +x and +z. While enabled it is drawn (TerrainDrawing.h) at its object's world position, without the object's
// rotation and scale; its TerrainCollider makes it hit by ray casts. The drawing settings (distances, detail levels,
// lightmap placement, material, flags) are stored only, with the engine's defaults.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/ReflectionProbeUsage.h"
#include "platform/graphics/ShadowCastingMode.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainRenderFlags.h"

namespace VornEngine {

// Some getters carry the name of the type they return, such as TerrainData and ShadowCastingMode.
// Inside the class the plain name then means the method, so these types are written with their
// namespace; dropping the VornEngine:: prefix would break the declarations.
class Terrain : public Behaviour {
 public:
  // Shared, not owned: the data asset outlives the terrains that show it.
  VornEngine::TerrainData* TerrainData() const { return m_terrainData.Get(); }
  // Replaces only the reference; the heights are not copied, so two terrains given the same data
  // both see its edits. The collider has a reference of its own, and setting the data here does
  // not change what ray casts hit.
  void SetTerrainData(VornEngine::TerrainData* data) { m_terrainData = data; }

  // Pairs with OnDisable: the first shows this very object through TerrainDrawing and the second
  // hides it, so an override in a derived class has to call both or neither.
  void OnEnable() override;
  void OnDisable() override;

  // ---- Stored drawing settings ----
  float TreeDistance() const { return m_treeDistance; }
  // Stored as given, with no range check: a negative or non-finite distance comes back unchanged
  // from the getter. The same holds for the other numeric setters below.
  void SetTreeDistance(float distance) { m_treeDistance = distance; }
  float TreeBillboardDistance() const { return m_treeBillboardDistance; }
  void SetTreeBillboardDistance(float distance) { m_treeBillboardDistance = distance; }
  float TreeCrossFadeLength() const { return m_treeCrossFadeLength; }
  void SetTreeCrossFadeLength(float length) { m_treeCrossFadeLength = length; }
  int TreeMaximumFullLODCount() const { return m_treeMaximumFullLODCount; }
  void SetTreeMaximumFullLODCount(int count) { m_treeMaximumFullLODCount = count; }
  float DetailObjectDistance() const { return m_detailObjectDistance; }
  void SetDetailObjectDistance(float distance) { m_detailObjectDistance = distance; }
  float DetailObjectDensity() const { return m_detailObjectDensity; }
  void SetDetailObjectDensity(float density) { m_detailObjectDensity = density; }
  float HeightmapPixelError() const { return m_heightmapPixelError; }
  void SetHeightmapPixelError(float error) { m_heightmapPixelError = error; }
  int HeightmapMaximumLOD() const { return m_heightmapMaximumLOD; }
  void SetHeightmapMaximumLOD(int lod) { m_heightmapMaximumLOD = lod; }
  float BasemapDistance() const { return m_basemapDistance; }
  void SetBasemapDistance(float distance) { m_basemapDistance = distance; }
  int LightmapIndex() const { return m_lightmapIndex; }
  // Changes the index alone. LightmapScaleOffset is a separate value and keeps its old contents,
  // so code that moves a terrain to another lightmap sets both.
  void SetLightmapIndex(int index) { m_lightmapIndex = index; }
  int RealtimeLightmapIndex() const { return m_realtimeLightmapIndex; }
  void SetRealtimeLightmapIndex(int index) { m_realtimeLightmapIndex = index; }
  // A reference to the member, not a copy: a later SetLightmapScaleOffset shows through it, and it
  // must not be kept longer than the terrain.
  const Vector4& LightmapScaleOffset() const { return m_lightmapScaleOffset; }
  void SetLightmapScaleOffset(const Vector4& scaleOffset) { m_lightmapScaleOffset = scaleOffset; }
  const Vector4& RealtimeLightmapScaleOffset() const { return m_realtimeLightmapScaleOffset; }
  // The realtime pair of index and placement is independent of the other pair; setting one leaves
  // the other as it was.
  void SetRealtimeLightmapScaleOffset(const Vector4& scaleOffset) { m_realtimeLightmapScaleOffset = scaleOffset; }
  VornEngine::ReflectionProbeUsage ReflectionProbeUsage() const { return m_reflectionProbeUsage; }
  void SetReflectionProbeUsage(VornEngine::ReflectionProbeUsage usage) { m_reflectionProbeUsage = usage; }
  Material* MaterialTemplate() const { return m_materialTemplate.Get(); }
  // Kept through a Ref, like the terrain data, so the material is shared with whoever else uses it
  // and its edits are not private to this terrain.
  void SetMaterialTemplate(Material* material) { m_materialTemplate = material; }
  bool DrawHeightmap() const { return m_drawHeightmap; }
  void SetDrawHeightmap(bool draw) { m_drawHeightmap = draw; }
  bool DrawTreesAndFoliage() const { return m_drawTreesAndFoliage; }
  void SetDrawTreesAndFoliage(bool draw) { m_drawTreesAndFoliage = draw; }
  // Also a reference to the member, with the same limits as LightmapScaleOffset.
  const Vector3& PatchBoundsMultiplier() const { return m_patchBoundsMultiplier; }
  void SetPatchBoundsMultiplier(const Vector3& multiplier) { m_patchBoundsMultiplier = multiplier; }
  float TreeLODBiasMultiplier() const { return m_treeLODBiasMultiplier; }
  void SetTreeLODBiasMultiplier(float multiplier) { m_treeLODBiasMultiplier = multiplier; }
  bool CollectDetailPatches() const { return m_collectDetailPatches; }
  void SetCollectDetailPatches(bool collect) { m_collectDetailPatches = collect; }
  TerrainRenderFlags EditorRenderFlags() const { return m_editorRenderFlags; }
  void SetEditorRenderFlags(TerrainRenderFlags flags) { m_editorRenderFlags = flags; }
  bool PreserveTreePrototypeLayers() const { return m_preserveTreePrototypeLayers; }
  void SetPreserveTreePrototypeLayers(bool preserve) { m_preserveTreePrototypeLayers = preserve; }
  bool AllowAutoConnect() const { return m_allowAutoConnect; }
  void SetAllowAutoConnect(bool allow) { m_allowAutoConnect = allow; }
  int GroupingID() const { return m_groupingID; }
  void SetGroupingID(int id) { m_groupingID = id; }
  bool DrawInstanced() const { return m_drawInstanced; }
  void SetDrawInstanced(bool instanced) { m_drawInstanced = instanced; }
  VornEngine::ShadowCastingMode ShadowCastingMode() const { return m_shadowCastingMode; }
  void SetShadowCastingMode(VornEngine::ShadowCastingMode mode) { m_shadowCastingMode = mode; }

 private:
  // Read through Get() at each call, so a caller of TerrainData() should fetch the pointer when it
  // needs it and not hold on to it across a SetTerrainData.
  Ref<VornEngine::TerrainData> m_terrainData;
  float m_treeDistance = 5000;
  float m_treeBillboardDistance = 50;
  float m_treeCrossFadeLength = 5;
  int m_treeMaximumFullLODCount = 50;
  float m_detailObjectDistance = 80;
  float m_detailObjectDensity = 1;
  float m_heightmapPixelError = 5;
  int m_heightmapMaximumLOD = 0;
  float m_basemapDistance = 1000;
  // Both lightmap indices start at -1, not at 0, so a fresh terrain differs from one set to the
  // first index.
  int m_lightmapIndex = -1;
  int m_realtimeLightmapIndex = -1;
  Vector4 m_lightmapScaleOffset{1, 1, 0, 0};
  Vector4 m_realtimeLightmapScaleOffset{1, 1, 0, 0};
  VornEngine::ReflectionProbeUsage m_reflectionProbeUsage = VornEngine::ReflectionProbeUsage::BlendProbes;
  Ref<Material> m_materialTemplate;
  bool m_drawHeightmap = true;
  bool m_drawTreesAndFoliage = true;
  Vector3 m_patchBoundsMultiplier{1, 1, 1};
  float m_treeLODBiasMultiplier = 1;
  bool m_collectDetailPatches = true;
  TerrainRenderFlags m_editorRenderFlags = TerrainRenderFlags::All;
  bool m_preserveTreePrototypeLayers = false;
  bool m_allowAutoConnect = false;
  int m_groupingID = 0;
  bool m_drawInstanced = false;
  VornEngine::ShadowCastingMode m_shadowCastingMode = VornEngine::ShadowCastingMode::TwoSided;
};

}  // namespace VornEngine
