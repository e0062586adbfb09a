#include "phone_layout/PhoneLayoutTemplates.h"

#include "core/KnownAssemblies.h"
#include "editor_shell/EditorShellTemplates.h"
#include "phone_layout/LowMemoryTrigger.h"
#include "phone_layout/MobileMainMenuDefinition.h"
#include "phone_layout/MobileLayoutInit.h"
#include "phone_layout/MobileWindowInits.h"
#include "phone_layout/RegisterPhoneLayoutTypes.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui_controls/DockTemplates.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/Tab.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::DaRevadi {

using VornEngine::SceneObject;
using VornEngine::UI::RectTransform;
using VornEngine::UI::UIFactory;

namespace {

// Rows a finger can tell apart, a third taller than the desktop's.
constexpr float kRowHeight = 32.0f;

RectTransform* TemplateRect(const char* name) {
  return SceneObject::CreateTemplate(name)->AddComponent<RectTransform>();
}

// A window content's own row template, made taller; the content template stays alive as the row's owner.
RectTransform* PhoneRow(SceneObject* content) {
  auto* view = content->GetComponentInChildren<UIControls::VirtualizingScrollRect>(true);
  RectTransform* row = view ? view->ContainerTemplate() : nullptr;
  if (row) row->SetSizeDelta({row->SizeDelta().x, kRowHeight});
  return row;
}

// Tabs keep their width, so every header reads whole and the tab strip scrolls instead.
UIControls::Tab* PhoneTab() {
  UIControls::Tab* tab = UIControls::DockTemplates::CreateTab();
  if (auto* element = tab->GetComponent<VornEngine::UI::LayoutElement>()) element->SetMinWidth(element->PreferredWidth());
  return tab;
}

RectTransform* MobileLayer() {
  RectTransform* layer = TemplateRect("MobileLayer");
  UIControls::RectTransformExtensions::Stretch(*layer);
  return layer;
}

}  // namespace

SceneObject* PhoneLayoutTemplates::CreateHeaderBar() {
  RectTransform* bar = TemplateRect("Header");
  UIFactory::CreatePanel(bar)->SceneObject()->SetName("Background");
  VornEngine::UI::Text* title = UIFactory::CreateText(bar, "Tavrin");
  title->SceneObject()->SetName("Title");
  title->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
  UIControls::RectTransformExtensions::Stretch(*static_cast<RectTransform*>(title->Transform()));
  return bar->SceneObject();
}

SceneObject* PhoneLayoutTemplates::CreateFooterBar() {
  RectTransform* bar = TemplateRect("Footer");
  UIFactory::CreatePanel(bar)->SceneObject()->SetName("Background");
  return bar->SceneObject();
}

SceneObject* PhoneLayoutTemplates::CreatePhoneExtensions() {
  SceneObject* phone = SceneObject::Create("Phone");
  phone->SetActive(false);
  auto* layout = phone->AddComponent<MobileLayoutInit>();
  layout->m_tabPrefab = PhoneTab();
  layout->m_sceneWindow = EditorShellTemplates::CreateSceneContent();
  layout->m_headerPanel = CreateHeaderBar();
  layout->m_footerPanel = CreateFooterBar();

  phone->AddComponent<MobileSceneWindowInit>()->m_mobileLayerPrefab = MobileLayer();
  phone->AddComponent<MobileHierarchyWindowInit>()->m_treeViewItemPrefab =
      PhoneRow(EditorShellTemplates::CreateHierarchyContent());
  auto* project = phone->AddComponent<MobileProjectWindowInit>();
  project->m_treeViewItemPrefab = PhoneRow(EditorShellTemplates::CreateProjectTreeContent());
  project->m_listBoxItemPrefab = PhoneRow(EditorShellTemplates::CreateProjectFolderContent());
  phone->AddComponent<MobileAnimationWindowInit>();
  phone->AddComponent<LowMemoryTrigger>();
  phone->AddComponent<MobileMainMenuDefinition>();
  QvCommon::KnownAssemblies::Add(kPhoneLayoutModule);
  return phone;
}

}  // namespace Arbelt::DaRevadi
