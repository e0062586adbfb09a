/*
 * Describes the event records and the event system's components to the reflection registry, under
 * the names given as strings. One module builder is opened and passed by reference through two
 * steps: first the records that a persistent listener is made of, then the components. Within each
 * step a type registered here comes after those it is built from or derives from. The component
 * calls take the class, its base and its properties together, so no separate pass for members
 * follows.
 */
#include "platform/ui/RegisterEventSystemTypes.h"

#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/BaseInput.h"
#include "platform/ui/BaseInputModule.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/VornEvent.h"

namespace VornEngine::UI {
namespace {
// Namespace and module are separate names: a component under kEventSystems still goes into the
// module opened with kEventSystemModule.
constexpr const char* kEventSystems = "VornEngine.EventSystems";
constexpr const char* kEvents = "VornEngine.Events";
// Serves as the module's name and also as the namespace of GraphicRaycaster and its enumeration,
// so changing it moves both.
constexpr const char* kEventSystemModule = "VornEngine.UI";

// Works from the inside out: argument cache, one call, the list of calls, the group, then the
// event holding the group. Fields are bound by pointer to member, so renaming a member in C++
// breaks the build here, while the string beside it has to be changed by hand.
void RegisterListenerRecords(Reflection::ModuleBuilder& module) {
  module.Enum<PersistentListenerMode>(kEvents, "PersistentListenerMode",
                                      {{"EventDefined", PersistentListenerMode::EventDefined},
                                       {"Void", PersistentListenerMode::Void},
                                       {"Object", PersistentListenerMode::Object},
                                       {"Int", PersistentListenerMode::Int},
                                       {"Float", PersistentListenerMode::Float},
                                       {"String", PersistentListenerMode::String},
                                       {"Bool", PersistentListenerMode::Bool}});
  module.Enum<VornEventCallState>(kEvents, "VornEventCallState",
                                  {{"Off", VornEventCallState::Off},
                                   {"EditorAndRuntime", VornEventCallState::EditorAndRuntime},
                                   {"RuntimeOnly", VornEventCallState::RuntimeOnly}});
  // Five of the modes above (Object, Int, Float, String, Bool) have a field of the matching kind
  // here; EventDefined and Void have none.
  module.Struct<ArgumentCache>(kEvents, "ArgumentCache")
      .Field("m_ObjectArgument", &ArgumentCache::m_ObjectArgument)
      .Field("m_ObjectArgumentAssemblyTypeName", &ArgumentCache::m_ObjectArgumentAssemblyTypeName)
      .Field("m_IntArgument", &ArgumentCache::m_IntArgument)
      .Field("m_FloatArgument", &ArgumentCache::m_FloatArgument)
      .Field("m_StringArgument", &ArgumentCache::m_StringArgument)
      .Field("m_BoolArgument", &ArgumentCache::m_BoolArgument);
  module.Struct<PersistentCall>(kEvents, "PersistentCall")
      .Field("m_Target", &PersistentCall::m_Target)
      .Field("m_MethodName", &PersistentCall::m_MethodName)
      .Field("m_Mode", &PersistentCall::m_Mode)
      .Field("m_Arguments", &PersistentCall::m_Arguments)
      .Field("m_CallState", &PersistentCall::m_CallState);
  // The list type is registered on its own, ahead of the group whose m_Calls field follows.
  module.List<PersistentCall>();
  module.Struct<PersistentCallGroup>(kEvents, "PersistentCallGroup").Field("m_Calls", &PersistentCallGroup::m_Calls);
  // The calls are declared once on this abstract base, and a concrete event refers to it through
  // Base.
  module.Class<VornEventBase>(kEvents, "VornEventBase")
      .Abstract()
      .Field("m_PersistentCalls", &VornEventBase::m_PersistentCalls);
  // Only the instantiation without arguments gets the plain name VornEvent. An event with
  // arguments is a different C++ type and needs an entry of its own.
  module.Class<VornEvent<>>(kEvents, "VornEvent").Base<VornEventBase>();
}

// The second template argument is the base class. The two abstract input modules come before
// StandaloneInputModule, which ends the chain UIBehaviour, BaseInputModule, PointerInputModule.
void RegisterEventSystemComponents(Reflection::ModuleBuilder& module) {
  module.Component<EventSystem, UIBehaviour>(kEventSystems, "EventSystem")
      .Property("sendNavigationEvents", &EventSystem::SendNavigationEvents, &EventSystem::SetSendNavigationEvents)
      .Property("pixelDragThreshold", &EventSystem::PixelDragThreshold, &EventSystem::SetPixelDragThreshold);
  module.Component<BaseInput, UIBehaviour>(kEventSystems, "BaseInput");
  module.Component<BaseInputModule, UIBehaviour>(kEventSystems, "BaseInputModule").Abstract();
  module.Component<PointerInputModule, BaseInputModule>(kEventSystems, "PointerInputModule").Abstract();
  module.Component<StandaloneInputModule, PointerInputModule>(kEventSystems, "StandaloneInputModule")
      .Property("horizontalAxis", &StandaloneInputModule::HorizontalAxis, &StandaloneInputModule::SetHorizontalAxis)
      .Property("verticalAxis", &StandaloneInputModule::VerticalAxis, &StandaloneInputModule::SetVerticalAxis)
      .Property("submitButton", &StandaloneInputModule::SubmitButton, &StandaloneInputModule::SetSubmitButton)
      .Property("cancelButton", &StandaloneInputModule::CancelButton, &StandaloneInputModule::SetCancelButton)
      .Property("inputActionsPerSecond", &StandaloneInputModule::InputActionsPerSecond,
                &StandaloneInputModule::SetInputActionsPerSecond)
      .Property("repeatDelay", &StandaloneInputModule::RepeatDelay, &StandaloneInputModule::SetRepeatDelay)
      .Property("forceModuleActive", &StandaloneInputModule::ForceModuleActive,
                &StandaloneInputModule::SetForceModuleActive);
  module.Component<BaseRaycaster, UIBehaviour>(kEventSystems, "BaseRaycaster").Abstract();
  // Comes before GraphicRaycaster, which has the blockingObjects property. A nested type is
  // published with a dot between the outer and inner name.
  module.Enum<GraphicRaycaster::BlockingObjects>(kEventSystemModule, "GraphicRaycaster.BlockingObjects",
                                                 {{"None", GraphicRaycaster::BlockingObjects::None},
                                                  {"TwoD", GraphicRaycaster::BlockingObjects::TwoD},
                                                  {"ThreeD", GraphicRaycaster::BlockingObjects::ThreeD},
                                                  {"All", GraphicRaycaster::BlockingObjects::All}});
  // Names Canvas as a required component. The typeid needs the complete class, so Canvas.h must
  // stay included.
  module.Component<GraphicRaycaster, BaseRaycaster>(kEventSystemModule, "GraphicRaycaster",
                                                    {.requiredComponents = {typeid(Canvas)}})
      .Property("ignoreReversedGraphics", &GraphicRaycaster::IgnoreReversedGraphics,
                &GraphicRaycaster::SetIgnoreReversedGraphics)
      .Property("blockingObjects", &GraphicRaycaster::GetBlockingObjects, &GraphicRaycaster::SetBlockingObjects)
      .Property("blockingMask", &GraphicRaycaster::BlockingMask, &GraphicRaycaster::SetBlockingMask);
}
}  // namespace

void RegisterEventSystemTypes() {
  // Both helpers add to this one builder, so everything in the file lands in the same module.
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kEventSystemModule);
  RegisterListenerRecords(module);
  RegisterEventSystemComponents(module);
}

}  // namespace VornEngine::UI
