// The deformer window over the tool: its extension started in the editor, the window built from its template under
// a canvas, and a user switching modes, running commands and tapping in the scene window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/Localization.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "tools/deformer/MeshDeformerInit.h"
#include "tools/deformer/MeshDeformerView.h"
#include "tools/deformer/MeshDeformerViewTemplate.h"
#include "tools/deformer/SplineRenderer.h"
#include "tools/deformer/tests/MeshDeformerToolTest.h"

namespace Arbelt::MeshDeformer3::Tests {
namespace {

// Holds the started extension in init and the window built from its template in view. The tool,
// model and input helpers are inherited, so a test can act through the window and check the tool,
// or the other way round.
class MeshDeformerViewTest : public MeshDeformerToolTest {
 protected:
  // The order matters. The base scene comes first, then the text table that the command names are
  // read from, then the extension. The first Tick lets the extension start, and its window
  // template is asserted before being instantiated, because view would have nothing to come from
  // without it. The last Tick gives the new window a frame before a test uses it.
  void SetUp() override {
    MeshDeformerToolTest::SetUp();
    SceneObject::Create("Localization")->AddComponent<QvCommon::Localization>();
    init = SceneObject::Create("MeshDeformerInit")->AddComponent<MeshDeformerInit>();
    Tick();
    ASSERT_TRUE(init->m_meshDeformerWindow);
    auto* canvas = VornEngine::UI::UIFactory::CreateCanvas();
    SceneObject* content = VornEngine::Object::Instantiate(init->m_meshDeformerWindow.Get(),
                                                            canvas->SceneObject()->Transform(), false);
    view = content->GetComponent<MeshDeformerView>();
    // At the screen's left edge, off the scene points the tests tap.
    content->GetComponent<VornEngine::UI::RectTransform>()->SetAnchoredPosition({-460, 0});
    Tick();
  }

  std::vector<std::string> Texts(const QvCommon::ToolCmdList& commands) const {
    std::vector<std::string> texts;
    for (const auto& command : commands) texts.push_back(command->Text);
    return texts;
  }
  // Validate runs again on each call, so the flags reflect the state at that moment. They follow
  // the order of the top-level commands and leave out children: {true, false, false} means that
  // Deform can run while Subdivide Mesh and Remove Deformer cannot.
  std::vector<bool> Enabled() const {
    std::vector<bool> enabled;
    for (const auto& command : view->Commands()) enabled.push_back(command->Validate());
    return enabled;
  }
  // The mode bar's toggle of Object (0), ControlPoint (1) or Settings (2).
  VornEngine::UI::Toggle* ModeToggle(int index) const {
    // The index is the toggle's place among the children of Modes, so reordering the bar in the
    // template breaks these tests.
    return Part("Modes")->Transform()->GetChild(index)->SceneObject()->GetComponent<VornEngine::UI::Toggle>();
  }
  SceneObject* CommandsList() const {
    // The true argument includes inactive objects in the search. The list is inactive in Settings
    // mode, and a test has to find it then to check that.
    return view->SceneObject()->GetComponentInChildren<UIControls::VirtualizingTreeView>(true)->SceneObject();
  }
  // A part by its path of child names from the window's root.
  SceneObject* Part(const std::string& path) const {
    VornEngine::Transform* at = view->Transform();
    // Each pass takes one name and steps down to that child. For "SettingsPanel/PointsPerSegment"
    // the first end is 13 and the next start is 14. At the last name find returns npos, min cuts
    // it to the path's length, and start moves one past it, which ends the loop. A name that isn't
    // found makes at null and ends it early, giving nullptr.
    for (std::size_t start = 0; at && start <= path.size();) {
      const std::size_t end = std::min(path.find('/', start), path.size());
      at = at->Find(path.substr(start, end - start));
      start = end + 1;
    }
    return at ? at->SceneObject() : nullptr;
  }

  MeshDeformerInit* init = nullptr;
  MeshDeformerView* view = nullptr;
};

TEST_F(MeshDeformerViewTest, TheExtensionKeepsTheSceneToolAndTheObjectCommandsReadTheTextTable) {
  // The base fixture has made a tool already, so the extension must not add a second one to its
  // own object.
  EXPECT_EQ(init->SceneObject()->GetComponent<MeshDeformerTool>(), nullptr) << "the scene had a tool already";
  EXPECT_EQ(Texts(view->Commands()), (std::vector<std::string>{"Deform", "Subdivide Mesh", "Remove Deformer"}));
  EXPECT_EQ(Texts(view->Commands()[0]->Children), (std::vector<std::string>{"Deform X", "Deform Y"}));
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false})) << "nothing selected";
  SelectModel();
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false}));
}

TEST_F(MeshDeformerViewTest, DeformYSwitchesToControlPointsWithTheCurveShownAndItsCommands) {
  SelectModel();
  // Held as the tree's click does: the command list is rebuilt while the command runs.
  const std::shared_ptr<QvCommon::ToolCmd> deformY = view->Commands()[0]->Children[1];
  deformY->Run();
  // The mode change reaches the toggles and the command list by the time this frame has run.
  Tick();
  Deformer* deformer = model->GetComponent<Deformer>();
  ASSERT_NE(deformer, nullptr);
  EXPECT_EQ(deformer->Axis(), Axis::Y);
  EXPECT_EQ(tool->Mode(), MeshDeformerToolMode::ControlPoint);
  EXPECT_TRUE(model->GetComponent<Spline3::SplineRenderer>()->Enabled());
  EXPECT_TRUE(ModeToggle(1)->IsOn());
  EXPECT_FALSE(ModeToggle(0)->IsOn());
  EXPECT_EQ(Texts(view->Commands()), (std::vector<std::string>{"Append", "Remove"}));
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false})) << "no point picked";
  // Picking a point enables Append alone; Remove stays disabled on this newly made curve.
  TapPoint(*deformer, 1);
  EXPECT_TRUE(view->IsMeshDeformerSelected());
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, false}));
}

TEST_F(MeshDeformerViewTest, TheTogglesSetTheModeAndSettingsShowsThePanelWithTheDeformersSection) {
  // Switching a toggle on sets the mode at once, with no Tick before the checks. Panel and command
  // list swap places: exactly one of them is active in Settings and in ControlPoint mode.
  ModeToggle(2)->SetIsOn(true);
  EXPECT_EQ(tool->Mode(), MeshDeformerToolMode::Settings);
  EXPECT_TRUE(Part("SettingsPanel")->ActiveSelf());
  EXPECT_FALSE(CommandsList()->ActiveSelf());
  EXPECT_FALSE(Part("SettingsPanel/DeformerSettingsSection")->ActiveSelf()) << "no deformer selected";
  EXPECT_TRUE(view->Commands().empty());

  // The same panel is opened again, now with a deformer selected, to show that its section follows
  // the selection.
  ModeToggle(0)->SetIsOn(true);
  SelectModel();
  tool->DeformAxis(Axis::Z);
  Tick();
  ModeToggle(2)->SetIsOn(true);
  EXPECT_TRUE(Part("SettingsPanel/DeformerSettingsSection")->ActiveSelf());
  auto* points =
      Part("SettingsPanel/DeformerSettingsSection/PointsPerSegment")->GetComponent<DaRevadi::RangeIntEditor>();
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->Min(), 0);
  EXPECT_EQ(points->Max(), 10);
  ModeToggle(1)->SetIsOn(true);
  EXPECT_TRUE(CommandsList()->ActiveSelf());
  EXPECT_FALSE(Part("SettingsPanel")->ActiveSelf());
}

TEST_F(MeshDeformerViewTest, APressOverTheSceneWindowPicksAndDeleteRemovesThePoint) {
  Deformer* deformer = Deform(Axis::Z);
  HoverAt(deformer->GetControlPoint(2));
  // Press and release fall in separate frames, so the window sees the button go down over the
  // point and then come up.
  Input().PressMouseButton(0);
  Tick();
  Input().ReleaseMouseButton(0);
  Tick();
  ASSERT_TRUE(tool->Picker()->Selection());
  EXPECT_EQ(tool->Picker()->Selection()->Index, 2);
  // The curve begins with four points. Appending makes five, which leaves one that the Delete key
  // can take away again.
  tool->Append();
  ASSERT_EQ(deformer->ControlPointCount(), 5);
  Input().PressKey(VornEngine::KeyCode::Delete);
  Tick();
  Input().ReleaseKey(VornEngine::KeyCode::Delete);
  Tick();
  EXPECT_EQ(deformer->ControlPointCount(), 4);
}

TEST_F(MeshDeformerViewTest, ClosingTheWindowReturnsTheToolToObjectMode) {
  tool->SetMode(MeshDeformerToolMode::Settings);
  // The mode is set on the tool directly, so only the destruction of the window can bring it back
  // to Object.
  VornEngine::Object::Destroy(view->SceneObject());
  Tick();
  EXPECT_EQ(tool->Mode(), MeshDeformerToolMode::Object);
  EXPECT_TRUE(switches.select.empty());
}

}  // namespace
}  // namespace Arbelt::MeshDeformer3::Tests
