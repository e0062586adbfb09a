// The editing screen's controller on a small screen built in code: a recording tool, a recording document service,
// the toast strip, the dialogs and the option panel.

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/editing_screen/IStateSaver.h"
#include "app/editing_screen/PlykitCustom.h"
#include "app/editing_screen/SimpleEditor.h"
#include "app/editing_screen/tests/EditingScreenFakes.h"
#include "app/editing_screen/UIModalShapeManager.h"
#include "core/ActionOptionsModal.h"
#include "core/ConfirmDialog.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "core/Toast.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/base/tests/NeutralPlykitTool.h"
#include "platform/device/AppFolders.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LogType.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "app/editing_screen/tests/ScreenParts.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/Find.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture2D.h"
#include "generators/StaticWriter.h"
#include "generators/tests/TextTestFont.h"
#include "testing/EngineTest.h"

namespace Tavrin {
namespace {

using Testing::TextObject;
using Arbelt::DeDudaziv::BooleanOperation;
using Arbelt::DeDudaziv::PlykitToolMode;
using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::RuntimeTool;
using VornEngine::LogType;
using VornEngine::SceneObject;
namespace UI = VornEngine::UI;

// Records every call the screen makes of the tool.
class RecordingTool : public Arbelt::DeDudaziv::Testing::NeutralPlykitTool {
 public:
  // The fields from here on are the tool's scripted answers: a test sets them and the query
  // overrides below hand them back. Writing this one directly changes what Mode() answers but
  // raises no event; SetModeAndRaise does both.
  PlykitToolMode mode = PlykitToolMode::Object;
  bool hasSelection = false;
  bool allObjects = false;
  bool allConnected = false;
  bool mirrorModifier = false;
  bool throwOnConvert = false;
  // What an export answers it wrote.
  std::optional<std::string> exported;
  // Give the first child a mesh of its own, as a real conversion gives every one; the meshes it found are kept.
  bool replaceFirstMesh = false;
  // Held as Refs and not raw pointers, so a mesh destroyed after the conversion reads back as
  // null; the import test that frees meshes depends on this.
  std::vector<VornEngine::Ref<VornEngine::Mesh>> foundMeshes;
  // Makes HasSelection() throw, which lets a test stop the screen's flag update partway and see
  // which flags were already written.
  bool throwOnHasSelection = false;
  // One line of text for each recorded call, in call order. Tests compare the whole vector, so an
  // extra or reordered call fails as surely as a missing one. Queries and conversions add nothing
  // here; conversions go into their own lists below.
  std::vector<std::string> calls;

  PlykitToolMode Mode() const override { return mode; }
  bool HasSelection() override {
    if (throwOnHasSelection) throw std::runtime_error("no editor");
    return hasSelection;
  }
  // Stores the new mode before raising, because the event carries only the old mode: a handler
  // that asks Mode() must already get the new one. Face to Edge, for example, raises Face while
  // Mode() answers Edge.
  void SetModeAndRaise(PlykitToolMode value) {
    const PlykitToolMode old = mode;
    mode = value;
    m_modeChanged.Raise(old);
  }
  bool HasAllObjectsSelected() override { return allObjects; }
  bool HasAllConnectedSelected() override { return allConnected; }
  bool HasMirrorModifier() override { return mirrorModifier; }
  void SelectAllObjects() override { calls.push_back("SelectAllObjects"); }
  void SelectNoObjects() override { calls.push_back("SelectNoObjects"); }
  void SelectAllConnected() override { calls.push_back("SelectAllConnected"); }
  void SelectNone() override { calls.push_back("SelectNone"); }
  void SelectEdgeLoop() override { calls.push_back("SelectEdgeLoop"); }
  void SelectEdgeRing() override { calls.push_back("SelectEdgeRing"); }
  void SelectFaceLoop() override { calls.push_back("SelectFaceLoop"); }
  void SelectFaceRing() override { calls.push_back("SelectFaceRing"); }
  void Duplicate() override { calls.push_back("Duplicate"); }
  void MoveTo(VornEngine::Vector3) override { calls.push_back("MoveTo"); }
  void MoveToObject(VornEngine::Vector3) override { calls.push_back("MoveToObject"); }
  // The quaternion is kept apart from the call text so that a test can check what the rotation
  // does to a vector instead of comparing four printed components.
  void Rotate(VornEngine::Quaternion rotation) override {
    calls.push_back("Rotate");
    rotations.push_back(rotation);
  }
  std::vector<VornEngine::Quaternion> rotations;
  // Notes whether an undo group was open at the moment of the call, and returns a real object so
  // that the screen has something to select afterwards. The options are copied into the list, so
  // later edits of the dialog's shared options don't alter what was recorded.
  VornEngine::SceneObject* CreatePrimitive(Arbelt::PlykitIntegration::PKShapeType type,
                                           const Arbelt::PlykitIntegration::ShapeTypeOptions& options) override {
    created.emplace_back(type, options);
    calls.push_back(std::string("Create") + (recording() ? " in a group" : ""));
    return VornEngine::SceneObject::Create("Shape");
  }
  // Either flag adds " adding" to the text, so an expected plain "Select in a group" also proves
  // that the selection was replaced and that no toast was asked for.
  void SelectObject(VornEngine::SceneObject*, bool multiselect, bool showToast) override {
    calls.push_back(std::string("Select") + (multiselect || showToast ? " adding" : "") +
                    (recording() ? " in a group" : ""));
  }
  // Answers whether undo is recording. It says no until a test replaces it with a question to the
  // real undo service, so call texts gain " in a group" only in tests about undo steps.
  std::function<bool()> recording = [] { return false; };
  std::vector<std::pair<Arbelt::PlykitIntegration::PKShapeType, Arbelt::PlykitIntegration::ShapeTypeOptions>> created;
  // std::to_string prints six decimals, which is why the expected texts read "Extrude 0.100000"
  // and not "Extrude 0.1". The bevel, weld and UV calls are written the same way.
  void Extrude(float d) override { calls.push_back("Extrude " + std::to_string(d)); }
  void Bevel(float d) override { calls.push_back("Bevel " + std::to_string(d)); }
  void WeldVertices(float d) override { calls.push_back("Weld " + std::to_string(d)); }
  void GenerateUVs_Smart(float a, float p) override {
    calls.push_back("Smart " + std::to_string(a) + " " + std::to_string(p));
  }
  void GenerateUVsObject_Smart(float a, float p) override {
    calls.push_back("SmartObject " + std::to_string(a) + " " + std::to_string(p));
  }
  // Writes the letters of the chosen axes in the order X, Y, Z, so (false, true, false) gives
  // "Mirror Y".
  void MirrorObject(bool x, bool y, bool z) override {
    calls.push_back(std::string("Mirror ") + (x ? "X" : "") + (y ? "Y" : "") + (z ? "Z" : ""));
  }
  void ApplyMirrorModifier() override { calls.push_back("ApplyMirrorModifier"); }
  void BooleanOperatorNew(BooleanOperation op) override {
    calls.push_back("Boolean " + std::to_string(static_cast<int>(op)));
  }
  // The angle goes into a list of its own because the shading test compares exact floats,
  // including the largest finite ones; the call text only tells smooth from flat.
  void SmoothOperationObject(bool smooth, float angle) override {
    smoothAngles.push_back(angle);
    calls.push_back(smooth ? "SmoothObject" : "FlatObject");
  }
  // Logs the export type as its enum number and adds " all" for a whole-scene request, as in
  // "Export 2 all". The first flag is not recorded. An empty answer means that no file was
  // written.
  std::optional<std::string> Export(bool, Arbelt::PlykitIntegration::ExportType type, bool all) override {
    calls.push_back("Export " + std::to_string(static_cast<int>(type)) + (all ? " all" : ""));
    return exported;
  }
  // Records what it was handed before it changes anything: the number of direct children, the
  // state of the static release flag during the call, and the meshes found below the parent,
  // inactive children included. The flag has to be read here, since the screen is expected to have
  // reset it by the time a test looks.
  VornEngine::SceneObject* ConvertObjectWithChildrenToPlykit(VornEngine::SceneObject* parent, bool, bool) override {
    if (throwOnConvert) throw std::runtime_error("bad mesh");
    converted.push_back(parent->Transform()->ChildCount());
    releasing.push_back(Arbelt::PlykitIntegration::PKMesh::m_releaseImportSources);
    for (VornEngine::MeshFilter* filter : parent->GetComponentsInChildren<VornEngine::MeshFilter>(true))
      foundMeshes.emplace_back(filter->SharedMesh());
    if (replaceFirstMesh)
      parent->Transform()->GetChild(0)->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SetSharedMesh(
          VornEngine::Mesh::Create());
    return parent;
  }
  // Does the part of the real work the screen relies on: the material joins the palette's list and
  // the refresh callback, if there is one, runs before the call returns. The sprite test then
  // looks up the new material through the palette.
  void AddMaterial(VornEngine::Material* material, Arbelt::DeDudaziv::MaterialPalette* palette, Callback refresh,
                   bool showToast) override {
    calls.push_back(std::string("AddMaterial") + (showToast ? " toasting" : "") + (recording() ? " in a group" : ""));
    palette->Materials.emplace_back(material);
    if (refresh) refresh();
  }
  // Answers a fixed position with a quarter turn about Y. The turn is deliberately not the
  // identity, so a test can tell whether the caller applied the rotation or took the position
  // alone.
  void GetPositionAndRotation(Arbelt::QvCommon::RuntimeWindow*, VornEngine::Vector3& position,
                              VornEngine::Quaternion& rotation, bool) override {
    position = placement;
    rotation = VornEngine::Quaternion::Euler(0, 90, 0);
  }
  VornEngine::Vector3 placement{1, 2, 3};
  std::vector<float> smoothAngles;
  // The number of direct children of the parent at each conversion; a list with the single entry 2
  // means one call for two children, not two calls.
  std::vector<int> converted;
  // Whether each conversion was told its source meshes are temporaries.
  std::vector<bool> releasing;
};

// An object with a package mesh, made editable.
SceneObject* EditableCube() {
  // The mesh component makes the object; adding PKMesh to that same object is what sets it apart
  // from the plain mesh holders used in the selection test.
  Plykit::PolyMeshComponent* package = Plykit::CreateMeshObject(Plykit::ShapeGenerator::Cube(), "Cube");
  package->SceneObject()->AddComponent<Arbelt::PlykitIntegration::PKMesh>();
  return package->SceneObject();
}

// Holds the doubles and the scene objects the controller talks to. GoogleTest builds a new fixture
// for each test, so scripted answers and recorded calls start fresh, while the IOC registrations
// are static and have to be undone in TearDown.
class PlykitCustomTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The doubles are registered before a screen is opened, so the screen resolves these and the
    // tests can read back what it asked of them.
    IOC::Register<Arbelt::DeDudaziv::IPlykitTool>(m_tool);
    // Tests start with a new document, whose autosave is armed by opening it. A test in which only
    // edits may arm the autosave sets this to false before OpenScreen().
    m_saver->isNew = true;
    IOC::Register<IStateSaver>(m_saver);
    auto* toast = SceneObject::Create("Toast")->AddComponent<Arbelt::QvCommon::Toast>();
    toast->text = TextObject("Strip");
    // Shown or not as on the screen, so what waits for a toast's time sees it.
    toast->cg = toast->SceneObject()->AddComponent<UI::CanvasGroup>();
    // The panel for long tasks; its title and details are the texts the import test reads frame by
    // frame.
    toast->longRunningTaskModal = SceneObject::Create("LongTask");
    toast->title = TextObject("TaskTitle");
    toast->details = TextObject("TaskDetails");
    m_toast = toast;
    auto* dialog = SceneObject::Create("Dialog")->AddComponent<Arbelt::QvCommon::ConfirmDialog>();
    dialog->ConfirmDialogTitle = TextObject("Title");
    dialog->ConfirmDialogText = TextObject("Text");
    dialog->ConfirmUnitDialogTitle = TextObject("UnitTitle");
    dialog->ConfirmUnitDialogText = TextObject("UnitText");
    SceneObject* input = SceneObject::Create("Input");
    input->AddComponent<UI::RectTransform>();
    // The text field of the number dialogs. Tests type by setting its text and then submit the
    // dialog.
    dialog->ConfirmUnitDialogInput = input->AddComponent<UI::InputField>();
    auto* options = SceneObject::Create("Options")->AddComponent<Arbelt::QvCommon::ActionOptionsModal>();
    // Two separate objects: the panel's active state tells whether the options are open, and the
    // row's children are the choices, pressed by index.
    options->ActionOptionsModalObject = SceneObject::Create("Panel");
    options->ActionOptionsToolbar = SceneObject::Create("Row")->Transform();
    m_dialog = dialog;
    // One frame passes before the test body starts, so the components made above have been through
    // a frame before a screen is opened.
    Tick();
  }
  void TearDown() override {
    // Unregisters in the reverse order of SetUp and before the engine goes down, so the next test
    // cannot resolve the doubles of this one.
    IOC::Unregister<IStateSaver>(m_saver);
    IOC::Unregister<Arbelt::DeDudaziv::IPlykitTool>(m_tool);
    EngineTest::TearDown();
  }

  // Builds the screen's parts, activates them and runs one frame. The logging flag is set before
  // the activation so that it already holds for whatever activation runs. The caller may destroy
  // the screen's object to open another in the same test.
  PlykitCustom* OpenScreen(bool logging = false) {
    PlykitCustom* screen = Testing::ScreenParts();
    screen->LOGGING_ENABLED = logging;
    screen->SceneObject()->SetActive(true);
    Tick();
    return screen;
  }

  Arbelt::QvCommon::IQvE& Editor() { return *IOC::Resolve<Arbelt::QvCommon::IQvE>(); }
  // Stands for a user's edit by raising the undo service's change event alone; the scene stays as
  // it is and no undo step is made.
  void Edit() { Editor().Undo()->StateChanged().Raise(); }

  // The labels of a toolbar's shown children, in order ("-" for the spacer).
  static std::vector<std::string> Shown(const VornEngine::Ref<SceneObject>& toolbar) {
    // Goes by each child's own active flag and not by its parents', so the labels of a toolbar
    // that is itself hidden can still be read. Labels on inactive text objects are found too.
    std::vector<std::string> labels;
    for (int i = 0; i < toolbar->Transform()->ChildCount(); ++i) {
      SceneObject* child = toolbar->Transform()->GetChild(i)->SceneObject();
      if (!child->ActiveSelf()) continue;
      UI::Text* text = child->GetComponentInChildren<UI::Text>(true);
      labels.push_back(text != nullptr ? text->GetText() : "-");
    }
    return labels;
  }
  // Finds the record whose label matches and whose own Show condition holds in the given mode. The
  // mode is needed because one label can belong to several records: "Select All" has a different
  // refusal in Object and in Face mode. Returns null if none matches.
  static std::shared_ptr<Arbelt::QvCommon::UIButtonInfo> Button(PlykitCustom& screen, const std::string& label,
                                                                 PlykitToolMode mode, RecordingTool& tool) {
    for (const auto& record : screen.m_buttons) {
      if (!record->UiButton || !record->Show) continue;
      UI::Text* text = record->Go->GetComponentInChildren<UI::Text>(true);
      const PlykitToolMode old = tool.mode;
      // The mode is set on the field for the length of the query and put back, without raising the
      // event, so the toolbars don't change. A later press of the button found therefore runs in
      // the tool's former mode.
      tool.mode = mode;
      const bool shown = record->Show();
      tool.mode = old;
      if (text != nullptr && text->GetText() == label && shown) return record;
    }
    return nullptr;
  }

  std::shared_ptr<RecordingTool> m_tool = std::make_shared<RecordingTool>();
  std::shared_ptr<Testing::FakeStateSaver> m_saver = std::make_shared<Testing::FakeStateSaver>();
  VornEngine::Ref<Arbelt::QvCommon::ConfirmDialog> m_dialog;
  VornEngine::Ref<Arbelt::QvCommon::Toast> m_toast;
};

// ---- Autosave ----

TEST_F(PlykitCustomTest, ANewDocumentIsSavedOnceTwentySecondsAfterItOpens) {
  // The document is new, as SetUp left it, so opening alone arms the autosave and no edit is
  // needed.
  OpenScreen();
  // 38 frames of half a second make 19 seconds, one short of the countdown.
  Tick(19 * 2, 0.5f);
  EXPECT_TRUE(m_saver->saves.empty());
  Tick(4, 0.5f);  // the countdown must go below zero; the save runs a frame after that
  ASSERT_EQ(m_saver->saves.size(), 1u);
  // A background autosave: it doesn't wait for another save and writes on a separate thread, so
  // the user can go on working.
  EXPECT_TRUE(m_saver->saves[0].autoSave && !m_saver->saves[0].waitOtherSave && m_saver->saves[0].separateThread);
  // Another 50 seconds without an edit bring no second save, so the countdown doesn't repeat by
  // itself.
  Tick(100, 0.5f);
  EXPECT_EQ(m_saver->saves.size(), 1u);
}

TEST_F(PlykitCustomTest, AnExistingDocumentIsSavedTwentySecondsAfterTheFirstOfABurstOfEdits) {
  m_saver->isNew = false;
  OpenScreen();
  Tick(100, 0.5f);
  EXPECT_TRUE(m_saver->saves.empty());  // the load never arms it
  // Ten edits, each followed by 2 seconds, cover 20 seconds. With the frames after the loop the
  // clock reaches 22 seconds, when exactly one save must exist. Were the countdown restarted by
  // each edit, the last one at 18 seconds would put the save off to about 38.
  for (int i = 0; i < 10; ++i) {
    Edit();
    Tick(4, 0.5f);
  }
  // Edits at 0, 2, …, 18 s: the countdown started with the first and is never restarted.
  Tick(2, 0.5f);
  Tick(2, 0.5f);
  ASSERT_EQ(m_saver->saves.size(), 1u);
  // Undo and redo change the document as an edit does, so each must arm the countdown again. 42
  // frames are 21 seconds, enough for the countdown and for the frame after it in which the save
  // runs.
  Editor().Undo()->UndoCompleted().Raise();
  Tick(42, 0.5f);
  EXPECT_EQ(m_saver->saves.size(), 2u);
  Editor().Undo()->RedoCompleted().Raise();
  Tick(42, 0.5f);
  EXPECT_EQ(m_saver->saves.size(), 3u);
}

TEST_F(PlykitCustomTest, FocusLossSavesAtOnceOnlyWhenLoadedAndArmed) {
  m_saver->isNew = false;
  OpenScreen();
  // An existing document without an edit owes nothing, so losing the focus must not write it.
  SimulateFocus(false);  // disarmed
  Tick();
  EXPECT_TRUE(m_saver->saves.empty());
  SimulateFocus(true);
  Tick();
  Edit();
  SimulateFocus(false);
  Tick();
  ASSERT_EQ(m_saver->saves.size(), 1u);
  // This save stays on the main thread, unlike the countdown's, so the write is over before the
  // screen's handling of the focus loss is.
  EXPECT_TRUE(m_saver->saves[0].autoSave && !m_saver->saves[0].separateThread);
  SimulateFocus(true);
  Tick();
  Edit();
  // Closing the window with an edit owed saves as well; the total of two is one for the focus loss
  // and one for the close.
  SimulateWindowClose();
  Tick();
  EXPECT_EQ(m_saver->saves.size(), 2u);
}

TEST_F(PlykitCustomTest, AFailedFocusSaveIsReportedAndStaysArmed) {
  m_saver->isNew = false;
  PlykitCustom* screen = OpenScreen();
  Edit();
  // The exception comes out of the save call itself. It must be caught and logged by the screen,
  // and the edit must remain owed, which triggerAutoSave shows.
  m_saver->throwOnSave = true;
  SimulateFocus(false);
  Tick();
  EXPECT_TRUE(TakeLog(LogType::Exception, "disk full"));
  // The log entry is there after the first frame; the toast is looked for one frame later.
  Tick();
  EXPECT_TRUE(TakeToast("Autosave failed"));
  EXPECT_TRUE(screen->triggerAutoSave);
}

// An edit made while another save writes is owed until a save writes it: the focus-loss save waits for the running
// one, and one the service skipped anyway keeps the autosave armed, so the next focus loss writes the edit. A skip
// the user asked for (saving or autosave off) disarms it as before.
TEST_F(PlykitCustomTest, AFocusSaveDisarmsTheAutosaveOnlyOnceTheDocumentIsWritten) {
  struct Case {
    const char* name;
    bool skipped, doNotSave, doNotAutoSave, armedAfter;
  };
  const Case cases[] = {
      {"written", false, false, false, false},
      {"skipped: still busy after the wait, or a long task", true, false, false, true},
      {"saving off", false, true, false, false},
      {"autosave off", false, false, true, false},
  };
  m_saver->isNew = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlykitCustom* screen = OpenScreen();
    // The recording service is shared by the cases, so the saves of the case before are dropped to
    // keep the counts below per case.
    m_saver->saves.clear();
    m_saver->skipSave = c.skipped;
    m_saver->doNotSave = c.doNotSave;
    m_saver->doNotAutoSave = c.doNotAutoSave;
    Edit();
    SimulateFocus(false);
    Tick();
    // The request is recorded even if the service then skips it, so the count is one in each case;
    // only the armed flag tells the outcomes apart.
    ASSERT_EQ(m_saver->saves.size(), 1u);
    EXPECT_TRUE(m_saver->saves[0].autoSave && m_saver->saves[0].waitOtherSave && !m_saver->saves[0].separateThread);
    EXPECT_EQ(screen->triggerAutoSave, c.armedAfter);
    // The switches go back before the second focus loss, so that save, if one is still owed, can
    // write and disarm.
    m_saver->skipSave = m_saver->doNotSave = m_saver->doNotAutoSave = false;
    // The focus has to come back first, so that the next loss is a change and not a repeat of the
    // same state.
    SimulateFocus(true);
    Tick();
    SimulateFocus(false);
    Tick();
    // The next focus loss saves exactly when an edit is still owed, and then writes it.
    EXPECT_EQ(m_saver->saves.size(), c.armedAfter ? 2u : 1u);
    EXPECT_FALSE(screen->triggerAutoSave);
    SimulateFocus(true);
    Tick();
    // The old screen must go before the next case opens its own; two live screens would both
    // answer the same edit and focus loss and double the counts.
    SceneObject::DestroyImmediate(screen->SceneObject());
  }
}

// The countdown's background autosave disarms before it runs; one the service skipped re-arms, so the edits are
// saved by the next countdown and not dropped.
TEST_F(PlykitCustomTest, ASkippedCountdownAutosaveStaysOwed) {
  m_saver->isNew = false;
  PlykitCustom* screen = OpenScreen();
  // The service takes the request and leaves the document unwritten. No exception is involved, so
  // the screen has to learn of the skip from the outcome of the save.
  m_saver->skipSave = true;
  Edit();
  Tick(42, 0.5f);
  ASSERT_EQ(m_saver->saves.size(), 1u);
  EXPECT_TRUE(screen->triggerAutoSave);
  m_saver->skipSave = false;
  // No new edit is made here: the second save can only come from the flag that the skipped one set
  // again.
  Tick(42, 0.5f);
  ASSERT_EQ(m_saver->saves.size(), 2u);
  EXPECT_FALSE(screen->triggerAutoSave);
  Tick(42, 0.5f);
  EXPECT_EQ(m_saver->saves.size(), 2u);
  // Autosave switched off: the skip is the user's wish, nothing is retried.
  m_saver->doNotAutoSave = true;
  Edit();
  Tick(42, 0.5f);
  // The third request is still made and recorded; what must not follow is a retry, so the flag is
  // down even though nothing was written.
  EXPECT_EQ(m_saver->saves.size(), 3u);
  EXPECT_FALSE(screen->triggerAutoSave);
}

// A write that fails, on the save thread as on the main thread, leaves its edits owed: the next countdown, focus loss
// or leave saves them again, and only a save that writes disarms the autosave.
TEST_F(PlykitCustomTest, AFailedWriteStaysOwedUntilASaveWritesIt) {
  int starts = 0;
  VornEngine::SceneManager::Register("Start", [&starts] { ++starts; });
  m_saver->isNew = false;
  PlykitCustom* screen = OpenScreen();
  // The write fails without the exception that throwOnSave brings out of the save call, as happens
  // when the work is done on another thread.
  m_saver->failWrites = true;
  Edit();
  Tick(42, 0.5f);
  ASSERT_EQ(m_saver->saves.size(), 1u);
  EXPECT_TRUE(m_saver->saves[0].separateThread);
  EXPECT_TRUE(screen->triggerAutoSave);
  Tick(42, 0.5f);
  ASSERT_EQ(m_saver->saves.size(), 2u);  // the countdown tries again
  EXPECT_TRUE(screen->triggerAutoSave);

  // The save button's save fails on its thread too; focus loss then saves at once and, failing, stays armed.
  screen->SaveButton();
  // The button's save starts a frame after the press, so two frames cover the start and the
  // handling of its result.
  Tick(2, 1.0f / 30);
  ASSERT_EQ(m_saver->saves.size(), 3u);
  EXPECT_TRUE(screen->triggerAutoSave);
  SimulateFocus(true);
  Tick();
  SimulateFocus(false);
  Tick();
  ASSERT_EQ(m_saver->saves.size(), 4u);
  EXPECT_FALSE(m_saver->saves[3].separateThread);
  EXPECT_TRUE(screen->triggerAutoSave);
  Tick();

  // Leaving after a failed write asks first.
  screen->BackToStart();
  // Leaving makes a save of its own, the fifth of this test. It fails too, so the scene stays
  // closed and the dialog comes up.
  Tick(2, 1.0f / 30);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(m_dialog->ConfirmDialogTitle->GetText(), "Save Failed");
  Arbelt::QvCommon::ConfirmDialog::Cancel();
  Tick();

  m_saver->failWrites = false;
  SimulateFocus(true);
  Tick();
  SimulateFocus(false);
  Tick();
  // Six in all: two from the countdown, one from the button, one from the first focus loss, one
  // from leaving and this last one, the first that writes.
  ASSERT_EQ(m_saver->saves.size(), 6u);
  EXPECT_FALSE(screen->triggerAutoSave);
  Tick(42, 0.5f);
  EXPECT_EQ(m_saver->saves.size(), 6u);
}

TEST_F(PlykitCustomTest, DiagnosticLinesOnlyWithTheFlag) {
  // Both settings run through the same events, so each expected line must be present with the flag
  // and absent without it; the comparison with logging below checks the two at once.
  for (bool logging : {false, true}) {
    PlykitCustom* screen = OpenScreen(logging);
    SimulatePause(true);
    Tick();
    SimulatePause(false);
    Tick();
    // The document is a new one and armed by opening, so this focus loss has something to save,
    // which the saving line among those expected needs.
    SimulateFocus(false);
    Tick();
    SimulateFocus(true);
    Tick();
    // Most specific first: a line is taken by the text it contains.
    for (const char* line : {"Not Paused", "Paused", "Not Focused - Saving", "Not Focused", "Focused"}) {
      EXPECT_EQ(TakeLog(LogType::Log, line), logging) << line;
    }
    SceneObject::DestroyImmediate(screen->SceneObject());
  }
}

TEST_F(PlykitCustomTest, NoHandlerOfAClosedScreenRuns) {
  PlykitCustom* screen = OpenScreen();
  // The screen goes while the services it listened to live on. A subscription left behind would
  // now call into a destroyed screen as the events below are raised.
  SceneObject::DestroyImmediate(screen->SceneObject());
  Edit();
  m_tool->SetModeAndRaise(PlykitToolMode::Face);
  Arbelt::QvCommon::Tapwell* tapwell = Arbelt::QvCommon::Tapwell::Instance.Get();
  // The tap source may not exist in this small scene, so the event is raised only if there is one.
  if (tapwell != nullptr) tapwell->OnDoubleClick.Raise();
  Editor().Undo()->RefreshSelection().Raise();
  Tick();
  EXPECT_TRUE(m_tool->calls.empty());
  EXPECT_FALSE(TakeToast("Face Mode"));
}

// ---- Save button, toggle, leaving ----

TEST_F(PlykitCustomTest, TheSaveButtonToastsAtOnceSavesAFrameLaterAndCancelsTheCountdown) {
  PlykitCustom* screen = OpenScreen();
  screen->SaveButton();
  EXPECT_TRUE(TakeToast("Saving..."));
  // Disarmed by the press itself, before the save has run. Left armed, the new document's
  // countdown would write the same state a second time.
  EXPECT_FALSE(screen->triggerAutoSave);
  // The save waits for the next frame, so the toast can be drawn before the work begins.
  EXPECT_TRUE(m_saver->saves.empty());
  Tick();
  ASSERT_EQ(m_saver->saves.size(), 1u);
  // A save the user asked for: not marked as an autosave, waits for one that is running, and
  // writes on a separate thread.
  EXPECT_TRUE(!m_saver->saves[0].autoSave && m_saver->saves[0].waitOtherSave && m_saver->saves[0].separateThread);
  Tick(100, 0.5f);
  EXPECT_EQ(m_saver->saves.size(), 1u);
}

TEST_F(PlykitCustomTest, TogglingAutosaveTwiceEndsEnabledAndForced) {
  PlykitCustom* screen = OpenScreen();
  screen->ToggleAutoSave();
  EXPECT_TRUE(m_saver->doNotAutoSave);
  // Switching off leaves the force flag down; only switching back on raises it, so the two flags
  // are not simply opposites of each other.
  EXPECT_FALSE(m_saver->forceAutoSave);
  screen->ToggleAutoSave();
  EXPECT_FALSE(m_saver->doNotAutoSave);
  EXPECT_TRUE(m_saver->forceAutoSave);
  EXPECT_TRUE(TakeToast("Autosave disabled"));
  EXPECT_TRUE(TakeToast("Autosave enabled"));
}

TEST_F(PlykitCustomTest, AnAutosaveToastsOnlyWhenForcedWhileDisabled) {
  PlykitCustom* screen = OpenScreen();
  // The same call is made twice in this test; whether it toasts depends only on the two switches
  // in the service, set between the calls.
  screen->Save(true, false, true, false);
  EXPECT_FALSE(TakeToast("Saving..."));
  m_saver->doNotAutoSave = true;
  m_saver->forceAutoSave = true;
  screen->Save(true, false, true, false);
  EXPECT_TRUE(TakeToast("Saving..."));
}

TEST_F(PlykitCustomTest, LeavingSavesOnTheMainThreadThenOpensStart) {
  int starts = 0;
  VornEngine::SceneManager::Register("Start", [&starts] { ++starts; });
  PlykitCustom* screen = OpenScreen();
  screen->BackToStart();
  EXPECT_TRUE(TakeToast("Saving and closing..."));
  // The first frame saves and the next opens the start scene. The save is on the main thread, so
  // the write has ended before this screen is replaced.
  Tick();
  ASSERT_EQ(m_saver->saves.size(), 1u);
  EXPECT_TRUE(!m_saver->saves[0].autoSave && m_saver->saves[0].waitOtherSave && !m_saver->saves[0].separateThread);
  Tick();
  EXPECT_EQ(starts, 1);
}

TEST_F(PlykitCustomTest, LeavingAfterAFailedSaveAsksFirst) {
  int starts = 0;
  VornEngine::SceneManager::Register("Start", [&starts] { ++starts; });
  PlykitCustom* screen = OpenScreen();
  m_saver->throwOnSave = true;
  screen->BackToStart();
  Tick(2, 1.0f / 30);
  // When leaving, the failure is written as a plain log line and the dialog tells the user; the
  // focus-loss save logs it as an exception instead.
  EXPECT_TRUE(TakeLog(LogType::Log, "disk full"));
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(m_dialog->ConfirmDialogTitle->GetText(), "Save Failed");
  EXPECT_EQ(m_dialog->ConfirmDialogText->GetText(), "The document could not be saved. Leave without saving?");
  // Cancel keeps the user on the screen, and leaving can be tried again: the second attempt saves
  // anew and asks anew.
  Arbelt::QvCommon::ConfirmDialog::Cancel();
  Tick();
  EXPECT_EQ(starts, 0);
  screen->BackToStart();
  Tick(2, 1.0f / 30);
  // Takes the second attempt's log line away without checking it; the first attempt has already
  // done so.
  TakeLog(LogType::Log, "disk full");
  Arbelt::QvCommon::ConfirmDialog::Submit();
  Tick();
  EXPECT_EQ(starts, 1);
}

// A window closed while its save fails would lose the owed edits: it stays open and asks. Cancel keeps it (the edits
// stay owed, and a later close that saves quits); OK quits without them and tries no further save.
TEST_F(PlykitCustomTest, ClosingTheWindowAfterAFailedSaveKeepsItOpenAndAsks) {
  m_saver->isNew = false;
  PlykitCustom* screen = OpenScreen();
  m_saver->failWrites = true;
  Edit();
  SimulateWindowClose();
  Tick();
  ASSERT_EQ(m_saver->saves.size(), 1u);
  // Both questions matter: the engine has not quit, and the application doesn't regard itself as
  // quitting either, so the close request was really withdrawn.
  EXPECT_FALSE(Engine().HasQuit());
  EXPECT_FALSE(VornEngine::Application::IsQuitting());
  EXPECT_EQ(m_dialog->ConfirmDialogTitle->GetText(), "Save Failed");
  EXPECT_EQ(m_dialog->ConfirmDialogText->GetText(), "The document could not be saved. Quit without saving?");
  // The failed write leaves the edit owed, so closing again after Cancel tries to save again.
  EXPECT_TRUE(screen->triggerAutoSave);
  Arbelt::QvCommon::ConfirmDialog::Cancel();
  Tick();
  EXPECT_FALSE(Engine().HasQuit());

  // Closed again, the save throws: asked again, and OK quits at that frame's end without another save.
  m_saver->failWrites = false;
  m_saver->throwOnSave = true;
  SimulateWindowClose();
  Tick();
  EXPECT_TRUE(TakeLog(LogType::Exception, "disk full"));
  ASSERT_EQ(m_saver->saves.size(), 2u);
  EXPECT_FALSE(Engine().HasQuit());
  // OK must lead out without another save: with the service still throwing, one more attempt would
  // ask the same question again. The count staying at two shows that there was none.
  Arbelt::QvCommon::ConfirmDialog::Submit();
  Tick();
  EXPECT_EQ(m_saver->saves.size(), 2u);
  EXPECT_TRUE(Engine().HasQuit());
}

// A window closed while the countdown's save still writes on its thread saves after it, so a failure there is not
// lost with the window.
TEST_F(PlykitCustomTest, ClosingTheWindowDuringASaveSavesAfterIt) {
  m_saver->isNew = false;
  PlykitCustom* screen = OpenScreen();
  Edit();
  Tick(42, 0.5f);
  ASSERT_EQ(m_saver->saves.size(), 1u);
  // The countdown disarms when it hands its save over, so at this point the flag alone would say
  // that nothing is owed.
  EXPECT_FALSE(screen->triggerAutoSave);
  // Set only after the countdown's request was made, busy stands for that save still being
  // written.
  m_saver->busy = true;
  m_saver->failWrites = true;
  SimulateWindowClose();
  Tick();
  // The second request comes although the autosave is disarmed and the service still busy. The
  // waiting is left to the service through waitOtherSave, whereas the save button waits on the
  // screen's side over several frames.
  ASSERT_EQ(m_saver->saves.size(), 2u);
  EXPECT_TRUE(m_saver->saves[1].waitOtherSave);
  EXPECT_FALSE(Engine().HasQuit());
  EXPECT_EQ(m_dialog->ConfirmDialogTitle->GetText(), "Save Failed");
}

TEST_F(PlykitCustomTest, ClosingTheWindowAfterASaveThatWritesQuits) {
  m_saver->isNew = false;
  OpenScreen();
  m_saver->failWrites = true;
  Edit();
  // The failed write leaves the autosave armed, so the close below has an edit to save and, once
  // the service writes again, nothing to ask.
  Tick(42, 0.5f);  // the countdown's save fails on its thread
  m_saver->failWrites = false;
  SimulateWindowClose();
  Tick();
  EXPECT_EQ(m_saver->saves.size(), 2u);
  EXPECT_TRUE(Engine().HasQuit());
}

TEST_F(PlykitCustomTest, ASaveWaitsAcrossFramesForARunningOne) {
  PlykitCustom* screen = OpenScreen();
  m_saver->busy = true;
  screen->SaveButton();
  Tick(5, 1.0f / 30);
  EXPECT_TRUE(m_saver->saves.empty());  // frames keep coming while it waits
  m_saver->busy = false;
  // One frame after the service is free the waiting save goes out, without a second press.
  Tick();
  EXPECT_EQ(m_saver->saves.size(), 1u);
  m_saver->busy = true;
  screen->SaveButton();
  Tick();
  // Moves the real clock and not the frame time. The service is still busy, so the save that
  // follows shows that the wait has a limit, reached by 31 seconds, after which the request is
  // made anyway.
  AdvanceRealTime(31);
  Tick();
  EXPECT_EQ(m_saver->saves.size(), 2u);  // past the limit the service decides
}

// ---- Flags ----

TEST_F(PlykitCustomTest, SelectionFlagsByWhatTheSelectionHolds) {
  PlykitCustom* screen = OpenScreen();
  auto editable = [] { return EditableCube(); };
  // A mesh filter without the editable component: something that can be converted but not yet
  // edited.
  auto plain = [] {
    SceneObject* object = SceneObject::Create("Plain");
    object->AddComponent<VornEngine::MeshFilter>();
    return object;
  };
  // Puts an object under a new parent and returns the parent, so the selection holds only an
  // object with no mesh of its own.
  auto under = [](SceneObject* child, bool active) {
    SceneObject* parent = SceneObject::Create("Parent");
    child->Transform()->SetParent(parent->Transform(), false);
    child->SetActive(active);
    return parent;
  };
  struct Case {
    const char* name;
    // A function and not a ready list, so the objects of a case are made when the case runs and
    // not while the table is being built.
    std::function<std::vector<SceneObject*>()> select;
    // The first two flags look into the children; isMesh and count go by the selected objects
    // themselves. That is why a mesh only in a child can be converted back, yet gives isMesh false
    // and a count of 0.
    bool canPlykitize, canUnplykitize, isMesh;
    int count;
  };
  const Case cases[] = {
      {"nothing", [] { return std::vector<SceneObject*>{}; }, false, false, false, 0},
      {"mesh on the object", [&] { return std::vector<SceneObject*>{editable()}; }, false, true, true, 1},
      {"mesh only in a child", [&] { return std::vector<SceneObject*>{under(editable(), true)}; }, false, true, false,
       0},
      {"plain mesh", [&] { return std::vector<SceneObject*>{plain()}; }, true, false, false, 0},
      {"hidden plain holder",
       [&] {
         SceneObject* object = plain();
         // Something hidden in the hierarchy doesn't count as convertible, while the inactive
         // child in the next case does.
         object->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy);
         return std::vector<SceneObject*>{object};
       },
       false, false, false, 0},
      {"inactive plain child", [&] { return std::vector<SceneObject*>{under(plain(), false)}; }, true, false, false, 0},
      {"two meshes and a plain one", [&] { return std::vector<SceneObject*>{editable(), editable(), plain()}; }, true, true, true,
       2},
  };
  for (const Case& c : cases) {
    Arbelt::QvCommon::ObjectArray objects;
    for (SceneObject* object : c.select()) objects.emplace_back(object);
    Editor().Selection()->Select(nullptr, objects);
    // Called directly, so the flags are checked right after the selection without a frame in
    // between.
    screen->UpdateFlags();
    EXPECT_EQ(screen->m_canPlykitize, c.canPlykitize) << c.name;
    EXPECT_EQ(screen->m_canUnplykitize, c.canUnplykitize) << c.name;
    EXPECT_EQ(screen->m_isPlykitMeshSelected, c.isMesh) << c.name;
    EXPECT_EQ(screen->m_numberPlykitMeshSelected, c.count) << c.name;
  }
  // A failing step keeps what came before it: the selection flags are new, the tool's flag stays.
  screen->m_toolHasSelection = true;
  // The last case left the mesh flag true and the tool flag was set by hand, while hasSelection is
  // false. A full update would clear both; the throw in between must leave the mesh flag new and
  // the tool flag old.
  m_tool->throwOnHasSelection = true;
  Editor().Selection()->Select(nullptr, {});
  screen->UpdateFlags();
  EXPECT_FALSE(screen->m_isPlykitMeshSelected);
  EXPECT_TRUE(screen->m_toolHasSelection);
}

// ---- Import ----

TEST_F(PlykitCustomTest, AnObjImportShowsItsStepsAndConvertsEveryMesh) {
  PlykitCustom* screen = OpenScreen();
  Device::PickedFile file;
  file.Name = "two.obj";
  // Four corners shared by two objects of one triangle each. OBJ indices start at 1 and run
  // through the whole file, so B's "1 3 4" reaches back to corners written before A.
  const std::string text = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\no A\nf 1 2 3\no B\nf 1 3 4\n";
  file.Bytes.assign(text.begin(), text.end());
  screen->ImportObj(file);
  EXPECT_TRUE(TakeLog(LogType::Log, "IMPORT OBJ ACTION"));
  EXPECT_TRUE(Arbelt::QvCommon::Toast::LongRunningTaskRunning());
  // Each step's text stands for a whole frame before its work is done, so it can be drawn. The
  // conversion belongs to the third step, so its list stays empty until the third Tick.
  for (const char* details : {"Reading file stream", "Loading model", "Making editable"}) {
    EXPECT_EQ(m_toast->title->GetText(), "Importing OBJ");
    EXPECT_EQ(m_toast->details->GetText(), details);
    EXPECT_TRUE(m_tool->converted.empty());
    Tick();
  }
  // One conversion of the common root with its two children, not one for each mesh.
  ASSERT_EQ(m_tool->converted, std::vector<int>{2});
  // The loaded meshes are the import's own: the conversion may empty each once read, and only it.
  EXPECT_EQ(m_tool->releasing, std::vector<bool>{true});
  // The flag is static, so the import has to reset it; left up, a later conversion would treat
  // meshes still in use as temporaries.
  EXPECT_FALSE(Arbelt::PlykitIntegration::PKMesh::m_releaseImportSources);
  EXPECT_FALSE(Arbelt::QvCommon::Toast::LongRunningTaskRunning());
  // The root takes the file's name without its extension, and the children take the names given in
  // the file.
  SceneObject* root = SceneObject::Find("two");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Transform()->GetChild(0)->SceneObject()->Name(), "A");
  EXPECT_TRUE(TakeToast("Imported two.obj: 2 objects"));
}

// The loaded meshes go once the conversion gave their objects meshes of their own; one still drawn stays.
TEST_F(PlykitCustomTest, AnObjImportFreesTheLoadedMeshesItsConversionReplaced) {
  PlykitCustom* screen = OpenScreen();
  // Only the first child gets a new mesh, so a single import covers both outcomes: a loaded mesh
  // nobody draws any more and one still in use.
  m_tool->replaceFirstMesh = true;
  Device::PickedFile file;
  file.Name = "two.obj";
  const std::string text = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\no A\nf 1 2 3\no B\nf 1 3 4\n";
  file.Bytes.assign(text.begin(), text.end());
  screen->ImportObj(file);
  // One frame for each of the three import steps.
  Tick(3, 1.0f / 30);
  ASSERT_EQ(m_tool->foundMeshes.size(), 2u);
  // The Ref reads null because the loaded mesh was destroyed once its object had another.
  EXPECT_EQ(m_tool->foundMeshes[0].Get(), nullptr);
  SceneObject* root = SceneObject::Find("two");
  ASSERT_NE(root, nullptr);
  auto drawn = [&](int child) {
    return root->Transform()->GetChild(child)->SceneObject()->GetComponent<VornEngine::MeshFilter>()->SharedMesh();
  };
  ASSERT_NE(drawn(1), nullptr);
  EXPECT_EQ(m_tool->foundMeshes[1].Get(), drawn(1));
  // Still three corners: the mesh in use was neither destroyed nor emptied.
  EXPECT_EQ(drawn(1)->VertexCount(), 3);
  EXPECT_NE(drawn(0), nullptr);
  EXPECT_TRUE(TakeToast("Imported two.obj: 2 objects"));
}

TEST_F(PlykitCustomTest, ADamagedObjClosesThePanelAndLeavesNothing) {
  PlykitCustom* screen = OpenScreen();
  Device::PickedFile file;
  file.Name = "bad.obj";
  const std::string text = "v 0 0 0\nf 1 2 9\n";
  file.Bytes.assign(text.begin(), text.end());
  screen->ImportObj(file);
  Tick(3, 1.0f / 30);
  EXPECT_TRUE(TakeLog(LogType::Error, "Unable to import OBJ"));
  EXPECT_TRUE(TakeToast("Unable to import bad.obj: OBJ: line 2: the position index 2 of the corner \"2\" is out of range: "
                        "the file has 1."));
  EXPECT_FALSE(Arbelt::QvCommon::Toast::LongRunningTaskRunning());
  // The import blocks other presses while its panel is up; a failure has to release them too, or
  // the screen would stay deaf.
  EXPECT_TRUE(Arbelt::QvCommon::Tapwell::AllowOtherPresses);
  EXPECT_TRUE(m_tool->converted.empty());
}

TEST_F(PlykitCustomTest, ADamagedDocumentIsReported) {
  PlykitCustom* screen = OpenScreen();
  Device::PickedFile file;
  file.Name = "a.tavm";
  file.Text = "{}";
  screen->ImportTavm(file);
  // The document is appended within the call, with no frame needed; the service notes it as the
  // name, a colon and the text.
  EXPECT_EQ(m_saver->appended, std::vector<std::string>{"a.tavm:{}"});
  m_saver->throwOnAppend = true;
  screen->ImportTavm(file);
  EXPECT_TRUE(TakeToast("Unable to import document"));
  EXPECT_TRUE(TakeLog(LogType::Log, "IMPORT TAVM ACTION"));
}

TEST_F(PlykitCustomTest, AnExportClosesAtOnceAndSavesAFrameLater) {
  PlykitCustom* screen = OpenScreen();
  screen->Export();
  auto* panel = Arbelt::QvCommon::ActionOptionsModal::Instance.Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->ActionOptionsToolbar->ChildCount(), 2);
  Tick();
  // Drops what was recorded so far, so the count below belongs to the export alone.
  m_saver->saves.clear();
  panel->ActionOptionsToolbar->GetChild(1)->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
  EXPECT_EQ(m_tool->calls, std::vector<std::string>{"Export 2 all"});
  // The panel closes within the press, while the save waits for the next frame, as the empty list
  // shows.
  EXPECT_FALSE(panel->ActionOptionsModalObject->ActiveSelf());
  EXPECT_TRUE(m_saver->saves.empty());
  Tick();
  ASSERT_EQ(m_saver->saves.size(), 1u);
  // The save after an export is an ordinary one on the main thread that waits for a running one.
  EXPECT_TRUE(!m_saver->saves[0].autoSave && m_saver->saves[0].waitOtherSave && !m_saver->saves[0].separateThread);
}

// The export names the file it wrote once the save's own toast has had its time, so the user reads both; an export
// that wrote nothing says nothing more.
TEST_F(PlykitCustomTest, AnExportNamesItsFileAfterTheSaveComplete) {
  PlykitCustom* screen = OpenScreen();
  m_saver->completeToast = "Save Complete";
  const auto exportZip = [&] {
    screen->Export();
    Tick();
    Arbelt::QvCommon::ActionOptionsModal::Instance->ActionOptionsToolbar->GetChild(1)->SceneObject()
        ->GetComponent<UI::Button>()->OnClick().Invoke();
    // Enough frames for the toasts that wait their turn to be shown and recorded, so the list
    // compared below is complete.
    for (int i = 0; i < 200; ++i) Tick();
  };
  // The tool answers a full path in the export folder; the toast is expected to shorten it to
  // "export/Chair.zip".
  m_tool->exported = Device::AppFolders::Export() + "/Chair.zip";
  ClearToasts();
  exportZip();
  std::vector<std::string> shown;
  for (const auto& toast : Toasts()) shown.push_back(toast.text);
  ASSERT_EQ(shown, (std::vector<std::string>{"Saving...", "Save Complete", "Export saved as export/Chair.zip"}));
  // The frame numbers show the order in time: the export's toast must leave the save's own toast
  // more than 10 frames.
  EXPECT_GT(Toasts()[2].frame - Toasts()[1].frame, 10) << "the save's toast hidden at once";

  m_tool->exported.reset();
  ClearToasts();
  exportZip();
  shown.clear();
  for (const auto& toast : Toasts()) shown.push_back(toast.text);
  EXPECT_EQ(shown, (std::vector<std::string>{"Saving...", "Save Complete"}));
}

// ---- Modes and taps ----

TEST_F(PlykitCustomTest, ModeChangesToastUnlessLeavingCustomOrSwitchedOff) {
  OpenScreen();
  // The tool starts in Object mode, so this is a real change, and the old mode raised with it is
  // Object.
  m_tool->SetModeAndRaise(PlykitToolMode::Face);
  m_tool->SetModeAndRaise(PlykitToolMode::Edge);
  m_tool->SetModeAndRaise(PlykitToolMode::Custom);
  m_tool->SetModeAndRaise(PlykitToolMode::Vertex);  // left Custom: no toast
  Tick();
  EXPECT_TRUE(TakeToast("Face Mode"));
  EXPECT_TRUE(TakeToast("Edge Mode"));
  EXPECT_FALSE(TakeToast("Vertex Mode"));
  auto* shell = SceneObject::Create("Shell")->AddComponent<Arbelt::QvHandles::Demo::SimpleEditor>();
  // The switch sits on the shell component, made only here, so the changes before it ran without a
  // shell in the scene.
  shell->SetToastModeChangedEnabled(false);
  Tick();
  m_tool->SetModeAndRaise(PlykitToolMode::Object);
  Tick();
  EXPECT_FALSE(TakeToast("Object Mode"));
}

TEST_F(PlykitCustomTest, MultiTapsByModeAndState) {
  PlykitCustom* screen = OpenScreen();
  struct Case {
    PlykitToolMode mode;
    bool selection, all;
    int taps;
    std::vector<std::string> calls;
  };
  // A double tap toggles: it clears if all is selected and selects all otherwise. In the element
  // modes it needs a selection to start from, and three or four taps act only on edges and faces,
  // as a loop and as a ring.
  const Case cases[] = {
      {PlykitToolMode::Object, false, true, 2, {"SelectNoObjects"}},
      {PlykitToolMode::Object, false, false, 2, {"SelectAllObjects"}},
      {PlykitToolMode::Object, false, false, 3, {}},
      {PlykitToolMode::Vertex, false, false, 2, {}},
      {PlykitToolMode::Vertex, true, true, 2, {"SelectNone"}},
      {PlykitToolMode::Face, true, false, 2, {"SelectAllConnected"}},
      {PlykitToolMode::Custom, true, false, 2, {"SelectAllConnected"}},
      {PlykitToolMode::Vertex, true, false, 3, {}},
      {PlykitToolMode::Edge, true, false, 3, {"SelectEdgeLoop"}},
      {PlykitToolMode::Edge, true, false, 4, {"SelectEdgeRing"}},
      {PlykitToolMode::Face, true, false, 3, {"SelectFaceLoop"}},
      {PlykitToolMode::Face, true, false, 4, {"SelectFaceRing"}},
  };
  for (const Case& c : cases) {
    m_tool->mode = c.mode;
    m_tool->hasSelection = c.selection;
    // One column feeds both answers, since Object mode asks about objects and the element modes
    // about connected elements.
    m_tool->allObjects = m_tool->allConnected = c.all;
    // The tool's answers were changed behind the screen's back, so its stored flags have to be
    // refreshed before the tap; the calls are cleared afterwards, so only the tap's own remain.
    screen->UpdateButtons();
    m_tool->calls.clear();
    if (c.taps == 2) screen->DoubleClick();
    if (c.taps == 3) screen->TripleClick();
    if (c.taps == 4) screen->QuadrupleClick();
    EXPECT_EQ(m_tool->calls, c.calls) << static_cast<int>(c.mode) << " " << c.taps;
  }
}

TEST_F(PlykitCustomTest, TranslateRefusesWithoutASelectionAndTheSizeDialogShowsN4) {
  PlykitCustom* screen = OpenScreen();
  m_tool->mode = PlykitToolMode::Face;
  screen->UpdateButtons();
  // The label is put into the message in lower case: "UV Rotate" becomes "uv rotate".
  screen->OnTranslate("UV Rotate");
  EXPECT_TRUE(TakeToast("Please select an object to uv rotate."));
  screen->ShowSelectionSizeButton();
  EXPECT_EQ(m_dialog->ConfirmDialogTitle->GetText(), "Selection Size");
  // Four decimals on each axis; with nothing selected the size is zero and the dialog still opens.
  EXPECT_EQ(m_dialog->ConfirmDialogText->GetText(), "X:\t0.0000\nY:\t0.0000\nZ:\t0.0000");
  EXPECT_TRUE(TakeLog(LogType::Log, "(0, 0, 0)"));
}

TEST_F(PlykitCustomTest, TypedTransformsFollowTheCurrentToolAndTurnByDegrees) {
  PlykitCustom* screen = OpenScreen();
  auto* dialog = SceneObject::Create("Shapes")->AddComponent<UIModalShapeManager>();
  dialog->CreateShapeDetailsModal = SceneObject::Create("Details");
  Tick();
  m_tool->mode = PlykitToolMode::Face;
  m_tool->hasSelection = true;
  screen->UpdateButtons();
  struct Case {
    RuntimeTool current;
    float x, y, z;
    std::vector<std::string> calls;
  };
  // The same label is passed in each case, so what happens follows from the current tool alone:
  // Rotate turns, Move moves even by zeros, and View does nothing.
  const Case cases[] = {{RuntimeTool::Rotate, 90, 0, 0, {"Rotate"}},
                        {RuntimeTool::Rotate, 0, 90, 0, {"Rotate"}},
                        {RuntimeTool::Rotate, 0, 0, 90, {"Rotate"}},
                        {RuntimeTool::Move, 0, 0, 0, {"MoveTo"}},
                        {RuntimeTool::View, 0, 0, 0, {}}};
  for (const Case& c : cases) {
    Editor().Tools()->SetCurrent(c.current);
    m_tool->calls.clear();
    m_tool->rotations.clear();
    screen->OnTranslate("Rotate");
    EXPECT_TRUE(dialog->CreateShapeDetailsModal->ActiveSelf());
    // Other presses are blocked while the dialog is open and allowed again on confirming, so a tap
    // doesn't reach the scene behind it.
    EXPECT_FALSE(Arbelt::QvCommon::Tapwell::AllowOtherPresses);
    // The options are static and shared between openings, so all three angles are written each
    // time.
    UIModalShapeManager::createShapeOptions.RotateX = c.x;
    UIModalShapeManager::createShapeOptions.RotateY = c.y;
    UIModalShapeManager::createShapeOptions.RotateZ = c.z;
    dialog->ConfirmCreateShape();
    EXPECT_EQ(m_tool->calls, c.calls);
    EXPECT_FALSE(dialog->CreateShapeDetailsModal->ActiveSelf());
    EXPECT_TRUE(Arbelt::QvCommon::Tapwell::AllowOtherPresses);
    // Only the rotate cases have a quaternion to check.
    if (c.current != RuntimeTool::Rotate) continue;
    ASSERT_EQ(m_tool->rotations.size(), 1u);
    // A quarter turn about the typed axis: the axis stays, a vector across it turns square to where it was.
    const VornEngine::Vector3 axis(c.x / 90, c.y / 90, c.z / 90);
    // A vector square to the axis in each case: X gives (0, 1, 0), while Y and Z give (1, 0, 0).
    const VornEngine::Vector3 across(axis.y + axis.z, axis.x, 0);
    EXPECT_LT((m_tool->rotations[0] * axis - axis).Magnitude(), 1e-5f);
    // Square means a dot product of zero. If the typed 90 were taken as radians, it would come out
    // near -0.45 and fail here.
    EXPECT_LT(std::abs(VornEngine::Vector3::Dot(m_tool->rotations[0] * across, across)), 1e-5f);
  }
  m_tool->mode = PlykitToolMode::Object;
  Editor().Tools()->SetCurrent(RuntimeTool::Move);
  // In Object mode the same dialog moves the whole object, so the tool gets MoveToObject in place
  // of MoveTo.
  Arbelt::QvCommon::ObjectArray cube{VornEngine::Ref<VornEngine::Object>(EditableCube())};
  Editor().Selection()->Select(nullptr, cube);
  screen->UpdateButtons();
  m_tool->calls.clear();
  screen->OnTranslate("Move");
  dialog->ConfirmCreateShape();
  EXPECT_EQ(m_tool->calls, std::vector<std::string>{"MoveToObject"});
}

TEST_F(PlykitCustomTest, APrimitiveAndItsSelectionAreOneStepAndAThinPipeIsACylinder) {
  PlykitCustom* screen = OpenScreen();
  auto* dialog = SceneObject::Create("Shapes")->AddComponent<UIModalShapeManager>();
  dialog->CreateShapeDetailsModal = SceneObject::Create("Details");
  Tick();
  // Connects the recorder to the real undo service, so each call notes whether it fell inside an
  // open group.
  m_tool->recording = [this] { return Editor().Undo()->IsRecording(); };
  using Arbelt::PlykitIntegration::PKShapeType;
  screen->OnCreatePipe();
  EXPECT_TRUE(dialog->CreateShapeDetailsModal->ActiveSelf());
  auto& options = UIModalShapeManager::createShapeOptions;
  // A wall of zero thickness makes no pipe, so the screen builds a cylinder and carries the pipe's
  // radius, height and divisions over to the cylinder's own fields, as checked below.
  options.Pipe_Thickness = 0;
  options.Pipe_Radius = 3;
  options.Pipe_Height = 5;
  options.Pipe_SubdivAxis = 12;
  options.Pipe_SubdivHeight = 4;
  dialog->ConfirmCreateShape();
  EXPECT_EQ(m_tool->calls, (std::vector<std::string>{"Create in a group", "Select in a group"}));
  // The group must be closed again, or later edits would fall into the same undo step.
  EXPECT_FALSE(Editor().Undo()->IsRecording());
  EXPECT_FALSE(dialog->CreateShapeDetailsModal->ActiveSelf());
  ASSERT_EQ(m_tool->created.size(), 1u);
  EXPECT_EQ(m_tool->created[0].first, PKShapeType::Cylinder);
  const auto& made = m_tool->created[0].second;
  EXPECT_EQ(made.Cylinder_Radius, 3);
  EXPECT_EQ(made.Cylinder_Height, 5);
  EXPECT_EQ(made.Cylinder_AxisDivisions, 12);
  EXPECT_EQ(made.Cylinder_HeightCuts, 4);

  screen->OnCreatePipe();
  // Any wall at all keeps the pipe; the thickness decides, not the button pressed.
  UIModalShapeManager::createShapeOptions.Pipe_Thickness = 0.25f;
  dialog->ConfirmCreateShape();
  EXPECT_EQ(m_tool->created[1].first, PKShapeType::Pipe);
  screen->OnCreateCylinder();
  UIModalShapeManager::createShapeOptions.Cylinder_Radius = 7;
  dialog->ConfirmCreateShape();
  EXPECT_EQ(m_tool->created[2].first, PKShapeType::Cylinder);
  EXPECT_EQ(m_tool->created[2].second.Cylinder_Radius, 7);
}

TEST_F(PlykitCustomTest, ASpriteIsAQuadSizedByItsPictureInANewTransparentMaterial) {
  PlykitCustom* screen = OpenScreen();
  auto* palette = SceneObject::Create("Palette")->AddComponent<Arbelt::DeDudaziv::MaterialPalette>();
  Tick();
  // Two materials come first, so the new one stands at index 2 and gets the number 2 in its name.
  for (int i = 0; i < 2; ++i) {
    palette->Materials.emplace_back(VornEngine::Material::Create(VornEngine::Shader::Find("Standard (Double Sided)")));
  }
  palette->RefreshMaterials();
  m_tool->recording = [this] { return Editor().Undo()->IsRecording(); };
  Arbelt::PlykitIntegration::ShapeTypeOptions options;
  // 512 by 256 pixels become a scale of 5.12 by 2.56, one unit for 100 pixels; the depth takes the
  // width's value.
  options.SpriteTexture = VornEngine::Texture2D::Create(512, 256, VornEngine::TextureFormat::ARGB32, false, true);
  screen->OnCreateShape(Arbelt::PlykitIntegration::PKShapeType::Sprite, options);

  EXPECT_EQ(m_tool->calls, (std::vector<std::string>{"AddMaterial in a group", "Select in a group"}));
  ASSERT_EQ(palette->Materials.size(), 3u);
  VornEngine::Material* added = palette->Materials[2].Get();
  EXPECT_EQ(added->Name(), "New Material 2");
  EXPECT_EQ(added->MainTexture(), options.SpriteTexture.Get());
  ASSERT_EQ(m_tool->converted.size(), 1u);
  SceneObject* quad = nullptr;
  // The sprite isn't found by name: the object wanted is the one drawn with the palette's
  // modelling version of the new material.
  for (auto* renderer : VornEngine::FindAll<VornEngine::MeshRenderer>()) {
    if (renderer->SharedMaterial() == palette->GetModelingMaterial(added)) quad = renderer->SceneObject();
  }
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->Transform()->LocalScale(), VornEngine::Vector3(5.12f, 2.56f, 5.12f));
  // The placement's position only: its rotation is not applied.
  EXPECT_EQ(quad->Transform()->Position(), VornEngine::Vector3(1, 2, 3));
  EXPECT_EQ(quad->Transform()->Rotation(), VornEngine::Quaternion::identity);
  EXPECT_FALSE(Editor().Undo()->IsRecording());
  EXPECT_TRUE(Editor().Undo()->CanUndo());

  // Without a picture nothing is made.
  m_tool->calls.clear();
  // Options without a texture: the screen stops before adding a material, so no stray one is left
  // in the palette.
  screen->OnCreateShape(Arbelt::PlykitIntegration::PKShapeType::Sprite, {});
  EXPECT_TRUE(m_tool->calls.empty());
}

TEST_F(PlykitCustomTest, TextIsOneEditableObjectOfAllItsLettersAtThePlacement) {
  PlykitCustom* screen = OpenScreen();
  StaticWriter* writer = SceneObject::Create("Writer")->AddComponent<StaticWriter>();
  writer->Font3Ds = {Testing::MakeTestFont()};
  Tick();
  m_tool->recording = [this] { return Editor().Undo()->IsRecording(); };
  Arbelt::PlykitIntegration::ShapeTypeOptions options;
  // Two letters, so the object handed to the conversion has two children.
  options.Text_String = "AB";
  screen->OnCreateShape(Arbelt::PlykitIntegration::PKShapeType::Text, options);
  // Both letters under the one object handed to the conversion, created and selected in one group.
  EXPECT_EQ(m_tool->converted, std::vector<int>{2});
  // Only the selection is logged, since the letters are built without the tool's CreatePrimitive.
  EXPECT_EQ(m_tool->calls, std::vector<std::string>{"Select in a group"});
  EXPECT_FALSE(Editor().Undo()->IsRecording());
  SceneObject* word = VornEngine::SceneObject::Find("AB 3D Text");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->Transform()->Position(), VornEngine::Vector3(1, 2, 3));
}

// ---- The button table ----

TEST_F(PlykitCustomTest, EachModeShowsItsOwnButtonsInTableOrder) {
  PlykitCustom* screen = OpenScreen();
  ASSERT_EQ(screen->m_buttons.size(), 100u);
  // The current tool decides the last transform button: Move shows "Move", Scale shows "Scale",
  // and View further down shows neither.
  Editor().Tools()->SetCurrent(RuntimeTool::Move);
  m_tool->SetModeAndRaise(PlykitToolMode::Face);
  // The "-" is a spacer where Edge and Vertex mode have "Select Holes", which faces don't offer.
  // Order counts in these lists, as the toolbar follows the table.
  EXPECT_EQ(Shown(screen->ToolbarSelect),
            (std::vector<std::string>{"Select All", "Select None", "Invert Selection", "Grow Selection",
                                      "Shrink Selection", "-", "Select Face Loop", "Select Face Ring"}));
  EXPECT_EQ(Shown(screen->ToolbarEdit),
            (std::vector<std::string>{"Extrude Faces", "Bevel Faces", "Subdivide Faces", "Delete Faces",
                                      "Detach Faces", "Merge Faces", "Triangulate Faces", "Flip Face Edge",
                                      "Adjust Normals", "Set Pivot", "Move", "Set Shading"}));
  m_tool->SetModeAndRaise(PlykitToolMode::Edge);
  EXPECT_EQ(Shown(screen->ToolbarSelect),
            (std::vector<std::string>{"Select All", "Select None", "Invert Selection", "Grow Selection",
                                      "Shrink Selection", "Select Holes", "Select Edge Loop", "Select Edge Ring"}));
  EXPECT_EQ(Shown(screen->ToolbarUvEdit),
            (std::vector<std::string>{"UV Smart Unwrap", "UV Normal Project", "UV Reset to Auto", "Select UV Group",
                                      "Select Auto UVs", "UV Transform", "Background Texture", "Zoom to Fit"}));
  Editor().Tools()->SetCurrent(RuntimeTool::Scale);
  m_tool->SetModeAndRaise(PlykitToolMode::Vertex);
  EXPECT_EQ(Shown(screen->ToolbarEdit),
            (std::vector<std::string>{"Collapse Vertices", "Remove Duplicates", "Split Vertices", "Delete Vertex",
                                      "Add Faces", "Connect Vertices", "Set Pivot", "Scale"}));
  EXPECT_EQ(Shown(screen->ToolbarSelect),
            (std::vector<std::string>{"Select All", "Select None", "Invert Selection", "Grow Selection",
                                      "Shrink Selection", "Select Holes"}));
  Editor().Tools()->SetCurrent(RuntimeTool::View);
  m_tool->SetModeAndRaise(PlykitToolMode::Object);
  EXPECT_EQ(Shown(screen->ToolbarEdit),
            (std::vector<std::string>{"Subdivide", "Duplicate", "Mirror Object", "Delete Object", "Merge Objects",
                                      "Convert to Tri/Quads", "Adjust Normals", "Boolean", "Center Pivot",
                                      "Freeze Transform", "Set Shading"}));
  // Custom mode empties the edit and select toolbars and leaves the entries that need no element
  // mode.
  m_tool->SetModeAndRaise(PlykitToolMode::Custom);
  EXPECT_TRUE(Shown(screen->ToolbarEdit).empty());
  EXPECT_TRUE(Shown(screen->ToolbarSelect).empty());
  EXPECT_EQ(Shown(screen->ToolbarUvEdit), (std::vector<std::string>{"Background Texture", "Zoom to Fit"}));
  EXPECT_EQ(Shown(screen->ToolbarMaterial), (std::vector<std::string>{"Assign", "Select"}));
}

TEST_F(PlykitCustomTest, RefusedTapsToastTheirMessageAndStayPressable) {
  PlykitCustom* screen = OpenScreen();
  struct Case {
    const char* label;
    PlykitToolMode mode;
    const char* toast;  // null: acts
  };
  const Case cases[] = {
      {"Duplicate", PlykitToolMode::Object, "No objects selected"},
      {"Merge Objects", PlykitToolMode::Object, "Please select two or more objects"},
      {"Boolean", PlykitToolMode::Object, "Please select two objects"},
      {"Select All", PlykitToolMode::Object, nullptr},
      {"Select All", PlykitToolMode::Face, "No faces selected"},
      {"Select Auto UVs", PlykitToolMode::Edge, "No edges selected"},
      {"Assign", PlykitToolMode::Face, "Please make a selection"},
  };
  for (const Case& c : cases) {
    // The lookup uses the case's mode, but the press below runs with the tool still in Object
    // mode, so the message comes from the record found and not from the current mode.
    auto button = Button(*screen, c.label, c.mode, *m_tool);
    ASSERT_NE(button, nullptr) << c.label;
    m_tool->calls.clear();
    ClearToasts();
    button->UiButton->OnClick().Invoke();
    Tick();
    if (c.toast != nullptr) {
      EXPECT_TRUE(TakeToast(c.toast)) << c.label;
      EXPECT_TRUE(m_tool->calls.empty()) << c.label;
    } else {
      EXPECT_EQ(m_tool->calls, std::vector<std::string>{"SelectAllObjects"});
    }
    // A refused button isn't greyed out; it stays pressable so that the next tap can explain
    // again.
    EXPECT_TRUE(button->UiButton->Interactable()) << c.label;
  }
}

// ---- Dialogs ----

TEST_F(PlykitCustomTest, TheExtrudeDialogClampsAndRefusesNonFiniteText) {
  PlykitCustom* screen = OpenScreen();
  struct Case {
    const char* typed;
    const char* expected;
  };
  // Numbers outside the range go to its nearest end, 5000 to 1000 and -2 to 0, while NaN and
  // Infinity are no usable numbers and fall back on the starting 0.1.
  const Case cases[] = {{"5000", "Extrude 1000.000000"}, {"-2", "Extrude 0.000000"}, {"", "Extrude 0.100000"},
                        {"NaN", "Extrude 0.100000"},     {"Infinity", "Extrude 0.100000"}};
  for (const Case& c : cases) {
    screen->Extrude("Face");
    EXPECT_EQ(m_dialog->ConfirmUnitDialogTitle->GetText(), "Extrude Face");
    EXPECT_EQ(m_dialog->ConfirmUnitDialogText->GetText(), "Distance:");
    // Checked on each opening: the text typed in the case before must not carry over.
    EXPECT_EQ(m_dialog->ConfirmUnitDialogInput->Text(), "0.1");
    m_dialog->ConfirmUnitDialogInput->SetText(c.typed);
    m_tool->calls.clear();
    Arbelt::QvCommon::ConfirmDialog::Submit();
    EXPECT_EQ(m_tool->calls, std::vector<std::string>{c.expected}) << c.typed;
  }
  screen->Extrude("Edge");
  m_tool->calls.clear();
  Arbelt::QvCommon::ConfirmDialog::Cancel();
  EXPECT_TRUE(m_tool->calls.empty());
}

TEST_F(PlykitCustomTest, EveryNumberDialogWithItsRangeAndStartValue) {
  PlykitCustom* screen = OpenScreen();
  struct Case {
    // A plain function pointer is enough, because the lambdas in the table capture nothing and get
    // the screen as an argument.
    void (*open)(PlykitCustom&);
    const char *title, *label, *start;
    const char *atMost, *atLeast;  // the calls for a huge and a very negative number
  };
  // Shows each range from both ends: extrude 0 to 1000, bevel and weld 0.001 to 10, unwrap angle 0
  // to 360. The second number of the UV calls is a fixed 0.01 that the dialog doesn't ask for.
  const Case cases[] = {
      {[](PlykitCustom& c) { c.Extrude("Edge"); }, "Extrude Edge", "Distance:", "0.1", "Extrude 1000.000000",
       "Extrude 0.000000"},
      {[](PlykitCustom& c) { c.Bevel(); }, "Bevel", "Size:", "0.01", "Bevel 10.000000", "Bevel 0.001000"},
      {[](PlykitCustom& c) { c.WeldVertices(); }, "Remove Duplicate Vertices", "Distance:", "0.01", "Weld 10.000000",
       "Weld 0.001000"},
      {[](PlykitCustom& c) { c.GenerateUvsMesh(); }, "Generate UVs Smart", "Unwrap Angle:", "66",
       "Smart 360.000000 0.010000", "Smart 0.000000 0.010000"},
      {[](PlykitCustom& c) { c.GenerateUvsObject(); }, "Generate UVs Smart", "Unwrap Angle:", "66",
       "SmartObject 360.000000 0.010000", "SmartObject 0.000000 0.010000"},
  };
  for (const Case& c : cases) {
    for (const char* typed : {"99999", "-99999"}) {
      c.open(*screen);
      EXPECT_EQ(m_dialog->ConfirmUnitDialogTitle->GetText(), c.title);
      EXPECT_EQ(m_dialog->ConfirmUnitDialogText->GetText(), c.label);
      EXPECT_EQ(m_dialog->ConfirmUnitDialogInput->Text(), c.start);
      m_dialog->ConfirmUnitDialogInput->SetText(typed);
      m_tool->calls.clear();
      Arbelt::QvCommon::ConfirmDialog::Submit();
      EXPECT_EQ(m_tool->calls, std::vector<std::string>{typed[0] == '-' ? c.atLeast : c.atMost}) << c.title;
    }
  }
}

TEST_F(PlykitCustomTest, ARefusedChoiceKeepsThePanelAndAnAllowedOneClosesItAfterTheCall) {
  PlykitCustom* screen = OpenScreen();
  auto* panel = Arbelt::QvCommon::ActionOptionsModal::Instance.Get();
  screen->ShowMirrorObjectActionOptions();
  ASSERT_EQ(panel->ActionOptionsToolbar->ChildCount(), 3);
  auto press = [&](int i) {
    panel->ActionOptionsToolbar->GetChild(i)->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
  };
  press(1);
  Tick();
  EXPECT_TRUE(TakeToast("No objects selected"));
  EXPECT_TRUE(panel->ActionOptionsModalObject->ActiveSelf());
  EXPECT_TRUE(m_tool->calls.empty());
  // Raised while the panel is open: the same button, refused a moment ago, now acts, so the
  // condition is read at the press and not when the panel is built.
  screen->m_isPlykitMeshSelected = true;
  press(1);
  EXPECT_EQ(m_tool->calls, std::vector<std::string>{"Mirror Y"});
  EXPECT_FALSE(panel->ActionOptionsModalObject->ActiveSelf());
  Tick();
  m_tool->mode = PlykitToolMode::Face;  // the object choices hide in the element modes
  screen->ShowMirrorObjectActionOptions();
  for (int i = 0; i < panel->ActionOptionsToolbar->ChildCount(); ++i) {
    EXPECT_FALSE(panel->ActionOptionsToolbar->GetChild(i)->SceneObject()->ActiveSelf());
  }
  // Closes the panel, which was opened here without a choice being made.
  Arbelt::QvCommon::ActionOptionsModal::Hide();
}

TEST_F(PlykitCustomTest, TheBooleanNoticeComesUntilThePanelHasOpened) {
  PlykitCustom* screen = OpenScreen();
  screen->ShowBooleanActionDialog();
  EXPECT_EQ(m_dialog->ConfirmDialogTitle->GetText(), "Experimental Feature");
  Arbelt::QvCommon::ConfirmDialog::Cancel();
  // Wipes the title left by the first notice, so the next check passes only if the notice really
  // came again.
  m_dialog->ConfirmDialogTitle->SetText("");
  screen->ShowBooleanActionDialog();
  EXPECT_EQ(m_dialog->ConfirmDialogTitle->GetText(), "Experimental Feature");
  // Accepting opens the panel, and only that ends the notice; the Cancel above did not.
  Arbelt::QvCommon::ConfirmDialog::Submit();
  auto* panel = Arbelt::QvCommon::ActionOptionsModal::Instance.Get();
  EXPECT_EQ(panel->ActionOptionsToolbar->ChildCount(), 3);
  Arbelt::QvCommon::ActionOptionsModal::Hide();
  m_dialog->ConfirmDialogTitle->SetText("");
  screen->ShowBooleanActionDialog();
  EXPECT_EQ(m_dialog->ConfirmDialogTitle->GetText(), "");
  Arbelt::QvCommon::ActionOptionsModal::Hide();
}

TEST_F(PlykitCustomTest, ShadingChoicesPassTheExactAnglesAndClose) {
  PlykitCustom* screen = OpenScreen();
  // Set by hand so that the shading choices aren't refused; no object is selected in this test.
  screen->m_isPlykitMeshSelected = true;
  auto* panel = Arbelt::QvCommon::ActionOptionsModal::Instance.Get();
  for (int i = 0; i < 3; ++i) {
    screen->ShowSmoothingActionOptions();
    Tick();
    panel->ActionOptionsToolbar->GetChild(i)->SceneObject()->GetComponent<UI::Button>()->OnClick().Invoke();
    EXPECT_FALSE(panel->ActionOptionsModalObject->ActiveSelf());
    Tick();
  }
  // In panel order: 30 degrees, then the lowest and the highest finite float. The values must
  // arrive unrounded, hence the exact comparison.
  EXPECT_EQ(m_tool->smoothAngles, (std::vector<float>{30.0f, -3.4028235e38f, 3.4028235e38f}));
}

TEST_F(PlykitCustomTest, MirrorWithAModifierAsksFirst) {
  PlykitCustom* screen = OpenScreen();
  m_tool->mirrorModifier = true;
  screen->HandleMirror();
  EXPECT_EQ(m_dialog->ConfirmDialogTitle->GetText(), "Mirror Modifer Detected");
  Arbelt::QvCommon::ConfirmDialog::Submit();
  EXPECT_EQ(m_tool->calls, std::vector<std::string>{"ApplyMirrorModifier"});
  screen->HandleMirror();
  // Cancel turns down applying the modifier, not mirroring: the usual panel with its three axes
  // opens instead.
  Arbelt::QvCommon::ConfirmDialog::Cancel();
  EXPECT_EQ(Arbelt::QvCommon::ActionOptionsModal::Instance->ActionOptionsToolbar->ChildCount(), 3);
  Arbelt::QvCommon::ActionOptionsModal::Hide();
}

}  // namespace
}  // namespace Tavrin
