/*
 * Runs menu commands against the editor and window manager, which OnInit resolves and OnDestroy
 * drops; every command first asks Ready, so neither pointer is used while null. Commands that open
 * a dialog hand over to one shared routine that watches the C key until no dialog is left. The
 * pop-up command changes the cursor and leaves the rest to a routine that waits for the next
 * press. RegisterWindowManagementExample ties the methods to their menu paths, and
 * BuildWindowManagementScene adds the module and puts the component in the scene.
 */
#include "samples/editor_examples/WindowManagementExample.h"

#include <string>

#include "core/CursorHelper.h"
#include "core/IInput.h"
#include "core/IOC.h"
#include "core/KnownAssemblies.h"
#include "core/KnownCursor.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/PromptDialogArgs.h"
#include "editor_shell/WindowOverlay.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopeGuard.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/KeyCode.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ExampleMenuAttributes.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/Region.h"

namespace Tavrin::Samples {

using Arbelt::DaRevadi::BuiltInWindowNames;
using Arbelt::DaRevadi::PromptDialogArgs;
using Arbelt::QvCommon::IOC;
using Arbelt::UIControls::Dialog;
using Arbelt::UIControls::DialogCancelArgs;
using Arbelt::UIControls::RegionSplitType;
using VornEngine::Debug;

namespace {

// Both the registration and the scene builder use this name; with two spellings the commands would
// sit in a module that was never added.
constexpr const char* kModule = "Samples.WindowManagementExample";
// The size argument of every window made through CreateWindow here; pop-ups and dialogs pass their
// own sizes.
constexpr float kFlexibleSize = 0.3f;

// Loaded for each dialog, as a resource may be replaced between them.
VornEngine::Sprite* HeaderIcon() { return VornEngine::Resources::Load<VornEngine::Sprite>("QvE_Settings"); }

// The handler keeps the pointer and not a copy of the text, so pass a string literal or text that
// outlives the dialog. The cancel arguments stay untouched.
Arbelt::QvCommon::IWindowManager::DialogAction LogLine(const char* line) {
  return [line](Dialog*, DialogCancelArgs&) { Debug::Log(line); };
}

// The text is read when the button is pressed, not when the prompt opens: with "abc" typed, OK
// logs "On Prompt OK button click abc". The pointer rule of LogLine holds here too.
Arbelt::QvCommon::IWindowManager::PromptAction LogWithText(const char* line) {
  return [line](Dialog*, PromptDialogArgs& args) { Debug::Log(std::string(line) + " " + args.Text); };
}

// Builds a new object tree on each call, a 500 by 200 root with one text child, and returns the
// root's transform for the dialog to show.
VornEngine::Transform* CreateDialogContent() {
  using VornEngine::UI::RectTransform;
  VornEngine::SceneObject* content = VornEngine::SceneObject::Create("DialogContent");
  auto* rect = content->AddComponent<RectTransform>();
  content->AddComponent<Arbelt::DaRevadi::WindowOverlay>();
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 200);

  VornEngine::SceneObject* textObject = VornEngine::SceneObject::Create("Text");
  auto* textRect = textObject->AddComponent<RectTransform>();
  auto* text = textObject->AddComponent<VornEngine::UI::TyxoVui>();
  text->SetText("This is the programmatically created content for a dialog opened using IWindowManager.Dialog method");
  text->SetFontSize(13);
  text->SetHorizontalAlignment(VornEngine::UI::HorizontalAlignmentOptions::Center);
  text->SetVerticalAlignment(VornEngine::UI::VerticalAlignmentOptions::Middle);
  text->SetOverflowMode(VornEngine::UI::TextOverflowModes::Masking);
  // Parent first, then stretch: the text is fitted to the rectangle it sits in, so it needs its
  // parent by then. False keeps the local layout values instead of preserving the world position.
  textRect->SetParent(rect, false);
  Arbelt::UIControls::RectTransformExtensions::Stretch(*textRect);
  return rect;
}

}  // namespace

// The pointers are borrowed from the container and never deleted here. Either may be null, which
// Ready reports when a command runs.
void WindowManagementExample::OnInit() {
  EditorExtension::OnInit();
  m_editor = IOC::Resolve<Arbelt::QvCommon::IQvE>();
  m_wm = IOC::Resolve<Arbelt::QvCommon::IWindowManager>();
}

void WindowManagementExample::OnDestroy() {
  EditorExtension::OnDestroy();
  // A pop-up still waiting for its press must not leave the cursor held by a component that is gone.
  if (m_editor) m_editor->CursorHelper()->ResetCursor(this);
  // Cleared only after the cursor reset above, which needs the editor. Both routines test these
  // pointers on each pass, so clearing them also ends any wait still running.
  m_editor = nullptr;
  m_wm = nullptr;
}

bool WindowManagementExample::Ready() const {
  if (m_editor && m_wm) return true;
  Debug::LogError("WindowManagementExample: the editor and its window manager are not ready");
  return false;
}

void WindowManagementExample::ShowMessageBox() {
  if (!Ready()) return;
  m_wm->MessageBox(HeaderIcon(), "Message Box Header", "Hit C to close dialog programmatically",
                   LogLine("On MessageBox OK button click"));
  // Called after the dialog is opened, because the routine ends as soon as it finds no open
  // dialog. The other dialog commands keep the same order.
  CloseDialogsByKey();
}

void WindowManagementExample::ShowConfirmation() {
  if (!Ready()) return;
  m_wm->Confirmation(HeaderIcon(), "Confirmation Header", "Hit C to close dialog programmatically",
                     LogLine("On Confirmation OK button click"), LogLine("On Confirmation Cancel button click"), "OK",
                     "Cancel");
  CloseDialogsByKey();
}

// Both buttons log the typed text, so a cancelled prompt still shows what was entered.
void WindowManagementExample::ShowPrompt() {
  if (!Ready()) return;
  m_wm->Prompt(HeaderIcon(), "Prompt Header", "Input", LogWithText("On Prompt OK button click"),
               LogWithText("On Prompt Cancel button click"), "Submit", "Cancel");
  CloseDialogsByKey();
}

// The content is created only once Ready has passed, so a refused command leaves no stray object
// tree behind.
void WindowManagementExample::ShowDialog() {
  if (!Ready()) return;
  m_wm->Dialog(HeaderIcon(), "Custom Dialog", CreateDialogContent(), LogLine("On Custom Dialog OK button click"), "OK",
               LogLine("On Custom Dialog Cancel button click"), "Cancel", true, 200, 200);
  CloseDialogsByKey();
}

void WindowManagementExample::CloseDialogsByKey() {
  if (m_closingByKey) return;
  // Set before the routine starts: should the routine finish at once, its guard clears the flag
  // last. Setting it afterwards could leave it true with nothing running, and C would then close
  // no later dialog.
  m_closingByKey = true;
  StartRoutine(CloseByKey());
}

VornEngine::Routine WindowManagementExample::CloseByKey() {
  // Also when the routine is stopped with the component, so a later dialog starts it again.
  const VornEngine::ScopeGuard done([this] { m_closingByKey = false; });
  // Goes on after a close, so with two dialogs open the first press of C closes one and the
  // routine stays to serve the other.
  while (m_wm && m_editor && m_wm->IsDialogOpened()) {
    if (m_editor->Input()->GetKeyDown(VornEngine::KeyCode::C)) m_wm->DestroyDialogWindow();
    // Waits for the next frame even after a close; without it the same key press would be seen
    // again and close the next dialog as well.
    co_yield nullptr;
  }
}

// The public scene commands differ only in these two arguments: CreateLeftScene passes false and
// Left, CreateFloatingScene passes true and None. The null parent means that no window is named to
// dock beside.
void WindowManagementExample::CreateScene(bool floating, RegionSplitType split) {
  if (!Ready()) return;
  m_wm->CreateWindow(BuiltInWindowNames::Scene, floating, split, kFlexibleSize, nullptr);
}

void WindowManagementExample::CreateFloatingComplex() {
  if (!Ready()) return;
  VornEngine::Transform* hierarchy =
      m_wm->CreateWindow(BuiltInWindowNames::Hierarchy, true, RegionSplitType::None, kFlexibleSize, nullptr);
  // The Inspector is split off to the right of the new Hierarchy, so it needs that window as its
  // parent. If the Hierarchy was not made, a null parent would ask for an Inspector unrelated to
  // it.
  if (hierarchy)
    m_wm->CreateWindow(BuiltInWindowNames::Inspector, false, RegionSplitType::Right, kFlexibleSize, hierarchy);
}

// Only changes the cursor and starts the wait; the window itself is made by PopupAtNextPress. The
// cursor is held under this component as its owner, and the same owner has to be given to release
// it.
void WindowManagementExample::CreatePopup() {
  if (!Ready()) return;
  m_editor->CursorHelper()->SetCursor(this, Arbelt::QvCommon::KnownCursor::DropAllowed);
  StartRoutine(PopupAtNextPress());
}

VornEngine::Routine WindowManagementExample::PopupAtNextPress() {
  // Runs on every way out: a pop-up made, a press outside the root, an early return or a stopped
  // routine. The editor is tested because OnDestroy may have cleared it by then.
  const VornEngine::ScopeGuard resetCursor([this] {
    if (m_editor) m_editor->CursorHelper()->ResetCursor(this);
  });
  while (m_editor && !m_editor->Input()->GetPointerDown(0)) co_yield nullptr;
  // The wait also ends when the editor pointer is cleared, so arriving here does not prove that a
  // press happened.
  if (!m_editor || !m_wm) co_return;
  const VornEngine::Vector3 pointer = m_editor->Input()->GetPointerXY(0);
  VornEngine::Vector2 position;
  // The press is converted from screen to the root's local space, as both the containment test and
  // CreatePopup work with that position. A missing root, a failed conversion or a press outside
  // the root makes no pop-up, and the command has to be chosen again.
  VornEngine::UI::RectTransform* root = m_wm->PopupRoot();
  if (root && m_wm->ScreenPointToLocalPointInRectangle(root, {pointer.x, pointer.y}, position) &&
      root->Rect().Contains(position))
    m_wm->CreatePopup(BuiltInWindowNames::Console, position, true, 10, 10);
}

// Destroys just the one window that GetWindow returns; with several scene windows open the others
// stay. DestroyScenes is the command for all of them.
void WindowManagementExample::DestroyScene() {
  if (!Ready()) return;
  if (VornEngine::Transform* scene = m_wm->GetWindow(BuiltInWindowNames::Scene)) m_wm->DestroyWindow(scene);
}

void WindowManagementExample::DestroyScenes() {
  if (Ready()) m_wm->DestroyWindowsOfType(BuiltInWindowNames::Scene);
}

// With no active window the command does nothing and logs nothing.
void WindowManagementExample::DestroyActiveWindow() {
  if (!Ready()) return;
  if (Arbelt::QvCommon::RuntimeWindow* active = m_editor->ActiveWindow()) m_wm->DestroyWindow(active->Transform());
}

// Works on the window GetWindow returns for the Scene type, whichever window is active. The region
// is looked up only if that window exists, so no scene window and a scene window outside any
// region end in the same warning.
void WindowManagementExample::MaximizeScene(bool maximize) {
  if (!Ready()) return;
  VornEngine::Transform* scene = m_wm->GetWindow(BuiltInWindowNames::Scene);
  Arbelt::UIControls::Region* region = scene ? Arbelt::UIControls::Region::FindRegion(scene) : nullptr;
  if (!region) {
    Debug::LogWarning("WindowManagementExample: no scene window in a dock region to maximize or restore");
    return;
  }
  region->Maximize(maximize);
}

// Binds each command method to a name and a menu path. A command added to the class appears in the
// menu only when it gets its own entry here.
void RegisterWindowManagementExample() {
  using Example = WindowManagementExample;
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kModule);
  module.Component<Example, Arbelt::QvCommon::EditorExtension>("Arbelt.DaRevadi.Examples.Scene8",
                                                               "WindowManagementExample")
      .Attribute(ExampleMenuDefinition())
      .Method("ShowMessageBox", &Example::ShowMessageBox,
              ExampleMenuCommand("Example/Standard Dialogs/Show MessageBox"))
      .Method("ShowConfirmation", &Example::ShowConfirmation,
              ExampleMenuCommand("Example/Standard Dialogs/Show Confirmation"))
      .Method("ShowPrompt", &Example::ShowPrompt, ExampleMenuCommand("Example/Standard Dialogs/Show Prompt"))
      .Method("ShowDialog", &Example::ShowDialog, ExampleMenuCommand("Example/Standard Dialogs/Show Dialog"))
      .Method("CreateFloatingScene", &Example::CreateFloatingScene,
              ExampleMenuCommand("Example/Window/Create Floating/Scene"))
      .Method("CreateFloatingComplex", &Example::CreateFloatingComplex,
              ExampleMenuCommand("Example/Window/Create Floating/Complex"))
      .Method("CreateDockedScene", &Example::CreateDockedScene, ExampleMenuCommand("Example/Window/Create Docked/Scene"))
      .Method("CreateLeftScene", &Example::CreateLeftScene,
              ExampleMenuCommand("Example/Window/Create Docked/Left Scene"))
      .Method("CreateRightScene", &Example::CreateRightScene,
              ExampleMenuCommand("Example/Window/Create Docked/Right Scene"))
      .Method("CreateTopScene", &Example::CreateTopScene, ExampleMenuCommand("Example/Window/Create Docked/Top Scene"))
      .Method("CreateBottomScene", &Example::CreateBottomScene,
              ExampleMenuCommand("Example/Window/Create Docked/Bottom Scene"))
      .Method("CreatePopup", &Example::CreatePopup, ExampleMenuCommand("Example/Window/Create Popup"))
      .Method("DestroyScene", &Example::DestroyScene, ExampleMenuCommand("Example/Window/Destroy/Scene"))
      .Method("DestroyScenes", &Example::DestroyScenes, ExampleMenuCommand("Example/Window/Destroy/Scenes"))
      .Method("DestroyActiveWindow", &Example::DestroyActiveWindow,
              ExampleMenuCommand("Example/Window/Destroy/Active Window"))
      .Method("MaximizeSceneRegion", &Example::MaximizeSceneRegion,
              ExampleMenuCommand("Example/Misc/Maximize Active Docked Window"))
      .Method("RestoreSceneRegion", &Example::RestoreSceneRegion,
              ExampleMenuCommand("Example/Misc/Minimize Active Docked Window"));
}

void BuildWindowManagementScene() {
  // Joined with the scene, where an editor builds its menus.
  Arbelt::QvCommon::KnownAssemblies::Add(kModule);
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  // The component is added through the callback, which the scene builder is given to run ahead of
  // the editor.
  options.beforeEditor = [](VornEngine::SceneObject& examples) { examples.AddComponent<WindowManagementExample>(); };
  BuildEditorExampleScene(options);
}

}  // namespace Tavrin::Samples
