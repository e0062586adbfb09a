/*
 * Checks how a sculptable object's vertex data moves between its copies: the shared mesh on the
 * filter, the working and stored copies behind the state's mutex, and the initial copy taken at
 * first registration. Registration reads the mesh into the copies, a refresh sends the working
 * copy back to the mesh and collider, and undo or restore puts earlier data back. Tests that edit
 * an object from outside have to register or refresh it before the other side shows the change.
 * For editable meshes the collider refresh also writes a step to the tool, or recovers the mesh
 * when its data no longer fits.
 */
#include <gmock/gmock.h>

#include "platform/engine/LogType.h"
#include "platform/graphics/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "tools/sculpting/GeometryModification.h"
#include "tools/sculpting/MeshReference.h"
#include "tools/sculpting/tests/SculptFixture.h"

namespace Carvix {
namespace {

using VornEngine::LogType;
using VornEngine::Vector3;

// Adds a small triangle and a whole-mesh move to the shared fixture. The move stands in for a
// brush stroke, so these tests need no worker thread.
class Carvix_ModelTest : public Testing::SculptFixture {
 protected:
  // One triangle with two UV channels.
  VornEngine::MeshFilter* Triangle() {
    // The vertices lie in the z = 0 plane, so a later move along z can be read directly from any
    // vertex.
    VornEngine::MeshFilter* filter = PlainObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, "Tri");
    filter->SharedMesh()->SetUVs(0, std::vector<VornEngine::Vector2>{{0, 0}, {1, 0}, {0, 1}});
    filter->SharedMesh()->SetUVs(1, std::vector<VornEngine::Vector2>{{0, 0}, {1, 1}, {1, 0}});
    return filter;
  }
  // Changes the working copy only. The shared mesh keeps its old positions until RefreshVertices
  // or an undo sends data to it, so a test has to call one of these before it reads the mesh.
  static void MoveAll(Carvix_Model& model, Vector3 by) {
    std::lock_guard lock(model.State()->mutex);
    for (Vector3& v : model.State()->working->m_vertices) v = v + by;
  }
};

TEST_F(Carvix_ModelTest, RegistrationCopiesTheMeshAndKeepsTheFirstInitialCopy) {
  VornEngine::MeshFilter* filter = Triangle();
  Carvix_Model* model = Sculptable(filter->SceneObject());
  // Taken by value, so it keeps the old positions after SetVertices replaces them further down.
  const std::vector<Vector3> original = filter->SharedMesh()->Vertices();
  {
    // The inner scope releases the lock before RegisterModel takes its turn with the same state
    // below.
    std::lock_guard lock(model->State()->mutex);
    const ModelData& working = *model->State()->working;
    EXPECT_TRUE(working.m_set);
    EXPECT_TRUE(model->State()->stored->m_set);
    EXPECT_EQ(working.m_vertices, original);
    EXPECT_EQ(working.m_triangles, (std::vector<int>{0, 1, 2}));
    // Channel 0 lands in m_uvs and channel 1 in m_uvs2, so the number in the field is one above
    // the channel. Channel 2 was not set, which leaves m_uvs3 without a value instead of with an
    // empty list.
    EXPECT_EQ(working.m_uvs.size(), 3u);
    ASSERT_TRUE(working.m_uvs2.has_value());
    EXPECT_FALSE(working.m_uvs3.has_value());
    EXPECT_EQ(model->State()->stored->m_vertices, original);
  }
  ASSERT_TRUE(model->initialModelData);
  EXPECT_EQ(model->initialModelData->m_vertices, original);
  // With the default preferences the object keeps its mesh.
  EXPECT_EQ(filter->SharedMesh()->Name(), "TriMesh");

  // Shifts the mesh to z = 1 behind the model's back. Registering again must bring the working
  // copy to z = 1, while the initial copy stays at z = 0 so that a restore still reaches the first
  // state.
  filter->SharedMesh()->SetVertices({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}});
  model->RegisterModel(false);
  EXPECT_EQ(Working(*model)[0], Vector3(0, 0, 1));
  EXPECT_EQ(model->initialModelData->m_vertices, original);
}

// Missing UVs are logged but don't stop registration: the stored copy is made with an empty UV
// list.
TEST_F(Carvix_ModelTest, AMeshWithoutUVsIsReportedOnCopy) {
  Carvix_Model* model = Sculptable(PlainObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2})->SceneObject());
  EXPECT_TRUE(TakeLog(LogType::Log, "(Unknown sender) [(Unknown sender)]: UVs could not be initialized, because the mesh doesn't have any!"));
  std::lock_guard lock(model->State()->mutex);
  EXPECT_TRUE(model->State()->stored->m_uvs.empty());
}

TEST_F(Carvix_ModelTest, ANewColliderTakesTheMeshAtOnceFromThreeVertices) {
  VornEngine::MeshFilter* triangle = Triangle();
  Carvix_Model* model = Sculptable(triangle->SceneObject());
  ASSERT_TRUE(model->meshCollider);
  EXPECT_EQ(model->meshCollider->SharedMesh(), triangle->SharedMesh());

  // Two vertices are one short of a triangle. The collider component is still added, but it gets
  // no mesh.
  VornEngine::MeshFilter* pair = PlainObject({{0, 0, 0}, {1, 0, 0}}, {}, "Pair");
  Carvix_Model* small = Sculptable(pair->SceneObject());
  ASSERT_TRUE(small->meshCollider);
  EXPECT_EQ(small->meshCollider->SharedMesh(), nullptr);
}

TEST_F(Carvix_ModelTest, AnObjectWithoutMeshFilterLosesTheModel) {
  auto* object = VornEngine::SceneObject::Create("Empty");
  object->AddComponent<Carvix_Model>();
  // The component is looked for only after a frame has run. The scene object itself stays; it
  // loses just the model.
  Tick();
  EXPECT_TRUE(TakeLog(LogType::Error, "Carvix_Model [Empty]: Object doesn't contain MeshFilter component. Carvix_Model will be destroyed"));
  EXPECT_EQ(object->GetComponent<Carvix_Model>(), nullptr);
}

TEST_F(Carvix_ModelTest, HistoryKeepsTenRecordsAndUndoesThemNewestFirst) {
  VornEngine::MeshFilter* filter = Triangle();
  Carvix_Model* model = Sculptable(filter->SceneObject());
  // Record k holds the positions before stroke k, which is z = k. After eleven strokes the mesh
  // stands at z = 11 and the records for z = 1 to z = 10 remain.
  for (int stroke = 0; stroke < 11; ++stroke) {
    // The first argument decides whether triangles are recorded too. A stroke moves vertices
    // without changing their connections, so the record goes without them.
    model->RecordHistory(false, false);
    MoveAll(*model, {0, 0, 1});
  }
  EXPECT_EQ(model->historyRecords.size(), 10u);
  EXPECT_FALSE(model->historyRecords.back().triangles.has_value());
  // An undo updates both sides at once: the working copy and the shared mesh go from z = 11 to z =
  // 10 with no separate refresh.
  model->UndoHistory();
  EXPECT_EQ(Working(*model)[0], Vector3(0, 0, 10));
  EXPECT_EQ(filter->SharedMesh()->Vertices()[0], Vector3(0, 0, 10));
  // One record is already used, so nine of these calls empty the list. The tenth finds no record
  // and must leave the mesh at z = 1.
  for (int undo = 0; undo < 10; ++undo) model->UndoHistory();
  // The first stroke's record was dropped: ten undos reach the second stroke's start.
  EXPECT_EQ(Working(*model)[0], Vector3(0, 0, 1));
  EXPECT_TRUE(model->historyRecords.empty());
}

TEST_F(Carvix_ModelTest, AnOwnUndoAcrossACountChangeRestoresTrianglesFirstAndRegistersAgain) {
  VornEngine::MeshFilter* filter = Triangle();
  Carvix_Model* model = Sculptable(filter->SceneObject());
  // Triangles must be in the record here, because the change below alters the connections as well
  // as the positions.
  model->RecordHistory(true, false);
  ASSERT_TRUE(model->historyRecords.back().triangles.has_value());
  // A subdivision-like change: more vertices, registered again.
  filter->SharedMesh()->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  // The second triangle uses vertex 3. Cutting the mesh back to three vertices while this list is
  // still in place would leave that index out of range, which is why an undo has to put the old
  // triangles back first.
  filter->SharedMesh()->SetTriangles({0, 1, 2, 2, 1, 3});
  model->RegisterModel(false);
  // Registration can start a seam search that outlasts the call, so the test waits for its end
  // before it undoes anything.
  ASSERT_TRUE(SeamsDone(*model));
  ASSERT_EQ(Working(*model).size(), 4u);

  model->UndoHistory();
  EXPECT_EQ(filter->SharedMesh()->VertexCount(), 3);
  EXPECT_EQ(filter->SharedMesh()->Triangles(), (std::vector<int>{0, 1, 2}));
  std::lock_guard lock(model->State()->mutex);
  // Both copies must shrink from four entries to three along with the mesh, or later passes would
  // work on a vertex the mesh no longer has.
  EXPECT_EQ(model->State()->working->m_vertices.size(), 3u);
  EXPECT_EQ(model->State()->stored->m_vertices.size(), 3u);
  EXPECT_EQ(model->initialModelData->m_vertices.size(), 3u);
}

TEST_F(Carvix_ModelTest, RestoreGoesBackToTheInitialCopy) {
  VornEngine::MeshFilter* filter = Triangle();
  Carvix_Model* model = Sculptable(filter->SceneObject());
  MoveAll(*model, {0, 0, 2});
  // Sends z = 2 to the shared mesh first, so that the restore has a visible change to take back
  // there.
  model->RefreshVertices();
  model->RestoreOriginalMesh();
  EXPECT_EQ(filter->SharedMesh()->Vertices()[0], Vector3(0, 0, 0));
  std::lock_guard lock(model->State()->mutex);
  EXPECT_EQ(model->State()->stored->m_vertices[0], Vector3(0, 0, 0));
  // The seam list is left without a value right after a restore.
  EXPECT_FALSE(model->State()->working->m_seams.has_value());
}

TEST_F(Carvix_ModelTest, ANewMeshReferenceRenamesOnlyTheCopy) {
  VornEngine::MeshFilter* filter = Triangle();
  VornEngine::Mesh* source = filter->SharedMesh();
  auto* model = filter->SceneObject()->AddComponent<Carvix_Model>();
  // Has to be set before RegisterModel runs, so the component is added by hand here instead of
  // through Sculptable.
  model->createNewReference = true;
  model->RegisterModel(true);
  VornEngine::Mesh* own = filter->SharedMesh();
  ASSERT_NE(own, source);
  EXPECT_EQ(source->Name(), "TriMesh");
  EXPECT_THAT(own->Name(), ::testing::StartsWith("SculptingMesh"));
  // The prefix SculptingMesh has 13 characters, so the rest of the name is the number:
  // SculptingMesh1234 gives 1234. The lower bound is included and the upper one is not.
  const int number = std::stoi(own->Name().substr(13));
  EXPECT_GE(number, 999);
  EXPECT_LT(number, 999999);
  EXPECT_TRUE(own->IsDynamic());
  EXPECT_EQ(own->Vertices(), source->Vertices());
  // Channel 1 is read as well, since a copy that carried over only the first UV channel would pass
  // the vertex check.
  std::vector<VornEngine::Vector2> uv2;
  own->GetUVs(1, uv2);
  EXPECT_EQ(uv2.size(), 3u);
  TakeAllLogs(LogType::Warning);
}

// Both refusals return after a log line. A missing filter gives no object to name, while a filter
// without a mesh is reported with its object's name.
TEST_F(Carvix_ModelTest, MeshReferenceRefusals) {
  MeshReference::CreateNewMeshReference(nullptr, true, true, true);
  EXPECT_TRUE(TakeLog(LogType::Log, "Creating a new mesh reference was unsuccessful. The object entry is empty!"));
  auto* filter = VornEngine::SceneObject::Create("Bare")->AddComponent<VornEngine::MeshFilter>();
  MeshReference::CreateNewMeshReference(filter, true, true, true);
  EXPECT_TRUE(TakeLog(LogType::Log, "Creating a new mesh reference of object Bare was unsuccessful. The shared mesh is empty!"));
}

// ---- Write-back ----

TEST_F(Carvix_ModelTest, APlainObjectIsRefreshedButWritesNothingBack) {
  Carvix_Model* model = Sculptable(Triangle()->SceneObject());
  // The refresh runs in full, but with no editable mesh on the object there is nothing to write a
  // step for.
  model->RefreshEntireMesh(true);
  EXPECT_TRUE(tool->steps.empty());
}

TEST_F(Carvix_ModelTest, AnEditableMeshWritesItsSculptedVerticesBackAsOneStep) {
  Arbelt::PlykitIntegration::PKMesh* cube = EditableCube();
  Carvix_Model* model = Sculptable(cube->SceneObject());
  MoveAll(*model, {0, 0.5f, 0});
  // Order matters: this puts the moved vertices into the shared mesh, and the collider refresh
  // after it then produces the step.
  model->RefreshVertices();
  model->RefreshMeshCollider();
  ASSERT_EQ(tool->steps.size(), 1u);
  EXPECT_EQ(tool->steps[0].object, cube->SceneObject());
  EXPECT_EQ(tool->steps[0].positions, Working(*model));
}

// An editable mesh that has no vertices is a valid state, so an empty collider mesh must not count
// as damage here. The result is one step with no positions, unlike in the next test, where the
// editable mesh still has vertices.
TEST_F(Carvix_ModelTest, AnEmptyEditableMeshIsWrittenBackWithoutTheColliderTest) {
  Plykit::PolyMeshComponent* empty = Plykit::CreateMeshObject(Plykit::PolyMesh{}, "Empty");
  empty->SceneObject()->AddComponent<Arbelt::PlykitIntegration::PKMesh>();
  Carvix_Model* model = Sculptable(empty->SceneObject());
  model->RefreshMeshCollider();
  ASSERT_EQ(tool->steps.size(), 1u);
  EXPECT_TRUE(tool->steps[0].positions.empty());
}

TEST_F(Carvix_ModelTest, AnEmptyColliderMeshRecoversTheEditableMeshWithoutAStep) {
  Arbelt::PlykitIntegration::PKMesh* cube = EditableCube();
  Carvix_Model* model = Sculptable(cube->SceneObject());
  VornEngine::Mesh* empty = VornEngine::Mesh::Create();
  // Emptying both the collider's mesh and the filter's mesh makes the sculpted result unusable
  // while the editable mesh keeps its vertices. The model then rebuilds the mesh from the editable
  // one and writes no step, so the damage doesn't reach the tool.
  model->meshCollider->SetSharedMesh(empty);
  model->meshFilter->SharedMesh()->Clear();
  model->RefreshMeshCollider();
  EXPECT_TRUE(TakeLog(LogType::Error, "Sculpt mode generated invalid state.  Recovering previous state."));
  EXPECT_TRUE(tool->steps.empty());
  EXPECT_EQ(cube->Mesh()->VertexCount(), cube->PlykitMesh()->Mesh().VertexCount());
}

TEST_F(Carvix_ModelTest, ACountThatNoLongerFitsTheEditableMeshIsRecoveredAndRegisteredAgain) {
  Arbelt::PlykitIntegration::PKMesh* cube = EditableCube();
  Carvix_Model* model = Sculptable(cube->SceneObject());
  const int count = cube->PlykitMesh()->Mesh().VertexCount();
  std::vector<Vector3> more = model->meshFilter->SharedMesh()->Vertices();
  // One vertex too many: the mesh has count + 1 and the editable mesh has count, so positions can
  // no longer be matched one to one.
  more.push_back({5, 5, 5});
  model->meshFilter->SharedMesh()->SetVertices(more);
  model->RefreshMeshCollider();
  EXPECT_TRUE(TakeLog(LogType::Error, "vertices but its editable mesh has " + std::to_string(count) +
                                          ". Recovering previous state."));
  EXPECT_TRUE(tool->steps.empty());
  EXPECT_EQ(model->meshFilter->SharedMesh()->VertexCount(), count);
  // The working copy must be back at count as well, which shows that the recovery was followed by
  // a new registration.
  EXPECT_EQ(Working(*model).size(), static_cast<std::size_t>(count));
}

TEST_F(Carvix_ModelTest, WithoutAToolNothingIsWrittenAndTheObjectIsNamed) {
  // Removed before the object becomes sculptable, so no part of the test can use the tool.
  tool.reset();
  Carvix_Model* model = Sculptable(EditableCube()->SceneObject());
  model->RefreshMeshCollider();
  EXPECT_TRUE(TakeLog(LogType::Error, "The modelling tool is missing. The sculpted vertices of Cube were not written back"));
}

// ---- Combining ----

TEST_F(Carvix_ModelTest, CombineMergesChildrenAndRegistersAgain) {
  VornEngine::MeshFilter* parent = Triangle();
  parent->Transform()->SetPosition({2, 0, 0});
  VornEngine::MeshFilter* child = PlainObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, "Child");
  // With false the child keeps its local position, so it moves along with the parent to x = 2 and
  // doesn't stay at the world origin.
  child->Transform()->SetParent(parent->Transform(), false);
  // A tracking reference, because combining destroys the child and a plain pointer would then
  // dangle. It tests as false once the object is gone.
  VornEngine::Ref<VornEngine::SceneObject> childObject(child->SceneObject());
  Carvix_Model* model = Sculptable(parent->SceneObject());
  model->CombineMesh();
  ASSERT_TRUE(SeamsDone(*model));
  EXPECT_FALSE(childObject);
  EXPECT_EQ(parent->SharedMesh()->VertexCount(), 6);
  EXPECT_EQ(parent->SharedMesh()->Name(), "TriMesh");
  EXPECT_EQ(parent->Transform()->Position(), Vector3(2, 0, 0));
  EXPECT_EQ(Working(*model).size(), 6u);
  // The initial copy is replaced here, from three vertices to six, although a plain second
  // registration keeps the first one. A restore after combining therefore goes back to the
  // combined mesh.
  EXPECT_EQ(model->initialModelData->m_vertices.size(), 6u);
}

TEST_F(Carvix_ModelTest, CombineRefusals) {
  Carvix_Model* alone = Sculptable(Triangle()->SceneObject());
  EXPECT_FALSE(GeometryModification::CombineChildren(alone->meshFilter.Get(), alone));
  EXPECT_TRUE(TakeLog(LogType::Error, "The object doesn't contain any children to combine"));
  EXPECT_FALSE(GeometryModification::CombineChildren(nullptr, nullptr));
  EXPECT_TRUE(TakeLog(LogType::Error, "The object doesn't contain Mesh Filter or shared mesh is empty"));

  // A filter without a mesh on a child stops the whole operation, and the parent must keep its own
  // three vertices.
  auto* empty = VornEngine::SceneObject::Create("EmptyChild")->AddComponent<VornEngine::MeshFilter>();
  empty->Transform()->SetParent(alone->Transform(), false);
  EXPECT_FALSE(GeometryModification::CombineChildren(alone->meshFilter.Get(), alone));
  EXPECT_TRUE(TakeLog(LogType::Error, "One of the children has 'null' mesh in MeshFilter component. Attach method has been terminated"));
  EXPECT_TRUE(empty);
  EXPECT_EQ(alone->meshFilter->SharedMesh()->VertexCount(), 3);
}

}  // namespace
}  // namespace Carvix
