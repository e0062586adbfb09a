// Scene objects built from read OBJ models.

#include <gtest/gtest.h>

#include <string>

#include "app/editing_screen/ObjModelLoader.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/formats/MtlSource.h"
#include "platform/formats/ObjReader.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using VornEngine::SceneObject;

Formats::ObjModel Read(const std::string& obj, const std::string& mtl = "") {
  const std::vector<std::uint8_t> bytes(obj.begin(), obj.end());
  const auto source = mtl.empty() ? Formats::MtlSource::None()
                                  : Formats::MtlSource::Files({{"m.mtl", std::vector<std::uint8_t>(mtl.begin(), mtl.end())}});
  return Formats::ObjReader::Read(bytes, source);
}

SceneObject* Child(SceneObject* root, int i) { return root->Transform()->GetChild(i)->SceneObject(); }

class ObjModelLoaderTest : public Testing::EngineTest {};

// An unnamed triangle without a material, then "Body": a quad under "red", a triangle under "blue", one back under
// "red"; a last shape without faces.
TEST_F(ObjModelLoaderTest, AChildPerShapeAndASubmeshPerMaterialInFirstUseOrder) {
  const std::string obj =
      "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0.5 0.5\nf 1 2 3\n"
      "o Body\nusemtl red\nf 1/1 2/1 3/1 4/1\nusemtl blue\nf 1 3 4\nusemtl red\nf 1 2 4\no Empty\n";
  const std::string mtl = "newmtl red\nKd 1 0 0\nd 0.5\nnewmtl blue\nKd 0 0 1\n";
  SceneObject* root = ObjModelLoader::Load(Read(obj, mtl), "folder/chair.obj");
  EXPECT_EQ(root->Name(), "chair");
  ASSERT_EQ(root->Transform()->ChildCount(), 2);  // the empty shape is skipped
  SceneObject* first = Child(root, 0);
  EXPECT_EQ(first->Name(), "Mesh 0");
  EXPECT_EQ(first->GetComponent<VornEngine::MeshRenderer>()->SharedMaterials()[0]->Name(), "Default");
  SceneObject* body = Child(root, 1);
  EXPECT_EQ(body->Name(), "Body");
  VornEngine::Mesh* mesh = body->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
  ASSERT_EQ(mesh->SubMeshCount(), 2);
  EXPECT_EQ(mesh->GetTriangles(0).size(), 9u);  // the quad's two triangles and the last triangle
  EXPECT_EQ(mesh->GetTriangles(1).size(), 3u);
  EXPECT_EQ(mesh->Uv()[0], VornEngine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(mesh->Uv()[4], VornEngine::Vector2(0, 0));  // corners without UVs get zero
  EXPECT_NE(mesh->Normals()[0], VornEngine::Vector3::zero);  // the file gives none: recalculated
  const auto materials = body->GetComponent<VornEngine::MeshRenderer>()->SharedMaterials();
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0]->Name(), "red");
  EXPECT_EQ(materials[0]->Color(), VornEngine::Color(1, 0, 0, 0.5f));
  EXPECT_EQ(materials[1]->Name(), "blue");
}

// Each shape reads its own corners, in order, with the file's normals where every corner has one.
TEST_F(ObjModelLoaderTest, EachShapeReadsItsOwnCornersWithTheFilesNormals) {
  using VornEngine::Vector3;
  const std::string obj =
      "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvn 0 0 1\nvn 0 0 -1\nvt 0.25 0.75\n"
      "o A\nf 1//1 2//1 3//1\no B\nf 2/1/2 3/1/2 4/1/2 1/1/2\no C\nf 4//1 2 3\n";
  SceneObject* root = ObjModelLoader::Load(Read(obj), "shapes.obj");
  ASSERT_EQ(root->Transform()->ChildCount(), 3);
  auto meshOf = [&](int i) { return Child(root, i)->GetComponent<VornEngine::MeshFilter>()->SharedMesh(); };
  const Vector3 p[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  EXPECT_EQ(meshOf(0)->Vertices(), (std::vector<Vector3>{p[0], p[1], p[2]}));
  EXPECT_EQ(meshOf(0)->Normals(), std::vector<Vector3>(3, Vector3(0, 0, 1)));
  VornEngine::Mesh* quad = meshOf(1);
  EXPECT_EQ(quad->Vertices(), (std::vector<Vector3>{p[1], p[2], p[3], p[0]}));
  EXPECT_EQ(quad->Normals(), std::vector<Vector3>(4, Vector3(0, 0, -1)));
  EXPECT_EQ(quad->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(quad->Uv(), std::vector<VornEngine::Vector2>(4, VornEngine::Vector2(0.25f, 0.75f)));
  EXPECT_EQ(quad->UVDimension(0), 2);
  // A corner without a normal: the shape's normals are recalculated from its triangle.
  VornEngine::Mesh* last = meshOf(2);
  EXPECT_EQ(last->Vertices(), (std::vector<Vector3>{p[3], p[1], p[2]}));
  EXPECT_EQ(last->Normals(), std::vector<Vector3>(3, Vector3(0, 0, 1)));
}

TEST_F(ObjModelLoaderTest, LargeMeshesUseWideIndexes) {
  std::string obj;
  for (int i = 0; i < 22000; ++i) obj += "v 0 0 0\nv 1 0 0\nv 0 1 0\nf -3 -2 -1\n";  // 66,000 corners
  SceneObject* root = ObjModelLoader::Load(Read(obj), "big.obj");
  VornEngine::Mesh* mesh = Child(root, 0)->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
  EXPECT_EQ(mesh->IndexFormat(), VornEngine::IndexFormat::UInt32);
  EXPECT_EQ(mesh->VertexCount(), 66000);
}

}  // namespace
}  // namespace Tavrin
