/*
 * Enters five component types into the reflection registry, each paired with its base type and a
 * plain name under one shared namespace. The libraries' own registrations run first, and a guard
 * at the top lets the whole sequence through once.
 */
#include "mesh/uv_window/RegisterMeshUVWindowTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "handles/RegisterHandlesTypes.h"
#include "inspector/RegisterInspectorTypes.h"
#include "mesh/RegisterMeshTypes.h"
#include "mesh/uv_window/ManualUVEditorView.h"
#include "mesh/uv_window/ManualUVRenderer.h"
#include "mesh/uv_window/ManualUVSceneComponent.h"
#include "mesh/uv_window/UVAutoEditorPanel.h"
#include "mesh/uv_window/UVEditor.h"
#include "modelling_tool/base/RegisterModellingToolBaseTypes.h"
#include "platform/plykit/RegisterPlykitTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "scene_view/RegisterSceneViewTypes.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"

namespace Arbelt::PlykitIntegration {

namespace {
constexpr const char* kNamespace = "Arbelt.PlykitIntegration";
}

void RegisterMeshUVWindowTypes() {
  static bool registered = false;
  // The flag is set before the work starts, so a call that came back here from one of the
  // registrations below would return at once instead of recursing.
  if (std::exchange(registered, true)) return;
  // The libraries go before this module because the entries below name bases from outside it, such
  // as QvCommon::QvEComponent and QvCommon::RuntimeCameraWindow.
  Plykit::RegisterPlykitTypes();
  Arbelt::QvCommon::RegisterSceneViewBaseTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Arbelt::QvHandles::RegisterHandlesTypes();
  Arbelt::QvCommon::RegisterSceneViewTypes();
  Arbelt::QvCommon::RegisterEditorShellTypes();
  Arbelt::DaRevadi::RegisterInspectorTypes();
  Arbelt::DeDudaziv::RegisterModellingToolBaseTypes();
  RegisterMeshTypes();
  // The module name is a separate argument from kNamespace although the text is the same; changing
  // one leaves the other as it was.
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.PlykitIntegration");
  module.Component<ManualUVRenderer, QvCommon::QvEComponent>(kNamespace, "ManualUVRenderer");
  module.Component<ManualUVSceneComponent, QvCommon::QvEComponent>(kNamespace, "ManualUVSceneComponent");
  module.Component<ManualUVEditorView, QvCommon::RuntimeCameraWindow>(kNamespace, "ManualUVEditorView");
  // The second type argument repeats the base from the class declaration, so the two must be
  // changed together.
  module.Component<UVEditor, VornEngine::ScriptBehaviour>(kNamespace, "UVEditor");
  module.Component<UVAutoEditorPanel, VornEngine::ScriptBehaviour>(kNamespace, "UVAutoEditorPanel");
}

}  // namespace Arbelt::PlykitIntegration
