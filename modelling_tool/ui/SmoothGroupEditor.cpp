/*
 * Turns one prototype toggle into a full set on the first frame, then keeps the toggles in step
 * with the mesh's group data. A click goes from OnToggleChanged through the Smooth event to the
 * subscriber, and Redraw then reads the shared data again, so the subscriber has to update that
 * data before its handler returns. Toggle indices start at 0 and group numbers at 1.
 */
#include "modelling_tool/ui/SmoothGroupEditor.h"

#include <string>
#include <utility>

#include "core/Colors.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

namespace Arbelt::DeDudaziv {

using VornEngine::UI::Toggle;

// The built toggles and the data stay out of the copy: a new row makes its own toggles in
// OnFirstFrame and gets its data through SetData.
SmoothGroupEditor& SmoothGroupEditor::operator=(const SmoothGroupEditor& other) {
  ScriptBehaviour::operator=(other);
  m_txtGroupName = other.m_txtGroupName;
  m_btnExpandSelection = other.m_btnExpandSelection;
  m_btnClear = other.m_btnClear;
  m_toggleGroup = other.m_toggleGroup;
  return *this;
}

// Leaves the toggles as they are; OnFirstFrame lights them, so the data has to be in place by
// then. With null data the name stays unchanged.
void SmoothGroupEditor::SetData(std::shared_ptr<PlykitIntegration::PKSmoothGroupData> data) {
  m_data = std::move(data);
  PlykitIntegration::PKMesh* mesh = m_data ? m_data->Mesh() : nullptr;
  if (VornEngine::UI::Text* name = m_txtGroupName.Get(); name && mesh) name->SetText(mesh->SceneObject()->Name());
}

void SmoothGroupEditor::OnFirstFrame() {
  Toggle* prototype = m_toggleGroup.Get();
  if (!prototype) return;
  m_toggles[0] = prototype;
  // Copied before any listener is added, so each copy starts without one.
  for (int i = 1; i < GroupCount; ++i)
    m_toggles[static_cast<std::size_t>(i)] = Instantiate(prototype, prototype->Transform()->Parent(), false);
  if (VornEngine::UI::Button* clear = m_btnClear.Get())
    clear->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(this, &SmoothGroupEditor::RaiseClear));
  if (VornEngine::UI::Button* expand = m_btnExpandSelection.Get())
    expand->OnClick().AddListener(VornEngine::Delegate<void()>::Bind(this, &SmoothGroupEditor::RaiseExpandSelection));
  for (int i = 0; i < GroupCount; ++i) {
    UpdateToogleText(i);
    Toggle* toggle = ToggleAt(i);
    toggle->SceneObject()->SetName("Toggle Group " + std::to_string(i));
    toggle->OnValueChanged().AddListener(VornEngine::Delegate<void(bool)>::FromLambda([this, i](bool) { OnToggleChanged(i); }));
  }
  Redraw();
}

void SmoothGroupEditor::OnDestroy() {
  if (VornEngine::UI::Button* clear = m_btnClear.Get())
    clear->OnClick().RemoveListener(VornEngine::Delegate<void()>::Bind(this, &SmoothGroupEditor::RaiseClear));
  if (VornEngine::UI::Button* expand = m_btnExpandSelection.Get())
    expand->OnClick().RemoveListener(
        VornEngine::Delegate<void()>::Bind(this, &SmoothGroupEditor::RaiseExpandSelection));
  for (const auto& toggle : m_toggles)
    if (toggle) toggle->OnValueChanged().RemoveAllListeners();
}

void SmoothGroupEditor::SetToggleState(int index, bool on) {
  Toggle* toggle = ToggleAt(index);
  if (!toggle) return;
  // Silent, because Redraw comes through here for each toggle and a change event would lead back
  // through OnToggleChanged into Redraw.
  toggle->SetIsOnWithoutNotify(on);
  // Index 0, which is group 1, takes palette entry 1; the remainder wraps round at the palette's
  // end. Off is fully transparent.
  if (VornEngine::Transform* color = toggle->Transform()->Find("GroupColor"))
    if (auto* image = color->SceneObject()->GetComponent<VornEngine::UI::Image>())
      image->SetColor(on ? VornEngine::Color(QvCommon::Colors::Kellys[static_cast<std::size_t>(index + 1) %
                                                                      QvCommon::Colors::Kellys.size()])
                         : VornEngine::Color(0, 0, 0, 0));
}

void SmoothGroupEditor::UpdateToogleText(int index) {
  Toggle* toggle = ToggleAt(index);
  if (auto* text = toggle ? toggle->SceneObject()->GetComponentInChildren<VornEngine::UI::Text>(true) : nullptr)
    text->SetText(std::to_string(index + 1));
}

void SmoothGroupEditor::OnToggleChanged(int index) {
  // Whatever the toggle now says, the row shows the groups the mesh has after the change.
  Smooth.Raise(this, SmoothGroupArgs{index + 1});
  Redraw();
}

void SmoothGroupEditor::Redraw() {
  for (int i = 0; i < GroupCount; ++i) SetToggleState(i, false);
  if (!m_data) return;
  // Group 23 lights toggle 22; 0 or 24 has no toggle and is passed over.
  for (int group : m_data->Groups())
    if (group > 0 && group <= GroupCount) SetToggleState(group - 1, true);
}

}  // namespace Arbelt::DeDudaziv
