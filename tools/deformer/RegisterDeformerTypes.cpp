/*
 * Describes the curve types and the mesh deformer types to the reflection registry, one module for
 * each namespace. Base types go in before the types that name them, so the curve module is filled
 * first and the deformer module, whose Deformer derives from BaseSpline, last. A static flag makes
 * the whole run happen once.
 */
#include "tools/deformer/RegisterDeformerTypes.h"

#include <memory>
#include <utility>

#include "core/KnownAssemblies.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/EditorExtension.h"
#include "inspector/RegisterInspectorTypes.h"

#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/MeshCollider.h"
#include "platform/reflection/ModuleBuilder.h"
#include "tools/deformer/BaseSpline.h"
#include "tools/deformer/CatmullRomSpline.h"
#include "tools/deformer/ControlPointPicker.h"
#include "tools/deformer/Deformer.h"
#include "tools/deformer/IMeshDeformerTool.h"
#include "tools/deformer/MeshDeformerInit.h"
#include "tools/deformer/MeshDeformerTool.h"
#include "tools/deformer/MeshDeformerView.h"
#include "tools/deformer/PointPicker.h"
#include "tools/deformer/Segment.h"
#include "tools/deformer/SplineFollower.h"
#include "tools/deformer/SplineRenderer.h"
#include "tools/measurement/RegisterMeasurementTypes.h"
#include "ui_controls/MenuCommandAttribute.h"
#include "ui_controls/MenuDefinitionAttribute.h"

namespace Arbelt::Spline3 {

namespace {

// Called last, when BaseSpline, the base named for Deformer, is already registered. The using
// directive stays inside this function, so the deformer's names do not mix with the curve names in
// the rest of the file.
void RegisterMeshDeformerTypes() {
  using namespace MeshDeformer3;
  constexpr const char* kNamespace = "Arbelt.MeshDeformer3";
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kNamespace);
  // Names are paired with values by hand: a new enumerator stays unknown to the registry until it
  // is listed here.
  module.Enum<Axis>(kNamespace, "Axis", {{"X", Axis::X}, {"Y", Axis::Y}, {"Z", Axis::Z}});
  // The text and the member pointer are independent. Renaming a member breaks the build here, but
  // the text keeps the old name until it is changed by hand, and whatever looks the field up by
  // name depends on that text.
  module.Component<Deformer, BaseSpline>(kNamespace, "Deformer")
      .Field("m_axis", &Deformer::m_axis)
      .Field("m_approximation", &Deformer::m_approximation)
      .Field("m_isSelectable", &Deformer::m_isSelectable)
      .Field("m_pointsPerSegment", &Deformer::m_pointsPerSegment)
      .Field("m_isOriginalVisible", &Deformer::m_isOriginalVisible);
  // Registered without fields: the slices, curve indices and mesh references are filled by
  // Segment::Wrap and are not described to the registry.
  module.Component<Segment, VornEngine::ScriptBehaviour>(kNamespace, "Segment");
  module.Enum<MeshDeformerToolMode>(kNamespace, "MeshDeformerToolMode",
                                    {{"Object", MeshDeformerToolMode::Object},
                                     {"ControlPoint", MeshDeformerToolMode::ControlPoint},
                                     {"Settings", MeshDeformerToolMode::Settings}});
  // Comes before MeshDeformerTool, which names it in Implements.
  module.Interface<IMeshDeformerTool>(kNamespace, "IMeshDeformerTool");
  // The window's editors bind to the three settings by name.
  module.Component<MeshDeformerTool, VornEngine::ScriptBehaviour>(kNamespace, "MeshDeformerTool")
      .Implements<IMeshDeformerTool>()
      .Property("ShowTerminalPoints", &MeshDeformerTool::ShowTerminalPoints, &MeshDeformerTool::SetShowTerminalPoints)
      .Property("PointsPerSegment", &MeshDeformerTool::PointsPerSegment, &MeshDeformerTool::SetPointsPerSegment)
      .Property("ShowOriginal", &MeshDeformerTool::ShowOriginal, &MeshDeformerTool::SetShowOriginal);
  module.Component<MeshDeformerView, QvCommon::RuntimeWindow>(kNamespace, "MeshDeformerView");
  // The menu command is declared as data: the attribute on the static method carries the path
  // MenuWindow/Deformer, and the menus find it through the module name added at the end of this
  // function.
  module.Component<MeshDeformerInit, QvCommon::EditorExtension>(kNamespace, "MeshDeformerInit")
      .Attribute(std::make_shared<UIControls::MenuDefinitionAttribute>())
      .Field("m_meshDeformerWindow", &MeshDeformerInit::m_meshDeformerWindow)
      .StaticMethod("OpenMeshDeformer", &MeshDeformerInit::OpenMeshDeformer,
                    {.attributes = {std::make_shared<UIControls::MenuCommandAttribute>(
                         "MenuWindow/Deformer", "", false)}});
  // The editor's menus read the declarations of the modules it knows.
  QvCommon::KnownAssemblies::Add(kNamespace);
}

}  // namespace

void RegisterDeformerTypes() {
  static bool registered = false;
  // The flag is set before any registration starts, so a call that comes back here from one of the
  // libraries below returns at once instead of recursing. It is a plain bool without locking, so
  // calls belong on one thread.
  if (std::exchange(registered, true)) return;
  DaRevadi::RegisterMeasurementTypes();
  DaRevadi::RegisterInspectorTypes();
  constexpr const char* kNamespace = "Arbelt.Spline3";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.Spline3");
  // Registered although abstract, because CatmullRomSpline here and Deformer in the other module
  // name it as their base. It lists no fields; each derived curve lists its own, which is why
  // m_isSelectable appears on both.
  module.Component<BaseSpline, VornEngine::ScriptBehaviour>(kNamespace, "BaseSpline").Abstract();
  module.Component<CatmullRomSpline, BaseSpline>(kNamespace, "CatmullRomSpline")
      .Field("m_controlPoints", &CatmullRomSpline::m_controlPoints)
      .Field("m_showTerminalPoints", &CatmullRomSpline::m_showTerminalPoints)
      .Field("m_isLooping", &CatmullRomSpline::m_isLooping)
      .Field("m_isSelectable", &CatmullRomSpline::m_isSelectable);
  module.Component<SplineRenderer, VornEngine::ScriptBehaviour>(kNamespace, "SplineRenderer")
      .Field("m_step", &SplineRenderer::m_step)
      .Field("m_normalLength", &SplineRenderer::m_normalLength)
      .Field("m_lineColor", &SplineRenderer::m_lineColor)
      .Field("m_controlPointColor", &SplineRenderer::m_controlPointColor)
      .Field("m_layer", &SplineRenderer::m_layer);
  // Only the curve and the settings are listed. The running state (m_t, m_segT, m_segment,
  // m_isPlaying) is left out, so it is not reachable through these fields.
  module.Component<SplineFollower, VornEngine::ScriptBehaviour>(kNamespace, "SplineFollower")
      .Field("m_spline", &SplineFollower::m_spline)
      .Field("m_speed", &SplineFollower::m_speed)
      .Field("m_smoothRotation", &SplineFollower::m_smoothRotation)
      .Field("m_loop", &SplineFollower::m_loop)
      .Field("m_playOnStart", &SplineFollower::m_playOnStart);
  // Its point accessors are pure virtual, so it cannot be created itself; it is here as the base
  // of ControlPointPicker.
  module.Component<PointPicker, VornEngine::ScriptBehaviour>(kNamespace, "PointPicker").Abstract();
  module.Component<ControlPointPicker, PointPicker>(kNamespace, "ControlPointPicker");
  RegisterMeshDeformerTypes();
}

}  // namespace Arbelt::Spline3
