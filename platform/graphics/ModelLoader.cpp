/*
 * Turns the bytes of an OBJ file into a small tree of objects. LoadModel parses the file, works
 * out where each face's corners begin, then has ShapeMesh and ShapeMaterial build the parts of one
 * child per shape. The parsed model is only read by these helpers and is gone when LoadModel
 * returns, so meshes and materials take the values they need out of it.
 */
#include "platform/graphics/ModelLoader.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/formats/ObjReader.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"

namespace VornEngine {

namespace {

// Every corner becomes its own vertex, so positions, normals and UVs of one corner stay together; faces are cut
// into fans.
Mesh* ShapeMesh(const Formats::ObjModel& model, const Formats::ObjShape& shape,
                const std::vector<std::size_t>& faceStarts) {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
  // Decided for the whole model, not per shape: once the model has any normals, each shape gets
  // one per vertex, with a zero vector where a corner names none (index below 0). UVs work the
  // same way, which keeps the arrays as long as the vertex list.
  bool hasNormals = !model.Normals.empty();
  bool hasUvs = !model.Uvs.empty();
  for (std::uint32_t f = shape.FirstFace; f < shape.FirstFace + shape.FaceCount; ++f) {
    int first = static_cast<int>(vertices.size());
    for (int c = 0; c < model.FaceSizes[f]; ++c) {
      const Formats::ObjCorner& corner = model.Corners[faceStarts[f] + static_cast<std::size_t>(c)];
      const float* p = &model.Positions[static_cast<std::size_t>(corner.Position) * 3];
      vertices.emplace_back(p[0], p[1], p[2]);
      if (hasNormals) {
        normals.push_back(corner.Normal < 0 ? Vector3(0, 0, 0)
                                            : Vector3(model.Normals[static_cast<std::size_t>(corner.Normal) * 3],
                                                      model.Normals[static_cast<std::size_t>(corner.Normal) * 3 + 1],
                                                      model.Normals[static_cast<std::size_t>(corner.Normal) * 3 + 2]));
      }
      if (hasUvs) {
        uvs.push_back(corner.Uv < 0 ? Vector2(0, 0)
                                    : Vector2(model.Uvs[static_cast<std::size_t>(corner.Uv) * 2],
                                              model.Uvs[static_cast<std::size_t>(corner.Uv) * 2 + 1]));
      }
      // Each triangle starts at the face's first corner: a quad whose first vertex is 4 adds (4,
      // 5, 6) at c = 2 and (4, 6, 7) at c = 3. A face with fewer than three corners adds none.
      if (c >= 2) triangles.insert(triangles.end(), {first, first + c - 1, first + c});
    }
  }
  Mesh* mesh = Mesh::Create();
  mesh->SetName(shape.Name);
  mesh->SetVertices(std::move(vertices));
  if (hasNormals) mesh->SetNormals(std::move(normals));
  if (hasUvs) mesh->SetUv(uvs);
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

Material* ShapeMaterial(const Formats::ObjModel& model, const Formats::ObjShape& shape) {
  Material* material = Material::Create(Shader::Find("Standard"));
  material->SetName(shape.Name);
  // The first face's material colours the whole shape. A shape without faces must not index
  // FaceMaterials, since its FirstFace may lie past the end.
  int index = shape.FaceCount == 0 ? -1 : model.FaceMaterials[shape.FirstFace];
  if (index >= 0) {
    const Formats::ObjMaterial& source = model.Materials[static_cast<std::size_t>(index)];
    material->SetColor(Color(source.Diffuse[0], source.Diffuse[1], source.Diffuse[2], source.Alpha));
  }
  return material;
}

Object* LoadModel(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty file that opens passes this test and goes on to the reader with no bytes.
  if (!in.is_open() || in.bad()) {
    Debug::LogWarning("The model " + file.string() + " could not be read.");
    return nullptr;
  }
  Formats::ObjModel model = Formats::ObjReader::Read(bytes, Formats::MtlSource::Folder(file.parent_path()));
  // Corners is one flat list, so a running sum of the face sizes gives each face's place in it:
  // sizes 4, 3, 4 give starts 0, 4, 7.
  std::vector<std::size_t> faceStarts(model.FaceSizes.size());
  std::size_t start = 0;
  for (std::size_t f = 0; f < model.FaceSizes.size(); ++f) {
    faceStarts[f] = start;
    start += static_cast<std::size_t>(model.FaceSizes[f]);
  }
  SceneObject* root = SceneObject::CreateTemplate(file.stem().string());
  root->SetActive(false);
  for (const Formats::ObjShape& shape : model.Shapes) {
    SceneObject* part = SceneObject::CreateTemplate(shape.Name);
    part->Transform()->SetParent(root->Transform(), false);
    part->AddComponent<MeshFilter>()->SetSharedMesh(ShapeMesh(model, shape, faceStarts));
    part->AddComponent<MeshRenderer>()->SetSharedMaterial(ShapeMaterial(model, shape));
  }
  return root;
}

}  // namespace

void RegisterModelLoader() { Resources::RegisterLoader(".obj", LoadModel); }

}  // namespace VornEngine
