/*
 * Exercises a GroupingModel that groups, ungroups, merges and separates scene objects, and checks
 * hierarchy, world geometry, materials, selection and undo. The helpers build small indexed meshes
 * and put them on objects exposed to the editor; world-space vertices are then collected before
 * and after an operation and compared without regard to order. Recorded operations hand back their
 * result through the editor's selection, so the tests read the active object right after the call
 * and before any undo. Pivot mode, selection and undo history are shared editor state, which is
 * why a test sets or purges what it depends on first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "testing/EngineTest.h"
#include "view_models/GroupingModel.h"

namespace Arbelt::DaRevadi::Models {
namespace {

using QvCommon::ExposeToEditor;
using VornEngine::Material;
using VornEngine::Mesh;
using VornEngine::SceneObject;
using VornEngine::Transform;
using VornEngine::Vector3;

// Unit boxes side by side along x, box i centred at (2i + 1, 0, 0) and making submesh i.
Mesh* Boxes(int count) {
  // The bits of corner choose the side on each axis: bit 0 for x, bit 1 for y, bit 2 for z. Box 1,
  // corner 5 (binary 101) is therefore vertex 8 * 1 + 5 = 13 at (3.5, -0.5, 0.5).
  std::vector<Vector3> vertices;
  Mesh* mesh = Mesh::Create();
  for (int b = 0; b < count; ++b)
    for (int corner = 0; corner < 8; ++corner)
      vertices.push_back({2.0f * b + 1 + (corner & 1 ? 0.5f : -0.5f), corner & 2 ? 0.5f : -0.5f,
                          corner & 4 ? 0.5f : -0.5f});
  mesh->SetVertices(vertices);
  // The submeshes have to exist before the loop below fills them by index.
  mesh->SetSubMeshCount(count);
  // Two triangles for each side of the box, in the order z, y, x with the negative side first. All
  // eight corners are used, so no vertex of a box is left undrawn.
  const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                            {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
  for (int b = 0; b < count; ++b) {
    // Indices are offset into the shared vertex array, so box 2 uses vertices 16 to 23 only. No
    // vertex belongs to two submeshes, and a box can be split off with exactly its own eight.
    std::vector<int> triangles;
    for (const auto& face : faces)
      for (int corner : face) triangles.push_back(8 * b + corner);
    mesh->SetTriangles(triangles, b);
  }
  return mesh;
}

// One submesh of vertexCount vertices, every one of them drawn.
Mesh* Vertices(int vertexCount) {
  // The format is 32-bit even for counts that fit in 16 bits. A merged mesh that comes out 16-bit
  // therefore can't have taken its format over from its sources.
  Mesh* mesh = Mesh::Create();
  mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  // All vertices lie on one point, because only their number matters to the callers.
  mesh->SetVertices(std::vector<Vector3>(vertexCount, Vector3{1, 0, 0}));
  std::vector<int> triangles;
  // Each vertex is indexed once, then the last one is repeated until the count is a multiple of
  // three. 40000 leaves a remainder of 1, so two repeats give 40002 indices.
  for (int i = 0; i < vertexCount; ++i) triangles.push_back(i);
  while (triangles.size() % 3) triangles.push_back(vertexCount - 1);
  mesh->SetTriangles(triangles);
  return mesh;
}

// Covers mesh filters on the object itself as well as on its children, so one call serves a merged
// object and a container of parts alike. Each filter found must have a mesh, since it is
// dereferenced unchecked.
std::vector<Vector3> WorldVertices(SceneObject* object) {
  std::vector<Vector3> world;
  for (auto* filter : object->GetComponentsInChildren<VornEngine::MeshFilter>(true))
    for (const Vector3& v : filter->SharedMesh()->VertexData()) world.push_back(filter->Transform()->TransformPoint(v));
  return world;
}

// The same points in any order.
void ExpectNear(std::vector<Vector3> actual, std::vector<Vector3> expected) {
  // The size check guards the indexing below. In a helper, ASSERT_EQ leaves only the helper, so
  // the calling test carries on after a mismatch.
  ASSERT_EQ(actual.size(), expected.size());
  // Coordinates are compared in rounded thousandths so that float noise can't decide the order: x
  // values of 1.00001 and 0.99999 both become 1000, and y is compared next. With raw floats the
  // two lists could sort differently and pair up the wrong points.
  auto order = [](const Vector3& a, const Vector3& b) {
    const auto r = [](float f) { return std::lround(f * 1000); };
    return std::tuple(r(a.x), r(a.y), r(a.z)) < std::tuple(r(b.x), r(b.y), r(b.z));
  };
  std::sort(actual.begin(), actual.end(), order);
  std::sort(expected.begin(), expected.end(), order);
  for (std::size_t i = 0; i < actual.size(); ++i) {
    // The number printed on failure is a position in the sorted lists, not a vertex index of the
    // mesh.
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4f) << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4f) << i;
    EXPECT_NEAR(actual[i].z, expected[i].z, 1e-4f) << i;
  }
}

// Gives each test a fresh model beside the editor it works through. Tests that loop over cases
// destroy their own objects between rounds, because the fixture is set up once per test and not
// once per case.
class GroupingModelTest : public Tavrin::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
    // This model becomes the fallback for IGroupingModel, so a second one added by a test doesn't
    // replace it in lookups.
    model = SceneObject::Create("Models")->AddComponent<GroupingModel>();
  }

  // The position is in world space whatever the parent, because it is set after parenting. First,
  // under a root at (0, 0, 5), still stands at (0, 0, 0). An object made here carries nothing but
  // ExposeToEditor, which is what the model accepts as a group.
  SceneObject* Exposed(const std::string& name, Vector3 position, Transform* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    if (parent) object->Transform()->SetParent(parent, false);
    object->Transform()->SetPosition(position);
    object->AddComponent<ExposeToEditor>();
    return object;
  }
  // The object starts without a parent. The material list may be shorter than the mesh's submesh
  // count, or empty, and some tests depend on that.
  SceneObject* MeshObject(const std::string& name, Mesh* mesh, std::vector<Material*> materials, Vector3 position) {
    SceneObject* object = Exposed(name, position);
    object->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterials(materials);
    return object;
  }
  // Each call makes a separate copy, so the material lists can be compared by pointer.
  Material* NewMaterial() { return Material::Create(*Material::GetDefaultMaterial()); }
  void SetPivotMode(QvCommon::RuntimePivotMode mode) { editor->Tools()->SetPivotMode(mode); }

  QvCommon::IQvE* editor = nullptr;
  GroupingModel* model = nullptr;
};

TEST_F(GroupingModelTest, TheFirstModelIsTheFallbackUntilItIsDestroyed) {
  EXPECT_EQ(QvCommon::IOC::Resolve<IGroupingModel>(), model);
  // Creating a second model must leave the existing fallback in place.
  auto* second = SceneObject::Create("Other")->AddComponent<GroupingModel>();
  EXPECT_EQ(QvCommon::IOC::Resolve<IGroupingModel>(), model);
  SceneObject::DestroyImmediate(second->SceneObject());
  EXPECT_EQ(QvCommon::IOC::Resolve<IGroupingModel>(), model) << "only its own registration goes";
  // The fixture's model pointer is dead after this, so nothing may use it later in the test.
  SceneObject::DestroyImmediate(model->SceneObject());
  EXPECT_FALSE(QvCommon::IOC::IsFallbackRegistered<IGroupingModel>());
}

TEST_F(GroupingModelTest, AGroupSitsAtTheActiveObjectOrTheCommonCentreAndUndoesInOneStep) {
  struct Case {
    QvCommon::RuntimePivotMode mode;
    bool local;
    Vector3 position;
  };
  // Pivot mode takes the active object's position, (4, 0, 0). Center mode takes the middle between
  // First at x = 0 and Active at x = 4, which is x = 2. The local flag changes only the parent of
  // the group, not its position.
  for (const Case& c : {Case{QvCommon::RuntimePivotMode::Pivot, false, {4, 0, 0}},
                        Case{QvCommon::RuntimePivotMode::Center, false, {2, 0, 0}},
                        Case{QvCommon::RuntimePivotMode::Pivot, true, {4, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << "pivot " << (c.mode == QvCommon::RuntimePivotMode::Pivot) << " local " << c.local);
    SceneObject* root = Exposed("Root", {0, 0, 5});
    SceneObject* first = Exposed("First", {0, 0, 0}, root->Transform());
    SceneObject* other = Exposed("Other", {9, 9, 9}, root->Transform());
    SceneObject* active = Exposed("Active", {4, 0, 0}, root->Transform());
    SetPivotMode(c.mode);
    editor->Selection()->SetActiveObject(active);
    // With the history emptied after the set-up, the single Undo below can reach nothing but the
    // grouping.
    editor->Undo()->Purge();

    model->GroupAndRecord({first, active}, "Group", c.local);
    // The new group is found as the active object. The pointer stays usable through the undo,
    // which only deactivates the group.
    SceneObject* group = editor->Selection()->ActiveGameObject();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Name(), "Group");
    EXPECT_NE(group->GetComponent<ExposeToEditor>(), nullptr);
    EXPECT_EQ(group->Transform()->Parent(), c.local ? root->Transform() : nullptr);
    EXPECT_NEAR((group->Transform()->Position() - c.position).Magnitude(), 0, 1e-4f);
    EXPECT_EQ(first->Transform()->Parent(), group->Transform());
    // Children follow the order of the list passed in, so the second entry gets index 1.
    EXPECT_EQ(active->Transform()->GetSiblingIndex(), 1);
    EXPECT_NEAR(active->Transform()->Position().x, 4, 1e-4f) << "world pose kept";

    editor->Undo()->Undo();
    EXPECT_EQ(first->Transform()->Parent(), root->Transform());
    EXPECT_EQ(first->Transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(other->Transform()->GetSiblingIndex(), 1);
    // A local group sits under the same root and still takes up a sibling place while inactive.
    // Active's index is therefore only bounded, not fixed at its former 2.
    EXPECT_GT(active->Transform()->GetSiblingIndex(), 1) << "after the others, the taken group aside";
    EXPECT_FALSE(group->ActiveSelf()) << "the group is taken away";
    editor->Undo()->Redo();
    EXPECT_EQ(first->Transform()->Parent(), group->Transform());
    EXPECT_EQ(active->Transform()->Parent(), group->Transform());
    EXPECT_TRUE(group->ActiveSelf());
    SceneObject::DestroyImmediate(root);
    SceneObject::DestroyImmediate(group);
  }
}

TEST_F(GroupingModelTest, UngroupingLeavesTheChildrenUnderTheGroupsParentReversedAndKeepsNonGroups) {
  SceneObject* root = Exposed("Root", {0, 0, 0});
  SceneObject* group = Exposed("Group", {1, 0, 0}, root->Transform());
  SceneObject* a = Exposed("A", {1, 1, 0}, group->Transform());
  SceneObject* b = Exposed("B", {1, 2, 0}, group->Transform());
  SceneObject* c = Exposed("C", {1, 3, 0}, group->Transform());
  // Busy has mesh components and a child of its own, so treating it as a group would show up as
  // Kept losing its parent.
  SceneObject* busy = MeshObject("Busy", Boxes(1), {}, {5, 0, 0});
  SceneObject* kept = Exposed("Kept", {5, 1, 0}, busy->Transform());
  EXPECT_FALSE(model->CanUngroup({busy}));
  // One real group in the list is enough; the other objects are passed over instead of making the
  // call fail.
  EXPECT_TRUE(model->CanUngroup({busy, group}));

  model->UngroupAndRecord({busy, group});
  // The emptied group stays under the root, inactive, so that undo can bring it back. Counting
  // active children alone keeps it out of the comparison.
  std::vector<SceneObject*> under;
  for (int i = 0; i < root->Transform()->ChildCount(); ++i)
    if (SceneObject* child = root->Transform()->GetChild(i)->SceneObject(); child->ActiveSelf()) under.push_back(child);
  EXPECT_EQ(under, (std::vector<SceneObject*>{c, b, a}));
  EXPECT_NEAR(b->Transform()->Position().y, 2, 1e-4f);
  EXPECT_EQ(kept->Transform()->Parent(), busy->Transform()) << "an object with other components is no group";
  EXPECT_TRUE(busy->ActiveSelf());
  EXPECT_FALSE(group->ActiveSelf());
  // Three is the number of children set free; Busy in addition would make four.
  EXPECT_EQ(editor->Selection()->Length(), 3);

  editor->Undo()->Undo();
  EXPECT_TRUE(group->ActiveSelf());
  // The count is asserted because the lines below index the children. Undo has to restore the
  // original order A, B, C, not the reversed one left by ungrouping.
  ASSERT_EQ(group->Transform()->ChildCount(), 3);
  EXPECT_EQ(group->Transform()->GetChild(0)->SceneObject(), a);
  EXPECT_EQ(group->Transform()->GetChild(2)->SceneObject(), c);
  EXPECT_EQ(group->Transform()->Parent(), root->Transform());
}

TEST_F(GroupingModelTest, EachOperationRefusesWhatItCannotDoAndTheUndoGroupStillCloses) {
  SceneObject* plain = MeshObject("Plain", Boxes(1), {}, {0, 0, 0});
  // Turns the outcome of a call into text, so that exception type and message are checked in one
  // comparison. C++ runs the first handler that matches, so the null case is tried before the
  // general one.
  auto message = [](auto&& call) -> std::string {
    try {
      call();
    } catch (const VornEngine::ArgumentNullException& e) {
      return std::string("null: ") + e.what();
    } catch (const VornEngine::ArgumentException& e) {
      return std::string("argument: ") + e.what();
    }
    // A call that throws nothing yields this word, which then appears in the failed comparison.
    return "nothing";
  };
  EXPECT_EQ(message([&] { model->GroupAndRecord({}, "G", false); }),
            "argument: Unable to group game objects (Parameter 'gameObjects')");
  EXPECT_EQ(message([&] { model->Group({}, "G", nullptr, nullptr); }),
            "argument: Unable to group game objects (Parameter 'gameObjects')");
  EXPECT_EQ(message([&] { model->UngroupAndRecord({plain}); }),
            "argument: Unable to ungroup game objects (Parameter 'gameObjects')");
  EXPECT_EQ(message([&] { model->Ungroup({plain}, true); }),
            "argument: Unable to ungroup game objects (Parameter 'gameObjects')");
  // The two merges refuse an empty list differently: Merge reports a null value, MergeOptimized an
  // argument error whose whole text is the parameter name. Callers that tell them apart depend on
  // type and text.
  EXPECT_EQ(message([&] { model->Merge({}, nullptr); }), "null: Value cannot be null. (Parameter 'gameObjects')");
  EXPECT_EQ(message([&] { model->MergeOptimized({}, nullptr); }), "argument: gameObjects");
  // Both recording methods have the same signature, so one loop over member pointers covers them.
  for (auto record : {&GroupingModel::MergeAndRecord, &GroupingModel::MergeOptimizedAndRecord}) {
    EXPECT_THROW((model->*record)({}), VornEngine::ArgumentException);
    EXPECT_FALSE(editor->Undo()->IsRecording()) << "the group opened before the failure is closed";
  }
  EXPECT_FALSE(model->CanUngroup(GameObjects{}));
  EXPECT_FALSE(model->CanMerge({}));
  // Plain has a single submesh and so nothing to separate, yet one mesh object is already enough
  // for a merge.
  EXPECT_FALSE(model->CanSeparate({plain}));
  EXPECT_TRUE(model->CanMerge({plain}));
}

TEST_F(GroupingModelTest, MergedIndicesWidenOnlyPastTheSixteenBitLimit) {
  struct Case {
    int total;
    VornEngine::IndexFormat format;
  };
  // The switch lies between 65534 and 65535 vertices in total. The second part has 25533, 25534 or
  // 25535 vertices, so neither part comes near the limit alone and only the sum can decide the
  // format.
  for (const Case& c : {Case{65533, VornEngine::IndexFormat::UInt16}, Case{65534, VornEngine::IndexFormat::UInt16},
                        Case{65535, VornEngine::IndexFormat::UInt32}}) {
    SCOPED_TRACE(c.total);
    SceneObject* a = MeshObject("A", Vertices(40000), {}, {0, 0, 0});
    SceneObject* b = MeshObject("B", Vertices(c.total - 40000), {}, {0, 0, 0});
    SceneObject* merged = model->Merge({a, b}, nullptr);
    Mesh* mesh = merged->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
    EXPECT_EQ(mesh->VertexCount(), c.total);
    EXPECT_EQ(mesh->IndexFormat(), c.format);
    // The sources outlive a merge, so they are destroyed along with the result before the next
    // case builds its large meshes.
    for (SceneObject* o : {a, b, merged}) SceneObject::DestroyImmediate(o);
  }
}

TEST_F(GroupingModelTest, AMergeKeepsEverySubmeshItsMaterialAndEveryVertexWhereItWas) {
  Material* red = NewMaterial();
  Material* green = NewMaterial();
  Material* blue = NewMaterial();
  for (bool withCentre : {false, true}) {
    SCOPED_TRACE(withCentre ? "centre object" : "common centre");
    SceneObject* parent = Exposed("Parent", {0, 3, 0});
    SceneObject* a = MeshObject("A", Boxes(2), {red, green}, {1, 0, 0});
    // Parenting with the world pose kept leaves A at (1, 0, 0) although its parent is at (0, 3,
    // 0). The parent is there to show that merging puts A back where it was.
    a->Transform()->SetParent(parent->Transform(), true);
    SceneObject* b = MeshObject("B", Boxes(1), {blue}, {-4, 2, 1});
    std::vector<Vector3> before = WorldVertices(a);
    // Separating a two-box mesh keeps each box's own eight vertices.
    for (const Vector3& v : WorldVertices(b)) before.push_back(v);

    // In Pivot mode the active object B is the centre and lends its name to the result; in Center
    // mode the name comes from A, the first in the list.
    editor->Tools()->SetPivotMode(withCentre ? QvCommon::RuntimePivotMode::Pivot : QvCommon::RuntimePivotMode::Center);
    editor->Selection()->SetActiveObject(b);
    editor->Undo()->Purge();
    model->MergeAndRecord({a, b});
    SceneObject* merged = editor->Selection()->ActiveGameObject();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Name(), withCentre ? "B" : "A");
    Mesh* mesh = merged->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
    // Two submeshes from A and one from B, with the materials in the same order.
    EXPECT_EQ(mesh->SubMeshCount(), 3);
    EXPECT_EQ(merged->GetComponent<VornEngine::MeshRenderer>()->SharedMaterials(),
              (std::vector<Material*>{red, green, blue}));
    // The merged object's origin differs between the two rounds, but the world positions of all 24
    // vertices may not. Mesh vertices must therefore be rewritten relative to the new origin.
    ExpectNear(WorldVertices(merged), before);
    EXPECT_EQ(a->Transform()->Parent(), parent->Transform()) << "back under its parent";
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());

    editor->Undo()->Undo();
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(merged->ActiveSelf());
    EXPECT_NEAR(a->Transform()->Position().x, 1, 1e-4f);
    // A hangs under parent and is destroyed with it.
    for (SceneObject* o : {parent, b, merged}) SceneObject::DestroyImmediate(o);
  }
}

TEST_F(GroupingModelTest, AnOptimizedMergeGroupsByMaterialInThirtyTwoBitIndices) {
  Material* red = NewMaterial();
  SceneObject* a = MeshObject("A", Boxes(2), {red, red}, {1, 0, 0});
  SceneObject* b = MeshObject("B", Boxes(1), {red}, {-4, 2, 1});
  // Gives the merge a collider to deal with, which the search for a leftover collider mesh at the
  // end depends on.
  b->AddComponent<VornEngine::BoxCollider>();
  std::vector<Vector3> corners = WorldVertices(a);
  QvCommon::CombineResult result = model->MergeOptimized({a, b}, nullptr);
  ASSERT_TRUE(result.GameObject);
  EXPECT_EQ(result.GameObject->Name(), "A");
  // 24 vertices would fit in 16 bits; unlike Merge, this path doesn't choose the format by vertex
  // count.
  EXPECT_EQ(result.Mesh->IndexFormat(), VornEngine::IndexFormat::UInt32);
  EXPECT_EQ(result.Mesh->SubMeshCount(), 1) << "one material";
  // Sharing a material joins submeshes, not vertices: 16 from A and 8 from B remain 24.
  EXPECT_EQ(result.Mesh->VertexCount(), 24);
  EXPECT_EQ(result.GameObject->GetComponent<VornEngine::MeshRenderer>()->SharedMaterials(),
            (std::vector<Material*>{red}));
  EXPECT_EQ(result.GameObject->GetComponent<VornEngine::MeshFilter>()->SharedMesh(), result.Mesh.Get());
  EXPECT_EQ(result.GameObject->Transform()->Rotation(), VornEngine::Quaternion::identity);
  // A fresh merged object's marker has no mesh collider to take the collider mesh: none may stay behind unowned.
  for (Mesh* mesh : VornEngine::FindAllIncludingTemplates<Mesh>()) EXPECT_NE(mesh->Name(), "ACollider");
}

TEST_F(GroupingModelTest, SeparatingGivesOnePartPerSubmeshCentredOnItsBoxAndLookingUnchanged) {
  Material* red = NewMaterial();
  Material* green = NewMaterial();
  // Three submeshes but two materials, so the last part has to fall back to the render pipeline's
  // default material.
  SceneObject* object = MeshObject("Crate", Boxes(3), {red, green}, {0, 1, 0});
  // A turn and a scale make any mix-up of local and world space visible in the vertex comparison.
  object->Transform()->SetRotation(VornEngine::Quaternion::Euler(0, 90, 0));
  object->Transform()->SetLocalScale({2, 2, 2});
  const std::vector<Vector3> before = WorldVertices(object);
  EXPECT_TRUE(model->CanSeparate({object}));

  editor->Undo()->Purge();
  model->SeparateAndRecord({object});
  // Only the container is selected, not its parts.
  ASSERT_EQ(editor->Selection()->Length(), 1);
  SceneObject* container = editor->Selection()->ActiveGameObject();
  EXPECT_EQ(container->Name(), "Crate");
  EXPECT_TRUE(container->ActiveSelf());
  EXPECT_EQ(container->Transform()->Parent(), nullptr);
  ASSERT_EQ(container->Transform()->ChildCount(), 3);
  const std::vector<Material*> expected = {red, green, QvCommon::RenderPipelineInfo::DefaultMaterial()};
  for (int i = 0; i < 3; ++i) {
    SceneObject* part = container->Transform()->GetChild(i)->SceneObject();
    EXPECT_EQ(part->Name(), "Part " + std::to_string(i));
    EXPECT_EQ(part->GetComponent<VornEngine::MeshRenderer>()->SharedMaterials(), std::vector<Material*>{expected[i]});
    EXPECT_NE(part->GetComponent<ExposeToEditor>(), nullptr);
    // Local centres are 2 apart while the boxes stand 4 apart in the world, so the container
    // carries the crate's scale and the parts stay in its unscaled space. Part 2 belongs at (5, 0,
    // 0).
    EXPECT_NEAR((part->Transform()->LocalPosition() - Vector3{2.0f * i + 1, 0, 0}).Magnitude(), 0, 1e-4f)
        << "pivot at the centre of its box";
  }
  ExpectNear(WorldVertices(container), before);
  EXPECT_FALSE(object->ActiveSelf());

  editor->Undo()->Undo();
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_FALSE(container->ActiveSelf());
}

}  // namespace
}  // namespace Arbelt::DaRevadi::Models
