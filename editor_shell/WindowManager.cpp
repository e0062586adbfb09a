#include "editor_shell/WindowManager.h"

#include <utility>

#include "core/IOC.h"
#include "editor_shell/BuiltInWindowNames.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Transform.h"
#include "platform/formats/CultureText.h"

namespace Arbelt::DaRevadi {

using QvCommon::CustomWindowDescriptor;

namespace {

std::string Key(const std::string& windowTypeName) { return Formats::CultureText::ToLowerInvariant(windowTypeName); }

struct Slot {
  const std::string& name;
  WindowManager::Descriptor WindowManager::*field;
  bool isDialog;
};

// The built-in names in the order a lookup compares them.
const std::vector<Slot>& LookupOrder() {
  using N = BuiltInWindowNames;
  using W = WindowManager;
  static const std::string empty = "empty", emptyDialog = "emptydialog";
  static const std::vector<Slot> order{
      {N::Scene, &W::m_sceneWindow, false},
      {N::Game, &W::m_gameWindow, false},
      {N::Hierarchy, &W::m_hierarchyWindow, false},
      {N::Inspector, &W::m_inspectorWindow, false},
      {N::Project, &W::m_projectWindow, false},
      {N::Console, &W::m_consoleWindow, false},
      {N::Animation, &W::m_animationWindow, false},
      {N::ToolsPanel, &W::m_toolsWindow, false},
      {N::SaveScene, &W::m_saveSceneDialog, true},
      {N::SaveAsset, &W::m_saveAssetDialog, true},
      {N::OpenProject, &W::m_openProjectDialog, true},
      {N::SelectAssetLibrary, &W::m_selectAssetLibraryDialog, true},
      {N::ImportAssets, &W::m_importAssetsDialog, true},
      {N::About, &W::m_aboutDialog, true},
      {N::SelectObject, &W::m_selectObjectDialog, true},
      {N::SelectColor, &W::m_selectColorDialog, true},
      {N::SelectAnimationProperties, &W::m_selectAnimationPropertiesDialog, true},
      {N::SaveFile, &W::m_saveFileDialog, true},
      {N::OpenFile, &W::m_openFileDialog, true},
      {emptyDialog, &W::m_emptyDialog, true},
      {empty, &W::m_empty, false},
  };
  return order;
}

// The order an override compares them in, which is its own.
const std::vector<Slot>& OverrideOrder() {
  static const std::vector<Slot> order = [] {
    std::vector<Slot> lookup = LookupOrder();
    auto at = [&](const std::string& name) {
      for (const Slot& slot : lookup)
        if (slot.name == name) return slot;
      throw VornEngine::InvalidOperationException("No built-in slot " + name);
    };
    using N = BuiltInWindowNames;
    std::vector<Slot> result;
    for (const std::string* name :
         {&N::Scene, &N::Game, &N::Hierarchy, &N::Inspector, &N::Project, &N::Console, &N::Animation, &N::SaveScene,
          &N::SaveAsset, &N::OpenProject, &N::ToolsPanel, &N::SelectAssetLibrary, &N::ImportAssets, &N::About,
          &N::SelectObject, &N::SelectColor, &N::SelectAnimationProperties, &N::SaveFile, &N::OpenFile})
      result.push_back(at(*name));
    result.push_back(lookup.back());             // "empty"
    result.push_back(lookup[lookup.size() - 2]);  // "emptydialog"
    return result;
  }();
  return order;
}

}  // namespace

WindowManager::WindowManager() {
  for (const Slot& slot : LookupOrder()) this->*slot.field = std::make_shared<QvCommon::WindowDescriptor>();
}

bool WindowManager::IsDialogOpened() const { return m_dialogManager && m_dialogManager->IsDialogOpened(); }

// ---- Registry ----

const CustomWindowDescriptor* WindowManager::FindRegistration(const std::string& key) const {
  auto found = m_typeToCustomWindow.find(key);
  return found == m_typeToCustomWindow.end() ? nullptr : &found->second;
}

WindowManager::Descriptor WindowManager::GetWindowDescriptor(const std::string& windowTypeName, bool& isDialog) {
  isDialog = false;
  if (windowTypeName.empty()) return nullptr;
  const std::string key = Key(windowTypeName);
  const CustomWindowDescriptor* registered = FindRegistration(key);
  if (registered && !m_useLegacyBuiltInWindows) {
    isDialog = registered->IsDialog;
    return registered->Descriptor;
  }
  for (const Slot& slot : LookupOrder()) {
    if (slot.name != key) continue;
    isDialog = slot.isDialog;
    return this->*slot.field;
  }
  if (!registered) return nullptr;
  isDialog = registered->IsDialog;
  return registered->Descriptor;
}

bool WindowManager::IsWindowRegistered(const std::string& windowTypeName) {
  bool isDialog = false;
  return GetWindowDescriptor(windowTypeName, isDialog) != nullptr;
}

bool WindowManager::RegisterWindow(const CustomWindowDescriptor& descriptor) {
  if (!descriptor.Descriptor) throw VornEngine::ArgumentNullException("The window type has no descriptor.", "desc");
  if (descriptor.TypeName.empty())
    throw VornEngine::ArgumentNullException("The window type has no name.", "desc.TypeName");
  return m_typeToCustomWindow.emplace(Key(descriptor.TypeName), descriptor).second;
}

void WindowManager::OverrideWindow(const std::string& windowTypeName, Descriptor descriptor) {
  if (windowTypeName.empty()) return;
  const std::string key = Key(windowTypeName);
  auto registered = m_typeToCustomWindow.find(key);
  if (registered != m_typeToCustomWindow.end() && !m_useLegacyBuiltInWindows) {
    registered->second.Descriptor = std::move(descriptor);
    return;
  }
  for (const Slot& slot : OverrideOrder()) {
    if (slot.name != key) continue;
    this->*slot.field = std::move(descriptor);
    return;
  }
}

void WindowManager::OverrideWindow(const std::string& windowTypeName, VornEngine::SceneObject* contentPrefab) {
  auto descriptor = std::make_shared<QvCommon::WindowDescriptor>();
  descriptor->MaxWindows = 1;
  descriptor->ContentPrefab = VornEngine::Ref<VornEngine::SceneObject>(contentPrefab);
  OverrideWindow(windowTypeName, std::move(descriptor));
}

void WindowManager::OverrideTools(VornEngine::Transform* toolsPrefab) {
  const CustomWindowDescriptor* registered = FindRegistration(BuiltInWindowNames::ToolsPanel);
  const Descriptor& tools = registered && !m_useLegacyBuiltInWindows ? registered->Descriptor : m_toolsWindow;
  if (tools)
    tools->ContentPrefab = VornEngine::Ref<VornEngine::SceneObject>(toolsPrefab ? toolsPrefab->SceneObject() : nullptr);
}

// ---- Engine steps ----

void WindowManager::OnCreate() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  if (!m_componentsRoot) m_componentsRoot = Transform();
  if (!m_dockPanels) VornEngine::Debug::LogError("m_activeWorkspace is null");
}

void WindowManager::OnFirstFrame() {
  for (const CustomWindowDescriptor& entry : m_customWindows) {
    if (entry.Descriptor && !entry.TypeName.empty()) m_typeToCustomWindow.emplace(Key(entry.TypeName), entry);
  }
  if (m_editor && m_sceneWindow) m_sceneWindow->MaxWindows = m_editor->CameraLayerSettings().MaxGraphicsLayers;
}

}  // namespace Arbelt::DaRevadi
