/*
 * Runs the UV commands through the edge editor and the face editor on pairs of quads, and checks
 * which UVs, manual flags and messages result. Most tests set every UV to one marker value first,
 * so the vertices a command touched are those that differ afterwards. The tests loop over both
 * modes within one fixture, so a round that builds its own meshes ends by clearing the selection
 * and destroying them. Progress calls and toast events gather in fixture members, which tests
 * reset before they count again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Toast.h"
#include "mesh_editors/PKEdgeEditor.h"
#include "mesh_editors/PKFaceEditor.h"
#include "mesh_editors/tests/EditorTest.h"
#include "platform/engine/Exceptions.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Arbelt::PlykitIntegration {
namespace {

using Plykit::PolyMeshComponent;
using QvCommon::Toast;
using VornEngine::Vector2;

constexpr const char* kAutoUVs = "Auto UVs detected, manually unwrap first";
constexpr const char* kNothingProjected = "No faces selected, select more edges";
// Lies outside the 0 to 1 square into which the unwrap lays its UVs, so a vertex it has laid out
// can't pass for an untouched one.
const Vector2 kMarker{7, 7};

enum class Mode { Edge, Face };

std::string NameOf(Mode mode) { return mode == Mode::Edge ? "edge" : "face"; }

// Both element editors beside each other, and a toast strip to read their messages from.
class ElementUVCommandTest : public Fixtures::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    edgeEditor = VornEngine::SceneObject::Create("edge tool")->AddComponent<PKEdgeEditor>();
    faceEditor = VornEngine::SceneObject::Create("face tool")->AddComponent<PKFaceEditor>();
    toast = VornEngine::SceneObject::Create("Toast")->AddComponent<Toast>();
    // The toast's group and text are assigned by hand before the first tick, so it has both from
    // its first frame.
    toast->cg = toast->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();
    VornEngine::SceneObject* strip = VornEngine::SceneObject::Create("Strip");
    strip->AddComponent<VornEngine::UI::RectTransform>();
    toast->text = strip->AddComponent<VornEngine::UI::Text>();
    Tick();
    toastEvents = 0;
    // Subscribed only after the first tick, so nothing raised during start-up is counted.
    connection = Toast::ToastEvent.Subscribe([this] { ++toastEvents; });
  }
  void TearDown() override {
    // The event belongs to the Toast class and the subscriber captures this fixture, so the link
    // must be cut before the fixture is gone.
    connection.Disconnect();
    EditorTest::TearDown();
  }

  IMeshEditor& EditorOf(Mode mode) {
    // Both branches are cast to the interface because the conditional operator needs one common
    // type, and neither editor class converts to the other.
    return mode == Mode::Edge ? static_cast<IMeshEditor&>(*edgeEditor) : static_cast<IMeshEditor&>(*faceEditor);
  }

  // Face 0 of the mesh: in edge mode its four edges, widened to their copies on neighbouring faces.
  void SelectFace0(Mode mode, PolyMeshComponent& mesh) {
    if (mode == Mode::Face) {
      faceEditor->FaceSelection()->Add(mesh, 0);
      return;
    }
    PKEdgeSelection& overlay = *edgeEditor->EdgeSelection();
    // Without the widening, the shared edge's copy on face 1, with ends 4 and 5, would stay
    // unselected.
    overlay.Add(mesh, overlay.GetCoincidentEdges(mesh, mesh.Mesh().Faces()[0]->Edges()));
  }

  // Two unit quads side by side (vertices 0-3 and 4-7; 2, 3 and 5, 4 meet), both manual, every UV at the marker.
  PolyMeshComponent* MarkedPair(Vector2 position = {}) {
    PolyMeshComponent* mesh = Editable(Fixtures::Grid(2, 1), {position.x, position.y, 0});
    for (const auto& face : mesh->Mesh().Faces()) face->SetManualUV(true);
    // Eight entries, one for each vertex: two quads with four of their own.
    mesh->Mesh().SetTextures(std::vector<Vector2>(8, kMarker));
    return mesh;
  }

  // The vertices whose UV no longer equals the marker, by their present index. An empty set means
  // that no UV moved.
  static std::set<int> Changed(const PolyMeshComponent& mesh) {
    std::set<int> changed;
    const std::vector<Vector2>& uvs = mesh.Mesh().Textures();
    for (int v = 0; v < static_cast<int>(uvs.size()); ++v)
      if (uvs[v] != kMarker) changed.insert(v);
    return changed;
  }

  // Makes a progress callback that logs each call as "title|detail" and answers false only on the
  // entry equal to stopAt; without stopAt it answers true to each call. An empty detail leaves the
  // bar at the end, as in "Sorting faces by size|". The callback writes into this fixture, so it
  // must not outlive it.
  UnwrapProgress Recorder(std::optional<std::string> stopAt = std::nullopt) {
    return [this, stopAt](const std::string& title, const std::string& detail, float) {
      calls.push_back(title + "|" + detail);
      return !stopAt || calls.back() != *stopAt;
    };
  }

  // What the strip was last given, shown or not yet.
  std::string StripText() const { return toast->text->GetText(); }

  Toast* toast = nullptr;
  PKEdgeEditor* edgeEditor = nullptr;
  PKFaceEditor* faceEditor = nullptr;
  int toastEvents = 0;
  std::vector<std::string> calls;
  VornEngine::Connection connection;
};

// Only the fourth field varies. An offset of (1, 0) takes a UV from the marker (7, 7) to (8, 7).
UVHandleSizeChange MoveBy(Vector2 offset) { return {{0, 0}, {1, 1}, 0, offset, {1, 1}, 0, {0, 0}}; }

// Face 0 of the pair selected. The edge mode's selection also holds the copy of the shared edge on face 1, so its
// ends (4, 5) move with the others, while only face 0 has all its corners among the ends.
TEST_F(ElementUVCommandTest, EachCommandChangesTheUVsOfItsModesVerticesOrFaces) {
  struct Row {
    std::string name;
    std::function<void(IMeshEditor&)> command;
    std::set<int> edgeChanged;
    std::set<int> faceChanged;
  };
  const std::set<int> face0{0, 1, 2, 3};
  // Expected in edge mode from the commands that work on vertices rather than on whole covered
  // faces: 4 and 5 are the copies on face 1.
  const std::set<int> ends{0, 1, 2, 3, 4, 5};
  const std::vector<Row> rows = {
      {"TransformUVs", [](IMeshEditor& e) { e.TransformUVs(MoveBy({1, 0})); }, ends, face0},
      {"UVProjectNormal", [](IMeshEditor& e) { e.UVProjectNormal(); }, face0, face0},
      {"UVProjectBox", [](IMeshEditor& e) { e.UVProjectBox(); }, face0, face0},
      {"UVReset", [](IMeshEditor& e) { e.UVReset(); }, face0, face0},
      {"UVProjectSphere", [](IMeshEditor& e) { e.UVProjectSphere(); }, ends, face0},
  };
  for (const Row& row : rows)
    for (Mode mode : {Mode::Edge, Mode::Face}) {
      SCOPED_TRACE(row.name + " in " + NameOf(mode) + " mode");
      PolyMeshComponent* pair = MarkedPair();
      SelectFace0(mode, *pair);
      int notifications = 0;
      // Subscribed after the selection is made, so only the command itself is counted. UV edits
      // are expected to raise no Changed event.
      VornEngine::Connection changed = pair->SceneObject()->GetComponent<PKMesh>()->Changed.Subscribe(
          [&](bool, bool) { ++notifications; });
      row.command(EditorOf(mode));
      EXPECT_EQ(Changed(*pair), mode == Mode::Edge ? row.edgeChanged : row.faceChanged);
      EXPECT_EQ(notifications, 0);
      if (row.name == "TransformUVs") {
        EXPECT_EQ(pair->Mesh().Textures()[0], kMarker + Vector2(1, 0));
      }
      // A reset hands face 0 back to automatic UVs and must leave its neighbour manual.
      if (row.name == "UVReset") {
        EXPECT_FALSE(pair->Mesh().Faces()[0]->ManualUV());
        EXPECT_TRUE(pair->Mesh().Faces()[1]->ManualUV());
      }
      // The subscriber refers to this round's counter, so it is disconnected before the counter
      // goes out of scope. The selection is then cleared while its mesh still exists.
      changed.Disconnect();
      EditorOf(mode).ClearSelection();
      VornEngine::Object::DestroyImmediate(pair->SceneObject());
    }
}

// The warning waits for the next frame and comes once per command, however many meshes met automatic UVs.
TEST_F(ElementUVCommandTest, TransformUVsWarnsOnceOnTheNextFrameWhenAMovedVertexIsOnAnAutomaticFace) {
  struct Row {
    std::string name;
    std::vector<int> automaticFaces;
    bool edgeWarns;
    bool faceWarns;
  };
  const std::vector<Row> rows = {
      {"all manual", {}, false, false},
      {"the neighbour automatic", {1}, true, false},  // edge mode moves the shared edge's copy on face 1
      {"the selected face automatic", {0}, true, true},
  };
  for (const Row& row : rows)
    for (Mode mode : {Mode::Edge, Mode::Face}) {
      SCOPED_TRACE(row.name + " in " + NameOf(mode) + " mode");
      // Two meshes, so that a warning given per mesh would show up as two events.
      std::vector<PolyMeshComponent*> meshes{MarkedPair(), MarkedPair({0, 3})};
      for (PolyMeshComponent* mesh : meshes) {
        for (int face : row.automaticFaces) mesh->Mesh().Faces()[face]->SetManualUV(false);
        SelectFace0(mode, *mesh);
      }
      // Zeroed after the setup, so each round counts from its own command.
      toastEvents = 0;
      EditorOf(mode).TransformUVs(MoveBy({0.5f, 0}));
      EXPECT_NE(StripText(), kAutoUVs);
      Tick();
      const bool warns = mode == Mode::Edge ? row.edgeWarns : row.faceWarns;
      EXPECT_EQ(StripText() == kAutoUVs, warns);
      // Further frames give a second warning time to appear before the events are counted.
      Tick(5, 1.0f / 30);
      EXPECT_EQ(toastEvents, warns ? 1 : 0);
      // Replaces the warning, which would otherwise still be in the strip when the next round
      // checks that it hasn't come yet.
      Toast::ShowToast("");
      EditorOf(mode).ClearSelection();
      for (PolyMeshComponent* mesh : meshes) VornEngine::Object::DestroyImmediate(mesh->SceneObject());
    }
}

// Face 1 selected, then face 0 deleted behind the editor's back: the selection now names vertices or a face the
// mesh no longer has.
TEST_F(ElementUVCommandTest, AStaleSelectionIsRefusedBeforeAnyUVMoves) {
  for (Mode mode : {Mode::Edge, Mode::Face}) {
    SCOPED_TRACE(NameOf(mode));
    PolyMeshComponent* pair = MarkedPair();
    if (mode == Mode::Face) {
      faceEditor->FaceSelection()->Add(*pair, 1);
    } else {
      // Face 1's own edges without the copies, so the selection names only vertices 4 to 7.
      edgeEditor->EdgeSelection()->Add(*pair, pair->Mesh().Faces()[1]->Edges());
    }
    Plykit::DeleteFaces(pair->Mesh(), std::vector<int>{0});
    // Face 0 took its four vertices with it. The rest are now 0 to 3, so the selected 4 to 7, or
    // face index 1 in face mode, lie past the end.
    ASSERT_EQ(pair->Mesh().VertexCount(), 4);
    EXPECT_THROW(EditorOf(mode).TransformUVs(MoveBy({1, 0})), VornEngine::ArgumentOutOfRangeException);
    // No UV may have moved, so the selection has to be checked before the first write.
    EXPECT_TRUE(Changed(*pair).empty());
    EditorOf(mode).ClearSelection();
    VornEngine::Object::DestroyImmediate(pair->SceneObject());
  }
}

TEST_F(ElementUVCommandTest, SmartUnwrapLaysOutOnlyTheFacesTheSelectionCovers) {
  for (Mode mode : {Mode::Edge, Mode::Face}) {
    SCOPED_TRACE(NameOf(mode));
    // Left automatic and unmarked, so the test can see which face the unwrap turns manual. The
    // original UVs are kept for comparison.
    PolyMeshComponent* pair = Editable(Fixtures::Grid(2, 1));
    const std::vector<Vector2> before = pair->Mesh().Textures();
    SelectFace0(mode, *pair);
    calls.clear();
    EditorOf(mode).UVSmartUnwrap(30, 0.01f, Recorder()).RunToEnd();
    EXPECT_EQ(calls.back(), "Fitting UV Unwrapping Groups|0/1");
    EXPECT_TRUE(pair->Mesh().Faces()[0]->ManualUV());
    // In edge mode two corners of face 1, vertices 4 and 5, are selected as well, yet a partly
    // covered face must keep its flag and its UVs.
    EXPECT_FALSE(pair->Mesh().Faces()[1]->ManualUV());
    for (int v = 0; v < 4; ++v) {
      const Vector2 uv = pair->Mesh().Textures()[v];
      EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << v;
    }
    for (int v = 4; v < 8; ++v) EXPECT_EQ(pair->Mesh().Textures()[v], before[v]) << v;
    // Messages wait for the next frame, so one must pass before their absence means anything.
    Tick();
    EXPECT_FALSE(Toast::ToastShown());
    EditorOf(mode).ClearSelection();
    VornEngine::Object::DestroyImmediate(pair->SceneObject());
  }
}

// A false answer while grouping (no groups handed over) or while projecting ends the whole unwrap: the mesh visited
// second is never started, and no message follows.
TEST_F(ElementUVCommandTest, AFalseProgressAnswerEndsTheWholeUnwrap) {
  for (const char* stop : {"Sorting faces by size|", "Projecting UV Unwrapping Groups|0/1"})
    for (Mode mode : {Mode::Edge, Mode::Face}) {
      SCOPED_TRACE(std::string(stop) + " in " + NameOf(mode) + " mode");
      PolyMeshComponent* first = MarkedPair();
      PolyMeshComponent* second = MarkedPair({0, 3});
      SelectFace0(mode, *first);
      SelectFace0(mode, *second);  // picked last, visited last
      calls.clear();
      EditorOf(mode).UVSmartUnwrap(30, 0.01f, Recorder(stop)).RunToEnd();
      // The refused call is also the last one logged, so no progress is reported after a false
      // answer.
      EXPECT_EQ(calls.back(), stop);
      // Grouping is reported once per mesh, so a second entry would mean that the other mesh was
      // started.
      EXPECT_EQ(std::count(calls.begin(), calls.end(), "Sorting faces by size|"), 1);
      EXPECT_TRUE(Changed(*second).empty());
      Tick();
      EXPECT_FALSE(Toast::ToastShown());
      EditorOf(mode).ClearSelection();
      VornEngine::Object::DestroyImmediate(first->SceneObject());
      VornEngine::Object::DestroyImmediate(second->SceneObject());
    }
}

// Edge mode says so when the selected edges' ends cover no face; face mode's only message is the automatic-UV one,
// so a selected mesh whose faces were all unselected unwraps nothing silently.
TEST_F(ElementUVCommandTest, AnUnwrapThatProjectsNothingTellsOnlyInEdgeMode) {
  PolyMeshComponent* pair = MarkedPair();
  const auto& edges = pair->Mesh().Faces()[0]->Edges();
  // The two edges have to meet at a corner: they then name three of the quad's four vertices and
  // cover no face, whereas two opposite edges would name all four.
  edgeEditor->EdgeSelection()->Add(*pair, std::vector<Plykit::Edge>{edges[0], edges[1]});
  edgeEditor->UVSmartUnwrap(30, 0.01f, Recorder()).RunToEnd();
  Tick();
  EXPECT_TRUE(Toast::ToastContains(kNothingProjected));
  EXPECT_TRUE(Changed(*pair).empty());
  Toast::ShowToast("");

  edgeEditor->ClearSelection();
  faceEditor->FaceSelection()->Add(*pair, 0);
  faceEditor->FaceSelection()->Remove(*pair, 0);
  // Confirms the case under test: the mesh is still counted as selected although no face of it is.
  ASSERT_EQ(faceEditor->FaceSelection()->MeshesCount(), 1);
  calls.clear();
  faceEditor->UVSmartUnwrap(30, 0.01f, Recorder()).RunToEnd();
  // Grouping runs but yields no group, so no projecting or fitting call follows.
  EXPECT_EQ(calls, std::vector<std::string>{"Sorting faces by size|"});
  Tick();
  EXPECT_FALSE(Toast::ToastShown());
}

TEST_F(ElementUVCommandTest, WithoutASelectedMeshNothingHappens) {
  PolyMeshComponent* pair = MarkedPair();
  // With face 0 automatic, a transform that wrongly reached this mesh would also raise the
  // warning.
  pair->Mesh().Faces()[0]->SetManualUV(false);
  for (Mode mode : {Mode::Edge, Mode::Face}) {
    SCOPED_TRACE(NameOf(mode));
    IMeshEditor& editor = EditorOf(mode);
    editor.TransformUVs(MoveBy({1, 0}));
    editor.UVProjectNormal();
    editor.UVProjectBox();
    editor.UVProjectSphere();
    editor.UVReset();
    VornEngine::Routine unwrap = editor.UVSmartUnwrap(30, 0.01f, Recorder());
    ASSERT_TRUE(unwrap.IsValid());
    // The routine ends on its first step without waiting for a frame, unlike the base editor's,
    // which yields once.
    EXPECT_EQ(unwrap.Step().kind, VornEngine::RoutineWait::Kind::Ended) << "no step";
    EXPECT_TRUE(calls.empty());
    Tick(2, 1.0f / 30);
    EXPECT_FALSE(Toast::ToastShown());
    EXPECT_TRUE(Changed(*pair).empty());
    // Face 1 started manual, so a reset that ignored the empty selection would show here.
    EXPECT_TRUE(pair->Mesh().Faces()[1]->ManualUV());
  }
}

}  // namespace
}  // namespace Arbelt::PlykitIntegration
