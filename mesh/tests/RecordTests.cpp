/*
 * Checks the records that carry mesh state in and out of the plykit mesh: edges, unwrap settings,
 * faces, whole mesh states and the editor state over several objects. Values are pushed through a
 * record and back, or a mesh is edited and its state taken again, and the outcome is compared with
 * what went in. ExpectSameBits compares two states for the tests of GetState and MeshStateCapture,
 * which share one rule: a state still held is handed out again while the mesh matches it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <cmath>
#include <limits>
#include <memory>

#include "mesh/model/MeshEditorState.h"
#include "mesh/model/MeshStateCapture.h"
#include "mesh/model/PKAutoUnwrapSettings.h"
#include "mesh/model/PKEdge.h"
#include "mesh/model/PKFace.h"
#include "mesh/model/PlykitExt.h"
#include "mesh/model/PlykitMeshOperationsExt.h"
#include "mesh/tests/MeshTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"

namespace Arbelt::PlykitIntegration {
namespace {

using VornEngine::Vector2;
using VornEngine::Vector3;
using RecordTest = Testing::MeshTest;

TEST(PKEdgeTest, EqualityKeepsTheOrderOfTheEndsAndIgnoresTheFace) {
  EXPECT_FALSE(PKEdge(1, 2, 0) == PKEdge(2, 1, 0));
  EXPECT_TRUE(PKEdge(1, 2, 0) == PKEdge(1, 2, 5));
  EXPECT_EQ(PKEdge(1, 2, 0).GetHashCode(), PKEdge(1, 2, 5).GetHashCode());
  // The hash is 31487 + 37 * first end + second end, so (1, 2) gives 31526 and (2, 1) would give
  // 31562. In the case below 38 * INT_MAX wraps to -38, which leaves 31449.
  EXPECT_EQ(PKEdge(1, 2, 0).GetHashCode(), 31487 + 37 + 2);
  // Wrapping 32-bit arithmetic, as the stored keys were computed.
  EXPECT_EQ(PKEdge(INT_MAX, INT_MAX, 0).GetHashCode(),
            static_cast<std::int32_t>(31487u + 37u * static_cast<std::uint32_t>(INT_MAX) + INT_MAX));
}

TEST(PKAutoUnwrapSettingsTest, RotationWrapsIntoAFullTurn) {
  // Whole turns are dropped and a negative rest is raised by 360, so -90 becomes 270 and 370
  // becomes 10. 360 itself gives 0: the range includes 0 and excludes 360.
  const struct {
    float value, expected;
  } cases[] = {{-90, 270}, {720, 0}, {360, 0}, {370, 10}, {45, 45}, {-720, 0}};
  for (const auto& c : cases) {
    PKAutoUnwrapSettings settings;
    settings.SetRotation(c.value);
    EXPECT_FLOAT_EQ(settings.rotation(), c.expected) << c.value;
  }
}

TEST(PKAutoUnwrapSettingsTest, ChangedOnlyOnARealChange) {
  PKAutoUnwrapSettings settings;
  int changes = 0;
  auto connection = settings.Changed.Subscribe([&] { ++changes; });
  settings.SetOffset({0.000001f, 0});  // within the engine's vector tolerance
  // Scale 1, Tile and rotation 0 are the values fresh settings already have, so setting them again
  // must not notify.
  settings.SetScale({1, 1});
  settings.SetFill(PKAutoUnwrapSettings::Fill::Tile);
  settings.SetRotation(0);
  EXPECT_EQ(changes, 0);
  settings.SetOffset({0.1f, 0});
  settings.SetFlipU(true);
  settings.SetAnchor(PKAutoUnwrapSettings::Anchor::LowerLeft);
  EXPECT_EQ(changes, 3);
}

TEST(PKAutoUnwrapSettingsTest, CopiesAndResetsAreSilentAndCarryNoSubscribers) {
  PKAutoUnwrapSettings source;
  int changes = 0;
  auto connection = source.Changed.Subscribe([&] { ++changes; });
  source.SetRotation(90);
  source.SetFill(PKAutoUnwrapSettings::Fill::Stretch);
  // The two setters above may have notified; from zero, the count shows only what copying and
  // Reset raise.
  changes = 0;

  PKAutoUnwrapSettings copy(source);
  EXPECT_FALSE(copy.Changed.HasSubscribers());
  EXPECT_FLOAT_EQ(copy.rotation(), 90);
  PKAutoUnwrapSettings loaded;
  loaded.CopyFrom(source);
  EXPECT_EQ(loaded.fill(), PKAutoUnwrapSettings::Fill::Stretch);
  // Reset takes fill from Stretch back to Tile without raising Changed, so a listener does not
  // hear of it.
  source.Reset();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(source.fill(), PKAutoUnwrapSettings::Fill::Tile);
  EXPECT_EQ(source.anchor(), PKAutoUnwrapSettings::Anchor::None);
  EXPECT_EQ(source.scale(), Vector2(1, 1));
}

TEST(PKAutoUnwrapSettingsTest, PresetsAndTheRecordRoundTrip) {
  EXPECT_EQ(PKAutoUnwrapSettings::fit()->fill(), PKAutoUnwrapSettings::Fill::Fit);
  EXPECT_EQ(PKAutoUnwrapSettings::stretch()->fill(), PKAutoUnwrapSettings::Fill::Stretch);
  EXPECT_EQ(PKAutoUnwrapSettings::tile()->ToRecord(), Plykit::AutoUnwrapRecord::Tile());
  EXPECT_EQ(PKAutoUnwrapSettings::defaultAutoUnwrapSettings()->ToRecord(), Plykit::AutoUnwrapRecord::Tile());
  Plykit::AutoUnwrapRecord record;
  record.flipV = true;
  record.fill = Plykit::Fill::Stretch;
  record.offset = {0.25f, 0.5f};
  // Already inside a full turn, so the wrapping of rotations returns it unchanged; 390 would come
  // back as 30 and break the round trip.
  record.rotation = 30;
  record.anchor = Plykit::Anchor::MiddleRight;
  EXPECT_EQ(PKAutoUnwrapSettings(record).ToRecord(), record);
}

TEST(PKFaceTest, SettingsDecideWhetherTheTextureGroupAndRecordComeBack) {
  Plykit::Face face(Plykit::QuadIndexes(0, 1, 2, 3));
  face.SetSubmeshIndex(2);
  face.SetElementGroup(3);
  face.SetTextureGroup(4);
  face.SetSmoothingGroup(5);
  face.SetManualUV(true);
  Plykit::AutoUnwrapRecord record = Plykit::AutoUnwrapRecord::Tile();
  record.rotation = 45;
  face.SetUv(record);

  auto with = PKFace(face, true).ToFace();
  EXPECT_EQ(with->Indexes(), face.Indexes());
  EXPECT_EQ(with->SubmeshIndex(), 2);
  EXPECT_EQ(with->ElementGroup(), 3);
  EXPECT_EQ(with->TextureGroup(), 4);
  EXPECT_EQ(with->SmoothingGroup(), 5);
  EXPECT_TRUE(with->ManualUV());
  EXPECT_EQ(with->Uv(), record);

  // Without settings the texture group falls back to 0 and the unwrap record to Zero, not to Tile,
  // while the submesh and the manual flag still come back.
  PKFace bare(face, false);
  EXPECT_EQ(bare.UnwrapSettings, nullptr);
  auto without = bare.ToFace();
  EXPECT_EQ(without->TextureGroup(), 0);
  EXPECT_EQ(without->Uv(), Plykit::AutoUnwrapRecord::Zero());
  EXPECT_EQ(without->SubmeshIndex(), 2);
  EXPECT_TRUE(without->ManualUV());
}

TEST_F(RecordTest, RebuildCleansNotANumberAndGroupsByRoundedPosition) {
  PKMesh* mesh = MakeCube();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Together the two faces use each of these six points once. Points 0, 2 and 3 must end in one
  // shared group: the first is not a number and becomes zero, the third rounds onto zero.
  const std::vector<Vector3> positions = {{nan, 0, 0}, {inf, 0, 0}, {0.0004f, 0, 0}, {0, 0, 0}, {0.0006f, 0, 0},
                                          {0, 1, 0}};
  Plykit::FaceList faces = {std::make_shared<Plykit::Face>(std::vector<int>{2, 5, 4}),
                            std::make_shared<Plykit::Face>(std::vector<int>{0, 1, 3})};
  PlykitMeshOperationsExt::Rebuild(*mesh->PlykitMesh(), positions, faces, std::vector<Vector2>(6), {1, 2, 3},
                                   {0, 90, 0}, {2, 2, 2});

  const Plykit::PolyMesh& rebuilt = mesh->PlykitMesh()->Mesh();
  EXPECT_EQ(rebuilt.Positions()[0], Vector3::zero);
  // Infinity passes through: the cleaning replaces not-a-number values, not every value that is
  // not finite.
  EXPECT_TRUE(std::isinf(rebuilt.Positions()[1].x));
  const auto& lookup = rebuilt.SharedLookup();
  EXPECT_EQ(lookup[2], lookup[3]);  // 0.0004 rounds onto 0
  EXPECT_EQ(lookup[0], lookup[3]);  // the cleaned point sits at the origin too
  EXPECT_NE(lookup[4], lookup[3]);  // 0.0006 does not
  VornEngine::Transform* transform = mesh->Transform();
  EXPECT_EQ(transform->Position(), Vector3(1, 2, 3));
  EXPECT_NEAR(transform->EulerAngles().y, 90, 1e-3);
  EXPECT_EQ(transform->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(RecordTest, RebuildWithABadIndexThrowsAndChangesNothing) {
  PKMesh* mesh = MakeCube();
  const int faces = mesh->PlykitMesh()->Mesh().FaceCount();
  // Three positions allow indexes 0 to 2. A bad index has to be found before anything is written,
  // so neither these faces nor the place (5, 5, 5) may reach the mesh.
  Plykit::FaceList bad = {std::make_shared<Plykit::Face>(std::vector<int>{0, 1, 7})};
  EXPECT_THROW(PlykitMeshOperationsExt::Rebuild(*mesh->PlykitMesh(), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, bad, {},
                                                {5, 5, 5}, {0, 0, 0}, {1, 1, 1}),
               VornEngine::ArgumentException);
  EXPECT_EQ(mesh->PlykitMesh()->Mesh().FaceCount(), faces);
  EXPECT_EQ(mesh->Transform()->Position(), Vector3::zero);
}

TEST_F(RecordTest, AnEmptyStateLeavesAnEmptyMeshAtTheGivenPlace) {
  PKMesh* mesh = MakeCube();
  // An empty state is still applied in full: the cube's faces and vertices go, and the transform
  // takes the place given with it.
  mesh->SetState(MeshState({}, {}, {}, true, {1, 0, 0}, {0, 0, 0}, {1, 1, 1}));
  EXPECT_EQ(mesh->PlykitMesh()->Mesh().FaceCount(), 0);
  EXPECT_EQ(mesh->PlykitMesh()->Mesh().VertexCount(), 0);
  EXPECT_EQ(mesh->Transform()->Position(), Vector3(1, 0, 0));
}

TEST_F(RecordTest, EditorStatesSkipDeadObjectsAndObjectsWithoutMeshes) {
  PKMesh* first = MakeCube("First");
  PKMesh* dead = MakeCube("Dead");
  VornEngine::SceneObject* plain = VornEngine::SceneObject::Create("Plain");
  PKMesh* last = MakeCube("Last");
  auto empty = std::make_shared<MeshState>(std::vector<Vector3>{}, Plykit::FaceList{}, std::vector<Vector2>{}, true,
                                           Vector3::zero, Vector3::zero, Vector3::one);
  MeshEditorState state;
  state.State.Set(first->SceneObject(), first->GetState(true));
  state.State.Set(dead->SceneObject(), empty);
  state.State.Set(plain, empty);
  state.State.Set(last->SceneObject(), empty);
  // Destroyed at once, after its entry was made, so the state holds a key whose object is gone
  // when GetMeshes and Apply walk it.
  VornEngine::Object::DestroyImmediate(dead->SceneObject());

  std::vector<PKMesh*> meshes;
  for (PKMesh* mesh : state.GetMeshes()) meshes.push_back(mesh);
  EXPECT_EQ(meshes, (std::vector<PKMesh*>{first, last}));

  first->Subdivide();
  state.Apply();
  EXPECT_EQ(first->PlykitMesh()->Mesh().FaceCount(), 6);
  EXPECT_EQ(last->PlykitMesh()->Mesh().FaceCount(), 0);
}

TEST_F(RecordTest, GetFacesKeepsTheOrderAndRefusesAnIndexOutside) {
  PKMesh* mesh = MakeCube();
  Plykit::FaceList faces;
  const std::vector<int> wanted = {3, 0};
  PlykitExt::GetFaces(*mesh->PlykitMesh(), wanted, faces);
  ASSERT_EQ(faces.size(), 2u);
  // The same face object the mesh holds, not an equal copy, so editing it edits the mesh.
  EXPECT_EQ(faces[0], mesh->PlykitMesh()->Mesh().Faces()[3]);
  // The cube has faces 0 to 5, so 6 is the first index outside.
  const std::vector<int> outside = {6};
  EXPECT_THROW(PlykitExt::GetFaces(*mesh->PlykitMesh(), outside, faces), VornEngine::ArgumentOutOfRangeException);
}

// Two states hold the same records, bit for bit, shared settings compared by value.
void ExpectSameBits(const MeshState& a, const MeshState& b) {
  // The sizes are asserted first, as memcmp reads as many bytes from b as a has. It compares bits,
  // so it tells -0.0 from 0, which == does not.
  ASSERT_EQ(a.Positions.size(), b.Positions.size());
  EXPECT_EQ(std::memcmp(a.Positions.data(), b.Positions.data(), a.Positions.size() * sizeof(Vector3)), 0);
  ASSERT_EQ(a.Textures.size(), b.Textures.size());
  EXPECT_EQ(std::memcmp(a.Textures.data(), b.Textures.data(), a.Textures.size() * sizeof(Vector2)), 0);
  ASSERT_EQ(a.Faces.size(), b.Faces.size());
  for (std::size_t i = 0; i < a.Faces.size(); ++i) {
    const PKFace& x = a.Faces[i];
    const PKFace& y = b.Faces[i];
    EXPECT_EQ(x.Indexes, y.Indexes) << i;
    EXPECT_EQ(std::tie(x.SubmeshIndex, x.ElementGroup, x.TextureGroup, x.SmoothingGroup, x.IsManualUV),
              std::tie(y.SubmeshIndex, y.ElementGroup, y.TextureGroup, y.SmoothingGroup, y.IsManualUV))
        << i;
    // Both must have settings or both lack them before either is read. The text is compared rather
    // than the pointers, because the two states may hold separate settings objects.
    ASSERT_EQ(x.UnwrapSettings == nullptr, y.UnwrapSettings == nullptr) << i;
    if (x.UnwrapSettings) {
      EXPECT_EQ(x.UnwrapSettings->ToString(), y.UnwrapSettings->ToString()) << i;
    }
  }
  for (auto [p, q] : {std::pair{a.MeshPosition, b.MeshPosition}, std::pair{a.MeshRotation, b.MeshRotation},
                      std::pair{a.MeshScale, b.MeshScale}})
    EXPECT_EQ(std::memcmp(&p, &q, sizeof p), 0);
}

TEST_F(RecordTest, AStateIsHandedOutAgainOnlyWhileHeldAndWhileTheMeshMatchesIt) {
  PKMesh* mesh = MakeCube();
  mesh->Transform()->SetPosition({1, 2, 3});
  // GetState gives back the same object only as long as something holds it, so this pointer is
  // what keeps the state alive.
  auto held = mesh->GetState(true);
  EXPECT_EQ(mesh->GetState(true), held);
  EXPECT_NE(mesh->GetState(false), held);  // a state without settings is another state

  const auto faceAt = [mesh](int i) { return mesh->PlykitMesh()->Mesh().Faces()[i]; };
  const auto rotated = [] {
    Plykit::AutoUnwrapRecord record = Plykit::AutoUnwrapRecord::Tile();
    record.rotation = 30;
    return record;
  };
  // The edits run in this order on one mesh and build on each other. The record on face 3 is
  // turned and then put back to that of face 2, and face 5 is removed after the edits that go by
  // face index, none of which uses it.
  const struct {
    const char* edit;
    std::function<void()> apply;
  } edits[] = {
      {"a vertex moved", [&] { mesh->PlykitMesh()->Mesh().SetPosition(0, {0.25f, 0.5f, 0.75f}); }},
      {"a zero turned negative", [&] {
         Plykit::PolyMesh& poly = mesh->PlykitMesh()->Mesh();
         std::vector<Vector3> positions = poly.Positions();
         // -0.0 == 0 holds, so a comparison by value cannot see the sign. ExpectSameBits does, and
         // a state that lost it would fail there.
         for (Vector3& p : positions) p.x = p.x == 0 ? -0.0f : p.x;
         positions[0].x = 0;
         positions[1].x = -0.0f;
         poly.SetPositions(positions);
       }},
      {"a UV", [&] {
         std::vector<Vector2> uvs = mesh->PlykitMesh()->Mesh().Textures();
         uvs[5].y += 1;
         mesh->PlykitMesh()->Mesh().SetTextures(uvs);
       }},
      {"a smoothing group", [&] { faceAt(2)->SetSmoothingGroup(5); }},
      {"a texture group", [&] { faceAt(2)->SetTextureGroup(3); }},
      {"a submesh", [&] { faceAt(4)->SetSubmeshIndex(1); }},
      {"manual UVs", [&] { faceAt(1)->SetManualUV(!faceAt(1)->ManualUV()); }},
      {"the record inside a run", [&] { faceAt(3)->SetUv(rotated()); }},
      {"the record back", [&] { faceAt(3)->SetUv(faceAt(2)->Uv()); }},
      {"a face's corners", [&] {
         std::vector<int> corners = faceAt(1)->Indexes();
         std::reverse(corners.begin(), corners.end());
         faceAt(1)->SetIndexes(corners);
       }},
      {"a face removed", [&] { mesh->PlykitMesh()->Mesh().RemoveFaces({faceAt(5).get()}); }},
      {"the place", [&] { mesh->Transform()->SetPosition({1, 2, 4}); }},
      {"the turn", [&] { mesh->Transform()->SetEulerAngles({0, 45, 0}); }},
      {"the scale", [&] { mesh->Transform()->SetLocalScale({1, 2, 1}); }},
  };
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.edit);
    edit.apply();
    const auto after = mesh->GetState(true);
    EXPECT_NE(after, held);
    const Plykit::PolyMesh& poly = mesh->PlykitMesh()->Mesh();
    const VornEngine::Transform& transform = *mesh->Transform();
    // A state built afresh from the mesh is the measure: whatever GetState does to save work, its
    // answer has to equal a full capture.
    ExpectSameBits(*after, MeshState(poly.Positions(), poly.Faces(), poly.Textures(), true, transform.Position(),
                                     transform.EulerAngles(), transform.LocalScale()));
    EXPECT_EQ(mesh->GetState(true), after);
    held = after;
  }

  // Once nothing holds it, a state is made anew.
  const MeshState copy = *held;
  // The copy has the contents but does not keep the object alive, so this drops the last hold the
  // test has. The contents are compared, not the pointers, as a new state may land at the freed
  // address.
  held.reset();
  ExpectSameBits(*mesh->GetState(true), copy);
}

// Made a few faces at a time, a state is the one made whole, its runs of shared settings included, and becomes the
// mesh's last state: it is handed out again while the mesh matches it.
TEST_F(RecordTest, AStateMadeABatchAtATimeIsTheStateMadeWhole) {
  PKMesh* mesh = MakeCube();
  mesh->Transform()->SetPosition({1, 2, 3});
  const Plykit::PolyMesh& poly = mesh->PlykitMesh()->Mesh();
  Plykit::AutoUnwrapRecord rotated = Plykit::AutoUnwrapRecord::Tile();
  rotated.rotation = 30;
  // One differing record in the middle splits the faces into runs, so the capture has to end a run
  // and begin another, also where a batch ends.
  poly.Faces()[3]->SetUv(rotated);
  const VornEngine::Transform& transform = *mesh->Transform();
  for (const bool recordUV : {true, false})
    for (const std::size_t batch : {std::size_t{1}, std::size_t{5}, std::size_t{7}}) {
      SCOPED_TRACE(std::to_string(batch) + (recordUV ? " with UVs" : ""));
      const MeshState whole(poly.Positions(), poly.Faces(), poly.Textures(), recordUV, transform.Position(),
                            transform.EulerAngles(), transform.LocalScale());
      MeshStateCapture capture(poly, transform, recordUV);
      // Counts from 1 to include the call that answers true and ends the loop. The 6 faces take 6
      // steps by 1, 2 by 5 and 1 by 7, so the step that handles the last face must also report the
      // end.
      int steps = 1;
      for (; !capture.Step(batch); ++steps) {
      }
      EXPECT_EQ(steps, static_cast<int>((poly.Faces().size() + batch - 1) / batch));
      const std::shared_ptr<MeshState> made = capture.Take();
      ExpectSameBits(*made, whole);
      // The two states have settings objects of their own, so the pattern is compared: neighbours
      // share one object in the first where they do in the second.
      for (std::size_t i = 1; i < made->Faces.size(); ++i)
        EXPECT_EQ(made->Faces[i].UnwrapSettings == made->Faces[i - 1].UnwrapSettings,
                  whole.Faces[i].UnwrapSettings == whole.Faces[i - 1].UnwrapSettings)
            << i;
      EXPECT_EQ(mesh->GetState(recordUV), made);
    }
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
