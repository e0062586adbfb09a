#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generators/tests/CsgTestMeshes.h"
#include "mesh/ModelCustom.h"
#include "mesh/ObjExporterCustom.h"
#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/engine/Find.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "testing/ObjFaceCorners.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

using VornEngine::Material;

Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

struct Box {
  Vector3 min{3.4e38f, 3.4e38f, 3.4e38f};
  Vector3 max{-3.4e38f, -3.4e38f, -3.4e38f};
};

class BooleanTest : public PlykitToolTest {
 protected:
  // Tapped first, then second: the selection lists the latest object first.
  void Tap(const PKMesh& first, const PKMesh& second) {
    editor->Selection()->Select(second.SceneObject(), {second.SceneObject(), first.SceneObject()});
  }
  static Box WorldBox(const PKMesh& mesh) {
    Box box;
    const VornEngine::Transform& transform = *mesh.SceneObject()->Transform();
    for (const Vector3& p : mesh.PlykitMesh()->Mesh().Positions()) {
      const Vector3 w = transform.TransformPoint(p);
      box.min = Min(box.min, w);
      box.max = Max(box.max, w);
    }
    return box;
  }
  static void ExpectNear(const Box& actual, const Box& expected, float tolerance = 1e-3f) {
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(actual.min[axis], expected.min[axis], tolerance) << "axis " << axis;
      EXPECT_NEAR(actual.max[axis], expected.max[axis], tolerance) << "axis " << axis;
    }
  }
  static std::vector<Material*> Materials(const PKMesh& mesh) {
    return mesh.SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SharedMaterials();
  }
  static bool Alive(const PKMesh* mesh) {
    return mesh && mesh->SceneObject()->ActiveInHierarchy();
  }
  std::vector<VornEngine::SceneObject*> Selected() const {
    std::vector<VornEngine::SceneObject*> objects;
    for (const auto& object : editor->Selection()->GameObjects()) objects.push_back(object.Get());
    return objects;
  }
};

// A union keeps the outer surface of both in the cube selected first; B is gone, and undo and redo bring each side
// back with A's mesh, position, materials and the selection.
TEST_F(BooleanTest, UnionKeepsBothVolumesInTheFirstObjectAsOneStep) {
  PKMesh* a = Cube({}, "A");
  PKMesh* b = Cube({0.5f, 0.25f, 0}, "B");
  const Box boxA = WorldBox(*a), boxB = WorldBox(*b);
  const std::vector<Vector3> positionsBefore = a->PlykitMesh()->Mesh().Positions();
  const std::vector<Material*> materialsBefore = Materials(*a);
  Tap(*a, *b);
  toasts.clear();
  const std::size_t meshes = VornEngine::FindAllIncludingTemplates<VornEngine::Mesh>().size();

  tool->BooleanOperatorNew(BooleanOperation::Union);
  EXPECT_EQ(VornEngine::FindAllIncludingTemplates<VornEngine::Mesh>().size(), meshes);
  EXPECT_EQ(a->Mesh(), a->PlykitMesh()->EngineMesh());
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Union Objects"});
  EXPECT_FALSE(Undo()->IsRecording());
  ExpectNear(WorldBox(*a), {Min(boxA.min, boxB.min), Max(boxA.max, boxB.max)});
  EXPECT_FALSE(Alive(b));
  EXPECT_EQ(Selected(), std::vector<VornEngine::SceneObject*>{a->SceneObject()});
  EXPECT_EQ(SceneObject::Find("Result"), nullptr);
  EXPECT_EQ(Materials(*a).size(), materialsBefore.size() * 2);

  Undo()->Undo();
  EXPECT_EQ(TakeToasts().back(), "Undo Union Objects");
  EXPECT_TRUE(Alive(b));
  EXPECT_EQ(a->PlykitMesh()->Mesh().Positions(), positionsBefore);
  EXPECT_EQ(Materials(*a), materialsBefore);
  const std::vector<VornEngine::SceneObject*> both = Selected();
  EXPECT_EQ(both.size(), 2u);
  EXPECT_NE(std::find(both.begin(), both.end(), b->SceneObject()), both.end());

  Undo()->Redo();
  EXPECT_EQ(TakeToasts().back(), "Redo Union Objects");
  EXPECT_FALSE(Alive(b));
  EXPECT_EQ(Selected(), std::vector<VornEngine::SceneObject*>{a->SceneObject()});
  ExpectNear(WorldBox(*a), {Min(boxA.min, boxB.min), Max(boxA.max, boxB.max)});
}

// Subtraction removes the object tapped second from the one tapped first; B's faces take the slots after A's.
TEST_F(BooleanTest, SubtractionCutsTheSecondFromTheFirstWithItsMaterialAfterAs) {
  PKMesh* a = Cube({}, "A");
  PKMesh* b = Cube({0.5f, 0, 0}, "B");
  Material* paint = Material::Create(*Material::GetDefaultMaterial());
  b->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SetSharedMaterials({paint});
  const Box boxA = WorldBox(*a);
  const std::vector<Material*> materialsA = Materials(*a);
  Tap(*a, *b);

  tool->BooleanOperatorNew(BooleanOperation::Subtract);
  EXPECT_EQ(TakeToasts().back(), "Subtract Objects");
  ExpectNear(WorldBox(*a), {boxA.min, {boxA.max.x - 0.5f, boxA.max.y, boxA.max.z}});
  std::vector<Material*> expected = materialsA;
  expected.push_back(paint);
  EXPECT_EQ(Materials(*a), expected);
  const int slotOfB = static_cast<int>(materialsA.size());
  const Plykit::FaceList& faces = a->PlykitMesh()->Mesh().Faces();
  EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), [&](const auto& f) { return f->SubmeshIndex() == slotOfB; }));
  EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), [&](const auto& f) { return f->SubmeshIndex() < slotOfB; }));
}

// The kept result is a whole solid: every edge met by exactly two faces (the walls inside the cut are there), no
// triangle with a repeated corner in the polygon mesh or the drawn mesh, no face of the exported text naming a
// vertex twice, and the volume of A less the overlap (for the turned cube, what the intersection of the same pair
// keeps).
TEST_F(BooleanTest, ASubtractionOfOverlappingClosedMeshesIsClosedWithoutDegenerateTriangles) {
  struct Case {
    const char* name;
    PlykitIntegration::PKShapeType shapeA;
    Vector3 positionB;
    Vector3 eulerB;
    float overlap;  // negative: measured by the intersection
  };
  const Case cases[] = {
      {"cubes", PlykitIntegration::PKShapeType::Cube, {0.5f, 0.25f, -0.25f}, {}, 0.5f * 0.75f * 0.75f},
      {"a torus less a turned cube", PlykitIntegration::PKShapeType::Torus, {0.3f, 0.2f, 0.1f}, {10, 20, 30}, -1},
      {"a cube less a turned cube", PlykitIntegration::PKShapeType::Cube, {0.3f, 0.2f, 0.1f}, {10, 20, 30}, -1},
  };
  const auto make = [](const Case& c) {
    SceneObject* object = PlykitIntegration::PKShapeGenerator::CreateShape(c.shapeA);
    object->SetName("A");
    object->AddComponent<QvCommon::ExposeToEditor>();
    PKMesh* b = Cube(c.positionB, "B");
    b->Transform()->SetEulerAngles(c.eulerB);
    return std::pair{object->AddComponent<PKMesh>(), b};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float overlap = c.overlap;
    if (overlap < 0) {
      const auto [a, b] = make(c);
      Tap(*a, *b);
      tool->BooleanOperatorNew(BooleanOperation::Intersection);
      overlap = Tavrin::Testing::SignedVolume(*a->Mesh());
    }
    const auto [a, b] = make(c);
    const float volumeA = Tavrin::Testing::SignedVolume(*a->Mesh());
    Tap(*a, *b);
    tool->BooleanOperatorNew(BooleanOperation::Subtract);
    ASSERT_EQ(TakeToasts().back(), "Subtract Objects");

    const auto expectNoRepeatedCorner = [](const std::vector<Vector3>& positions, const std::vector<int>& triangles) {
      for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        for (int e = 0; e < 3; ++e)
          EXPECT_NE(positions[triangles[t + e]], positions[triangles[t + (e + 1) % 3]]) << "triangle " << t / 3;
    };
    // Polygon faces hold their triangles' corners, three by three.
    const Plykit::PolyMesh& polygons = a->PlykitMesh()->Mesh();
    for (const auto& face : polygons.Faces()) expectNoRepeatedCorner(polygons.Positions(), face->Indexes());
    const VornEngine::Mesh& drawn = *a->Mesh();
    expectNoRepeatedCorner(drawn.Vertices(), drawn.Triangles());
    // The OBJ text lists merged positions: a face naming one position twice is degenerate.
    std::vector<PlykitIntegration::ModelCustom> models{PlykitIntegration::ModelCustom("A", *a->PlykitMesh(), true)};
    std::string obj, mtl;
    std::vector<PlykitIntegration::ExportedTexture> textures;
    ASSERT_TRUE(PlykitIntegration::ObjExporterCustom::Export("A", models, false, obj, mtl, textures));
    for (const Tavrin::Testing::ObjFace& face : Tavrin::Testing::ObjFaces(obj)) {
      EXPECT_FALSE(Tavrin::Testing::RepeatsPosition(face)) << "exported face with a repeated vertex: " << face.line;
    }
    EXPECT_TRUE(Tavrin::Testing::IsClosed(drawn));
    EXPECT_NEAR(Tavrin::Testing::SignedVolume(drawn), volumeA - overlap, 1e-4f);
  }
}

// A scaled and turned A comes out where the same boolean of copies with their transforms frozen into the vertices
// puts it: the generator's scaled answer is not scaled a second time. The older form gives the same world surface
// with A's transform reset.
TEST_F(BooleanTest, AScaledAndTurnedFirstObjectIsScaledOnce) {
  const auto place = [](PKMesh* mesh, Vector3 scale, Vector3 euler) {
    mesh->Transform()->SetLocalScale(scale);
    mesh->Transform()->SetEulerAngles(euler);
    return mesh;
  };
  const auto run = [&](bool frozen, bool olderForm) {
    PKMesh* a = place(Cube({0.1f, 0, 0}, "A"), {2, 0.5f, 1}, {0, 30, 0});
    PKMesh* b = place(Cube({0.9f, 0.2f, 0}, "B"), {1, 1.5f, 0.75f}, {20, 0, 10});
    if (frozen) {
      a->FreezeTransform();
      b->FreezeTransform();
    }
    Tap(*a, *b);
    if (olderForm) {
      tool->BooleanOperator(BooleanOperation::Subtract);
    } else {
      tool->BooleanOperatorNew(BooleanOperation::Subtract);
    }
    const Box box = WorldBox(*a);
    const Vector3 scale = a->Transform()->LocalScale();
    VornEngine::Object::DestroyImmediate(a->SceneObject());
    return std::pair{box, scale};
  };
  const auto [reference, frozenScale] = run(true, false);
  const auto [scaled, keptScale] = run(false, false);
  ExpectNear(scaled, reference);
  EXPECT_EQ(keptScale, Vector3(2, 0.5f, 1));
  const auto [older, resetScale] = run(false, true);
  ExpectNear(older, reference);
  EXPECT_EQ(resetScale, Vector3::one);
  (void)frozenScale;
}

// Nothing changes, no step is made and no group stays open when the selection is not two editable meshes, or when
// the generator refuses the pair.
TEST_F(BooleanTest, RefusalsLeaveBothObjectsAndTheHistoryAlone) {
  PKMesh* a = Cube({}, "A");
  PKMesh* b = Cube({0.5f, 0, 0}, "B");
  SceneObject* plain = SceneObject::Create("Plain");
  plain->AddComponent<QvCommon::ExposeToEditor>();
  const std::vector<Vector3> before = a->PlykitMesh()->Mesh().Positions();
  struct Case {
    const char* name;
    std::vector<SceneObject*> selected;
  };
  const std::vector<Case> cases = {
      {"one", {a->SceneObject()}},
      {"three", {a->SceneObject(), b->SceneObject(), plain}},
      {"no editable mesh", {plain, a->SceneObject()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QvCommon::ObjectArray objects(c.selected.begin(), c.selected.end());
    editor->Selection()->Select(c.selected.front(), objects);
    Undo()->Purge();
    toasts.clear();
    tool->BooleanOperatorNew(BooleanOperation::Union);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Please Select 2 Objects"});
    EXPECT_FALSE(Undo()->IsRecording());
    EXPECT_FALSE(Undo()->CanUndo());
  }

  // A flattened A has no space to bring B into: the generator refuses it.
  a->Transform()->SetLocalScale({1, 0, 1});
  Tap(*a, *b);
  Undo()->Purge();
  toasts.clear();
  tool->BooleanOperatorNew(BooleanOperation::Subtract);
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Unable to Subtract Objects"});
  TakeAllLogs(VornEngine::LogType::Warning);
  EXPECT_EQ(a->PlykitMesh()->Mesh().Positions(), before);
  EXPECT_TRUE(Alive(b));
  EXPECT_EQ(SceneObject::Find("Result"), nullptr);
  EXPECT_FALSE(Undo()->IsRecording());
  EXPECT_FALSE(Undo()->CanUndo());
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
