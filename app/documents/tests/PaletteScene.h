#pragma once
// What the palette panels' tests build of the editing screen: the workspace drop-down alone (on a manager that never
// runs, so that nothing else of the screen is needed), a confirm dialog whose title and text can be read, a palette
// of the default entry, "Brick" and "Glass", and the materials panel over it.

#include <string>
#include <vector>

#include "app/documents/BuildMaterialSettingsPanel.h"
#include "app/documents/UIMaterialSettings.h"
#include "app/editing_screen/UIModalManager.h"
#include "core/ConfirmDialog.h"
#include "modelling_tool/base/MaterialPalette.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace Tavrin::Testing {

inline UIModalManager* WorkspaceMode(VornEngine::UI::RectTransform& root, int mode) {
  VornEngine::SceneObject* host = VornEngine::SceneObject::Create("ModalManager");
  host->SetActive(false);
  auto* manager = host->AddComponent<UIModalManager>();
  manager->Mode = VornEngine::UI::UIFactory::CreateDropdown(&root);
  manager->Mode->AddOptions(std::vector<std::string>{"0", "1", "2", "3", "4", "5"});
  manager->Mode->SetValueWithoutNotify(mode);
  UIModalManager::Instance = manager;
  return manager;
}

inline Arbelt::QvCommon::ConfirmDialog* ReadableConfirmDialog(VornEngine::UI::RectTransform& root) {
  auto* dialog = VornEngine::SceneObject::Create("Dialog")->AddComponent<Arbelt::QvCommon::ConfirmDialog>();
  dialog->ConfirmDialogObject = VornEngine::SceneObject::Create("DialogBox");
  dialog->ConfirmDialogTitle = VornEngine::UI::UIFactory::CreateText(&root, "");
  dialog->ConfirmDialogText = VornEngine::UI::UIFactory::CreateText(&root, "");
  return dialog;
}

inline Arbelt::DeDudaziv::MaterialPalette* ThreeEntryPalette() {
  auto* palette =
      VornEngine::SceneObject::Create("MaterialPalette")->AddComponent<Arbelt::DeDudaziv::MaterialPalette>();
  const char* const names[] = {"Default", "Brick", "Glass"};
  for (const char* name : names) {
    VornEngine::Material* material = palette->AddNewMaterial();
    material->SetName(name);
    palette->Materials.emplace_back(material);
  }
  return palette;
}

inline UIMaterialSettings* MaterialsPanel(VornEngine::UI::RectTransform& root) {
  auto* modal = VornEngine::SceneObject::Create("MaterialsModal")->AddComponent<VornEngine::UI::RectTransform>();
  modal->SetParent(&root, false);
  return BuildMaterialSettingsPanel(*modal->SceneObject());
}

}  // namespace Tavrin::Testing
