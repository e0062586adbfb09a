/*
 * Checks how box drags, material picks and direct calls change the selection, and which of them
 * record an undo step. A scripted box in the window's container takes the place of a real drag: a
 * test raises its selection event with a list of objects, and the tool picks the elements that
 * fall within the bounds. The box must be registered before the window is activated again, since
 * the tool fetches its parts on activation. The hold button is global state, so teardown releases
 * it for the next test.
 */
#include "modelling_tool/tests/PlykitToolTest.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/IBoxSelection.h"
#include "testing/MeshModifierDouble.h"

namespace Arbelt::DeDudaziv::Tests {
namespace {

// A box selection whose box the test sets.
class ScriptedBox : public QvCommon::IBoxSelection {
 public:
  QvCommon::BeginBoxSelectionEvent& Begin() override { return m_begin; }
  QvCommon::BoxSelectionFilteringEvent& Filtering() override { return m_filtering; }
  QvCommon::BoxSelectionEvent& Selection() override { return m_selection; }
  bool IsDragging() const override { return false; }
  bool IsThresholdPassed() const override { return true; }
  VornEngine::Bounds SelectionBounds() const override { return bounds; }
  VornEngine::UI::Canvas* Canvas() const override { return nullptr; }
  // Stores whatever the tool sets, so a test can read back which method was asked for.
  QvCommon::BoxSelectionMethod MethodOverride() const override { return method; }
  void SetMethodOverride(QvCommon::BoxSelectionMethod value) override { method = value; }

  // Raises the selection event with the objects inside the box.
  void Select(const std::vector<SceneObject*>& objects) {
    // Lives only for the duration of the raise, so a handler must not keep a reference to it.
    QvCommon::BoxSelectionArgs args{objects};
    m_selection.Raise(this, args);
  }

  VornEngine::Bounds bounds{};
  // Starts at a value other than Vertex, which makes an override by the tool, or its absence,
  // visible.
  QvCommon::BoxSelectionMethod method = QvCommon::BoxSelectionMethod::LooseFitting;

 private:
  QvCommon::BeginBoxSelectionEvent m_begin;
  QvCommon::BoxSelectionFilteringEvent m_filtering;
  QvCommon::BoxSelectionEvent m_selection;
};

class SelectionTest : public PlykitToolTest {
 protected:
  void SetUp() override {
    PlykitToolTest::SetUp();
    window->IOCContainer().Register<QvCommon::IBoxSelection>(&box);
    // The tool takes the window's parts anew on activation.
    editor->ActivateWindow(static_cast<QvCommon::RuntimeWindow*>(nullptr));
    editor->ActivateWindow(window);
    // A box of 1280 by 720 pixels from the origin, wide enough to take in the cubes the tests
    // place in view.
    box.bounds.SetMinMax({0, 0, 0}, {1280, 720, 0});
  }
  void TearDown() override {
    QvCommon::Tapwell::isTapwellButtonPressed = false;
    // The container holds a plain pointer to a member of this fixture, so it has to be removed
    // before the fixture is destroyed.
    window->IOCContainer().Unregister<QvCommon::IBoxSelection>(&box);
    PlykitToolTest::TearDown();
  }
  // Reads the editor's live selection, which an empty box clears while the tool's current
  // selection stays.
  std::vector<int> EditorFaces(const PKMesh& mesh) { return SelectedFaces(tool->GetEditor()->GetSelection(), mesh); }

  ScriptedBox box;
};

TEST_F(SelectionTest, ABoxSelectsVisibleElementsAsOneStep) {
  PKMesh* cube = Cube();
  PKMesh* hidden = Cube({0, 2, 0}, "Hidden");
  // The object is still handed to the box below; its modifier reporting it as not visible is what
  // has to keep its faces out.
  hidden->SceneObject()->AddComponent<Tavrin::Testing::MeshModifierDouble>()->visible = false;
  tool->SetMode(PlykitToolMode::Face);
  box.Select({cube->SceneObject(), hidden->SceneObject()});
  EXPECT_EQ(box.method, QvCommon::BoxSelectionMethod::Vertex);
  EXPECT_FALSE(EditorFaces(*cube).empty());
  EXPECT_TRUE(EditorFaces(*hidden).empty());
  EXPECT_TRUE(PivotSelected());
  EXPECT_EQ(ToastTexts().back(), "Selection Changed");
  toasts.clear();
  Undo()->Undo();
  EXPECT_EQ(TakeToasts().back(), "Undo Selection Changed");
  EXPECT_FALSE(tool->HasSelection());
  // One undo used up the history, so the box made a single step for both objects.
  EXPECT_FALSE(Undo()->CanUndo());
}

TEST_F(SelectionTest, AnEmptyBoxClearsTheViewButKeepsTheSelection) {
  PKMesh* cube = Cube();
  SelectInFaceMode(*cube, {1});
  toasts.clear();
  box.Select({});
  EXPECT_FALSE(tool->HasSelection());
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(SelectedFaces(tool->CurrentSelection(), *cube), std::vector<int>{1});
  // Changing the mode applies the kept selection to the editor again, which shows that the empty
  // box lost nothing.
  tool->SetMode(PlykitToolMode::Edge);
  EXPECT_TRUE(tool->HasSelection());
}

TEST_F(SelectionTest, TheHoldButtonAddsToTheSelection) {
  PKMesh* cube = Cube();
  PKMesh* other = Cube({3, 0, 0}, "Other");
  // This cube is left out of both boxes below, so its face survives only if the box adds to the
  // selection.
  SelectInFaceMode(*other, {0});
  QvCommon::Tapwell::isTapwellButtonPressed = true;
  box.Select({cube->SceneObject()});
  EXPECT_EQ(EditorFaces(*other), std::vector<int>{0});
  EXPECT_FALSE(EditorFaces(*cube).empty());
  QvCommon::Tapwell::isTapwellButtonPressed = false;
  box.Select({cube->SceneObject()});
  EXPECT_TRUE(EditorFaces(*other).empty());
}

TEST_F(SelectionTest, ObjectModeLeavesBoxesToTheSceneView) {
  PKMesh* cube = Cube();
  // The arguments are a temporary that lives until the end of this statement, long enough for the
  // handlers to run.
  box.Begin().Raise(&box, *std::make_unique<QvCommon::BeginBoxSelectionArgs>());
  EXPECT_EQ(box.method, QvCommon::BoxSelectionMethod::LooseFitting);
  box.Select({cube->SceneObject()});
  EXPECT_FALSE(Undo()->CanUndo());
}

TEST_F(SelectionTest, TheBoxInWindowPixels) {
  auto* rect = dynamic_cast<VornEngine::UI::RectTransform*>(window->Transform());
  ASSERT_NE(rect, nullptr);
  box.bounds.SetMinMax({100, 50, 0}, {300, 250, 0});
  // Face mode with hidden elements selectable: straight from the bounds, y flipped in the window's height.
  tool->SetMode(PlykitToolMode::Face);
  editor->Tools()->SetSelectHidden(true);
  const VornEngine::Rect direct = tool->BoxSelectionRect(*window, true);
  EXPECT_EQ(direct.x, 100);
  // Bounds measure y from the bottom and the rectangle from the top, so the upper edge at 250
  // becomes the start. In a window 720 high that is 720 - 250 = 470.
  EXPECT_EQ(direct.y, rect->Rect().height - 250);
  EXPECT_EQ(direct.width, 200);
  EXPECT_EQ(direct.height, 200);

  // Through the window's rectangle: a canvas scaler scales the box.
  const VornEngine::Rect plain = tool->BoxSelectionRect(*window, false);
  auto* canvas = window->SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>(true);
  ASSERT_NE(canvas, nullptr);
  auto* scaler = canvas->SceneObject()->GetComponent<VornEngine::UI::CanvasScaler>();
  if (!scaler) scaler = canvas->SceneObject()->AddComponent<VornEngine::UI::CanvasScaler>();
  const float factor = scaler->ScaleFactor();
  // Doubles the current factor instead of setting a fixed one, so the expected ratio of 2 holds
  // whatever scale the canvas began with.
  scaler->SetScaleFactor(factor * 2);
  const VornEngine::Rect scaled = tool->BoxSelectionRect(*window, false);
  EXPECT_NEAR(scaled.width, plain.width * 2, 1e-3f);
  EXPECT_NEAR(scaled.height, plain.height * 2, 1e-3f);
}

TEST_F(SelectionTest, SetSelectionAddsNoStep) {
  PKMesh* cube = Cube();
  int changed = 0;
  VornEngine::ScopedConnection counting = tool->SelectionChanged().Subscribe([&changed] { ++changed; });
  SelectInFaceMode(*cube, {0});
  // A lower bound, because the helper changes the mode as well as the selection and either may
  // notify.
  EXPECT_GE(changed, 1);
  EXPECT_FALSE(Undo()->CanUndo());
}

TEST_F(SelectionTest, SelectingByMaterialInElementAndObjectModes) {
  PKMesh* first = Cube({0, 0, 0}, "First");
  PKMesh* second = Cube({3, 0, 0}, "Second");
  SceneObject* plain = SceneObject::Create("Plain");
  plain->AddComponent<QvCommon::ExposeToEditor>();
  // Taken from the first cube only; the second is found as well because new cubes share the same
  // material.
  const VornEngine::Material* material =
      first->SceneObject()->GetComponent<VornEngine::MeshRenderer>()->SharedMaterials().front();

  toasts.clear();
  tool->SelectMaterial(material);
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Select Objects with Material"});
  EXPECT_EQ(editor->Selection()->Length(), 2);
  EXPECT_TRUE(editor->Selection()->IsSelected(first->SceneObject()) &&
              editor->Selection()->IsSelected(second->SceneObject()));
  EXPECT_FALSE(editor->Selection()->IsSelected(plain));
  Undo()->Undo();
  EXPECT_EQ(TakeToasts(), std::vector<std::string>{"Undo Select Objects with Material"});
  EXPECT_EQ(editor->Selection()->Length(), 0);

  tool->SetMode(PlykitToolMode::Face);
  tool->SelectMaterial(material);
  EXPECT_EQ(static_cast<int>(EditorFaces(*first).size()), FaceCount(*first));
  EXPECT_EQ(static_cast<int>(EditorFaces(*second).size()), FaceCount(*second));
  EXPECT_EQ(TakeToasts().back(), "Selection Changed");
  // All selected faces use this material, so removing them leaves the selection empty.
  tool->UnselectFaces(material);
  EXPECT_FALSE(tool->HasSelection());
  // With nothing selected the pivot is no longer active: unselecting does nothing more.
  Undo()->Undo();
  // The undo reverts the unselect, the last step recorded, and so brings the faces back.
  EXPECT_TRUE(tool->HasSelection());
}

}  // namespace
}  // namespace Arbelt::DeDudaziv::Tests
