/*
 * Hooks the deformer into the editor: once the editor exists it makes sure the scene has a
 * MeshDeformerTool, loads the strings, creates the window content and registers it as a window
 * type. OpenMeshDeformer later asks the window manager for that type by the same name, so
 * registration has to come first.
 */
#include "tools/deformer/MeshDeformerInit.h"

#include <memory>

#include "core/ILocalization.h"
#include "core/ILocalizationExt.h"
#include "core/IOC.h"
#include "editor_shell/IWindowManager.h"
#include "editor_shell/WindowDescriptor.h"
#include "platform/engine/Find.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "tools/deformer/MeshDeformerTool.h"
#include "tools/deformer/MeshDeformerViewTemplate.h"

namespace Arbelt::MeshDeformer3 {

using QvCommon::IOC;

void MeshDeformerInit::OnEditorExist() {
  EditorExtension::OnEditorExist();
  // Added only when none is found, so a repeated call does not stack a second tool.
  if (!VornEngine::FindFirst<MeshDeformerTool>(true)) SceneObject()->AddComponent<MeshDeformerTool>();
  auto* localization = IOC::Resolve<QvCommon::ILocalization>();
  if (localization) localization->LoadStringResources("QvDeformer.StringResources");
  // Built once and kept for later calls.
  if (!m_meshDeformerWindow) m_meshDeformerWindow = MeshDeformerViewTemplate::Create(localization);
  auto* windowManager = IOC::Resolve<QvCommon::IWindowManager>();
  // Without a window manager the tool and the window content still exist, but nothing is
  // registered or styled.
  if (!windowManager) return;
  auto descriptor = std::make_shared<QvCommon::WindowDescriptor>();
  descriptor->Header =
      QvCommon::ILocalizationExt::GetString(localization, "ID_QvDeformer_WM_Header_Deformer", "Deformer");
  descriptor->Icon = VornEngine::Resources::Load<VornEngine::Sprite>("meshdeformer-24");
  descriptor->MaxWindows = 1;
  descriptor->ContentPrefab = m_meshDeformerWindow;
  windowManager->RegisterWindow(QvCommon::CustomWindowDescriptor{kWindowTypeName, false, descriptor});
  EnableStyling(m_meshDeformerWindow.Get());
}

void MeshDeformerInit::OpenMeshDeformer() {
  // Does nothing when no window manager is available.
  if (auto* windowManager = IOC::Resolve<QvCommon::IWindowManager>()) {
    windowManager->CreateWindow(kWindowTypeName, true, UIControls::RegionSplitType::None, 0.3f, nullptr);
  }
}

}  // namespace Arbelt::MeshDeformer3
