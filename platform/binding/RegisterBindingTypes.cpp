/*
 * Describes the binding layer's types to the reflection registry in one run, so that they can be
 * found by name. The engine and reflection types are registered first, because types here name
 * them as bases. Within the module, contracts and enums come first, then sequences and attributes,
 * components, and last the adapters with their options. A type used as a base here is registered
 * before the types that derive from it, an order to keep when adding one.
 */
#include "platform/binding/RegisterBindingTypes.h"

#include <memory>
#include <utility>

#include "platform/binding/AdapterAttribute.h"
#include "platform/binding/AdapterOptions.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/binding/BindingFailure.h"
#include "platform/binding/BoolToColorAdapter.h"
#include "platform/binding/BoolToColorAdapterOptions.h"
#include "platform/binding/EndPointKind.h"
#include "platform/binding/IAdapter.h"
#include "platform/binding/INotifyCollectionChanged.h"
#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/binding/IViewModelProvider.h"
#include "platform/binding/InvertBoolAdapter.h"
#include "platform/binding/MemberBinding.h"
#include "platform/binding/NestedViewModelBinding.h"
#include "platform/binding/Sequence.h"
#include "platform/binding/Template.h"
#include "platform/binding/ValueList.h"
#include "platform/engine/Color.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/reflection/ClassBuilder.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"

namespace Binding {

namespace {
// The namespace passed with each registration below. The module name is a separate argument that
// happens to have the same text.
constexpr const char* kNamespace = "Binding";
}

void RegisterBindingTypes() {
  static bool registered = false;
  // The flag is set before the work starts, so a call that arrives while registration is still
  // running returns at once instead of registering everything twice.
  if (std::exchange(registered, true)) return;
  // ScriptBehaviour and DataAsset, the bases of components below, belong to the engine; Attribute,
  // the base of the two marks, belongs to reflection.
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Binding");

  // ---- Contracts ----
  module.Interface<INotifyPropertyChanged>(kNamespace, "INotifyPropertyChanged");
  module.Interface<INotifyCollectionChanged>(kNamespace, "INotifyCollectionChanged");
  module.Interface<IViewModelProvider>(kNamespace, "IViewModelProvider");
  module.Interface<IAdapter>(kNamespace, "IAdapter");
  // The name and value pairs are written out by hand, here and in the enums below, so a new
  // enumerator needs its own pair to be known by name.
  module.Enum<NotifyCollectionChangedAction>(kNamespace, "NotifyCollectionChangedAction",
                                             {{"Add", NotifyCollectionChangedAction::Add},
                                              {"Remove", NotifyCollectionChangedAction::Remove},
                                              {"Replace", NotifyCollectionChangedAction::Replace},
                                              {"Move", NotifyCollectionChangedAction::Move},
                                              {"Reset", NotifyCollectionChangedAction::Reset}});
  module.Enum<BindingFailure>(kNamespace, "BindingFailure",
                              {{"MalformedReference", BindingFailure::MalformedReference},
                               {"ViewModelNotFound", BindingFailure::ViewModelNotFound},
                               {"ViewNotFound", BindingFailure::ViewNotFound},
                               {"MemberNotFound", BindingFailure::MemberNotFound},
                               {"InvalidType", BindingFailure::InvalidType},
                               {"InvalidEvent", BindingFailure::InvalidEvent},
                               {"AdapterNotFound", BindingFailure::AdapterNotFound}});
  module.Enum<EndPointKind>(kNamespace, "EndPointKind",
                            {{"ViewModel", EndPointKind::ViewModel}, {"View", EndPointKind::View}});

  // ---- Sequences and marks ----
  module.Class<Sequence>(kNamespace, "Sequence");
  module.Class<ValueList>(kNamespace, "ValueList").Base<Sequence>();
  module.Class<BindableAttribute>(kNamespace, "BindableAttribute").Base<Reflection::Attribute>();
  module.Class<AdapterAttribute>(kNamespace, "AdapterAttribute").Base<Reflection::Attribute>();

  // ---- Binding components ----
  module.Component<MemberBinding, VornEngine::ScriptBehaviour>(kNamespace, "MemberBinding").Abstract();
  // The type name goes through its getter and setter because the member is private. The view model
  // itself is not registered as a property: it is run-time state that InitChildBindings hands in.
  module.Component<Template, VornEngine::ScriptBehaviour>(kNamespace, "Template")
      .Implements<IViewModelProvider>()
      .Property("ViewModelTypeName", &Template::ViewModelTypeName, &Template::SetViewModelTypeName);
  module.Component<NestedViewModelBinding, MemberBinding>(kNamespace, "NestedViewModelBinding")
      .Field("ViewModelPropertyName", &NestedViewModelBinding::ViewModelPropertyName);

  // ---- Adapters ----
  module.Component<AdapterOptions, VornEngine::DataAsset>(kNamespace, "AdapterOptions");
  // Names AdapterOptions as its base, not DataAsset, so it can stand where an end point takes a
  // Ref<AdapterOptions>.
  module.Component<BoolToColorAdapterOptions, AdapterOptions>(kNamespace, "BoolToColorAdapterOptions")
      .Field("FalseColor", &BoolToColorAdapterOptions::FalseColor)
      .Field("TrueColor", &BoolToColorAdapterOptions::TrueColor);
  // The attribute carries the pair of types the adapter works between: bool and bool here, bool
  // and Color for the next one. A new adapter needs the interface and the attribute alike.
  module.Class<InvertBoolAdapter>(kNamespace, "InvertBoolAdapter")
      .Implements<IAdapter>()
      .Attribute(std::make_shared<AdapterAttribute>(typeid(bool), typeid(bool)));
  module.Class<BoolToColorAdapter>(kNamespace, "BoolToColorAdapter")
      .Implements<IAdapter>()
      .Attribute(std::make_shared<AdapterAttribute>(typeid(bool), typeid(VornEngine::Color)));
}

}  // namespace Binding
