#include "app/documents/BuildMaterialSettingsPanel.h"

#include <string>
#include <vector>

#include "app/documents/UIMaterialSettings.h"
#include "app/editing_screen/ToolbarButtonTemplates.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Tavrin {

namespace {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;
namespace UI = VornEngine::UI;

RectTransform* Group(RectTransform& parent, const std::string& name) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  rect->SceneObject()->AddComponent<UI::VerticalLayoutGroup>();
  return rect;
}

template <class T>
T* Named(T* control, const std::string& name) {
  control->SceneObject()->SetName(name);
  return control;
}

// A labelled row holding one control.
RectTransform* Row(RectTransform& parent, const std::string& label) {
  RectTransform* row = Group(parent, label + "Row");
  UIFactory::CreateText(row, label)->SceneObject()->SetName("Label");
  return row;
}

UI::Slider* UnitSlider(RectTransform& parent, const std::string& name) {
  UI::Slider* slider = Named(UIFactory::CreateSlider(Row(parent, name)), name);
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  return slider;
}

}  // namespace

UIMaterialSettings* BuildMaterialSettingsPanel(SceneObject& materialsModal) {
  auto* modal = static_cast<RectTransform*>(materialsModal.Transform());
  RectTransform* frame = Group(*modal, "MaterialFrame");
  RectTransform* content = Group(*frame, "MaterialContent");
  // On an object of its own that stays active, as the render panel: the screen reads the selection and listens to
  // the panel from its start, while the materials panel is still closed.
  auto* panel = SceneObject::Create("MaterialSettings")->AddComponent<UIMaterialSettings>();
  panel->MaterialIndexDropdown = Named(UIFactory::CreateDropdown(content), "MaterialIndexDropdown");
  panel->MaterialPreview = Named(UIFactory::CreateImage(content), "MaterialPreview");
  UIFactory::CreateButton(content, "Add Material")->OnClick().AddListener(
      VornEngine::Delegate<void()>::Bind(panel, &UIMaterialSettings::AddNewMaterial));
  panel->DeleteButton = Named(UIFactory::CreateButton(content, "Delete Material"), "DeleteButton");
  panel->DeleteButton->OnClick().AddListener(
      VornEngine::Delegate<void()>::Bind(panel, &UIMaterialSettings::DeleteMaterialConfirm));

  RectTransform* subpanel = Group(*content, "Subpanel");
  panel->Subpanel = subpanel->SceneObject();
  panel->MaterialName = Named(UIFactory::CreateInputField(Row(*subpanel, "Name")), "MaterialName");
  panel->Albedo = Named(UIFactory::CreateColorPicker(Row(*subpanel, "Albedo")), "Albedo");
  panel->Metallic = UnitSlider(*subpanel, "Metallic");
  panel->Smoothness = UnitSlider(*subpanel, "Smoothness");
  UI::Dropdown* mode = Named(UIFactory::CreateDropdown(Row(*subpanel, "Rendering Mode")), "RenderingModeDropdown");
  mode->ClearOptions();
  // In the blend modes' numeric order: the option index is the mode.
  mode->AddOptions(std::vector<std::string>{"Opaque", "Cutout", "Fade", "Transparent"});
  panel->RenderingModeDropdown = mode;
  panel->AddAlbedoTextureButton = Named(UIFactory::CreateButton(subpanel, "Add Texture"), "AddAlbedoTextureButton");
  panel->RemoveAlbedoTextureButton =
      Named(UIFactory::CreateButton(subpanel, "Remove Texture"), "RemoveAlbedoTextureButton");

  panel->OptionButtonTemplate = VornEngine::Resources::Load<SceneObject>(ToolbarButtonTemplates::kButton);
  panel->s_512 = VornEngine::Resources::Load<VornEngine::Sprite>("s_512");
  panel->s_1024 = VornEngine::Resources::Load<VornEngine::Sprite>("s_1024");
  panel->s_2048 = VornEngine::Resources::Load<VornEngine::Sprite>("s_2048");
  panel->s_sprite = VornEngine::Resources::Load<VornEngine::Sprite>("s_sprite");
  return panel;
}

}  // namespace Tavrin
