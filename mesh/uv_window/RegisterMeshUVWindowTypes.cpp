#include "mesh/uv_window/RegisterMeshUVWindowTypes.h"

#include "mesh/uv_window/ManualUVEditorView.h"
#include "mesh/uv_window/ManualUVRenderer.h"
#include "mesh/uv_window/ManualUVSceneComponent.h"
#include "mesh/uv_window/UVAutoEditorPanel.h"
#include "mesh/uv_window/UVEditor.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::PlykitIntegration {

namespace {
constexpr const char* kNamespace = "Arbelt.PlykitIntegration";
}

void RegisterMeshUVWindowTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.PlykitIntegration");
  module.Component<ManualUVRenderer, QvCommon::QvEComponent>(kNamespace, "ManualUVRenderer");
  module.Component<ManualUVSceneComponent, QvCommon::QvEComponent>(kNamespace, "ManualUVSceneComponent");
  module.Component<ManualUVEditorView, QvCommon::RuntimeCameraWindow>(kNamespace, "ManualUVEditorView");
  module.Component<UVEditor, VornEngine::ScriptBehaviour>(kNamespace, "UVEditor");
  module.Component<UVAutoEditorPanel, VornEngine::ScriptBehaviour>(kNamespace, "UVAutoEditorPanel");
}

}  // namespace Arbelt::PlykitIntegration
