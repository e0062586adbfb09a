/*
 * Describes the measuring module to the reflection registry, once per process: the tool enum and
 * its interface, then the components with the fields that can be set by name. Bases are registered
 * ahead of the types that name them, and each field string pairs with a member pointer.
 */
#include "tools/measurement/RegisterMeasurementTypes.h"

#include <utility>

#include "editor_shell/RegisterEditorShellTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "tools/measurement/IMeasurementTools.h"
#include "tools/measurement/LineStripRenderer.h"
#include "tools/measurement/MeasureAngleTool.h"
#include "tools/measurement/MeasureDistanceTool.h"
#include "tools/measurement/MeasureToolText.h"
#include "tools/measurement/MeasurementTools.h"
#include "tools/measurement/MeasurementToolsUI.h"

namespace Arbelt::DaRevadi {

void RegisterMeasurementTypes() {
  static bool registered = false;
  // The flag is set before any work, so a nested call also returns at once instead of registering
  // twice.
  if (std::exchange(registered, true)) return;
  // The shell comes first because components below name its types, such as EditorExtension, as
  // their base.
  QvCommon::RegisterEditorShellTypes();
  constexpr const char* kNamespace = "Arbelt.DaRevadi";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi.Measurement");
  module.Enum<MeasurementToolType>(kNamespace, "MeasurementToolType",
                                   {{"None", MeasurementToolType::None},
                                    {"Distance", MeasurementToolType::Distance},
                                    {"Angle", MeasurementToolType::Angle}});
  module.Interface<IMeasurementTools>(kNamespace, "IMeasurementTools");
  // Colours and the loop flag are exposed; Vertices is not, as the strip's points are supplied by
  // code at run time.
  module.Component<LineStripRenderer, VornEngine::ScriptBehaviour>(kNamespace, "LineStripRenderer")
      .Field("m_lineColor", &LineStripRenderer::m_lineColor)
      .Field("m_controlPointColor", &LineStripRenderer::m_controlPointColor)
      .Field("IsLoop", &LineStripRenderer::IsLoop);
  // MeasureTool goes before the distance and angle tools, which name it as base and add no fields
  // of their own.
  module.Component<MeasureTool, QvCommon::QvEComponent>(kNamespace, "MeasureTool")
      .Field("m_renderer", &MeasureTool::m_renderer)
      .Field("m_pointerRenderer", &MeasureTool::m_pointerRenderer)
      .Field("m_output", &MeasureTool::m_output);
  module.Component<MeasureDistanceTool, MeasureTool>(kNamespace, "MeasureDistanceTool");
  module.Component<MeasureAngleTool, MeasureTool>(kNamespace, "MeasureAngleTool");
  module.Component<MeasureToolText, VornEngine::ScriptBehaviour>(kNamespace, "MeasureToolText")
      .Field("m_fontSize", &MeasureToolText::m_fontSize);
  // Implements links the component to the interface registered above, besides its EditorExtension
  // base.
  module.Component<MeasurementTools, QvCommon::EditorExtension>(kNamespace, "MeasurementTools")
      .Implements<IMeasurementTools>()
      .Field("m_distanceTool", &MeasurementTools::m_distanceTool)
      .Field("m_angleTool", &MeasurementTools::m_angleTool);
  module.Component<MeasurementToolsUI, VornEngine::ScriptBehaviour>(kNamespace, "MeasurementToolsUI")
      .Field("m_toggleDistance", &MeasurementToolsUI::m_toggleDistance)
      .Field("m_toggleAngle", &MeasurementToolsUI::m_toggleAngle);
}

}  // namespace Arbelt::DaRevadi
