#include "app/editing_screen/ObjModelLoader.h"

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"

namespace Tavrin {

namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;

VornEngine::Material* NewMaterial(const Formats::ObjMaterial* source) {
  auto* material = VornEngine::Material::Create(VornEngine::Shader::Find("Standard (Double Sided)"));
  if (source == nullptr) {
    material->SetName("Default");
    return material;
  }
  material->SetName(source->Name);
  material->SetColor(VornEngine::Color(source->Diffuse[0], source->Diffuse[1], source->Diffuse[2], source->Alpha));
  return material;
}

// One shape's faces as a mesh: every corner its own vertex, a submesh per material in the order of first use.
VornEngine::Mesh* BuildMesh(const Formats::ObjModel& model, const Formats::ObjShape& shape,
                            std::vector<int>& materialsUsed) {
  std::vector<std::size_t> faceStart(model.FaceSizes.size() + 1, 0);
  for (std::size_t f = 0; f < model.FaceSizes.size(); ++f) faceStart[f + 1] = faceStart[f] + model.FaceSizes[f];
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<std::vector<int>> triangles;
  bool everyNormal = true;
  for (std::uint32_t f = shape.FirstFace; f < shape.FirstFace + shape.FaceCount; ++f) {
    const int material = model.FaceMaterials.empty() ? -1 : model.FaceMaterials[f];
    std::size_t slot = 0;
    while (slot < materialsUsed.size() && materialsUsed[slot] != material) ++slot;
    if (slot == materialsUsed.size()) {
      materialsUsed.push_back(material);
      triangles.emplace_back();
    }
    const int first = static_cast<int>(positions.size());
    for (std::size_t c = faceStart[f]; c < faceStart[f + 1]; ++c) {
      const Formats::ObjCorner& corner = model.Corners[c];
      const float* p = &model.Positions[static_cast<std::size_t>(corner.Position) * 3];
      positions.emplace_back(p[0], p[1], p[2]);
      everyNormal = everyNormal && corner.Normal >= 0;
      if (corner.Normal >= 0) {
        const float* n = &model.Normals[static_cast<std::size_t>(corner.Normal) * 3];
        normals.emplace_back(n[0], n[1], n[2]);
      } else {
        normals.push_back(Vector3::zero);
      }
      if (corner.Uv >= 0) {
        const float* t = &model.Uvs[static_cast<std::size_t>(corner.Uv) * 2];
        uvs.emplace_back(t[0], t[1]);
      } else {
        uvs.emplace_back(0.0f, 0.0f);
      }
    }
    for (int i = 1; i + 1 < model.FaceSizes[f]; ++i) {
      triangles[slot].insert(triangles[slot].end(), {first, first + i, first + i + 1});
    }
  }
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  if (positions.size() > 65535) mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  mesh->SetVertices(positions);
  mesh->SetUv(uvs);
  mesh->SetSubMeshCount(static_cast<int>(triangles.size()));
  for (std::size_t s = 0; s < triangles.size(); ++s) mesh->SetTriangles(triangles[s], static_cast<int>(s));
  if (everyNormal) {
    mesh->SetNormals(normals);
  } else {
    mesh->RecalculateNormals();
  }
  return mesh;
}

}  // namespace

VornEngine::SceneObject* ObjModelLoader::Load(const Formats::ObjModel& model, std::string_view fileName) {
  VornEngine::SceneObject* root =
      VornEngine::SceneObject::Create(std::filesystem::path(std::string(fileName)).stem().string());
  std::vector<VornEngine::Material*> materials(model.Materials.size(), nullptr);
  VornEngine::Material* fallback = nullptr;
  for (std::size_t i = 0; i < model.Shapes.size(); ++i) {
    const Formats::ObjShape& shape = model.Shapes[i];
    if (shape.FaceCount == 0) continue;
    std::vector<int> used;
    VornEngine::Mesh* mesh = BuildMesh(model, shape, used);
    VornEngine::SceneObject* child =
        VornEngine::SceneObject::Create(shape.Name.empty() ? fmt::format("Mesh {0}", i) : shape.Name);
    child->Transform()->SetParent(root->Transform(), false);
    child->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
    std::vector<VornEngine::Material*> slots;
    for (int index : used) {
      if (index < 0) {
        if (fallback == nullptr) fallback = NewMaterial(nullptr);
        slots.push_back(fallback);
        continue;
      }
      auto& material = materials[static_cast<std::size_t>(index)];
      if (material == nullptr) material = NewMaterial(&model.Materials[static_cast<std::size_t>(index)]);
      slots.push_back(material);
    }
    child->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterials(slots);
  }
  return root;
}

std::vector<ObjModelLoader::LoadedMesh> ObjModelLoader::MeshesOf(VornEngine::SceneObject& root) {
  std::vector<LoadedMesh> meshes;
  for (VornEngine::MeshFilter* filter : root.GetComponentsInChildren<VornEngine::MeshFilter>(true))
    if (filter->SharedMesh()) meshes.push_back({filter, filter->SharedMesh()});
  return meshes;
}

void ObjModelLoader::DestroyReplaced(const std::vector<LoadedMesh>& meshes) {
  for (const LoadedMesh& loaded : meshes) {
    VornEngine::MeshFilter* holder = loaded.holder.Get();
    if (loaded.mesh && (!holder || holder->SharedMesh() != loaded.mesh.Get()))
      VornEngine::Object::DestroyImmediate(loaded.mesh.Get());
  }
}

}  // namespace Tavrin
