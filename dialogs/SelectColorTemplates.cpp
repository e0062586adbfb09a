/*
 * Builds the colour dialog's content in its two forms. The window form is a template object with a
 * SelectColorDialog on it, offered through a window descriptor; the view-model form is added to an
 * object that already exists. Neither adds a picker here, since SelectColorDialog and
 * SelectColorView make their own as they are created.
 */
#include "dialogs/SelectColorTemplates.h"

#include "core/RuntimeWindow.h"
#include "core/RuntimeWindowType.h"
#include "dialogs/DialogWiring.h"
#include "dialogs/SelectColorDialog.h"
#include "dialogs/SelectColorView.h"
#include "dialogs/SelectColorViewModel.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/EditorShellTemplates.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "view_models/ViewBinding.h"

namespace Arbelt::DaRevadi {

using VornEngine::UI::RectTransform;

namespace {

RectTransform* NewContent(const char* name) {
  VornEngine::SceneObject* root = VornEngine::SceneObject::CreateTemplate(name);
  auto* rect = root->AddComponent<RectTransform>();
  // Leaves a margin around the centred 320 by 270 picker: 20 at each side, 15 above and below.
  rect->SetSizeDelta({360, 300});
  return rect;
}

}  // namespace

VornEngine::SceneObject* SelectColorTemplates::CreateSelectColorDialogContent() {
  RectTransform* content = NewContent("SelectColor");
  content->SceneObject()->AddComponent<SelectColorDialog>();
  return content->SceneObject();
}

void SelectColorTemplates::AddViewModelForm(RectTransform& content) {
  VornEngine::SceneObject* object = content.SceneObject();
  // Inactive while it is built, so the binding's first connect sees its whole configuration.
  const bool active = object->ActiveSelf();
  object->SetActive(false);
  object->AddComponent<QvCommon::RuntimeWindow>()->SetWindowType(QvCommon::RuntimeWindowType::SelectColor);
  object->AddComponent<ViewModels::SelectColorViewModel>();
  object->AddComponent<Views::SelectColorView>();
  // The binding names its ends by text, so renaming the class or its namespace means changing this
  // string too; the compiler will not notice a mismatch.
  const std::string viewModel = "Arbelt.DaRevadi.ViewModels.SelectColorViewModel";
  UIControls::TwoWayPropertyBindingSlim color;
  // ColorChanged tells the binding when to read the view's colour; the view model announces its
  // own changes under the name SelectedColor.
  color.ViewPropertyName = "SelectColorView.SelectedColor";
  color.ViewEventName = "SelectColorView.ColorChanged";
  color.ViewModelPropertyName = viewModel + ".SelectedColor";
  auto* binding = object->AddComponent<Binding::ViewBinding>();
  binding->SetTwoWayPropertyBindings(std::vector<UIControls::TwoWayPropertyBindingSlim>{color});
  ViewModels::DialogWiring::Add(content, viewModel);
  // Goes back to the state found on entry, so content that came in inactive stays inactive.
  object->SetActive(active);
}

std::vector<std::pair<std::string, std::shared_ptr<QvCommon::WindowDescriptor>>>
SelectColorTemplates::BuiltInContents() {
  // Every call builds a new template object for the descriptor.
  return {{BuiltInWindowNames::SelectColor,
           EditorShellTemplates::Descriptor("Select Color", CreateSelectColorDialogContent(), "QvE_Dialog_Select")}};
}

}  // namespace Arbelt::DaRevadi
