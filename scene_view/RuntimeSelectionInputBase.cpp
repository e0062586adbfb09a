/*
 * Turns pointer presses and finished box selections into calls on the RuntimeSelectionComponent of
 * the same scene object. Late update arms a flag when a press starts over the window, and the
 * release uses it up and goes through SelectGO, which checks tools and selection, to the
 * overridable OnSelectGO. Box results arrive by subscription instead and reach OnBoxSelection
 * without those checks.
 */
#include "scene_view/RuntimeSelectionInputBase.h"

#include <functional>

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/RuntimeTools.h"
#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/RuntimeSelectionComponent.h"

namespace Arbelt::QvCommon {

// ---- Engine steps ----

void RuntimeSelectionInputBase::OnFirstFrame() {
  m_component = SceneObject()->GetComponent<RuntimeSelectionComponent>();
  m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>());
  BoxSelection* box = m_component ? m_component->BoxSelection() : nullptr;
  if (!box) return;
  // The handler captures this, so OnDestroy has to cut the connection. It calls the virtual
  // method, which lets a derived driver apply its modifier key to boxes too.
  m_boxSelection = VornEngine::ScopedConnection(box->Selection().Subscribe(
      std::function<void(IBoxSelection*, const BoxSelectionArgs&)>(
          [this](IBoxSelection*, const BoxSelectionArgs& args) { OnBoxSelection(args.GameObjects); })));
}

void RuntimeSelectionInputBase::OnDestroy() { m_boxSelection.Reset(); }

void RuntimeSelectionInputBase::OnLateUpdate() {
  RuntimeSelectionComponent* component = m_component.Get();
  if (!component || !m_editor) return;
  // An inactive window drops the press, so a release after it becomes active again picks nothing.
  if (!component->IsWindowActive()) {
    CancelSelectAction();
    return;
  }
  // Arming comes before the release test, so a press and release that arrive in the same frame
  // still pick.
  if (component->Window()->IsPointerOver()) BeginSelectAction();
  if (SelectAction()) SelectGO();
}

// ---- Actions ----

IInput* RuntimeSelectionInputBase::Input() const { return m_editor->Input(); }

void RuntimeSelectionInputBase::BeginSelectAction() {
  if (Input()->GetPointerDown(0)) m_isPointerPressed = true;
  // A second finger turns the press into a gesture.
  if (Tapwell::touchCount > 1) m_isPointerPressed = false;
}

bool RuntimeSelectionInputBase::SelectAction() {
  if (!m_isPointerPressed || !Input()->GetPointerUp(0)) return false;
  m_isPointerPressed = false;
  return true;
}

void RuntimeSelectionInputBase::SelectGO() {
  RuntimeSelectionComponent* component = m_component.Get();
  RuntimeTools* tools = m_editor->Tools();
  // The component's own box selection holds the active tool while a press may still turn into a box.
  VornEngine::Object* activeTool = tools->ActiveTool();
  // The press is already used up here: a click refused because of a tool or navigation is dropped,
  // not retried later.
  if ((activeTool && activeTool != component->BoxSelection()) || tools->IsViewing()) return;
  IRuntimeSelection* selection = component->Selection();
  if (selection && selection->Enabled()) OnSelectGO();
}

void RuntimeSelectionInputBase::OnSelectGO() {
  if (RuntimeSelectionComponent* component = m_component.Get()) component->SelectGO(false, false, true);
}

void RuntimeSelectionInputBase::SelectAll() {
  if (RuntimeSelectionComponent* component = m_component.Get()) component->SelectAll();
}

void RuntimeSelectionInputBase::OnBoxSelection(const std::vector<VornEngine::SceneObject*>& objects) {
  if (RuntimeSelectionComponent* component = m_component.Get()) component->BoxSelect(objects, false);
}

}  // namespace Arbelt::QvCommon
