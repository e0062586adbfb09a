/*
 * Keeps the tinted faces and normal lines that show a mesh's smoothing groups. The constructor
 * makes the materials, two empty meshes and the child objects showing them, then Rebuild fills the
 * meshes, and can be called again after an edit. Rebuild sorts the package's faces into m_groups,
 * which the tint is made from, while the normal lines come from the compiled mesh. Both materials
 * are static, so an opacity or scale set once shows in every preview.
 */
#include "mesh/PKSmoothGroupData.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/Colors.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Color;

VornEngine::Ref<VornEngine::Material> PKSmoothGroupData::m_previewMaterial;
VornEngine::Ref<VornEngine::Material> PKSmoothGroupData::m_normalsMaterial;

namespace {

// The normal lines' index buffer stays within 16 bits.
constexpr int kMaxNormalLines = 32767;
// "Less or equal": the preview draws over the mesh it tints.
constexpr float kLessEqual = 4;

VornEngine::Mesh* HiddenMesh(const std::string& name) {
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  mesh->SetName(name);
  mesh->SetHideFlags(VornEngine::HideFlags::HiddenAndNotSaved);
  return mesh;
}

// The preview meshes hold positions in the mesh's own local space, so the child must sit on its
// parent with no offset of its own.
VornEngine::SceneObject* ChildShowing(VornEngine::SceneObject& parent, const char* name, VornEngine::Mesh* mesh,
                                      VornEngine::Material* material) {
  VornEngine::SceneObject* child = VornEngine::SceneObject::Create(name);
  child->Transform()->SetParent(parent.Transform(), false);
  child->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  child->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(material);
  return child;
}

}  // namespace

// A material is made only while its reference is empty, so later calls keep the opacity and scale
// already set.
void PKSmoothGroupData::CreateMaterials() {
  if (!m_previewMaterial) {
    VornEngine::Material* preview =
        VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/DeDudaziv/SmoothingPreview"));
    preview->SetFloat("_Dither", 0);
    preview->SetFloat("_HandleZTest", kLessEqual);
    preview->SetColor("_Color", Color(1, 1, 1, 1));
    m_previewMaterial = preview;
  }
  if (!m_normalsMaterial) {
    VornEngine::Material* normals =
        VornEngine::Material::Create(VornEngine::Shader::Find("Arbelt/DeDudaziv/NormalPreview"));
    normals->SetColor("_Color", Color(1, 1, 1, 1));
    normals->SetFloat("_HandleZTest", kLessEqual);
    normals->SetFloat("_Scale", 1);
    m_normalsMaterial = normals;
  }
}

// The mesh must not be null here, though Rebuild accepts null. Materials and meshes come first
// because the child objects are handed their pointers.
PKSmoothGroupData::PKSmoothGroupData(PKMesh* mesh) : m_mesh(mesh) {
  CreateMaterials();
  const std::string name = mesh->SceneObject()->Name();
  m_previewMesh = HiddenMesh(name + "_SmoothingPreview");
  m_normalsMesh = HiddenMesh(name + "_SmoothingNormals");
  m_preview = ChildShowing(*mesh->SceneObject(), "SmoothingPreview", m_previewMesh.Get(), m_previewMaterial.Get());
  m_normals = ChildShowing(*mesh->SceneObject(), "SmoothingNormals", m_normalsMesh.Get(), m_normalsMaterial.Get());
  Rebuild(mesh);
}

// Groups beyond the table wrap round: with a table of 20 colours, group 21 would get entry 1, the
// same as group 1.
VornEngine::Color32 PKSmoothGroupData::GetColor(int group) {
  const auto& table = QvCommon::Colors::Kellys;
  return table[static_cast<size_t>(group) % table.size()];
}

void PKSmoothGroupData::Rebuild(PKMesh* mesh) {
  m_mesh = mesh;
  Plykit::PolyMeshComponent* package = mesh ? mesh->PlykitMesh() : nullptr;
  // With no package mesh the old groups and preview meshes stay as they were, although m_mesh has
  // already changed.
  if (!package) return;
  m_groups.clear();
  for (const auto& face : package->Mesh().Faces()) m_groups[face->SmoothingGroup()].push_back(face);
  RebuildPreview(package->Mesh());
  RebuildNormals();
}

void PKSmoothGroupData::RebuildPreview(const Plykit::PolyMesh& mesh) {
  // One entry per vertex, to match the positions. Vertices of ungrouped faces keep this
  // transparent black.
  std::vector<Color> colors(static_cast<size_t>(mesh.VertexCount()), Color(0, 0, 0, 0));
  groupColors.clear();
  std::vector<int> triangles;
  for (const auto& [group, faces] : m_groups) {
    // Numbers below 1 mean no group: their faces get no triangles and no entry in groupColors, but
    // Groups() still lists them.
    if (group < 1) continue;
    const Color color = GetColor(group);
    groupColors[group] = color;
    for (const auto& face : faces) {
      // The indexes can be copied unchanged because all the mesh's positions are uploaded,
      // including those no drawn face uses. A vertex shared by faces of two groups ends with the
      // colour of the group visited last.
      triangles.insert(triangles.end(), face->Indexes().begin(), face->Indexes().end());
      for (int vertex : face->Indexes()) colors[vertex] = color;
    }
  }
  VornEngine::Mesh* preview = m_previewMesh.Get();
  if (!preview) return;
  // Cleared before the upload, so old triangles can't point past the end of a shorter vertex list.
  preview->Clear();
  preview->SetVertices(mesh.Positions());
  preview->SetColors(colors);
  preview->SetTriangles(triangles);
}

void PKSmoothGroupData::RebuildNormals() {
  VornEngine::Mesh* lines = m_normalsMesh.Get();
  const VornEngine::Mesh* compiled = m_mesh ? m_mesh->Mesh() : nullptr;
  if (!lines || !compiled) return;
  const std::vector<VornEngine::Vector3> positions = compiled->Vertices();
  const std::vector<VornEngine::Vector3> normals = compiled->Normals();
  // Each line takes two vertices, so 40000 compiled vertices are cut to 32767 lines, with 65534
  // vertices and a highest index of 65533. The vertices past the limit get no line.
  const int count = std::min({static_cast<int>(positions.size()), static_cast<int>(normals.size()), kMaxNormalLines});
  std::vector<VornEngine::Vector3> vertices(static_cast<size_t>(2 * count));
  std::vector<VornEngine::Vector4> tangents(static_cast<size_t>(2 * count));
  for (int i = 0; i < count; ++i) {
    // Both ends lie on the vertex itself. Only the tangent tells them apart: it carries the
    // normal, with w 0 at one end and 1 at the other.
    vertices[2 * i] = vertices[2 * i + 1] = positions[i];
    tangents[2 * i] = {normals[i].x, normals[i].y, normals[i].z, 0};
    tangents[2 * i + 1] = {normals[i].x, normals[i].y, normals[i].z, 1};
  }
  std::vector<int> indexes(vertices.size());
  // Consecutive indexes pair up as lines: 0 and 1 are the first, 2 and 3 the second.
  std::iota(indexes.begin(), indexes.end(), 0);
  lines->Clear();
  lines->SetVertices(vertices);
  lines->SetTangents(tangents);
  lines->SetIndices(indexes, VornEngine::MeshTopology::Lines, 0);
}

std::vector<int> PKSmoothGroupData::Groups() const {
  std::vector<int> groups;
  groups.reserve(m_groups.size());
  for (const auto& entry : m_groups) groups.push_back(entry.first);
  return groups;
}

// The shared materials are left alone, since other previews may be using them.
void PKSmoothGroupData::Clear() {
  if (VornEngine::Mesh* mesh = m_previewMesh.Get()) VornEngine::Object::DestroyImmediate(mesh);
  if (VornEngine::Mesh* mesh = m_normalsMesh.Get()) VornEngine::Object::DestroyImmediate(mesh);
  if (VornEngine::SceneObject* normals = m_normals.Get()) VornEngine::Object::DestroyImmediate(normals);
  if (VornEngine::SceneObject* preview = m_preview.Get()) VornEngine::Object::Destroy(preview);
}

float PKSmoothGroupData::PreviewOpacity() {
  return m_previewMaterial ? m_previewMaterial->GetFloat("_Opacity") : 0;
}

void PKSmoothGroupData::SetPreviewOpacity(float value) {
  // Lets a value be set before any preview exists; the constructor then finds the material made
  // and keeps the value.
  CreateMaterials();
  m_previewMaterial->SetFloat("_Opacity", value);
}

float PKSmoothGroupData::NormalsScale() { return m_normalsMaterial ? m_normalsMaterial->GetFloat("_Scale") : 0; }

void PKSmoothGroupData::SetNormalsScale(float value) {
  CreateMaterials();
  m_normalsMaterial->SetFloat("_Scale", value);
}

}  // namespace Arbelt::PlykitIntegration
