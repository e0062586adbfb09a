#include "app/editing_screen/ObjModelLoader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

using VornEngine::Vector3;
using VornEngine::Vector4;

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
// `firstCorner` is the shape's first corner in the model. Each array is sized once and moved into the mesh (texture
// coordinates made as the four floats it keeps): grown by doubling and copied in, a large model's arrays were held
// up to three times over.
VornEngine::Mesh* BuildMesh(const Formats::ObjModel& model, const Formats::ObjShape& shape, std::size_t firstCorner,
                            std::vector<int>& materialsUsed) {
  const std::uint32_t endFace = shape.FirstFace + shape.FaceCount;
  auto materialOf = [&](std::uint32_t f) { return model.FaceMaterials.empty() ? -1 : model.FaceMaterials[f]; };
  // The face's slot among the materials met so far; their count when it is new.
  auto slotOf = [&](std::uint32_t f) {
    return static_cast<std::size_t>(std::find(materialsUsed.begin(), materialsUsed.end(), materialOf(f)) -
                                    materialsUsed.begin());
  };
  std::vector<std::size_t> slotIndexes;
  std::size_t corners = 0;
  for (std::uint32_t f = shape.FirstFace; f < endFace; ++f) {
    const std::size_t slot = slotOf(f);
    if (slot == materialsUsed.size()) {
      materialsUsed.push_back(materialOf(f));
      slotIndexes.push_back(0);
    }
    const auto size = static_cast<std::size_t>(model.FaceSizes[f]);
    corners += size;
    if (size >= 3) slotIndexes[slot] += 3 * (size - 2);
  }
  std::vector<Vector3> positions;
  positions.reserve(corners);
  std::vector<Vector3> normals;
  normals.reserve(corners);
  std::vector<Vector4> uvs;
  uvs.reserve(corners);
  std::vector<std::vector<int>> triangles(materialsUsed.size());
  for (std::size_t slot = 0; slot < triangles.size(); ++slot) triangles[slot].reserve(slotIndexes[slot]);
  bool everyNormal = true;
  std::size_t corner = firstCorner;
  for (std::uint32_t f = shape.FirstFace; f < endFace; ++f) {
    const std::size_t slot = slotOf(f);
    const int first = static_cast<int>(positions.size());
    for (int c = 0; c < model.FaceSizes[f]; ++c, ++corner) {
      const Formats::ObjCorner& at = model.Corners[corner];
      const float* p = &model.Positions[static_cast<std::size_t>(at.Position) * 3];
      positions.emplace_back(p[0], p[1], p[2]);
      if (everyNormal && at.Normal < 0) {
        // Recalculated for the whole mesh: what was gathered goes.
        everyNormal = false;
        normals = std::vector<Vector3>();
      }
      if (everyNormal) {
        const float* n = &model.Normals[static_cast<std::size_t>(at.Normal) * 3];
        normals.emplace_back(n[0], n[1], n[2]);
      }
      if (at.Uv >= 0) {
        const float* t = &model.Uvs[static_cast<std::size_t>(at.Uv) * 2];
        uvs.emplace_back(t[0], t[1], 0.0f, 0.0f);
      } else {
        uvs.emplace_back(0.0f, 0.0f, 0.0f, 0.0f);
      }
    }
    for (int i = 1; i + 1 < model.FaceSizes[f]; ++i) {
      triangles[slot].insert(triangles[slot].end(), {first, first + i, first + i + 1});
    }
  }
  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  if (positions.size() > 65535) mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  mesh->SetVertices(std::move(positions));
  mesh->SetUVs(0, std::move(uvs), 2);
  mesh->SetSubMeshCount(static_cast<int>(triangles.size()));
  for (std::size_t s = 0; s < triangles.size(); ++s) mesh->SetTriangles(std::move(triangles[s]), static_cast<int>(s));
  if (everyNormal) {
    mesh->SetNormals(std::move(normals));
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
  // The reader lists the shapes as runs of faces in file order, so their first corners are counted on in one pass
  // over the faces (counted from the first face for a shape listed out of order).
  std::uint32_t face = 0;
  std::size_t corner = 0;
  for (std::size_t i = 0; i < model.Shapes.size(); ++i) {
    const Formats::ObjShape& shape = model.Shapes[i];
    if (shape.FirstFace < face) {
      face = 0;
      corner = 0;
    }
    for (; face < shape.FirstFace; ++face) corner += static_cast<std::size_t>(model.FaceSizes[face]);
    if (shape.FaceCount == 0) continue;
    std::vector<int> used;
    VornEngine::Mesh* mesh = BuildMesh(model, shape, corner, used);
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
