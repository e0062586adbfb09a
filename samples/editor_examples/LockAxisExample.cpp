/*
 * Shows how to lock single axes of the transform tools, either for one target object or for the
 * whole editor. Target locks are flags on a LockAxes component of the target; global locks live in
 * a LockObject held by the editor's tools. Each lock command clears the earlier locks of its own
 * scope, sets one, then selects the target again with the matching tool. Number keys reach some of
 * the target locks, and the menu component forwards to the same example for both scopes. The first
 * frame resolves the editor and the component, so the target must be assigned before it.
 */
#include "samples/editor_examples/LockAxisExample.h"

#include <memory>
#include <string>

#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/KnownAssemblies.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "platform/engine/Debug.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ExampleMenuAttributes.h"
#include "samples/editor_examples/SampleProjectService.h"
#include "samples/editor_examples/ToolExampleObjects.h"
#include "ui_controls/MenuCommandAttribute.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::LockAxes;
using Arbelt::QvCommon::LockObject;
using Arbelt::QvCommon::RuntimePivotMode;
using Arbelt::QvCommon::RuntimePivotRotation;
using Arbelt::QvCommon::RuntimeTool;
using Arbelt::QvCommon::RuntimeTools;

namespace {

// Shared by registration and scene building, which must name the same module.
constexpr const char* kLockModule = "Samples.LockAxisExample";

}  // namespace

void LockAxisExample::OnFirstFrame() {
  // Without a target m_lockAxes stays null, and that null is what turns off the keys and both
  // kinds of lock later on.
  if (!m_target) {
    VornEngine::Debug::LogError("Set Target field");
    return;
  }
  m_editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  // Starts the editor with a new global lock object, replacing whichever one the tools held.
  if (m_editor && m_editor->Tools()) m_editor->Tools()->SetLockAxes(std::make_shared<LockObject>());
  // Reuses a LockAxes already on the target, so its object does not end up with two of them.
  m_lockAxes = m_target->GetComponent<LockAxes>();
  if (!m_lockAxes) m_lockAxes = m_target->AddComponent<LockAxes>();
}

void LockAxisExample::OnUpdate() {
  if (!m_lockAxes) return;
  using Arbelt::QvCommon::Tapwell;
  using VornEngine::KeyCode;
  // One shortcut: the flag to set on the target's LockAxes and the tool that shows its effect.
  struct Key {
    KeyCode key;
    TargetFlag flag;
    RuntimeTool tool;
  };
  // Keys run in threes by tool, X, Y, Z within each: 1 to 3 move, 4 to 6 rotate, 7 to 9 scale. Key
  // 5, for example, locks RotationY and switches to the Rotate tool.
  static constexpr Key kKeys[] = {
      {KeyCode::Alpha1, &LockAxes::PositionX, RuntimeTool::Move},
      {KeyCode::Alpha2, &LockAxes::PositionY, RuntimeTool::Move},
      {KeyCode::Alpha3, &LockAxes::PositionZ, RuntimeTool::Move},
      {KeyCode::Alpha4, &LockAxes::RotationX, RuntimeTool::Rotate},
      {KeyCode::Alpha5, &LockAxes::RotationY, RuntimeTool::Rotate},
      {KeyCode::Alpha6, &LockAxes::RotationZ, RuntimeTool::Rotate},
      {KeyCode::Alpha7, &LockAxes::ScaleX, RuntimeTool::Scale},
      {KeyCode::Alpha8, &LockAxes::ScaleY, RuntimeTool::Scale},
      {KeyCode::Alpha9, &LockAxes::ScaleZ, RuntimeTool::Scale},
  };
  for (const Key& key : kKeys)
    if (Tapwell::GetKeyDown(key.key)) {
      // One key per frame is enough, since each lock resets the one before. With two keys pressed
      // in the same frame, the one earlier in the table wins.
      LockTarget(key.flag, key.tool);
      return;
    }
}

// Clears the target's locks and returns the component for the caller to set its one flag. Null
// means there is no target, and callers then leave selection and tool alone.
LockAxes* LockAxisExample::ResetTargetLock() {
  if (!m_lockAxes) return nullptr;
  m_lockAxes->Reset();
  return m_lockAxes.Get();
}

// The global counterpart of ResetTargetLock. The returned pointer is owned by the tools and is
// good only until SetLockAxes replaces the object, so callers use it at once and do not keep it.
LockObject* LockAxisExample::ResetGlobal() {
  RuntimeTools* tools = m_lockAxes && m_editor ? m_editor->Tools() : nullptr;
  if (!tools) return nullptr;
  // ResetGlobalLock leaves the tools without a lock object, so the next global lock has to create
  // one.
  if (!tools->LockAxes()) tools->SetLockAxes(std::make_shared<LockObject>());
  tools->LockAxes()->Reset();
  return tools->LockAxes().get();
}

// Selects the target and switches to the given tool. Callers change the locks first, so the target
// is selected with the new locks already in place.
void LockAxisExample::SelectTarget(RuntimeTool tool) {
  Arbelt::QvCommon::IRuntimeSelection* selection = m_editor->Selection();
  if (selection) {
    // Passing through an empty selection makes this a real change even when the target is already
    // selected. Undo is off only for that intermediate step and must be back on before the target
    // is set, so that the clearing does not become an undo step of its own.
    selection->SetEnableUndo(false);
    selection->SetActiveObject(nullptr);
    selection->SetEnableUndo(true);
    selection->SetActiveGameObject(m_target.Get());
  }
  if (m_editor->Tools()) m_editor->Tools()->SetCurrent(tool);
}

// The reset makes locks exclusive: key 5 and then key 1 leaves PositionX locked and RotationY
// free. The flag is a pointer to a bool member of LockAxes, which lets one function serve every
// axis.
void LockAxisExample::LockTarget(TargetFlag flag, RuntimeTool tool) {
  if (LockAxes* lock = ResetTargetLock()) {
    lock->*flag = true;
    SelectTarget(tool);
  }
}

// A pivot lock takes two fields: the flag says that the mode is locked, the value which mode it is
// locked to.
void LockAxisExample::LockTargetPivotMode() {
  if (LockAxes* lock = ResetTargetLock()) {
    lock->PivotMode = true;
    lock->PivotModeValue = RuntimePivotMode::Pivot;
    SelectTarget(RuntimeTool::Move);
  }
}

// Works like LockTargetPivotMode, holding the rotation at Global.
void LockAxisExample::LockTargetPivotRotation() {
  if (LockAxes* lock = ResetTargetLock()) {
    lock->PivotRotation = true;
    lock->PivotRotationValue = RuntimePivotRotation::Global;
    SelectTarget(RuntimeTool::Move);
  }
}

// Clears the target's locks and selects it again with the tool already in use, so unlocking does
// not switch tools.
void LockAxisExample::ResetLock() {
  if (ResetTargetLock()) SelectTarget(m_editor->Tools() ? m_editor->Tools()->Current() : RuntimeTool::Move);
}

// Here the flag is a pointer to a LockObject setter, called with true, where LockTarget writes to
// a data member. Locks on the target's own component are not touched.
void LockAxisExample::LockGlobal(GlobalFlag flag, RuntimeTool tool) {
  if (LockObject* lock = ResetGlobal()) {
    (lock->*flag)(true);
    SelectTarget(tool);
  }
}

// The setter takes the locked mode itself, so no separate flag is set as on the target's
// component.
void LockAxisExample::LockGlobalPivotMode() {
  if (LockObject* lock = ResetGlobal()) {
    lock->SetPivotMode(RuntimePivotMode::Pivot);
    SelectTarget(RuntimeTool::Move);
  }
}

void LockAxisExample::LockGlobalPivotRotation() {
  if (LockObject* lock = ResetGlobal()) {
    lock->SetPivotRotation(RuntimePivotRotation::Global);
    SelectTarget(RuntimeTool::Move);
  }
}

// Removes the lock object altogether instead of clearing its flags; ResetGlobal creates a new one
// when the next global lock is chosen. The current tool is kept.
void LockAxisExample::ResetGlobalLock() {
  RuntimeTools* tools = m_lockAxes && m_editor ? m_editor->Tools() : nullptr;
  if (!tools) return;
  tools->SetLockAxes(nullptr);
  SelectTarget(tools->Current());
}

// The example is looked up on the menu's own object, so the two components must sit together; the
// registration below declares that requirement.
void LockAxisExampleMenu::OnFirstFrame() { m_example = SceneObject()->GetComponent<LockAxisExample>(); }

namespace {

// Builds the command attribute directly rather than through ExampleMenuCommand, because the reset
// entries pass their own values for its remaining arguments.
Reflection::MemberOptions ResetCommand(std::string path) {
  return {.attributes = {std::make_shared<Arbelt::UIControls::MenuCommandAttribute>(std::move(path), false, false, 0,
                                                                                    false)}};
}

// Adds the target-lock commands. Each Menu::Lock instantiation is a separate method with its flag
// and tool fixed as template arguments, so a menu entry needs no parameters: "Lock/Rect/XY" locks
// RectXY and picks the Rect tool. The menu also covers locks without a number key: free and screen
// rotation, the rect planes and the pivot.
template <class Builder>
void AddTargetLocks(Builder& menu) {
  using Menu = LockAxisExampleMenu;
  menu.Method("ResetLock", &Menu::ResetLock, ResetCommand("Lock/Reset"))
      .Method("LockPositionX", &Menu::Lock<&LockAxes::PositionX, RuntimeTool::Move>,
              ExampleMenuCommand("Lock/Position/X"))
      .Method("LockPositionY", &Menu::Lock<&LockAxes::PositionY, RuntimeTool::Move>,
              ExampleMenuCommand("Lock/Position/Y"))
      .Method("LockPositionZ", &Menu::Lock<&LockAxes::PositionZ, RuntimeTool::Move>,
              ExampleMenuCommand("Lock/Position/Z"))
      .Method("LockRotationX", &Menu::Lock<&LockAxes::RotationX, RuntimeTool::Rotate>,
              ExampleMenuCommand("Lock/Rotation/X"))
      .Method("LockRotationY", &Menu::Lock<&LockAxes::RotationY, RuntimeTool::Rotate>,
              ExampleMenuCommand("Lock/Rotation/Y"))
      .Method("LockRotationZ", &Menu::Lock<&LockAxes::RotationZ, RuntimeTool::Rotate>,
              ExampleMenuCommand("Lock/Rotation/Z"))
      .Method("LockRotationFree", &Menu::Lock<&LockAxes::RotationFree, RuntimeTool::Rotate>,
              ExampleMenuCommand("Lock/Rotation/Free"))
      .Method("LockRotationScreen", &Menu::Lock<&LockAxes::RotationScreen, RuntimeTool::Rotate>,
              ExampleMenuCommand("Lock/Rotation/Screen"))
      .Method("LockScaleX", &Menu::Lock<&LockAxes::ScaleX, RuntimeTool::Scale>, ExampleMenuCommand("Lock/Scale/X"))
      .Method("LockScaleY", &Menu::Lock<&LockAxes::ScaleY, RuntimeTool::Scale>, ExampleMenuCommand("Lock/Scale/Y"))
      .Method("LockScaleZ", &Menu::Lock<&LockAxes::ScaleZ, RuntimeTool::Scale>, ExampleMenuCommand("Lock/Scale/Z"))
      .Method("LockRectXY", &Menu::Lock<&LockAxes::RectXY, RuntimeTool::Rect>, ExampleMenuCommand("Lock/Rect/XY"))
      .Method("LockRectXZ", &Menu::Lock<&LockAxes::RectXZ, RuntimeTool::Rect>, ExampleMenuCommand("Lock/Rect/XZ"))
      .Method("LockRectYZ", &Menu::Lock<&LockAxes::RectYZ, RuntimeTool::Rect>, ExampleMenuCommand("Lock/Rect/YZ"))
      .Method("LockPivotMode", &Menu::LockPivotMode, ExampleMenuCommand("Lock/Pivot Mode"))
      .Method("LockPivotRotation", &Menu::LockPivotRotation, ExampleMenuCommand("Lock/Pivot Rotation"));
}

// Mirrors AddTargetLocks with LockObject setters in place of LockAxes fields. Both sets are
// registered on the same component, so the method names carry "Global" to stay distinct. A new
// axis needs an entry in each function.
template <class Builder>
void AddGlobalLocks(Builder& menu) {
  using Menu = LockAxisExampleMenu;
  using L = LockObject;
  menu.Method("ResetGlobalLock", &Menu::ResetGlobalLock, ResetCommand("Global Lock/Reset"))
      .Method("LockGlobalPositionX", &Menu::LockGlobal<&L::SetPositionX, RuntimeTool::Move>,
              ExampleMenuCommand("Global Lock/Position/X"))
      .Method("LockGlobalPositionY", &Menu::LockGlobal<&L::SetPositionY, RuntimeTool::Move>,
              ExampleMenuCommand("Global Lock/Position/Y"))
      .Method("LockGlobalPositionZ", &Menu::LockGlobal<&L::SetPositionZ, RuntimeTool::Move>,
              ExampleMenuCommand("Global Lock/Position/Z"))
      .Method("LockGlobalRotationX", &Menu::LockGlobal<&L::SetRotationX, RuntimeTool::Rotate>,
              ExampleMenuCommand("Global Lock/Rotation/X"))
      .Method("LockGlobalRotationY", &Menu::LockGlobal<&L::SetRotationY, RuntimeTool::Rotate>,
              ExampleMenuCommand("Global Lock/Rotation/Y"))
      .Method("LockGlobalRotationZ", &Menu::LockGlobal<&L::SetRotationZ, RuntimeTool::Rotate>,
              ExampleMenuCommand("Global Lock/Rotation/Z"))
      .Method("LockGlobalRotationFree", &Menu::LockGlobal<&L::SetRotationFree, RuntimeTool::Rotate>,
              ExampleMenuCommand("Global Lock/Rotation/Free"))
      .Method("LockGlobalRotationScreen", &Menu::LockGlobal<&L::SetRotationScreen, RuntimeTool::Rotate>,
              ExampleMenuCommand("Global Lock/Rotation/Screen"))
      .Method("LockGlobalScaleX", &Menu::LockGlobal<&L::SetScaleX, RuntimeTool::Scale>,
              ExampleMenuCommand("Global Lock/Scale/X"))
      .Method("LockGlobalScaleY", &Menu::LockGlobal<&L::SetScaleY, RuntimeTool::Scale>,
              ExampleMenuCommand("Global Lock/Scale/Y"))
      .Method("LockGlobalScaleZ", &Menu::LockGlobal<&L::SetScaleZ, RuntimeTool::Scale>,
              ExampleMenuCommand("Global Lock/Scale/Z"))
      .Method("LockGlobalRectXY", &Menu::LockGlobal<&L::SetRectXY, RuntimeTool::Rect>,
              ExampleMenuCommand("Global Lock/Rect/XY"))
      .Method("LockGlobalRectXZ", &Menu::LockGlobal<&L::SetRectXZ, RuntimeTool::Rect>,
              ExampleMenuCommand("Global Lock/Rect/XZ"))
      .Method("LockGlobalRectYZ", &Menu::LockGlobal<&L::SetRectYZ, RuntimeTool::Rect>,
              ExampleMenuCommand("Global Lock/Rect/YZ"))
      .Method("LockGlobalPivotMode", &Menu::LockGlobalPivotMode, ExampleMenuCommand("Global Lock/Pivot Mode"))
      .Method("LockGlobalPivotRotation", &Menu::LockGlobalPivotRotation,
              ExampleMenuCommand("Global Lock/Pivot Rotation"));
}

}  // namespace

void RegisterLockAxisExample() {
  constexpr const char* kNamespace = "Arbelt.DaRevadi.Examples.Scene23";
  using VornEngine::ScriptBehaviour;
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kLockModule);
  module.Component<LockAxisExample, ScriptBehaviour>(kNamespace, "LockAxisExample")
      .Field("m_target", &LockAxisExample::m_target);
  // Requiring LockAxisExample lets a scene add the menu alone and get the example with it;
  // BuildLockAxisExampleScene depends on this.
  auto menu = module
                  .Component<LockAxisExampleMenu, ScriptBehaviour>(kNamespace, "LockAxisExampleMenu",
                                                                   {.requiredComponents = {typeid(LockAxisExample)}})
                  .Attribute(ExampleMenuDefinition());
  AddTargetLocks(menu);
  AddGlobalLocks(menu);
}

void BuildLockAxisExampleScene() {
  // Comes before the editor scene is built, as the editor collects its menus from the known
  // modules.
  Arbelt::QvCommon::KnownAssemblies::Add(kLockModule);
  EditorExampleOptions options;
  options.project = CreateSampleProjectService();
  VornEngine::SceneObject& examples = BuildEditorExampleScene(options);
  // A second cube, 4 units from the target along x, for comparison: the example puts no LockAxes
  // on it, so target locks leave it free while global locks are not tied to either object.
  MakeEditableShape(PrimitiveShape::Cube, "Other", {-2, 0.5f, 0});
  examples.AddComponent<LockAxisExampleMenu>();
  // The example was added through the menu's required components, so it can be fetched here. Its
  // target has to be set before the first frame, because OnFirstFrame reads it once.
  examples.GetComponent<LockAxisExample>()->m_target = MakeEditableShape(PrimitiveShape::Cube, "Target", {2, 0.5f, 0});
}

}  // namespace Tavrin::Samples
