/*
 * Steps through the editable objects with one stored index, m_index, which both directions share
 * and an emptied selection resets. A button press goes to SelectNext or SelectPrevious, which hand
 * the object found to the editor's selection; the selection's change event then comes back to
 * OnSelectionChanged for logging. The editor is resolved once in OnCreate, and every operation
 * checks it and the service it needs, doing nothing without them. The scene builder lays out the
 * buttons and ties each to an operation.
 */
#include "samples/editor_examples/SelectionExample.h"

#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Delegate.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ToolExampleObjects.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::ExposeToEditor;
using Arbelt::QvCommon::SelectionMode;
using VornEngine::Debug;

void SelectionExample::OnCreate() {
  m_editor = Arbelt::QvCommon::IOC::Resolve<Arbelt::QvCommon::IQvE>();
  // The callback captures this, so the connection is kept in m_selectionChanged and dropped in
  // OnDestroy. Without an editor or a selection service no subscription is made.
  if (m_editor && m_editor->Selection())
    m_selectionChanged =
        m_editor->Selection()->SelectionChanged().Subscribe([this](const auto&) { OnSelectionChanged(); });
}

void SelectionExample::OnDestroy() {
  m_selectionChanged.Reset();
  m_editor = nullptr;
}

// Without an editor or its tools the answer is false, which GetNext and GetPrevious treat as part
// mode.
bool SelectionExample::IsRootSelectionMode() const {
  return m_editor && m_editor->Tools() && m_editor->Tools()->SelectionMode() == SelectionMode::Root;
}

void SelectionExample::SetIsRootSelectionMode(bool value) {
  if (m_editor && m_editor->Tools())
    m_editor->Tools()->SetSelectionMode(value ? SelectionMode::Root : SelectionMode::Part);
}

void SelectionExample::ClearSelection() {
  if (m_editor && m_editor->Selection()) m_editor->Selection()->SetObjects({});
}

void SelectionExample::SelectNext() {
  // GetNext returns null when there is nothing to step to, and that null is passed on as the
  // active object.
  if (m_editor && m_editor->Selection()) m_editor->Selection()->SetActiveGameObject(GetNext());
}

void SelectionExample::SelectPrevious() {
  if (m_editor && m_editor->Selection()) m_editor->Selection()->SetActiveGameObject(GetPrevious());
}

VornEngine::SceneObject* SelectionExample::GetNext() {
  if (!m_editor || !m_editor->Object()) return nullptr;
  const std::vector<ExposeToEditor*> objects = m_editor->Object()->Get(IsRootSelectionMode(), true);
  if (objects.empty()) return nullptr;
  const int count = static_cast<int>(objects.size());
  // m_index is never below -1, so the sum is not negative and the remainder is a valid position.
  // With three objects, -1 gives 0, 1 gives 2 and 2 wraps to 0; a stale 5 gives 6 % 3 = 0.
  m_index = (m_index + 1) % count;
  return objects[m_index]->SceneObject();
}

VornEngine::SceneObject* SelectionExample::GetPrevious() {
  if (!m_editor || !m_editor->Object()) return nullptr;
  const std::vector<ExposeToEditor*> objects = m_editor->Object()->Get(IsRootSelectionMode(), true);
  if (objects.empty()) return nullptr;
  const int count = static_cast<int>(objects.size());
  // The start, the unset -1 and a position past the end all become count, so the decrement lands
  // on the last object. With three objects, 0, -1 and 5 each give 2, while 2 gives 1.
  if (m_index <= 0 || m_index >= count) m_index = count;
  --m_index;
  return objects[m_index]->SceneObject();
}

void SelectionExample::OnSelectionChanged() {
  Arbelt::QvCommon::IRuntimeSelection* selection = m_editor ? m_editor->Selection() : nullptr;
  if (!selection) return;
  Debug::LogFormat("{0} object(s) selected:", selection->Length());
  if (selection->Length() == 0) {
    // After this, Next starts at the first object and Previous at the last. A selection that is
    // not empty leaves the index alone, so one made outside these buttons does not move the
    // stepping position.
    m_index = -1;
    return;
  }
  for (const auto& object : selection->Objects())
    if (object) Debug::Log(object->Name());
}

void RegisterSelectionExample() {
  Reflection::Registry::Module("Samples.EditorExamples")
      .Component<SelectionExample, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi.Examples.Scene21",
                                                                "SelectionExample");
}

void BuildSelectionExampleScene() {
  VornEngine::SceneObject& examples = BuildEditorExampleScene({});
  MakeEditableShape(PrimitiveShape::Cube, "Cube", {-3, 0.5f, 0});
  VornEngine::SceneObject* group = MakeEditableShape(PrimitiveShape::Cube, "Group", {0, 0.5f, 0});
  MakeEditableShape(PrimitiveShape::Sphere, "Sphere", {0, 1.5f, 0}, group);
  MakeEditableShape(PrimitiveShape::Capsule, "Capsule", {0, 0.5f, 1.5f}, group);
  MakeEditableShape(PrimitiveShape::Sphere, "Ball", {3, 0.5f, 0});
  auto* example = examples.AddComponent<SelectionExample>();

  namespace UI = VornEngine::UI;
  UI::Canvas* canvas = UI::UIFactory::CreateCanvas("SelectionButtons");
  auto* root = canvas->SceneObject()->GetComponent<UI::RectTransform>();
  struct Row {
    const char* label;
    void (SelectionExample::*operation)();
  };
  // A null operation marks the row that toggles the selection mode: SetIsRootSelectionMode takes
  // an argument and so does not fit the member pointer type.
  const Row rows[] = {{"Previous", &SelectionExample::SelectPrevious},
                      {"Next", &SelectionExample::SelectNext},
                      {"Clear", &SelectionExample::ClearSelection},
                      {"Roots", nullptr}};
  // Finger-sized, along the bottom edge above the status bar, clear of the windows' own controls in the middle.
  constexpr float kWidth = 120.0f, kHeight = 44.0f, kGap = 8.0f;
  // x is a button's left edge, measured from the middle of the canvas. Four widths and three gaps
  // make 504, so the edges fall at -252, -124, 4 and 132, and the last button ends at 252. The 4
  // must follow the number of rows.
  float x = -(4 * kWidth + 3 * kGap) / 2;
  for (const Row& row : rows) {
    UI::Button* button = UI::UIFactory::CreateButton(root, row.label);
    button->SceneObject()->SetName(std::string(row.label) + "Button");
    auto* rect = button->SceneObject()->GetComponent<UI::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.0f});
    rect->SetAnchorMax({0.5f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetAnchoredPosition({x, 40.0f});
    rect->SetSizeDelta({kWidth, kHeight});
    x += kWidth + kGap;
    VornEngine::Ref<SelectionExample> target(example);
    // The rows array is gone by the time a button is clicked, so the listener holds its own copy
    // of the member pointer. The component is held through a Ref, which the listener tests before
    // each use.
    const auto operation = row.operation;
    button->OnClick().AddListener(VornEngine::Delegate<void()>::FromLambda([target, operation] {
      if (!target) return;
      if (operation)
        (target.Get()->*operation)();
      else
        target->SetIsRootSelectionMode(!target->IsRootSelectionMode());
    }));
  }
}

}  // namespace Tavrin::Samples
