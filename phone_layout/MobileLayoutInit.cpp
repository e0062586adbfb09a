#include "phone_layout/MobileLayoutInit.h"

#include <limits>
#include <utility>
#include <vector>

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "editor_shell/BusyIndicator.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/Workspace.h"
#include "phone_layout/MobileWindowNames.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SettingsStore.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/base/RenderPipelineInfo.h"
#include "ui_controls/DockPanel.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;
using QvCommon::IWindowManager;
using UIControls::LayoutInfo;

namespace {

constexpr int kNoLimit = std::numeric_limits<std::int32_t>::max();

}  // namespace

void MobileLayoutInit::OnCreate() {
  if (m_persistentLayout && m_persitentLayoutName.empty()) m_persitentLayoutName = "MobileLayoutInit";
  LayoutExtension::OnCreate();
}

void MobileLayoutInit::OnInit() {
  LayoutExtension::OnInit();
  // The phone layout is rebuilt on every start (a stored one is never read back), so none is written either.
  m_persistentLayout = false;
  QvCommon::RenderPipelineInfo::UseForegroundLayerForUI = false;

  QvCommon::IQvE* editor = IOC::Resolve<QvCommon::IQvE>();
  VornEngine::SceneObject* root = editor && editor->Root() ? editor->Root()->SceneObject() : nullptr;
  if (m_regionPrefab && root) {
    if (auto* dockPanel = root->GetComponentInChildren<UIControls::DockPanel>())
      dockPanel->SetRegionPrefab(m_regionPrefab.Get());
  }

  if (auto* appearance = IOC::Resolve<QvCommon::IQvEAppearance>()) {
    appearance->SetIsMainMenuActive(!m_hideMainMenu);
    appearance->SetIsFooterActive(!m_hideFooter);
    appearance->SetIsUIBackgroundActive(appearance->IsMainMenuActive() || appearance->IsFooterActive());
  }

  if (m_setUIScale) ApplySettings();

  if (auto* busy = root ? root->GetComponentInChildren<BusyIndicator>(true) : nullptr) {
    if (auto* rect = busy->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()) {
      rect->SetAnchorMin({0, 1});
      rect->SetAnchorMax({0, 1});
      rect->SetPivot({0.5f, 0.5f});
      rect->SetAnchoredPosition({25, -25});
    }
  }
}

void MobileLayoutInit::ApplySettings() {
  m_settingsComponent = QvCommon::InterfaceRef<QvCommon::ISettingsComponent>(IOC::Resolve<QvCommon::ISettingsComponent>());
  QvCommon::ISettingsComponent* settings = m_settingsComponent.Get();
  if (!settings) return;
  settings->SetSettingsKeyPrefix(kSettingsKeyPrefix);
  // The service shows a set scale only while its automatic scale is off.
  auto setScale = [settings](float scale) {
    settings->SetUIAutoScale(false);
    settings->SetUIScale(scale);
    settings->EndEditUIScale();
  };
  if (m_uiScaleOverride > 0) {
    setScale(m_uiScaleOverride);
  } else if (!VornEngine::SettingsStore::HasKey(kInitializedKey)) {
    setScale(kFirstStartUIScale);
    VornEngine::SettingsStore::SetInt(kInitializedKey, 1);
  }
  settings->SetRotationSensitivity(kRotationSensitivity);
}

void MobileLayoutInit::OnRegisterWindows(IWindowManager& wm) {
  LayoutExtension::OnRegisterWindows(wm);
  auto* localization = IOC::Resolve<QvCommon::ILocalization>();
  UIControls::Tab* tab = m_tabPrefab.Get();

  // The tool strip shares the menu bar's row: left without it, it would lie over the layout's top edge.
  if (m_hideMainMenu) wm.OverrideTools(nullptr);

  auto scene = std::make_shared<QvCommon::WindowDescriptor>();
  scene->ContentPrefab = m_sceneWindow.Get();
  wm.OverrideWindow(BuiltInWindowNames::Scene, std::move(scene));

  using N = MobileWindowNames;
  RegisterWindow(wm, N::GameObject, "", nullptr, tab, m_gameObjectWindow.Get(), false, kNoLimit);
  RegisterWindow(wm, N::Component, "", m_componentWindowIcon.Get(), tab, m_componentWindow.Get(), false, kNoLimit);
  RegisterWindow(wm, N::AddComponent, "", nullptr, tab, m_addComponentWindow.Get(), false, kNoLimit);
  RegisterWindow(wm, N::Creator, "", m_creatorWindowIcon.Get(), tab, m_creatorWindow.Get(), false, kNoLimit);
  RegisterWindow(wm, N::ContextMenu, "", m_contextMenuWindowIcon.Get(), tab, m_contextMenuWindow.Get(), false,
                 kNoLimit);
  RegisterWindow(wm, N::MainMenu, "", nullptr, tab, m_mainMenuWindow.Get(), false, kNoLimit);
  RegisterWindow(wm, N::Importer,
                 QvCommon::ILocalizationExt::GetString(localization, "ID_DaRevadi_MobileImporterView", "Import"),
                 m_importWindowIcon.Get(), m_importerWindow.Get(), true, kNoLimit);

  EnableStyling(tab ? tab->SceneObject() : nullptr);
  for (VornEngine::SceneObject* prefab : {m_gameObjectWindow.Get(), m_addComponentWindow.Get(), m_creatorWindow.Get(),
                                          m_contextMenuWindow.Get(), m_mainMenuWindow.Get(), m_importerWindow.Get()})
    EnableStyling(prefab);
}

VornEngine::Transform* MobileLayoutInit::Bar(VornEngine::SceneObject* panel) {
  if (panel->IsTemplate()) {
    VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(panel);
    copy->SetName(panel->Name());
    panel = copy;
  }
  EnableStyling(panel);
  return panel->Transform();
}

namespace {

// The bar's own height, kept in its layout element: the shell's bar stretches whatever it holds.
float BarHeight(VornEngine::Transform* bar) {
  auto* element = bar ? bar->SceneObject()->GetComponent<VornEngine::UI::LayoutElement>() : nullptr;
  return element ? element->PreferredHeight() : 0.0f;
}

// The shell's bars have no height of their own: one holding a phone bar takes that bar's height at its edge of the
// UI. The bottom bar is also the shell's footer, hidden with it: it shows again for the phone's footer, which
// replaced the footer's content.
void FitShellBar(VornEngine::UI::RectTransform* shellBar, float height, bool top) {
  if (!shellBar) return;
  shellBar->SceneObject()->SetActive(true);
  shellBar->SetPivot({0.5f, top ? 1.0f : 0.0f});
  shellBar->SetSizeDelta({0, height});
}

}  // namespace

void MobileLayoutInit::OnBeforeBuildLayout(IWindowManager& wm) {
  LayoutExtension::OnBeforeBuildLayout(wm);
  Workspace* workspace = wm.ActiveWorkspace();
  float bottom = 0;
  float top = 0;
  if (m_hideFooter && m_footerPanel) {
    VornEngine::Transform* footer = Bar(m_footerPanel.Get());
    bottom = BarHeight(footer);
    wm.SetBottomBar(footer);
    FitShellBar(workspace ? workspace->BottomBar() : nullptr, bottom, false);
  }
  if (m_hideMainMenu && m_headerPanel) {
    VornEngine::Transform* header = Bar(m_headerPanel.Get());
    top = BarHeight(header);
    wm.SetTopBar(header);
    FitShellBar(workspace ? workspace->TopBar() : nullptr, top, true);
  }
  // With the menu bar and footer hidden the shell lays its windows over the whole UI: they keep between the bars.
  UIControls::DockPanel* panel = workspace ? workspace->DockPanel() : nullptr;
  if (auto* root = panel ? dynamic_cast<VornEngine::UI::RectTransform*>(panel->Transform()) : nullptr) {
    if (bottom > 0) root->SetOffsetMin({root->OffsetMin().x, bottom});
    if (top > 0) root->SetOffsetMax({root->OffsetMax().x, -top});
  }
}

MobileLayoutInit::Layout MobileLayoutInit::GetSavedLayoutInfo(IWindowManager& wm) { return GetLayoutInfo(wm); }

MobileLayoutInit::Layout MobileLayoutInit::GetLayoutInfo(IWindowManager& wm) {
  using N = BuiltInWindowNames;
  // A window that cannot be made (at its type's limit, or given no content) is left out, so the rest still lays out.
  auto tab = [this, &wm](const std::string& type) -> Layout {
    std::shared_ptr<QvCommon::WindowDescriptor> wd;
    VornEngine::Transform* content = wm.CreateWindow(type, wd);
    return content && wd ? CreateLayoutInfo(wm, content, *wd) : nullptr;
  };

  std::shared_ptr<QvCommon::WindowDescriptor> sceneDescriptor;
  VornEngine::Transform* sceneContent = wm.CreateWindow(N::Scene, sceneDescriptor);
  Layout scene = sceneContent && sceneDescriptor ? wm.CreateLayoutInfo(sceneContent, *sceneDescriptor) : nullptr;
  if (scene) scene->IsHeaderVisible = false;
  std::vector<Layout> tabs;
  for (const std::string* type : {&N::Inspector, &N::Hierarchy, &N::Project, &N::Animation, &N::Console})
    tabs.push_back(tab(*type));
  const bool vertical = VornEngine::Screen::Height() >= VornEngine::Screen::Width();
  if (wm.IsWindowRegistered("Plykit")) tabs.push_back(tab("Plykit"));
  tabs.push_back(tab(N::Game));
  std::erase(tabs, nullptr);

  Layout group = tabs.empty() ? nullptr : LayoutInfo::Group(std::move(tabs));
  if (!scene || !group) return scene ? scene : group;
  return vertical ? LayoutInfo::Vertical(std::move(scene), std::move(group), kSceneRatio)
                  : LayoutInfo::Horizontal(std::move(scene), std::move(group), kSceneRatio);
}

MobileLayoutInit::Layout MobileLayoutInit::CreateLayoutInfo(IWindowManager& wm, VornEngine::Transform* content,
                                                           const QvCommon::WindowDescriptor& descriptor) {
  UIControls::Tab* prefab = m_tabPrefab.Get();
  if (!prefab) {
    // Without a tab template the dock panel's own tab is made, with the same flags.
    Layout node = wm.CreateLayoutInfo(content, descriptor);
    node->SetCanDrag(false);
    node->SetCanClose(false);
    node->SetCanMaximize(true);
    return node;
  }
  UIControls::Tab* tab = VornEngine::Object::Instantiate(prefab);
  tab->SceneObject()->SetName("Tab " + descriptor.Header);
  tab->SetText(descriptor.Header);
  tab->SetIcon(descriptor.Icon.Get());
  return std::make_shared<LayoutInfo>(content, tab, false, false, true);
}

}  // namespace Arbelt::DaRevadi
