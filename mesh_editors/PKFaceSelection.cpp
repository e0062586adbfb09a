/*
 * Keeps the selected faces of several meshes and draws them as one highlight mesh, with a wire
 * object for each mesh. Add copies a face's corners into a shared vertex list in the overlay's
 * local space, and Remove cuts that block out and renumbers the faces after it, so highlight faces
 * and vertex blocks must stay in the same order. Both also keep the last face's anchor and a
 * running centre. Inside a batch the highlight rebuild waits for EndChange, and dropped wires are
 * parked so that a mesh selected again gets its old wire back.
 */
#include "mesh_editors/PKFaceSelection.h"

#include <algorithm>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/RenderStateValue.h"
#include "platform/graphics/Shader.h"
#include "platform/plykit/MeshQueries.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

namespace {
constexpr const char* kHighlightShader = "Arbelt/DeDudaziv/FaceHighlight";

// Only to look the mesh up: the handle compares by identity and is never used to change it.
PKFaceSelection::MeshRef KeyOf(const Plykit::PolyMeshComponent& mesh) {
  return PKFaceSelection::MeshRef(const_cast<Plykit::PolyMeshComponent*>(&mesh));
}
}  // namespace

// ---- Life ----

void PKFaceSelection::OnCreate() {
  VornEngine::SceneObject* object = SceneObject();
  // May be null; the layer is then left as it is.
  m_editor = object->GetComponent<PKBaseEditor>();
  auto* filter = object->GetComponent<VornEngine::MeshFilter>();
  if (!filter) filter = object->AddComponent<VornEngine::MeshFilter>();
  m_highlightMesh = VornEngine::Mesh::Create();
  m_highlightMesh->SetName("Face highlight");
  m_highlightMesh->MarkDynamic();
  // The filter is given the mesh once. Later rebuilds refill this same object and do not assign it
  // again.
  filter->SetSharedMesh(m_highlightMesh.Get());
  auto* renderer = object->GetComponent<VornEngine::MeshRenderer>();
  if (!renderer) renderer = object->AddComponent<VornEngine::MeshRenderer>();
  m_renderer = renderer;
  m_material = VornEngine::Material::Create(VornEngine::Shader::Find(kHighlightShader));
  m_material->SetFloat("_Dither", 0);
  m_material->SetInt("_HandleZTest", static_cast<int>(VornEngine::CompareFunction::LessEqual));
  m_material->SetColor(VornEngine::Color(m_color.r, m_color.g, m_color.b, 0.5f));
  renderer->SetSharedMaterial(m_material.Get());
  if (m_editor) object->SetLayer(m_editor->GraphicsLayer());
}

void PKFaceSelection::OnDestroy() {
  if (m_material) VornEngine::Object::Destroy(m_material.Get());
  m_isChanging = false;
  for (const auto* wires : {&m_edgeShowers, &m_parkedWires})
    for (const auto& [mesh, wire] : *wires)
      if (wire) VornEngine::Object::Destroy(wire->SceneObject());
  m_edgeShowers.clear();
  m_parkedWires.clear();
  m_keptWires.clear();
  if (m_highlightMesh) VornEngine::Object::Destroy(m_highlightMesh.Get());
  // Cleared before the call to Clear, whose rebuild then stops at its null check and does not
  // write to the destroyed mesh.
  m_highlightMesh = nullptr;
  Clear();
}

// ---- Queries ----

std::vector<Plykit::PolyMeshComponent*> PKFaceSelection::Meshes() const {
  std::vector<Plykit::PolyMeshComponent*> meshes;
  meshes.reserve(m_meshToFaces.size());
  // Meshes destroyed since they were selected are skipped, so the result can be shorter than the
  // table.
  for (const auto& entry : m_meshToFaces)
    if (Plykit::PolyMeshComponent* mesh = entry.first.Get()) meshes.push_back(mesh);
  return meshes;
}

Vector3 PKFaceSelection::LastPosition() const { return Transform()->TransformPoint(m_lastPosition); }

Vector3 PKFaceSelection::CenterOfMass() const { return Transform()->TransformPoint(m_centerOfMass); }

Vector3 PKFaceSelection::LastNormal() const {
  // A degenerate triangle has a normal close to zero; it gives the zero vector and is not divided
  // by its tiny length.
  const Vector3 normal = m_lastNormal.Magnitude() > 1e-5f ? m_lastNormal.Normalized() : Vector3::zero;
  return Transform()->TransformDirection(normal);
}

bool PKFaceSelection::IsRendererEnabled() const { return m_renderer && m_renderer->Enabled(); }

void PKFaceSelection::SetIsRendererEnabled(bool enabled) {
  if (m_renderer) m_renderer->SetEnabled(enabled);
}

bool PKFaceSelection::IsSelected(const Plykit::PolyMeshComponent& mesh, int face) const {
  const auto* faces = m_faceToSelectionFace.Find(KeyOf(mesh));
  return faces && faces->count(face) != 0;
}

// Returns a copy in selection order, empty for a mesh not listed. Callers rely on the copy when
// they remove faces while looping over it.
std::vector<int> PKFaceSelection::GetFaces(const Plykit::PolyMeshComponent& mesh) const {
  const auto* list = m_meshToFaces.Find(KeyOf(mesh));
  return list ? (*list)->Faces : std::vector<int>{};
}

std::vector<int> PKFaceSelection::GetIndexes(const Plykit::PolyMeshComponent& mesh) const {
  const auto* list = m_meshToFaces.Find(KeyOf(mesh));
  // Unlike GetFaces, this throws for a mesh that is not listed. The result names each vertex once,
  // however many selected corners use it.
  if (!list) throw VornEngine::KeyNotFoundException("The mesh has no selected faces.");
  std::vector<int> indexes;
  indexes.reserve((*list)->Indexes.size());
  for (const auto& entry : (*list)->Indexes) indexes.push_back(entry.first);
  return indexes;
}

// ---- Changes ----

void PKFaceSelection::Add(Plykit::PolyMeshComponent& mesh, int face) {
  const MeshRef key(&mesh);
  EnsureWire(mesh);
  if (face < 0 || face >= mesh.Mesh().FaceCount()) return;
  auto& highlights = m_faceToSelectionFace[key];
  // A second Add of the same face must stop here, or its vertex counts would be raised twice and
  // lowered once.
  if (highlights.count(face)) return;

  const std::vector<int>& entries = mesh.Mesh().Faces()[face]->Indexes();
  // The face gets one new vertex per index entry, in an unbroken block at the end. With 12
  // vertices present, a face of 6 entries is numbered 12 to 17. Remove depends on the block being
  // unbroken.
  const int first = static_cast<int>(m_selectionVertices.size());
  std::vector<int> numbers(entries.size());
  for (std::size_t j = 0; j < entries.size(); ++j) {
    numbers[j] = first + static_cast<int>(j);
    m_selectionVertices.push_back(OverlayPoint(mesh, entries[j]));
  }
  HighlightFace highlight = Plykit::Face::CreateDefault(std::move(numbers));
  highlights[face] = highlight;
  m_selectionFaceToMesh[highlight.get()] = key;
  m_selectionFaces.push_back(highlight);
  m_highlightFacesChanged = true;
  if (!m_isChanging) RebuildSelectionMesh();

  std::shared_ptr<FaceList>* found = m_meshToFaces.Find(key);
  // Runs for the first face of a mesh, so its PKMesh is told once. The entry outlives the removal
  // of single faces, and adding one again does not repeat the call.
  if (!found) {
    m_meshToFaces.Set(key, std::make_shared<FaceList>());
    found = m_meshToFaces.Find(key);
    PKMesh* pkMesh = mesh.SceneObject()->GetComponent<PKMesh>();
    if (pkMesh) pkMesh->RaiseSelected(false);
    m_pkMeshes.emplace_back(pkMesh);
  }
  FaceList& list = **found;
  // Counts index entries, not faces: for 4, 5, 7, 7, 5, 6 the vertices 5 and 7 are raised by two.
  for (int vertex : entries) ++list.Indexes[vertex];
  list.Faces.push_back(face);
  // Keeps the index list as it is now, so that Remove can lower the same counts even if the mesh's
  // face has changed since.
  list.FaceIndexes.push_back(entries);
  list.SelectionFaces.push_back(highlight);

  m_lastMesh = key;
  TakeAnchorFrom(highlight);
  const float n = static_cast<float>(m_selectionFaces.size());
  // Running mean of the face centres, each face weighing the same. On one axis, a mean of 1.5 over
  // two faces and a third centre at 6 give 1.5 * 2/3 + 6/3 = 3.
  m_centerOfMass = m_selectionFaces.size() == 1 ? m_lastPosition : m_centerOfMass * ((n - 1) / n) + m_lastPosition / n;
}

void PKFaceSelection::Remove(Plykit::PolyMeshComponent& mesh, int face) {
  const MeshRef key(&mesh);
  auto* highlights = m_faceToSelectionFace.Find(key);
  if (!highlights) return;
  const auto selected = highlights->find(face);
  if (selected == highlights->end()) return;
  // Copied so that the highlight face stays alive while the entries that hold it are erased below.
  const HighlightFace highlight = selected->second;

  highlights->erase(selected);
  // The wire goes with the last face, but the mesh keeps its entry in the face table and is still
  // listed by Meshes.
  if (highlights->empty()) {
    m_faceToSelectionFace.Remove(key);
    DestroyWire(key);
  }
  m_selectionFaceToMesh.erase(highlight.get());

  FaceList& list = **m_meshToFaces.Find(key);
  // Faces and FaceIndexes run in parallel, so this one position serves both and must be erased
  // from both.
  const auto at = std::find(list.Faces.begin(), list.Faces.end(), face) - list.Faces.begin();
  // The counts follow the index list stored at selection, which is what they were raised from.
  for (int vertex : list.FaceIndexes[static_cast<std::size_t>(at)]) {
    int* count = list.Indexes.Find(vertex);
    if (count && --*count == 0) list.Indexes.Remove(vertex);
  }
  list.Faces.erase(list.Faces.begin() + at);
  list.FaceIndexes.erase(list.FaceIndexes.begin() + at);
  list.SelectionFaces.erase(std::find(list.SelectionFaces.begin(), list.SelectionFaces.end(), highlight));

  // Read before the vertices are erased, because the centre is computed from them and is needed at
  // the end.
  const Vector3 centre = Centre(*highlight);
  const std::vector<int>& numbers = highlight->Indexes();
  const int first = numbers.empty() ? 0 : *std::min_element(numbers.begin(), numbers.end());
  const int count = static_cast<int>(numbers.size());
  m_selectionVertices.erase(m_selectionVertices.begin() + first, m_selectionVertices.begin() + first + count);
  const auto position = std::find(m_selectionFaces.begin(), m_selectionFaces.end(), highlight);
  // Faces after the removed one have higher numbers and move down by its size. With blocks 0-5,
  // 6-11 and 12-17, removing the middle one turns 12-17 into 6-11 and leaves the first alone.
  for (auto later = m_selectionFaces.erase(position); later != m_selectionFaces.end(); ++later) {
    std::vector<int> shifted = (*later)->Indexes();
    for (int& index : shifted) index -= count;
    (*later)->SetIndexes(std::move(shifted));
  }
  m_highlightFacesChanged = true;
  if (!m_isChanging) RebuildSelectionMesh();

  const std::size_t n = m_selectionFaces.size();
  if (n == 0) {
    m_centerOfMass = m_lastPosition = Vector3::zero;
    m_lastNormal = Vector3::forward;
    m_lastMesh = nullptr;
    return;
  }
  // The anchor falls back to the latest added face that is still selected.
  const HighlightFace& last = m_selectionFaces.back();
  m_lastMesh = m_selectionFaceToMesh[last.get()];
  TakeAnchorFrom(last);
  const float left = static_cast<float>(n);
  // Undoes the running mean of Add. A mean of 3 over three faces, less a centre at 6, gives (3 -
  // 6/3) * 3/2 = 1.5.
  m_centerOfMass = n == 1 ? m_lastPosition : (m_centerOfMass - centre / (left + 1)) * ((left + 1) / left);
}

void PKFaceSelection::Remove(Plykit::PolyMeshComponent& mesh) {
  // Walks the current face count, so call this before faces are deleted from the mesh. Unselected
  // indexes fall through harmlessly.
  const int faces = mesh.Mesh().FaceCount();
  for (int face = 0; face < faces; ++face) Remove(mesh, face);
  // Drops the table entry that removing the faces one by one leaves behind.
  m_meshToFaces.Remove(MeshRef(&mesh));
}

void PKFaceSelection::Clear() {
  for (const auto& pkMesh : m_pkMeshes)
    if (pkMesh) pkMesh->RaiseUnselected();
  while (!m_edgeShowers.empty()) {
    // The key is copied because DestroyWire erases the entry it comes from.
    const MeshRef mesh = m_edgeShowers.begin()->first;
    DestroyWire(mesh);
  }
  m_selectionVertices.clear();
  m_selectionFaces.clear();
  m_faceToSelectionFace.clear();
  m_selectionFaceToMesh.clear();
  m_meshToFaces.clear();
  m_pkMeshes.clear();
  m_centerOfMass = m_lastPosition = Vector3::zero;
  m_lastNormal = Vector3::forward;
  m_lastMesh = nullptr;
  RebuildSelectionMesh();
}

void PKFaceSelection::EndChange() {
  if (!m_isChanging) return;
  // Does the rebuild that each Add and Remove in the batch put off.
  RebuildSelectionMesh();
  m_isChanging = false;
  // A kept wire follows what the batch did to its mesh (in full when the topology changed), as a new wire would
  // build itself on its first frame.
  for (const auto& wire : m_keptWires)
    if (wire) wire->Synchronize(true);
  m_keptWires.clear();
  // Wires still parked belong to meshes that were not selected again.
  for (const auto& [mesh, wire] : m_parkedWires)
    if (wire) VornEngine::Object::Destroy(wire->SceneObject());
  m_parkedWires.clear();
}

void PKFaceSelection::Synchronize(Vector3 centerOfMass, Vector3 lastPosition) {
  for (const auto& [key, list] : m_meshToFaces) {
    Plykit::PolyMeshComponent* mesh = key.Get();
    if (!mesh) continue;
    if (const auto* wire = m_edgeShowers.Find(key); wire && *wire) (*wire)->Synchronize(true);
    // Moves the existing highlight vertices to the mesh's current positions through the stored
    // index lists. The selection and its numbering stay the same.
    for (std::size_t k = 0; k < list->Faces.size(); ++k) {
      const std::vector<int>& numbers = list->SelectionFaces[k]->Indexes();
      const std::vector<int>& stored = list->FaceIndexes[k];
      for (std::size_t j = 0; j < stored.size() && j < numbers.size(); ++j)
        m_selectionVertices[static_cast<std::size_t>(numbers[j])] = OverlayPoint(*mesh, stored[j]);
    }
  }
  // Both points arrive in world space and are kept in the overlay's own space, like the vertices.
  m_centerOfMass = Transform()->InverseTransformPoint(centerOfMass);
  m_lastPosition = Transform()->InverseTransformPoint(lastPosition);
  m_lastNormal = m_selectionFaces.empty() ? Vector3::forward : Normal(*m_selectionFaces.back());
  VornEngine::Mesh* highlight = m_highlightMesh.Get();
  // Sending positions alone is enough only while the highlight mesh has the same faces and vertex
  // count; otherwise it is rebuilt in full.
  if (m_highlightFacesChanged || !highlight ||
      highlight->VertexCount() != static_cast<int>(m_selectionVertices.size())) {
    RebuildSelectionMesh();
    return;
  }
  highlight->SetVertices(m_selectionVertices);
  highlight->RecalculateBounds();
}

// The highlight's shader reads positions alone, so no normals, tangents, UVs or colours are derived or sent. The
// triangles are the highlight faces' index lists in selection order, as a compile of them would give.
void PKFaceSelection::RebuildSelectionMesh() {
  VornEngine::Mesh* highlight = m_highlightMesh.Get();
  if (!highlight) return;
  std::size_t corners = 0;
  for (const HighlightFace& face : m_selectionFaces) corners += face->Indexes().size();
  std::vector<int> triangles;
  triangles.reserve(corners);
  for (const HighlightFace& face : m_selectionFaces)
    triangles.insert(triangles.end(), face->Indexes().begin(), face->Indexes().end());
  // The old triangles go first, since they could point past the end of a shorter vertex list. The
  // new vertices are then set before the triangles that refer to them.
  highlight->Clear();
  // Up to 65535 vertices the highest index is 65534, which fits in 16 bits; larger highlights
  // switch to 32.
  highlight->SetIndexFormat(m_selectionVertices.size() > 65535 ? VornEngine::IndexFormat::UInt32
                                                               : VornEngine::IndexFormat::UInt16);
  highlight->SetVertices(m_selectionVertices);
  highlight->SetTriangles(std::move(triangles));
  m_highlightFacesChanged = false;
}

// ---- Helpers ----

Vector3 PKFaceSelection::OverlayPoint(const Plykit::PolyMeshComponent& mesh, int vertex) const {
  // Goes through world space because the mesh and the overlay have different transforms.
  const Vector3 world = mesh.Transform()->TransformPoint(mesh.Mesh().Positions()[static_cast<std::size_t>(vertex)]);
  return Transform()->InverseTransformPoint(world);
}

// One highlight vertex per index-list entry, so corners shared by two triangles weigh twice.
Vector3 PKFaceSelection::Centre(const Plykit::Face& face) const {
  Vector3 sum = Vector3::zero;
  for (int number : face.Indexes()) sum += m_selectionVertices[static_cast<std::size_t>(number)];
  return face.Indexes().empty() ? sum : sum / static_cast<float>(face.Indexes().size());
}

Vector3 PKFaceSelection::Normal(const Plykit::Face& face) const {
  const std::vector<int>& numbers = face.Indexes();
  // A face without a full triangle answers forward, the same value an empty selection has.
  // Otherwise the first triangle alone decides the normal.
  if (numbers.size() < 3) return Vector3::forward;
  return Plykit::TriangleNormal(m_selectionVertices[static_cast<std::size_t>(numbers[0])],
                                m_selectionVertices[static_cast<std::size_t>(numbers[1])],
                                m_selectionVertices[static_cast<std::size_t>(numbers[2])]);
}

void PKFaceSelection::TakeAnchorFrom(const HighlightFace& face) {
  m_lastPosition = Centre(*face);
  m_lastNormal = Normal(*face);
}

void PKFaceSelection::DestroyWire(const MeshRef& mesh) {
  if (const auto* wire = m_edgeShowers.Find(mesh); wire && *wire) {
    // Parked during a batch, because commands often remove a mesh's faces and add them again;
    // EnsureWire can then reuse the wire.
    if (m_isChanging) {
      m_parkedWires.Set(mesh, *wire);
    } else {
      VornEngine::Object::Destroy((*wire)->SceneObject());
    }
  }
  // Erased last, since the pointer found above leads into this map.
  m_edgeShowers.Remove(mesh);
}

void PKFaceSelection::EnsureWire(Plykit::PolyMeshComponent& mesh) {
  const MeshRef key(&mesh);
  if (m_edgeShowers.Contains(key)) return;
  if (const auto* parked = m_parkedWires.Find(key); parked && *parked) {
    m_edgeShowers.Set(key, *parked);
    // Remembered so that EndChange brings the reused wire up to date with what the batch did to
    // the mesh.
    m_keptWires.push_back(*parked);
    m_parkedWires.Remove(key);
    return;
  }
  // Clears a parked entry whose wire no longer exists before a new one is made.
  m_parkedWires.Remove(key);
  m_edgeShowers.Set(key, PKEdgeShower::CreateInstance(mesh.SceneObject(), true));
}

}  // namespace Arbelt::PlykitIntegration
