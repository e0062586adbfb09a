/*
 * Fills the type registry for the whole editor core in a single pass. The platform layers go
 * first, then the scene view base types, then the core's own enums, interfaces, classes and
 * components, and finally the groups that live in functions of their own. A static flag makes
 * later calls return at once. The order matters because the core's components name engine and UI
 * classes as their bases.
 */
#include "core/RegisterCoreTypes.h"

#include <utility>

#include "core/IOCGroup.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/LockAxes.h"
#include "core/MultiSelectionMode.h"
#include "core/RegisterCoreInteractionTypes.h"
#include "core/RegisterCoreRenderingTypes.h"
#include "core/RegisterCoreUtilities.h"
#include "core/RegisterObjectRegistryTypes.h"
#include "core/RegisterRuntimeTypes.h"
#include "core/RuntimeTool.h"
#include "core/RuntimeTools.h"
#include "core/SelectionMode.h"
#include "core/SnapToMode.h"
#include "core/SnappingMode.h"
#include "platform/binding/RegisterBindingTypes.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/formats/RegisterFormatsTypes.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/ClassBuilder.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/RegisterUITypes.h"
#include "scene_view/base/RegisterSceneViewBaseTypes.h"

namespace Arbelt::QvCommon {

void RegisterCoreTypes() {
  static bool registered = false;
  // The exchange returns the old value: false on the first call, which goes on, and true on the
  // second, which returns. The flag is set before any work is done, so a call made from within one
  // of the functions below returns too, instead of starting over. If one of them throws, a later
  // call does not try again.
  if (std::exchange(registered, true)) return;
  // The engine layer goes first; it is the namespace of ScriptBehaviour, the base given for the
  // components below.
  VornEngine::RegisterEngineTypes();
  ::Reflection::RegisterReflectionTypes();
  Formats::RegisterFormatsTypes();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  // Has to come before RegisterCoreInteractionTypes, which names the UI layer's
  // StandaloneInputModule as a base class.
  VornEngine::UI::RegisterUITypes();
  Binding::RegisterBindingTypes();
  // The last of the layers outside the core; from here on the entries go into the core's own
  // module.
  RegisterSceneViewBaseTypes();
  constexpr const char* kNamespace = "Arbelt.QvCommon";
  ::Reflection::ModuleBuilder module = ::Reflection::Registry::Module("Arbelt.QvCommon");

  // The strings are the names the registry knows the values by. They are written out by hand, so a
  // new tool needs a pair here as well as in the enum.
  module.Enum<RuntimeTool>(kNamespace, "RuntimeTool",
                           {{"None", RuntimeTool::None},
                            {"Move", RuntimeTool::Move},
                            {"Rotate", RuntimeTool::Rotate},
                            {"Scale", RuntimeTool::Scale},
                            {"View", RuntimeTool::View},
                            {"Rect", RuntimeTool::Rect},
                            {"Custom", RuntimeTool::Custom},
                            {"Sculpt", RuntimeTool::Sculpt},
                            {"Paint", RuntimeTool::Paint},
                            {"Render", RuntimeTool::Render}});
  // This enum and the next belong to the pivot settings, which RuntimeTools exposes further down
  // as properties. Those properties are given both a getter and a setter, as
  // Reflection::IsSerializable requires of a property.
  module.Enum<RuntimePivotMode>(kNamespace, "RuntimePivotMode",
                                {{"Center", RuntimePivotMode::Center},
                                 {"Pivot", RuntimePivotMode::Pivot},
                                 {"Custom", RuntimePivotMode::Custom}});
  module.Enum<RuntimePivotRotation>(kNamespace, "RuntimePivotRotation",
                                    {{"Local", RuntimePivotRotation::Local},
                                     {"Global", RuntimePivotRotation::Global},
                                     {"LocalObject", RuntimePivotRotation::LocalObject}});
  // The small two-value enums from here on follow the same pattern of name and value pairs.
  module.Enum<SnappingMode>(kNamespace, "SnappingMode",
                            {{"BoundingBox", SnappingMode::BoundingBox}, {"Vertex", SnappingMode::Vertex}});
  module.Enum<SelectionMode>(kNamespace, "SelectionMode", {{"Part", SelectionMode::Part}, {"Root", SelectionMode::Root}});
  module.Enum<MultiSelectionMode>(kNamespace, "MultiSelectionMode",
                                  {{"Single", MultiSelectionMode::Single}, {"Multi", MultiSelectionMode::Multi}});
  module.Enum<SnapToMode>(kNamespace, "SnapToMode", {{"Off", SnapToMode::Off}, {"On", SnapToMode::On}});

  // Entered as interfaces, by name alone; IQvE is also the type that QvEUIRaycaster resolves
  // through IOC.
  module.Interface<IQvE>(kNamespace, "IQvE");
  module.Interface<IRuntimeSelection>(kNamespace, "IRuntimeSelection");
  module.Interface<IRuntimeUndo>(kNamespace, "IRuntimeUndo");
  // Undo records of the pivot settings read and write these two.
  module.Class<RuntimeTools>(kNamespace, "RuntimeTools")
      .Property("PivotMode", &RuntimeTools::PivotMode, &RuntimeTools::SetPivotMode)
      .Property("PivotRotation", &RuntimeTools::PivotRotation, &RuntimeTools::SetPivotRotation);
  // Runs after the enums and interfaces above and before the first component of the core.
  RegisterObjectRegistryTypes();

  // Registered without fields, in contrast to LockAxes next to it.
  module.Component<IOCGroup, VornEngine::ScriptBehaviour>(kNamespace, "IOCGroup");
  // Every lock is listed one by one, so a new axis needs its own line here to be found by name.
  // PivotMode and PivotRotation each come with a separate Value field, and the two belong
  // together.
  module.Component<LockAxes, VornEngine::ScriptBehaviour>(kNamespace, "LockAxes")
      .Field("PositionX", &LockAxes::PositionX)
      .Field("PositionY", &LockAxes::PositionY)
      .Field("PositionZ", &LockAxes::PositionZ)
      .Field("RotationX", &LockAxes::RotationX)
      .Field("RotationY", &LockAxes::RotationY)
      .Field("RotationZ", &LockAxes::RotationZ)
      .Field("RotationFree", &LockAxes::RotationFree)
      .Field("RotationScreen", &LockAxes::RotationScreen)
      .Field("ScaleX", &LockAxes::ScaleX)
      .Field("ScaleY", &LockAxes::ScaleY)
      .Field("ScaleZ", &LockAxes::ScaleZ)
      .Field("RectXY", &LockAxes::RectXY)
      .Field("RectYZ", &LockAxes::RectYZ)
      .Field("RectXZ", &LockAxes::RectXZ)
      .Field("PivotMode", &LockAxes::PivotMode)
      .Field("PivotModeValue", &LockAxes::PivotModeValue)
      .Field("PivotRotation", &LockAxes::PivotRotation)
      .Field("PivotRotationValue", &LockAxes::PivotRotationValue);

  // The remaining groups depend on the layers registered above, so they stay at the end. The
  // interaction and rendering groups open the module under the same name, which puts their entries
  // beside the ones made here.
  RegisterCoreInteractionTypes();
  RegisterCoreUtilities();
  RegisterCoreRenderingTypes();
  RegisterRuntimeTypes();
}

}  // namespace Arbelt::QvCommon
