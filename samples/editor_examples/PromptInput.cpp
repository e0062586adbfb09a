/*
 * Puts the dialog, its view model and this component on one object, so that each step looks up the
 * others when it needs them and keeps no pointer. OnFirstFrame starts listening to the field, and
 * OnDestroy stops only if that happened.
 */
#include "samples/editor_examples/PromptInput.h"

#include "dialogs/InputViewModel.h"
#include "editor_shell/EditorShellTemplates.h"
#include "editor_shell/InputDialog.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin::Samples {

using Arbelt::DaRevadi::InputDialog;
using Arbelt::DaRevadi::ViewModels::InputViewModel;

namespace {

// Null covers both a missing dialog and a dialog without a field.
VornEngine::UI::Vesk_InputField* FieldOf(const VornEngine::SceneObject& object) {
  const auto* dialog = object.GetComponent<InputDialog>();
  return dialog ? dialog->m_inputField.Get() : nullptr;
}

}  // namespace

VornEngine::Transform* PromptInput::CreateTemplate() {
  VornEngine::SceneObject* content = Arbelt::DaRevadi::EditorShellTemplates::CreateInputDialogContent();
  content->AddComponent<InputViewModel>();
  content->AddComponent<PromptInput>();
  return content->Transform();
}

void PromptInput::OnFirstFrame() {
  auto* field = FieldOf(*SceneObject());
  const auto* viewModel = SceneObject()->GetComponent<InputViewModel>();
  if (!field || !viewModel) return;
  // Set silently and before the listener is added, so the starting text does not come back as an
  // edit.
  field->SetTextWithoutNotify(viewModel->Text());
  field->OnValueChanged().AddListener(VornEngine::Delegate<void(std::string)>::Bind(this, &PromptInput::OnEdited));
  m_listening = true;
}

void PromptInput::OnDestroy() {
  if (!m_listening) return;
  // The delegate has to be bound to the same object and method as the one added.
  if (auto* field = FieldOf(*SceneObject()))
    field->OnValueChanged().RemoveListener(VornEngine::Delegate<void(std::string)>::Bind(this, &PromptInput::OnEdited));
}

void PromptInput::OnEdited(std::string text) {
  if (auto* viewModel = SceneObject()->GetComponent<InputViewModel>()) viewModel->SetText(text);
}

}  // namespace Tavrin::Samples
