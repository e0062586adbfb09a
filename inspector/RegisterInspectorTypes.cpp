/*
 * Fills the reflection registry with the inspector's types, so that they can be found by name
 * along with their bases, interfaces and the few members listed here. One function does it all,
 * once per process: it first runs the registration of the modules it builds on, then adds its own
 * types to one module, and last hands over to EditorsMapTemplates. Bases that belong to this
 * module are added above the types that derive from them, and a new entry should keep to that
 * order.
 */
#include "inspector/RegisterInspectorTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "inspector/AddComponentControl.h"
#include "inspector/ArrayEditor.h"
#include "inspector/BoolEditor.h"
#include "inspector/BoolFloat.h"
#include "inspector/BoolFloatEditor.h"
#include "inspector/BoundsEditor.h"
#include "inspector/BuiltInDescriptorAttribute.h"
#include "inspector/ColliderEditor.h"
#include "inspector/ColorEditor.h"
#include "inspector/ComponentEditor.h"
#include "inspector/CustomSelectionComponent.h"
#include "inspector/CustomTypeEditor.h"
#include "inspector/CustomTypeFieldAccessor.h"
#include "inspector/DragField.h"
#include "inspector/EditorsMap.h"
#include "inspector/EditorsMapStorage.h"
#include "inspector/EditorsMapTemplates.h"
#include "inspector/EnumEditor.h"
#include "inspector/Expander.h"
#include "inspector/FlagsEditor.h"
#include "inspector/FloatValidator.h"
#include "inspector/GameObjectEditor.h"
#include "inspector/GameObjectWrapper.h"
#include "inspector/HeaderLabel.h"
#include "inspector/HeaderText.h"
#include "inspector/IEditorsMapCreator.h"
#include "inspector/IListElementAccessor.h"
#include "inspector/IVector3Editor.h"
#include "inspector/InspectorView.h"
#include "inspector/IntEditor.h"
#include "inspector/LayerMaskEditor.h"
#include "inspector/LayerNameAccessor.h"
#include "inspector/LayersEditor.h"
#include "inspector/LayersLoader.h"
#include "inspector/ListEditor.h"
#include "inspector/MethodCaller.h"
#include "inspector/ObjectEditor.h"
#include "inspector/ObjectEditorLoader.h"
#include "inspector/PersistentCallEditor.h"
#include "inspector/QuaternionEditor.h"
#include "inspector/Range.h"
#include "inspector/RangeEditor.h"
#include "inspector/RangeIntEditor.h"
#include "inspector/RangeOptions.h"
#include "inspector/RectTransformEditor.h"
#include "inspector/StringEditor.h"
#include "inspector/TexturePicker.h"
#include "inspector/TexturePickerDropArea.h"
#include "inspector/TransformEditor.h"
#include "inspector/Vector2Editor.h"
#include "inspector/Vector3Editor.h"
#include "inspector/Vector4Editor.h"
#include "inspector/VornEventBaseEditor.h"
#include "platform/binding/RegisterBindingTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"
#include "platform/ui/RegisterUITypes.h"
#include "project_store/RegisterProjectStoreTypes.h"
#include "ui_controls/RegisterUIControlsTypes.h"
#include "view_models/base/RegisterViewModelsBaseTypes.h"

namespace Arbelt::DaRevadi {

namespace {
// Passed as the namespace of each named type below. The module name is a separate literal with the
// same text, so changing one does not change the other.
constexpr const char* kNamespace = "Arbelt.DaRevadi";
}

void RegisterInspectorTypes() {
  static bool registered = false;
  // The flag is set before any work starts, so a second call returns at once, even one made from
  // inside the registrations below, and no type is added twice.
  if (std::exchange(registered, true)) return;
  // The other modules go first because entries below refer to their types: the Attribute base
  // comes from Reflection, Slider from the UI namespace and RuntimeWindow from QvCommon.
  Reflection::RegisterReflectionTypes();
  VornEngine::UI::RegisterUITypes();
  Binding::RegisterBindingTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  Arbelt::UIControls::RegisterUIControlsTypes();
  Arbelt::QvCommon::RegisterEditorShellTypes();
  Arbelt::DaRevadi::Models::RegisterViewModelsBaseTypes();
  Arbelt::QvSL::RegisterProjectStoreTypes();
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi");
  // Fields are given as a name and a member pointer. The name is a plain string, so renaming the
  // C++ member leaves the registered name as it was.
  module.Struct<Range>(kNamespace, "Range").Field("Min", &Range::Min).Field("Max", &Range::Max);
  // Lists no fields of its own; Min and Max are declared on its base, Range.
  module.Struct<RangeInt>(kNamespace, "RangeInt").Base<Range>();
  module.Struct<BoolFloat>(kNamespace, "BoolFloat")
      .Field("DisabledValue", &BoolFloat::DisabledValue)
      .Field("EnabledValue", &BoolFloat::EnabledValue);
  // Registered by name alone: no field is listed, so reflection learns of none from this entry.
  // The same holds for the two option structs that follow.
  module.Struct<HeaderText>(kNamespace, "HeaderText");
  module.Struct<RangeOptions>(kNamespace, "RangeOptions");
  module.Struct<RangeFlags>(kNamespace, "RangeFlags").Base<RangeOptions>();
  // The second template argument is the base type. ComponentEditor comes before the four component
  // editors that name it as theirs.
  module.Component<ComponentEditor, VornEngine::ScriptBehaviour>(kNamespace, "ComponentEditor");
  module.Component<VoidComponentEditor, ComponentEditor>(kNamespace, "VoidComponentEditor");
  module.Component<TransformEditor, ComponentEditor>(kNamespace, "TransformEditor");
  module.Component<ColliderEditor, ComponentEditor>(kNamespace, "ColliderEditor");
  module.Component<RectTransformEditor, ComponentEditor>(kNamespace, "RectTransformEditor");
  module.Component<AddComponentControl, VornEngine::ScriptBehaviour>(kNamespace, "AddComponentControl");
  module.Component<GameObjectEditor, VornEngine::ScriptBehaviour>(kNamespace, "GameObjectEditor");
  module.Component<InspectorView, QvCommon::RuntimeWindow>(kNamespace, "InspectorView");
  // The registered name carries an outer part, GameObjectEditorUtils, that the C++ type does not
  // have, so a lookup by name needs the full dotted form. IsActive is a getter and setter pair, so
  // a write through reflection runs SetIsActive instead of touching a field.
  module.Class<GameObjectWrapper>(kNamespace, "GameObjectEditorUtils.GameObjectWrapper")
      .Property("IsActive", &GameObjectWrapper::IsActive, &GameObjectWrapper::SetIsActive);
  module.Interface<IComponentDescriptor>(kNamespace, "IComponentDescriptor");
  module.Class<BuiltInDescriptorAttribute>(kNamespace, "BuiltInDescriptorAttribute").Base<Reflection::Attribute>();
  module.Interface<IEditorsMap>(kNamespace, "IEditorsMap");
  module.Interface<IEditorsMapCreator>(kNamespace, "IEditorsMapCreator");
  module.Component<EditorsMap, VornEngine::ScriptBehaviour>(kNamespace, "EditorsMap").Implements<IEditorsMap>();
  // Its base is DataAsset, not ScriptBehaviour, yet it is added through the same Component call;
  // LayersInfo further down is done the same way.
  module.Component<EditorsMapStorage, VornEngine::DataAsset>(kNamespace, "EditorsMapStorage");
  // The shell reloads every active editor by this name when the units change.
  module.Component<PropertyEditor, VornEngine::ScriptBehaviour>(kNamespace, "PropertyEditor")
      .Method("Reload", &PropertyEditor::Reload, {.invocable = true});
  // This editor and the ones after it that derive from PropertyEditor, directly or through another
  // editor, list no Reload of their own; the entry above on the base is the one that names it.
  module.Component<BoolEditor, PropertyEditor>(kNamespace, "BoolEditor");
  module.Component<FloatEditor, PropertyEditor>(kNamespace, "FloatEditor");
  // Derives from FloatEditor, not straight from PropertyEditor, so it has to stay below the
  // FloatEditor entry. RangeIntEditor stands to IntEditor in the same way.
  module.Component<RangeEditor, FloatEditor>(kNamespace, "RangeEditor");
  module.Component<BoolFloatEditor, FloatEditor>(kNamespace, "BoolFloatEditor");
  module.Component<IntEditor, PropertyEditor>(kNamespace, "IntEditor");
  module.Component<RangeIntEditor, IntEditor>(kNamespace, "RangeIntEditor");
  module.Component<StringEditor, PropertyEditor>(kNamespace, "StringEditor");
  module.Component<CustomTypeEditor, PropertyEditor>(kNamespace, "CustomTypeEditor");
  module.Component<ListEditor, PropertyEditor>(kNamespace, "ListEditor");
  module.Component<ArrayEditor, PropertyEditor>(kNamespace, "ArrayEditor");
  // Added as a class with a Value property, unlike the Interface entries in this function, which
  // give a name only.
  module.Class<IListElementAccessor>(kNamespace, "IListElementAccessor")
      .Property("Value", &IListElementAccessor::Value, &IListElementAccessor::SetValue);
  module.Class<CustomTypeFieldAccessor>(kNamespace, "CustomTypeFieldAccessor");
  module.Component<VornEventBaseEditor, PropertyEditor>(kNamespace, "VornEventBaseEditor");
  // A nested C++ type is registered with a dot between the outer and inner name, where the code
  // writes two colons.
  module.Class<VornEventBaseEditor::PersistentCallAccessor>(kNamespace, "VornEventBaseEditor.PersistentCallAccessor")
      .Property("Value", &VornEventBaseEditor::PersistentCallAccessor::Value,
                &VornEventBaseEditor::PersistentCallAccessor::SetValue);
  module.Component<PersistentCallEditor, PropertyEditor>(kNamespace, "PersistentCallEditor");
  // A template has to be registered once for each argument it is used with, under a name spelled
  // out by hand. Here the C++ argument is CallValue but the registered name says PersistentCall,
  // so a lookup built from the C++ name would not match.
  module.Class<CustomTypeFieldAccessorOf<CallValue>>(kNamespace, "CustomTypeFieldAccessor<PersistentCall>")
      .Base<CustomTypeFieldAccessor>()
      .Property("Value", &CustomTypeFieldAccessorOf<CallValue>::Value, &CustomTypeFieldAccessorOf<CallValue>::SetValue);
  // The same template over Reflection::Value, registered with object as its argument. Value is
  // listed on each of the two instantiations and not on the shared base, whose own entry has no
  // properties.
  module.Class<CustomTypeFieldAccessorOf<Reflection::Value>>(kNamespace, "CustomTypeFieldAccessor<object>")
      .Base<CustomTypeFieldAccessor>()
      .Property("Value", &CustomTypeFieldAccessorOf<Reflection::Value>::Value,
                &CustomTypeFieldAccessorOf<Reflection::Value>::SetValue);
  module.Component<HeaderLabel, PropertyEditor>(kNamespace, "HeaderLabel");
  module.Component<FloatValidator, VornEngine::ScriptBehaviour>(kNamespace, "FloatValidator");
  module.Component<DragField, VornEngine::ScriptBehaviour>(kNamespace, "DragField");
  module.Component<Vector2Editor, PropertyEditor>(kNamespace, "Vector2Editor");
  module.Interface<IVector3Editor>(kNamespace, "IVector3Editor");
  module.Component<Vector3Editor, PropertyEditor>(kNamespace, "Vector3Editor").Implements<IVector3Editor>();
  module.Component<Vector4Editor, PropertyEditor>(kNamespace, "Vector4Editor");
  module.Component<QuaternionEditor, PropertyEditor>(kNamespace, "QuaternionEditor");
  module.Component<ColorEditor, PropertyEditor>(kNamespace, "ColorEditor");
  module.Component<BoundsEditor, PropertyEditor>(kNamespace, "BoundsEditor");
  // Center and Extents are both exposed as getter and setter pairs, so editing either one goes
  // through the accessor's methods.
  module.Class<BoundsAccessor>(kNamespace, "BoundsAccessor")
      .Property("Center", &BoundsAccessor::Center, &BoundsAccessor::SetCenter)
      .Property("Extents", &BoundsAccessor::Extents, &BoundsAccessor::SetExtents);
  module.Component<OptionsEditor, PropertyEditor>(kNamespace, "OptionsEditor");
  module.Component<OptionsEditorFloat, PropertyEditor>(kNamespace, "OptionsEditorFloat");
  module.Component<OptionsEditorString, PropertyEditor>(kNamespace, "OptionsEditorString");
  // Builds on OptionsEditor; the float and string variants above are siblings of that editor, not
  // bases of this one.
  module.Component<EnumEditor, OptionsEditor>(kNamespace, "EnumEditor");
  module.Component<ObjectEditor, PropertyEditor>(kNamespace, "ObjectEditor");
  module.Component<TexturePicker, VornEngine::ScriptBehaviour>(kNamespace, "TexturePicker");
  module.Component<TexturePickerDropArea, VornEngine::ScriptBehaviour>(kNamespace, "TexturePickerDropArea");
  module.Component<FlagsIntEditor, PropertyEditor>(kNamespace, "FlagsIntEditor");
  module.Component<LayerMaskEditor, PropertyEditor>(kNamespace, "LayerMaskEditor");
  // The element struct comes first, then the list of it, then the asset whose Layers field is
  // registered, so each step finds the types it is made from already added.
  module.Struct<LayersInfo::Layer>(kNamespace, "LayersInfo.Layer")
      .Field("Name", &LayersInfo::Layer::Name)
      .Field("Index", &LayersInfo::Layer::Index);
  // Takes no name or namespace; the element type alone says which list is meant.
  module.List<LayersInfo::Layer>();
  module.Component<LayersInfo, VornEngine::DataAsset>(kNamespace, "LayersInfo").Field("Layers", &LayersInfo::Layers);
  module.Component<LayersEditor, VornEngine::ScriptBehaviour>(kNamespace, "LayersEditor");
  module.Class<LayerNameAccessor>(kNamespace, "LayerNameAccessor")
      .Property("Name", &LayerNameAccessor::Name, &LayerNameAccessor::SetName);
  module.Component<LayersLoader, VornEngine::ScriptBehaviour>(kNamespace, "LayersLoader").Implements<ILayersLoader>();
  // The base here is the UI module's Slider, one reason that module is registered at the top of
  // this function.
  module.Component<SliderOverride, VornEngine::UI::Slider>(kNamespace, "SliderOverride");

  module.Interface<IObjectEditorLoader>(kNamespace, "IObjectEditorLoader");
  module.Component<ObjectEditorLoader, VornEngine::ScriptBehaviour>(kNamespace, "ObjectEditorLoader")
      .Implements<IObjectEditorLoader>();
  module.Component<MethodCaller, PropertyEditor>(kNamespace, "MethodCaller");
  module.Component<Expander, VornEngine::ScriptBehaviour>(kNamespace, "Expander");
  module.Interface<ICustomSelectionComponent>(kNamespace, "ICustomSelectionComponent");
  module.Component<CustomSelectionComponent, VornEngine::ScriptBehaviour>(kNamespace, "CustomSelectionComponent")
      .Implements<ICustomSelectionComponent>();

  // Runs last, when the editor types above are already in the module, and under the same one-time
  // guard. Add new types above this call.
  EditorsMapTemplates::Register();
}

}  // namespace Arbelt::DaRevadi
