/*
 * Keeps one record per shown terrain and turns the records into draws whenever the render loop
 * collects them. Show and Hide edit the list in a shared state object, whose subscription calls
 * Collect. For each terrain, Collect first lets the record bring its mesh and control texture up
 * to the data's change counts, then sets the layer textures and adds a surface draw, and last adds
 * the instanced tree draws. Meshes and textures are therefore built on the first collection after
 * Show, not in Show itself.
 */
#include "platform/terrain/TerrainDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Connection.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/HideFlags.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CollectedDraw.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RenderLoop.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainLayer.h"
#include "platform/terrain/TerrainSurface.h"

namespace VornEngine {

namespace {

constexpr const char* kSplatShader = "Tavrin/Terrain/Splat";

// Returns the object it was given, so a creation call can be wrapped and assigned in one
// expression.
template <class T>
T* Hidden(T* object, const std::string& name) {
  object->SetName(name);
  object->SetHideFlags(HideFlags::HiddenAndNotSaved);
  return object;
}

// What one terrain's drawing built, remade when its data or the data's surface or weights change.
struct Drawn {
  // May become null while the record still stands; Collect skips such a record and the next Hide
  // removes it.
  Ref<Terrain> terrain;
  Ref<TerrainData> data;
  std::uint64_t surfaceVersion = 0;
  std::uint64_t alphamapVersion = 0;
  // The grid the mesh was last written for. 0 matches no real grid (the smallest is 2), so it
  // forces new triangles.
  int resolution = 0;
  std::vector<bool> surface;  // the holes the triangles were made for
  Ref<Mesh> mesh;
  Ref<Material> material;
  Ref<Texture2D> control;

  // Drawn has no destructor that does this, so call it before dropping a record. The references
  // are not reset here: Update assigns new ones at once and Hide erases the record.
  void Free() {
    for (Object* object : {static_cast<Object*>(mesh.Get()), static_cast<Object*>(material.Get()),
                           static_cast<Object*>(control.Get())}) {
      if (object) Object::Destroy(object);
    }
  }

  // Brings the mesh and the control texture up to the data; false when there is nothing to draw.
  bool Update(TerrainData& current) {
    // Losing any one of the three rebuilds them all, since the material points at the control
    // texture.
    if (!mesh || !material || !control) {
      Free();
      mesh = Hidden(Mesh::Create(), "Terrain surface");
      // The 1 x 1 size is only a start: WriteControlTexture resizes it to the splat map's
      // resolution.
      control = Hidden(Texture2D::Create(1, 1, TextureFormat::RGBA32, false, true), "Terrain control");
      control->SetWrapMode(TextureWrapMode::Clamp);
      control->SetFilterMode(FilterMode::Bilinear);
      material = Hidden(Material::Create(Shader::Find(kSplatShader)), "Terrain surface");
      material->SetTexture("_Control", control.Get());
      // With no remembered data, both version checks below count as changed and fill the new mesh
      // and texture.
      data = nullptr;
      resolution = 0;
    }
    // Change counts start at 0 in every TerrainData, so two assets can show equal counts; the
    // identity must be compared as well.
    const bool newData = data.Get() != &current;
    if (newData || current.SurfaceVersion() != surfaceVersion) {
      const int res = current.HeightmapResolution();
      std::vector<bool> holes = current.GetHoles(0, 0, res - 1, res - 1);
      // Triangles of a larger grid would point past the new vertices: going from 65 to 33 samples
      // a side leaves 1089 vertices where indices reached 4224.
      if (res != resolution) mesh->Clear();
      WriteSurfaceVertices(current, *mesh);
      // A height or size edit moves vertices but keeps the indices, so sculpting skips the
      // triangle rebuild.
      if (res != resolution || holes != surface) {
        WriteSurfaceTriangles(current, holes, *mesh);
        surface = std::move(holes);
      }
      resolution = res;
      surfaceVersion = current.SurfaceVersion();
    }
    if (newData || current.AlphamapVersion() != alphamapVersion) {
      WriteControlTexture(current, *control);
      alphamapVersion = current.AlphamapVersion();
    }
    data = &current;
    return mesh->SubMeshCount() > 0;
  }

  // The layers' textures and tiling are read at every draw: a layer changes without its terrain data knowing.
  void SetLayers(const TerrainData& current) {
    const std::vector<TerrainLayer*> layers = current.TerrainLayers();
    for (int i = 0; i < kDrawnTerrainLayers; ++i) {
      const std::string name = "_Splat" + std::to_string(i);
      // Slots past the last layer get a null texture and 1 x 1 tiling, which clears what a removed
      // layer left on the material.
      TerrainLayer* layer = i < static_cast<int>(layers.size()) ? layers[static_cast<std::size_t>(i)] : nullptr;
      material->SetTexture(name, layer ? layer->DiffuseTexture() : nullptr);
      Vector2 tile = layer ? layer->TileSize() : Vector2(1, 1);
      const Vector2 offset = layer ? layer->TileOffset() : Vector2();
      // Written as a negation so that NaN fails too; it keeps the divisions below away from zero.
      if (!(tile.x > 0) || !(tile.y > 0)) tile = Vector2(1, 1);
      // Scale, then offset as a fraction of a tile: tile size 4 with offset 2 gives 0.25 and 0.5.
      material->SetVector(name + "_ST", {1 / tile.x, 1 / tile.y, offset.x / tile.x, offset.y / tile.y});
    }
  }
};

// The world box around a local box placed by each matrix.
Bounds InstancesBox(const std::vector<Matrix4x4>& matrices, const Bounds& local) {
  Bounds box;
  for (std::size_t i = 0; i < matrices.size(); ++i) {
    const Matrix4x4& m = matrices[i];
    const Vector3 e = local.extents;
    // Absolute matrix entries give the half sizes of the axis-aligned box around the turned one: a
    // 90 degree yaw makes (2, 1, 5) into (5, 1, 2).
    const Vector3 extents(std::abs(m.m00) * e.x + std::abs(m.m01) * e.y + std::abs(m.m02) * e.z,
                          std::abs(m.m10) * e.x + std::abs(m.m11) * e.y + std::abs(m.m12) * e.z,
                          std::abs(m.m20) * e.x + std::abs(m.m21) * e.y + std::abs(m.m22) * e.z);
    const Bounds placed(m.MultiplyPoint(local.center), extents * 2.0f);
    // Starting from the first placed box keeps the default box out of the union.
    if (i == 0) {
      box = placed;
    } else {
      box.Encapsulate(placed);
    }
  }
  return box;
}

// Every tree of a prototype is one instanced draw of each part of its template (a renderer's mesh with each of its
// materials), placed as the part sits under the template's root.
void AddTreeDraws(const TerrainData& data, const Vector3& origin, int layer, std::vector<CollectedDraw>& draws) {
  const std::vector<TreeInstance>& trees = data.TreeInstances();
  const auto& prototypes = data.TreePrototypes();
  const Vector3 size = data.Size();
  for (int index = 0; index < static_cast<int>(prototypes.size()); ++index) {
    const auto& prototype = prototypes[static_cast<std::size_t>(index)];
    SceneObject* root = prototype ? prototype->objectTemplate.Get() : nullptr;
    if (!root) continue;
    std::vector<Matrix4x4> placements;
    for (const TreeInstance& tree : trees) {
      // Trees whose index names no prototype match no pass of the outer loop and are not drawn.
      if (tree.prototypeIndex != index) continue;
      // Tree positions are fractions of the terrain's size: x = 0.5 on a terrain 100 wide stands
      // 50 from the origin.
      const Vector3 position = origin + Vector3(tree.position.x * size.x, tree.position.y * size.y,
                                                tree.position.z * size.z);
      placements.push_back(Matrix4x4::TRS(position, Quaternion::Euler(0, tree.rotation * Mathf::Rad2Deg, 0),
                                          {tree.widthScale, tree.heightScale, tree.widthScale}));
    }
    if (placements.empty()) continue;
    // Cancels the template root's own position, rotation and scale, so only the tree's placement
    // counts.
    const Matrix4x4 toRoot = root->Transform()->WorldToLocalMatrix();
    for (Renderer* renderer : root->GetComponentsInChildren<Renderer>(true)) {
      Mesh* mesh = renderer->DrawnMesh();
      if (!mesh || mesh->SubMeshCount() == 0) continue;
      const Matrix4x4 part = toRoot * renderer->Transform()->LocalToWorldMatrix();
      CollectedDraw draw;
      draw.mesh = mesh;
      draw.layer = layer;
      draw.instanceMatrices.reserve(placements.size());
      // The part's matrix applies first, moving the mesh into the root's space, and then the
      // tree's placement.
      for (const Matrix4x4& placement : placements) draw.instanceMatrices.push_back(placement * part);
      draw.bounds = InstancesBox(draw.instanceMatrices, mesh->Bounds());
      const std::vector<Material*> materials = renderer->SharedMaterials();
      for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot) {
        if (!materials[static_cast<std::size_t>(slot)]) continue;
        CollectedDraw slotDraw = draw;
        // Materials beyond the submeshes draw the last submesh again: three materials on two
        // submeshes use 0, 1, 1.
        slotDraw.submesh = std::min(slot, mesh->SubMeshCount() - 1);
        slotDraw.material = materials[static_cast<std::size_t>(slot)];
        draws.push_back(std::move(slotDraw));
      }
    }
  }
}

// Holds the records together with the subscription whose handler points back at this object, so
// the two share one lifetime.
class TerrainDrawingState : public DataAsset {
 public:
  std::vector<Drawn> terrains;
  ScopedConnection collecting;

  // The camera is not read: each one gets the same draws, and the cached meshes serve them all.
  void Collect(Camera&, std::vector<CollectedDraw>& draws) {
    for (Drawn& drawn : terrains) {
      Terrain* terrain = drawn.terrain.Get();
      TerrainData* data = terrain ? terrain->TerrainData() : nullptr;
      // A terrain without data keeps its record and is drawn once data is assigned.
      if (!data) continue;
      const Vector3 origin = terrain->Transform()->Position();
      const int layer = terrain->SceneObject()->Layer();
      if (drawn.Update(*data)) {
        drawn.SetLayers(*data);
        CollectedDraw surface;
        surface.mesh = drawn.mesh;
        surface.material = drawn.material;
        surface.matrix = Matrix4x4::Translate(origin);
        // The surface starts at the origin corner, so the box's centre lies half a size further:
        // origin (10, 0, 0) and size (100, 60, 100) give (60, 30, 50).
        surface.bounds = Bounds(origin + data->Size() * 0.5f, data->Size());
        surface.layer = layer;
        draws.push_back(std::move(surface));
      }
      // Outside the test above, so trees are drawn even when the surface has nothing to draw.
      AddTreeDraws(*data, origin, layer, draws);
    }
  }
};

// Null until a terrain is first shown in the running engine, and again once that engine is gone.
Ref<TerrainDrawingState>& Current() {
  static Ref<TerrainDrawingState> state;
  return state;
}

// Creates and subscribes the state on first use. Hide reads Current() instead, so that hiding
// never creates one.
TerrainDrawingState& State() {
  Ref<TerrainDrawingState>& state = Current();
  if (!state) {
    auto* made = DataAsset::Create<TerrainDrawingState>();
    made->SetHideFlags(HideFlags::HiddenAndNotSaved);
    made->collecting = ScopedConnection(RenderLoop::CollectingDraws().Subscribe(
        [made](Camera& camera, std::vector<CollectedDraw>& draws) { made->Collect(camera, draws); }));
    state = made;
  }
  return *state;
}

}  // namespace

void TerrainDrawing::RegisterTypes() {
  RegisterDataAssetType<TerrainDrawingState, DataAsset>(
      {.fullName = "VornEngine.TerrainDrawingState", .moduleName = "VornEngine.TerrainModule"});
}

// Showing a terrain twice keeps a single record, so it is not drawn twice.
void TerrainDrawing::Show(Terrain& terrain) {
  std::vector<Drawn>& terrains = State().terrains;
  if (std::none_of(terrains.begin(), terrains.end(), [&](const Drawn& d) { return d.terrain.Get() == &terrain; })) {
    terrains.push_back(Drawn{.terrain = &terrain});
  }
}

void TerrainDrawing::Hide(Terrain& terrain) {
  // An engine shutting down may have freed the state before its terrains are disabled.
  TerrainDrawingState* state = Current().Get();
  if (!state) return;
  std::vector<Drawn>& terrains = state->terrains;
  std::erase_if(terrains, [&](Drawn& drawn) {
    // Records whose terrain is already gone are freed along with the one asked for.
    if (drawn.terrain.Get() != &terrain && drawn.terrain) return false;
    drawn.Free();
    return true;
  });
}

}  // namespace VornEngine
