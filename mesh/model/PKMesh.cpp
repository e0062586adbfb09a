/*
 * Keeps a scene object's engine mesh and the package's editable mesh in step. Init gives the
 * object its package mesh, either rebuilt from stored records or imported from the engine mesh on
 * the filter, and the record getters, snapshots and edge builder run it on demand. Edits go to the
 * package mesh and reach the engine mesh through a commit, which is ToMesh and Refresh together.
 * The stored faces, positions and UVs are copies filled by their getters and setters, so they can
 * lag behind the live mesh.
 */
#include "mesh/model/PKMesh.h"

#include <algorithm>
#include <exception>
#include <numeric>
#include <string>
#include <utility>

#include "mesh/model/PlykitMeshOperationsExt.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/plykit/EngineMeshes.h"
#include "platform/plykit/PolygonFromPoints.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector2;
using VornEngine::Vector3;

VornEngine::Event<PKMesh*> PKMesh::Initialized;
VornEngine::Event<PKMesh*> PKMesh::Destroyed;
Plykit::ImportSettings PKMesh::m_defaultImportSettings;
bool PKMesh::m_releaseImportSources = false;

namespace {

// An edge line mesh's vertex count stays below what 32-bit indexes and the engine's arrays can hold.
constexpr long long kMaxEdges = (1LL << 30) - 2;
// The vertex count decides the index width: 32,767 edges give 65,534 vertices and stay at 16 bits,
// 32,768 edges give 65,536 and switch to 32.
constexpr int k16BitVertexLimit = 65536;

}  // namespace

// ---- Events ----

void PKMesh::RaiseChanged(bool positionsOnly, bool forceUpdate) {
  if (Changed.HasSubscribers()) Changed.Raise(positionsOnly, forceUpdate);
}

void PKMesh::RaiseSelected(bool clear) {
  if (Selected.HasSubscribers()) Selected.Raise(clear);
}

void PKMesh::RaiseUnselected() {
  if (Unselected.HasSubscribers()) Unselected.Raise();
}

// ---- Lifecycle ----

void PKMesh::OnCreate() { Init(this, Vector2::one); }

void PKMesh::OnDestroy() {
  if (Plykit::PolyMeshComponent* mesh = m_pkMesh.Get()) VornEngine::Object::Destroy(mesh);
  m_pkMesh = nullptr;
}

void PKMesh::DestroyImmediate() {
  Destroyed.Raise(this);
  VornEngine::Object::DestroyImmediate(this);
}

VornEngine::Mesh* PKMesh::Mesh() const {
  VornEngine::MeshFilter* filter = SceneObject()->GetComponent<VornEngine::MeshFilter>();
  return filter ? filter->SharedMesh() : nullptr;
}

// Does its work once: later calls return at the first line, so the getters can call it freely. A
// package component already on the object is adopted as it stands; uvScale is then ignored and
// Initialized is not raised. Otherwise one is added and filled before Initialized goes out, so
// listeners see a finished mesh.
void PKMesh::Init(PKMesh* mesh, Vector2 uvScale) {
  if (mesh->m_pkMesh) return;
  VornEngine::SceneObject* object = mesh->SceneObject();
  mesh->m_meshFilter = object->GetComponent<VornEngine::MeshFilter>();
  // Read before the package component is added, so the import below gets the mesh the object came
  // with.
  VornEngine::Mesh* source = mesh->m_meshFilter ? mesh->m_meshFilter->SharedMesh() : nullptr;
  mesh->m_pkMesh = object->GetComponent<Plykit::PolyMeshComponent>();
  // A copy made together with its package mesh is initialised already.
  if (mesh->m_pkMesh) return;
  Plykit::PolyMeshComponent* package = object->AddComponent<Plykit::PolyMeshComponent>();
  mesh->m_pkMesh = package;
  if (!mesh->m_meshFilter) mesh->m_meshFilter = object->GetComponent<VornEngine::MeshFilter>();
  // Stored positions take precedence over the engine mesh, and uvScale plays no part when
  // rebuilding from them.
  if (!mesh->m_positions.empty()) {
    Plykit::FaceList faces;
    faces.reserve(mesh->m_faces.size());
    for (const PKFace& face : mesh->m_faces) faces.push_back(face.ToFace());
    VornEngine::Transform* transform = mesh->Transform();
    PlykitMeshOperationsExt::Rebuild(*package, mesh->m_positions, std::move(faces), mesh->m_textures,
                                     transform->Position(), transform->EulerAngles(), transform->LocalScale());
    package->Refresh(Plykit::RefreshMask::All);
    package->ToMesh(Plykit::Topology::Triangles);
  } else {
    ImportMesh(source, mesh->m_meshFilter.Get(), package, uvScale);
  }
  Initialized.Raise(mesh);
}

// ---- Records ----

std::vector<PKFace> PKMesh::Faces() {
  EnsureInit();
  const Plykit::FaceList& faces = m_pkMesh->Mesh().Faces();
  m_faces.clear();
  m_faces.reserve(faces.size());
  for (const auto& face : faces) m_faces.emplace_back(*face, true);
  return m_faces;
}

void PKMesh::SetFaces(std::vector<PKFace> faces) {
  m_faces = std::move(faces);
  // Before initialisation the records just wait, and Init uses them if positions were stored as
  // well. Afterwards they go into the package mesh without a commit, which is left to the caller.
  if (!m_pkMesh) return;
  Plykit::FaceList converted;
  converted.reserve(m_faces.size());
  for (const PKFace& face : m_faces) converted.push_back(face.ToFace());
  m_pkMesh->Mesh().SetFaces(std::move(converted));
}

std::vector<PKEdge> PKMesh::Edges() {
  EnsureInit();
  const Plykit::FaceList& faces = m_pkMesh->Mesh().Faces();
  std::vector<PKEdge> edges;
  edges.reserve(static_cast<size_t>(m_pkMesh->Mesh().EdgeCount()));
  // An edge shared by two faces is listed once for each, with that face's index: two triangles
  // side by side give six entries, not five.
  for (int f = 0; f < static_cast<int>(faces.size()); ++f)
    for (const Plykit::Edge& edge : faces[f]->Edges()) edges.emplace_back(edge, f);
  return edges;
}

std::vector<Vector3> PKMesh::Positions() {
  EnsureInit();
  m_positions = m_pkMesh->Mesh().Positions();
  return m_positions;
}

void PKMesh::SetPositions(std::vector<Vector3> positions) {
  m_positions = std::move(positions);
  if (m_pkMesh) m_pkMesh->Mesh().SetPositions(m_positions);
}

std::vector<Vector2> PKMesh::Textures() {
  EnsureInit();
  m_textures = m_pkMesh->Mesh().Textures();
  return m_textures;
}

void PKMesh::SetTextures(std::vector<Vector2> textures) {
  m_textures = std::move(textures);
  if (m_pkMesh) m_pkMesh->Mesh().SetTextures(m_textures);
}

// ---- Snapshots ----

std::shared_ptr<MeshState> PKMesh::GetState(bool recordUV) {
  EnsureInit();
  return MeshState::Capture(m_pkMesh->Mesh(), *Transform(), recordUV);
}

void PKMesh::SetState(const MeshState& state) {
  EnsureInit();
  // The full rebuild, which also takes the snapshot's transform values, runs only when
  // RestorePositions answers false. Listeners are told positionsOnly = false either way.
  if (!PlykitMeshOperationsExt::RestorePositions(*m_pkMesh, state))
    PlykitMeshOperationsExt::Rebuild(*m_pkMesh, state.Positions, state.ToFaces(), state.Textures, state.MeshPosition,
                                     state.MeshRotation, state.MeshScale);
  RaiseChanged(false, true);
}

// The pointer is not tested here, so callers check for a package mesh or initialise first.
void PKMesh::Commit() {
  m_pkMesh->ToMesh(Plykit::Topology::Triangles);
  m_pkMesh->Refresh(Plykit::RefreshMask::All);
}

void PKMesh::Refresh(bool createMesh) {
  VornEngine::MeshFilter* filter = SceneObject()->GetComponent<VornEngine::MeshFilter>();
  // Without a filter or a package mesh nothing is rebuilt, yet Changed is still raised below.
  if (filter && m_pkMesh) {
    if (Plykit::PolyMeshComponent::MeshPropertyAvailable()) {
      m_pkMesh->ForgetEngineMesh();
    } else {
      VornEngine::Debug::LogWarning("Unable to find mesh property");
    }
    if (createMesh) filter->SetSharedMesh(VornEngine::Mesh::Create());
    Commit();
  }
  RaiseChanged(false, true);
}

void PKMesh::RefreshUV() {
  if (!m_pkMesh) return;
  Plykit::PolyMesh& mesh = m_pkMesh->Mesh();
  // This is the stored copy, not the live UVs: live changes made since m_textures was last filled
  // are overwritten.
  mesh.SetTextures(m_textures);
  m_pkMesh->RefreshUV(AllFaces());
  Commit();
}

void PKMesh::SetAutoUnwrapSettings(const PKAutoUnwrapSettings& settings) {
  if (!m_pkMesh) return;
  Plykit::PolyMesh& mesh = m_pkMesh->Mesh();
  mesh.SetTextures(m_textures);
  m_pkMesh->RefreshUV(AllFaces());
  Plykit::AutoUnwrapRecord record = settings.ToRecord();
  // The caller's anchor is replaced on this local record only; the other eight values reach every
  // face as given.
  record.anchor = Plykit::Anchor::LowerLeft;
  for (const auto& face : mesh.Faces()) {
    face->SetManualUV(false);
    face->SetUv(record);
  }
  Commit();
}

bool PKMesh::CreateShapeFromPolygon(std::span<const Vector3> points, float extrude, bool flipNormals) {
  EnsureInit();
  const bool created = Plykit::CreateShapeFromPolygon(m_pkMesh->Mesh(), points, extrude, flipNormals);
  // A failed build is not committed, but Changed is raised in both cases, so listeners cannot take
  // it as a sign of success.
  if (created) Commit();
  RaiseChanged(false, true);
  return created;
}

// ---- Derived geometry ----

void PKMesh::BuildEdgeMesh(VornEngine::Mesh* target, VornEngine::Color color, bool positionsOnly) {
  EnsureInit();
  const Plykit::PolyMesh& mesh = m_pkMesh->Mesh();
  // When Move answers false, the loop below does the same job edge by edge, and Remember then
  // records the result for the next call.
  if (positionsOnly && m_wireLines.Move(mesh, *target)) return;
  const std::vector<Vector3>& positions = mesh.Positions();
  // At the cap of 2^30 - 2 edges, two vertices per edge come to 2,147,483,644, which still fits a
  // signed 32-bit index.
  const long long edgeCount = std::min<long long>(mesh.EdgeCount(), kMaxEdges);
  std::vector<Vector3> vertices;
  if (positionsOnly) {
    vertices = target->Vertices();
  } else {
    vertices.resize(static_cast<size_t>(edgeCount * 2));
  }
  // A positions-only build keeps the target's vertex count, because its colours and indexes are
  // left alone. With 10 vertices in the target and 8 edges in the mesh, edges 0 to 4 are written
  // and the other three are skipped.
  const long long writable = positionsOnly ? static_cast<long long>(vertices.size()) : edgeCount * 2;
  long long j = 0;
  for (const auto& face : mesh.Faces()) {
    for (const Plykit::Edge& edge : face->Edges()) {
      if (j >= edgeCount) break;
      if (2 * j < writable) vertices[static_cast<size_t>(2 * j)] = positions[edge.a];
      if (2 * j + 1 < writable) vertices[static_cast<size_t>(2 * j + 1)] = positions[edge.b];
      ++j;
    }
    if (j >= edgeCount) break;
  }
  if (positionsOnly) {
    target->SetVertices(vertices);
    m_wireLines.Remember(mesh, edgeCount, *target);
    return;
  }
  // Cleared first so that old indexes do not refer past a shorter vertex list. The index format
  // likewise has to be set before the indexes it must hold.
  target->Clear();
  target->SetIndexFormat(vertices.size() >= k16BitVertexLimit ? VornEngine::IndexFormat::UInt32
                                                               : VornEngine::IndexFormat::UInt16);
  target->SetName("EdgeMesh" + std::to_string(target->InstanceId()));
  target->SetVertices(vertices);
  target->SetColors(std::vector<VornEngine::Color>(vertices.size(), color));
  // Vertices lie in pairs, so counting up gives the lines directly: edge 3 joins vertices 6 and 7.
  std::vector<int> indexes(vertices.size());
  std::iota(indexes.begin(), indexes.end(), 0);
  target->SetIndices(indexes, VornEngine::MeshTopology::Lines, 0);
  m_wireLines.Remember(mesh, edgeCount, *target);
}

// Half the cross product, signed by winding: (0,0), (1,0), (0,1) gives 0.5, and swapping two of
// the points gives -0.5.
float PKMesh::Area(Vector2 p1, Vector2 p2, Vector2 p3) {
  return ((p1.x - p3.x) * (p2.y - p3.y) - (p1.y - p3.y) * (p2.x - p3.x)) / 2;
}

// Searches the engine mesh, so package edits not yet committed do not count. A point on a
// triangle's border is inside, and where UVs overlap the first triangle in index order wins.
bool PKMesh::UvTo3D(Vector2 uv, Vector3& point) const {
  point = Vector3::zero;
  const VornEngine::Mesh* mesh = Mesh();
  if (!mesh) return false;
  const std::vector<int> triangles = mesh->Triangles();
  const std::vector<Vector2> uvs = mesh->Uv();
  const std::vector<Vector3> vertices = mesh->Vertices();
  if (uvs.size() < vertices.size()) return false;
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int t0 = triangles[t], t1 = triangles[t + 1], t2 = triangles[t + 2];
    const Vector2 uv0 = uvs[t0], uv1 = uvs[t1], uv2 = uvs[t2];
    const float a = Area(uv0, uv1, uv2);
    // A triangle collapsed in UV space has no inside, and its zero area would be the divisor
    // below.
    if (a == 0) continue;
    // Each weight is the share of the area opposite its corner; dividing by the signed total makes
    // either winding work. For UVs (0,0), (1,0), (0,1) and the point (0.25, 0.25) the weights are
    // 0.5, 0.25 and 0.25.
    const float w0 = Area(uv1, uv2, uv) / a;
    const float w1 = Area(uv2, uv0, uv) / a;
    const float w2 = Area(uv0, uv1, uv) / a;
    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
    point = Transform()->TransformPoint(vertices[t0] * w0 + vertices[t1] * w1 + vertices[t2] * w2);
    return true;
  }
  return false;
}

// ---- Making objects editable ----

PKMesh* PKMesh::Plykitize(VornEngine::SceneObject* object, bool hierarchy, bool localScaleToUvScale) {
  Vector2 uvScale = Vector2::one;
  if (localScaleToUvScale) {
    const Vector3 scale = object->Transform()->LocalScale();
    // One factor serves both UV axes, and in a hierarchy every newly converted mesh gets the
    // root's: a scale of (2, 3, 0.5) gives (0.5, 0.5).
    const float smallest = std::min({scale.x, scale.y, scale.z});
    uvScale = {smallest, smallest};
  }
  return Plykitize(object, hierarchy, uvScale);
}

PKMesh* PKMesh::Plykitize(VornEngine::SceneObject* object, bool hierarchy, Vector2 uvScale) {
  // A new component initialises with the scale (1, 1) on creation; an inactive object defers that creation until
  // after the explicit initialisation below.
  const bool deactivate = !(uvScale == Vector2::one);
  const bool wasActive = object->ActiveSelf();
  if (deactivate) object->SetActive(false);
  auto makeEditable = [&uvScale](VornEngine::SceneObject* target) {
    if (target->GetComponent<PKMesh>()) return;
    // On an active object AddComponent has already run Init through OnCreate, so this call returns
    // at once; on a deactivated one it does the work with uvScale.
    Init(target->AddComponent<PKMesh>(), uvScale);
  };
  if (hierarchy) {
    // Targets are gathered before the first is changed, since making one editable adds components
    // and replaces its filter's mesh. The references let a target destroyed meanwhile be skipped.
    std::vector<VornEngine::Ref<VornEngine::SceneObject>> targets;
    for (VornEngine::MeshFilter* filter : object->GetComponentsInChildren<VornEngine::MeshFilter>(true))
      targets.emplace_back(filter->SceneObject());
    for (const auto& target : targets)
      if (target) makeEditable(target.Get());
  } else {
    makeEditable(object);
  }
  if (deactivate) object->SetActive(wasActive);
  // Null when a hierarchy was converted whose root has neither a mesh filter nor a PKMesh of its
  // own.
  return object->GetComponent<PKMesh>();
}

void PKMesh::ImportMesh(Plykit::PolyMeshComponent* packageMesh) {
  VornEngine::MeshFilter* filter = packageMesh->SceneObject()->GetComponent<VornEngine::MeshFilter>();
  ImportMesh(filter ? filter->SharedMesh() : nullptr, filter, packageMesh, Vector2::one);
}

void PKMesh::ImportMesh(VornEngine::Mesh* sourceMesh, Plykit::PolyMeshComponent* packageMesh) {
  VornEngine::MeshFilter* filter = packageMesh->SceneObject()->GetComponent<VornEngine::MeshFilter>();
  ImportMesh(sourceMesh, filter, packageMesh, Vector2::one);
}

void PKMesh::ImportMesh(VornEngine::Mesh* sourceMesh, VornEngine::MeshFilter* filter,
                        Plykit::PolyMeshComponent* packageMesh, Vector2 uvScale) {
  VornEngine::Renderer* renderer = packageMesh->Renderer();
  if (filter && !filter->SharedMesh()) filter->SetSharedMesh(VornEngine::Mesh::Create());
  // An explicit source wins over the filter's mesh. With neither, nothing is imported, but the
  // package mesh is still committed.
  VornEngine::Ref<VornEngine::Mesh> source = sourceMesh ? sourceMesh : (filter ? filter->SharedMesh() : nullptr);
  auto* sourceRenderer = filter ? filter->SceneObject()->GetComponent<VornEngine::MeshRenderer>() : nullptr;
  const std::vector<VornEngine::Material*> materials =
      sourceRenderer ? sourceRenderer->SharedMaterials() : std::vector<VornEngine::Material*>{};
  // The import commits into the filter's mesh: give the filter a new one first so the source is never written
  // (a released one is only emptied).
  if (filter) filter->SetSharedMesh(VornEngine::Mesh::Create());
  packageMesh->ForgetEngineMesh();
  // Read first: a released source is empty after the import.
  const int submeshCount = source ? source->SubMeshCount() : 0;
  // A failed import only logs a warning; the steps below still run on whatever the package mesh
  // then holds.
  try {
    if (source && m_releaseImportSources)
      Plykit::ImportReleasing(*source, materials, m_defaultImportSettings, *packageMesh);
    else if (source)
      Plykit::Import(*source, materials, m_defaultImportSettings, *packageMesh);
  } catch (const std::exception& exception) {
    VornEngine::Debug::LogWarning("Failed Plykitizing: " + packageMesh->SceneObject()->Name() + "\n" +
                                  exception.what());
  }
  const bool scaled = !(uvScale == Vector2::one);
  Plykit::AutoUnwrapRecord scaledRecord = Plykit::AutoUnwrapRecord::Tile();
  scaledRecord.scale = uvScale;
  // At (1, 1) the faces keep the settings they have after the import; another scale replaces them
  // all with the tile preset at that scale.
  if (scaled)
    for (const auto& face : packageMesh->Mesh().Faces()) face->SetUv(scaledRecord);
  packageMesh->ToMesh(Plykit::Topology::Triangles);
  packageMesh->Refresh(Plykit::RefreshMask::All);
  // The faces of submesh k take the material the renderer holds in slot k, at the first slot holding it. Renumbered
  // here rather than through SetMaterial, whose check of each face against the mesh would leave a table of every
  // face behind; only faces that move are edited, so the usual import (a material per slot) refreshes in step.
  const std::vector<VornEngine::Material*> slots =
      renderer ? renderer->SharedMaterials() : std::vector<VornEngine::Material*>{};
  const int assignable = std::min(submeshCount, static_cast<int>(slots.size()));
  // An entry of -1 marks a slot without a material, whose faces stay put. With slots A, B, A the
  // table becomes 0, 1, 0, so faces of submesh 2 move to slot 0.
  std::vector<int> slotOf(static_cast<size_t>(assignable), -1);
  for (int k = 0; k < assignable; ++k)
    if (slots[k]) slotOf[k] = static_cast<int>(std::find(slots.begin(), slots.end(), slots[k]) - slots.begin());
  for (const auto& face : packageMesh->Mesh().Faces()) {
    const int submesh = face->SubmeshIndex();
    if (submesh >= 0 && submesh < assignable && slotOf[submesh] >= 0 && slotOf[submesh] != submesh)
      face->SetSubmeshIndex(slotOf[submesh]);
  }
  // Committed a second time so that the engine mesh takes up the renumbered submeshes.
  packageMesh->ToMesh(Plykit::Topology::Triangles);
  packageMesh->Refresh(Plykit::RefreshMask::All);
}

}  // namespace Arbelt::PlykitIntegration
