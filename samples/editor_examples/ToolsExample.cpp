/*
 * Logs the editor's tool state as it changes and changes it from the keyboard. The two halves meet
 * only in the RuntimeTools object: the update step writes a new value there, and the handlers
 * subscribed on creation read the value back and log it. A key press is therefore logged by the
 * same path as a change made elsewhere in the editor.
 */
#include "samples/editor_examples/ToolsExample.h"

#include <string>

#include "core/IOC.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "platform/engine/Debug.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ToolExampleObjects.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::RuntimePivotMode;
using Arbelt::QvCommon::RuntimePivotRotation;
using Arbelt::QvCommon::RuntimeTool;
using Arbelt::QvCommon::RuntimeTools;
using VornEngine::Debug;
using VornEngine::KeyCode;

namespace {

// The value's declared name, as the type registry has it.
template <class Enum>
std::string EnumName(Enum value) {
  const Reflection::TypeInfo* type = Reflection::FindTypeOf<Enum>();
  // An enum the registry does not know is shown as its number, so a value of 2 gives the text "2".
  return type ? type->GetEnumName(static_cast<std::int64_t>(value)) : std::to_string(static_cast<int>(value));
}

}  // namespace

void ToolsExample::OnCreate() {
  m_editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  RuntimeTools* tools = m_editor ? m_editor->Tools() : nullptr;
  if (!tools) return;
  // The handlers read the value when they are called, not when they subscribe. Each connection is
  // kept in its own slot of m_events, whose size of five matches the five events.
  m_events[0] =
      tools->ToolChanged().Subscribe([tools] { Debug::LogFormat("Current Tool: {0}", EnumName(tools->Current())); });
  m_events[1] = tools->ActiveToolChanged().Subscribe([tools] {
    // Having no active tool is a normal state, so null gets a text of its own and is not
    // dereferenced.
    Debug::LogFormat("Active Tool: {0}",
                     tools->ActiveTool() ? tools->ActiveTool()->Name() : std::string("Tool Deactivated"));
  });
  m_events[2] = tools->PivotModeChanged().Subscribe(
      [tools] { Debug::LogFormat("Pivot Mode: {0}", EnumName(tools->PivotMode())); });
  m_events[3] = tools->PivotRotationChanged().Subscribe(
      [tools] { Debug::LogFormat("Pivot Rotation: {0}", EnumName(tools->PivotRotation())); });
  m_events[4] = tools->IsBoxSelectionEnabledChanged().Subscribe([tools] {
    Debug::LogFormat("Is Box Selection Enabled: {0}", tools->IsBoxSelectionEnabled() ? "True" : "False");
  });
}

void ToolsExample::OnDestroy() {
  // Ends the logging together with the component; left alone, the connections would last until the
  // array itself is destroyed.
  for (VornEngine::ScopedConnection& event : m_events) event.Reset();
  m_editor = nullptr;
}

void ToolsExample::OnUpdate() {
  RuntimeTools* tools = m_editor ? m_editor->Tools() : nullptr;
  if (!tools) return;
  using Arbelt::QvCommon::Tapwell;
  // One else-if chain, so at most one key acts in a frame and the lowest number wins: with 1 and 5
  // pressed in the same frame, the move tool is set and the pivot mode stays.
  if (Tapwell::GetKeyDown(KeyCode::Alpha1)) {
    tools->SetCurrent(RuntimeTool::Move);
  } else if (Tapwell::GetKeyDown(KeyCode::Alpha2)) {
    tools->SetCurrent(RuntimeTool::Rotate);
  } else if (Tapwell::GetKeyDown(KeyCode::Alpha3)) {
    tools->SetCurrent(RuntimeTool::Scale);
  } else if (Tapwell::GetKeyDown(KeyCode::Alpha4)) {
    tools->SetCurrent(RuntimeTool::Rect);
  } else if (Tapwell::GetKeyDown(KeyCode::Alpha5)) {
    // Toggles from the live value, so a change made elsewhere is taken into account: Center
    // becomes Pivot, and a value other than Center becomes Center.
    tools->SetPivotMode(tools->PivotMode() == RuntimePivotMode::Center ? RuntimePivotMode::Pivot
                                                                       : RuntimePivotMode::Center);
  } else if (Tapwell::GetKeyDown(KeyCode::Alpha6)) {
    tools->SetPivotRotation(tools->PivotRotation() == RuntimePivotRotation::Global ? RuntimePivotRotation::Local
                                                                                   : RuntimePivotRotation::Global);
  } else if (Tapwell::GetKeyDown(KeyCode::Alpha7)) {
    tools->SetIsBoxSelectionEnabled(!tools->IsBoxSelectionEnabled());
  }
}

void RegisterToolsExample() {
  Reflection::Registry::Module("Samples.EditorExamples")
      .Component<ToolsExample, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi.Examples.Scene22", "ToolsExample");
}

void BuildToolsExampleScene() {
  VornEngine::SceneObject& examples = BuildEditorExampleScene({});
  MakeEditableShape(PrimitiveShape::Cube, "Cube", {0, 0.5f, 0});
  // Added after the editor scene is built, because the component resolves the editor once, on
  // creation, and does not look again.
  examples.AddComponent<ToolsExample>();
}

}  // namespace Tavrin::Samples
