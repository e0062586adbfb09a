/*
 * Enters the procedural UI types in the reflection module: attributes, layout values, the controls
 * map and the builder classes. Everything goes through the one ModuleBuilder, in an order where a
 * base declared here comes before the types derived from it. Lookups by attribute type can then
 * follow the Base links, so a link left out would cut a derived attribute off from its family.
 */
#include "view_models/RegisterProceduralUITypes.h"

#include "platform/binding/NotifyCollectionChangedEventArgs.h"
#include "platform/engine/Behaviour.h"
#include "view_models/AutoUI.h"
#include "view_models/AutoUIExtension.h"
#include "view_models/ControlsMap.h"
#include "view_models/DialogActionAttribute.h"
#include "view_models/EventHandlerAttribute.h"
#include "view_models/InjectAttribute.h"
#include "view_models/LayoutAttribute.h"
#include "view_models/LayoutGroupAttribute.h"
#include "view_models/MemberAttribute.h"
#include "view_models/ProceduralAttribute.h"
#include "view_models/Space.h"
#include "view_models/StyleAttribute.h"

namespace Arbelt::DaRevadi::UI {

// Attribute, ScriptBehaviour and EditorExtension are used as bases but not registered here, so
// they must come from elsewhere.
void RegisterProceduralUITypes(Reflection::ModuleBuilder& module) {
  constexpr const char* kUI = "Arbelt.DaRevadi.UI";
  using Reflection::Attribute;
  module.Class<MemberAttribute>(kUI, "MemberAttribute").Base<Attribute>();
  module.Class<ActionAttribute>(kUI, "ActionAttribute").Base<MemberAttribute>();
  module.Class<PropertyAttribute>(kUI, "PropertyAttribute").Base<MemberAttribute>();
  // Three levels deep: a collection property is also a property and a member, so it is found by a
  // search for any of them.
  module.Class<CollectionPropertyAttribute>(kUI, "CollectionPropertyAttribute").Base<PropertyAttribute>();
  module.Class<ProceduralAttribute>(kUI, "ProceduralAttribute").Base<Attribute>();
  module.Class<InjectAttribute>(kUI, "InjectAttribute").Base<Attribute>();
  // Abstract, because a handler must say which change it handles; the two types below do so, one
  // for properties and one for collections.
  module.Class<EventHandlerAttribute>(kUI, "EventHandlerAttribute").Base<Attribute>().Abstract();
  module.Class<PropertyChangedEventHandlerAttribute>(kUI, "PropertyChangedEventHandlerAttribute")
      .Base<EventHandlerAttribute>();
  module.Class<CollectionChangedEventHandlerAttribute>(kUI, "CollectionChangedEventHandlerAttribute")
      .Base<EventHandlerAttribute>();
  // Abstract as well: a method is marked with the ok, cancel or alt form, not with this common
  // base.
  module.Class<DialogActionAttribute>(kUI, "DialogActionAttribute").Base<Attribute>().Abstract();
  module.Class<DialogOkActionAttribute>(kUI, "DialogOkActionAttribute").Base<DialogActionAttribute>();
  module.Class<DialogCancelActionAttribute>(kUI, "DialogCancelActionAttribute").Base<DialogActionAttribute>();
  module.Class<DialogAltActionAttribute>(kUI, "DialogAltActionAttribute").Base<DialogActionAttribute>();
  module.Class<StyleAttribute>(kUI, "StyleAttribute").Base<Attribute>();
  // The strings are the names by which reflection knows the values, so they have to be kept in
  // step with the enum.
  module.Enum<LayoutType>(kUI, "LayoutType", {{"Vertical", LayoutType::Vertical}, {"Horizontal", LayoutType::Horizontal}});
  module.Class<LayoutGroupAttribute>(kUI, "LayoutGroupAttribute").Base<Attribute>();
  // Holds the middle place between the general group and the two directions, so code can treat
  // both directions alike.
  module.Class<HorizontalOrVerticalLayoutGroupAttribute>(kUI, "HorizontalOrVerticalLayoutGroupAttribute")
      .Base<LayoutGroupAttribute>();
  module.Class<HorizontalLayoutGroupAttribute>(kUI, "HorizontalLayoutGroupAttribute")
      .Base<HorizontalOrVerticalLayoutGroupAttribute>();
  module.Class<VerticalLayoutGroupAttribute>(kUI, "VerticalLayoutGroupAttribute")
      .Base<HorizontalOrVerticalLayoutGroupAttribute>();
  // The item forms derive from the plain direction attributes. A search for the horizontal group
  // therefore also meets the item form, and code that wants only one must tell them apart.
  module.Class<ItemHorizontalLayoutGroupAttribute>(kUI, "ItemHorizontalLayoutGroupAttribute")
      .Base<HorizontalLayoutGroupAttribute>();
  module.Class<ItemVerticalLayoutGroupAttribute>(kUI, "ItemVerticalLayoutGroupAttribute")
      .Base<VerticalLayoutGroupAttribute>();
  module.Class<LayoutAttribute>(kUI, "LayoutAttribute").Base<Attribute>();
  module.Class<ItemLayoutAttribute>(kUI, "ItemLayoutAttribute").Base<LayoutAttribute>();
  // Registered as a struct, a value type, unlike the attribute classes around it.
  module.Struct<Space>(kUI, "Space");
  // The interface precedes ControlsMap, which states that it implements it.
  module.Interface<IControlsMap>(kUI, "IControlsMap");
  // The prefab fields are registered by name so that they can be filled on the component; a new
  // control kind needs its field added here too.
  module.Component<ControlsMap, VornEngine::ScriptBehaviour>(kUI, "ControlsMap")
      .Implements<IControlsMap>()
      .Field("m_labelPrefab", &ControlsMap::m_labelPrefab)
      .Field("m_buttonPrefab", &ControlsMap::m_buttonPrefab)
      .Field("m_dropdownPrefab", &ControlsMap::m_dropdownPrefab)
      .Field("m_togglePrefab", &ControlsMap::m_togglePrefab)
      .Field("m_virtualizingTreeViewPrefab", &ControlsMap::m_virtualizingTreeViewPrefab)
      .Field("m_virtualizingTreeViewItemPrefab", &ControlsMap::m_virtualizingTreeViewItemPrefab);
  // Procedural methods are told apart by what they take: the builder or the panel.
  module.Class<AutoUI>(kUI, "AutoUI");
  // Registered as a component on the EditorExtension base, unlike AutoUI above, which is a plain
  // class.
  module.Component<AutoUIExtension, QvCommon::EditorExtension>(kUI, "AutoUIExtension");
  // What a collection-changed handler of a view model is handed beside its sender.
  module.Class<::Binding::NotifyCollectionChangedEventArgs>("Binding", "NotifyCollectionChangedEventArgs");
}

}  // namespace Arbelt::DaRevadi::UI
