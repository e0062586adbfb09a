/*
 * Fills the type registry's "Tavrin" module with the shared components, attributes and records, in
 * one straight pass with no branches or results. Each entry ties a C++ type to a namespace and
 * name given as strings, and the chained calls add its base type and the members that can be
 * reached by name. ABRoot differs in that its own RegisterAssembly runs right after its class is
 * entered.
 */
#include "core/RegisterCoreUtilities.h"

#include "core/ABRoot.h"
#include "core/Dispatcher.h"
#include "core/FieldDisplayNameAttribute.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "core/PersistentCall.h"
#include "core/PsAutoDestroy.h"
#include "core/ReadOnlyAttribute.h"
#include "core/Run.h"
#include "core/SerializeIgnore.h"
#include "core/StringResources.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::QvCommon {

void RegisterCoreUtilities() {
  ::Reflection::ModuleBuilder module = ::Reflection::Registry::Module("Tavrin");
  module.Component<Run, VornEngine::ScriptBehaviour>("Arbelt.QvCommon", "Run");
  module.Component<Dispatcher, VornEngine::ScriptBehaviour>("Arbelt.QvCommon", "Dispatcher");
  // The one component here with an explicit execution priority; the others keep the default.
  module.Component<Localization, VornEngine::ScriptBehaviour>("Arbelt.QvCommon", "Localization",
                                                              {.executionPriority = -100});
  module.Component<LocalizedText, VornEngine::ScriptBehaviour>("Arbelt.QvCommon", "LocalizedText");
  module.Component<PsAutoDestroy, VornEngine::ScriptBehaviour>("Arbelt.QvCommon", "PsAutoDestroy");

  module.Class<SerializeIgnore>("Arbelt.QvCommon", "SerializeIgnore").Base<::Reflection::Attribute>();
  module.Class<ReadOnlyAttribute>("Arbelt.QvCommon", "ReadOnlyAttribute").Base<::Reflection::Attribute>();
  // NewName has a getter and no setter, so through the registry it can be read but not changed,
  // unlike the two properties of PersistentCall below.
  module.Class<FieldDisplayNameAttribute>("Arbelt.QvCommon", "FieldDisplayNameAttribute")
      .Base<::Reflection::Attribute>()
      .Property("NewName", &FieldDisplayNameAttribute::NewName);
  module.Class<DaRevadi::ABRoot>("Arbelt.DaRevadi", "ABRoot");
  DaRevadi::ABRoot::RegisterAssembly();

  // The inspector edits a UI event's listener calls as these records.
  module.Class<PersistentCall>("Arbelt.QvCommon", "PersistentCall")
      .Property("Target", &PersistentCall::Target, &PersistentCall::SetTarget)
      .Property("MethodName", &PersistentCall::MethodName, &PersistentCall::SetMethodName);
  module.Struct<StringResource>("Arbelt.QvCommon", "StringResource")
      .Field("Id", &StringResource::Id)
      .Field("Value", &StringResource::Value);
  // Element record first, then its list type, then the record that has the Resources field.
  module.List<StringResource>();
  module.Struct<StringResources>("Arbelt.QvCommon", "StringResources").Field("Resources", &StringResources::Resources);
}

}  // namespace Arbelt::QvCommon
