/*
 * Registers the example view models with the reflection registry, and their attributes decide what
 * gets built, how it is laid out and which handlers are wired. Small helpers at the top build the
 * attributes, RegisterTypes lists each class with its members, and RegisterProceduralUIExamples is
 * the entry point. Members refer to one another by string, so a property or method name given in
 * an attribute has to match the name registered for it. Registration order also matters, since
 * controls are built in that order. The public function registers the types once but the sprites
 * on every call.
 */
#include "samples/procedural_ui/RegisterProceduralUIExamples.h"

#include <limits>
#include <memory>
#include <utility>

#include "platform/binding/BindableAttribute.h"
#include "platform/binding/INotifyCollectionChanged.h"
#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/engine/Resources.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/RectTransform.h"
#include "samples/procedural_ui/DataModelExample.h"
#include "samples/procedural_ui/MasterDetailsViewModelExample.h"
#include "samples/procedural_ui/ProceduralUIScenes.h"
#include "samples/procedural_ui/SimpleProceduralExample.h"
#include "samples/ui_controls/RegisterUIControlsSamples.h"
#include "ui_controls/RegisterHierarchicalData.h"
#include "view_models/AutoUI.h"
#include "view_models/DialogActionAttribute.h"
#include "view_models/EventHandlerAttribute.h"
#include "view_models/InjectAttribute.h"
#include "view_models/LayoutAttribute.h"
#include "view_models/LayoutGroupAttribute.h"
#include "view_models/MemberAttribute.h"
#include "view_models/ProceduralAttribute.h"
#include "view_models/RegisterViewModelsTypes.h"
#include "view_models/Space.h"
#include "view_models/StyleAttribute.h"

namespace Tavrin::Samples {

namespace {

using namespace Arbelt::DaRevadi::UI;
using namespace ProceduralUI;
using Reflection::MemberOptions;

// Member options that carry attributes only. Each pointer may be of a different attribute type;
// the braces convert them all to the list's element type.
template <class... A>
MemberOptions With(std::shared_ptr<A>... attributes) {
  return MemberOptions{.attributes = {std::move(attributes)...}};
}
// Bound by name from a built button, so callable from data.
template <class... A>
MemberOptions Action(std::shared_ptr<A>... attributes) {
  // Differs from With only in the invocable flag, which OnCreate and OnRemove need because their
  // buttons call them by name.
  return MemberOptions{.invocable = true, .attributes = {std::move(attributes)...}};
}
// Shorthand for make_shared, so that the attribute lists below stay readable.
template <class T, class... Args>
std::shared_ptr<T> A(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

// Sizes by name: the attribute's constructor takes them positionally.
std::shared_ptr<LayoutAttribute> Layout(float flexibleWidth, float flexibleHeight, float preferredWidth = -1,
                                        float preferredHeight = -1, bool ignoreLayout = false) {
  // The constructor wants ignoreLayout and a fixed 0 before the sizes. Layout(-1, -1, -1, 22)
  // therefore sets only a preferred height of 22 and passes -1 for the other three sizes.
  return A<LayoutAttribute>(ignoreLayout, 0, flexibleWidth, flexibleHeight, preferredWidth, preferredHeight);
}
// Takes the control out of its group's layout; the sizes keep the constructor's defaults.
std::shared_ptr<LayoutAttribute> Ignored() { return A<LayoutAttribute>(true); }
// Shown while IsActive is set, or (inverted) while it is not.
std::shared_ptr<PropertyAttribute> WhileActive(bool inverted) {
  // The string is looked up on the view model that owns the member, so a class using this must
  // register an IsActive property, as RightPanelViewModel does.
  return A<PropertyAttribute>(std::nullopt, std::nullopt, false, std::string("IsActive"), inverted);
}

// Runs once per process, through the guard in RegisterProceduralUIExamples. The view models' own
// types are registered first, since the example classes build on their attributes.
void RegisterTypes() {
  Arbelt::DaRevadi::ViewModels::RegisterViewModelsTypes();
  // The registered namespace is a string of its own and differs from the C++ namespace; changing
  // it changes the full names under which the types are registered.
  constexpr const char* kNs = "Arbelt.DaRevadi.UI.Examples";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.ProceduralUI");
  module.Class<ItemExample>(kNs, "ItemExample")
      .Field("ID", &ItemExample::ID)
      .Field("Icon", &ItemExample::Icon)
      .Field("Name", &ItemExample::Name)
      .Field("Instructions", &ItemExample::Instructions);
  module.Class<DataModelExample>(kNs, "DataModelExample").Implements<::Binding::INotifyCollectionChanged>();

  // Only Icon and Name carry attributes. Icon has flexible width 0 and preferred width 30, Name
  // has flexible width 1, so in a row 200 wide with no spacing the icon takes 30 and the name 170.
  // ID and Item are registered as plain data.
  module.Class<ItemViewModel>(kNs, "ItemViewModel")
      .Property("ID", &ItemViewModel::ID)
      .Property("Icon", &ItemViewModel::Icon, With(A<PropertyAttribute>(), A<ItemLayoutAttribute>(false, 0, 0, -1, 30)))
      .Property("Name", &ItemViewModel::Name, With(A<PropertyAttribute>(), A<ItemLayoutAttribute>(false, 0, 1)))
      .Property("Item", &ItemViewModel::Item);
  // The interface for this row type is registered before the collection class that declares it.
  Arbelt::UIControls::RegisterHierarchicalData<ItemViewModelPtr>(module);
  module.Class<Rows>(kNs, "ItemViewModelCollection").Implements<Arbelt::UIControls::IHierarchicalData<ItemViewModelPtr>>();

  // The strings "Bind" and "SelectedItemIndex" name members registered further down this same
  // chain, so renaming one means changing both places. The collection handler is tied to its
  // source by type, DataModelExample, not by name.
  module.Class<TreePanelViewModel>(kNs, "TreePanelViewModel")
      .Implements<::Binding::INotifyPropertyChanged>()
      // Built in registration order: the background goes first, since it moves itself in front of the tree and a
      // control registered before it would then be looked for at the wrong place.
      .StaticMethod("AddBackground", &TreePanelViewModel::AddBackground,
                    With(A<ProceduralAttribute>(std::string("Bind"))))
      .Property("Model", &TreePanelViewModel::Model, &TreePanelViewModel::SetModel, With(A<InjectAttribute>()))
      .Property("Items", &TreePanelViewModel::Items, &TreePanelViewModel::SetItems,
                With(A<CollectionPropertyAttribute>(std::nullopt, std::string("SelectedItemIndex")), Layout(-1, 1),
                     A<ItemHorizontalLayoutGroupAttribute>(0, 0, false, true, true, true)))
      .Property("SelectedItemIndex", &TreePanelViewModel::SelectedItemIndex, &TreePanelViewModel::SetSelectedItemIndex)
      .Method("DataModelChanged", &TreePanelViewModel::DataModelChanged,
              With(A<CollectionChangedEventHandlerAttribute>(typeid(DataModelExample))))
      .Method("Bind", &TreePanelViewModel::Bind);
  // The second string of the Remove action names the bool property that enables its button, so the
  // button is greyed out whenever IsRemoveInteractable is false. OnPropertyChanged listens to
  // TreePanelViewModel, which is how this panel learns of a new selection.
  module.Class<ButtonsPanelViewModel>(kNs, "ButtonsPanelViewModel")
      .Implements<::Binding::INotifyPropertyChanged>()
      .Property("Model", &ButtonsPanelViewModel::Model, &ButtonsPanelViewModel::SetModel, With(A<InjectAttribute>()))
      .Property("SelectedItemIndex", &ButtonsPanelViewModel::SelectedItemIndex)
      .Property("IsRemoveInteractable", &ButtonsPanelViewModel::IsRemoveInteractable,
                &ButtonsPanelViewModel::SetIsRemoveInteractable)
      .Method("OnCreate", &ButtonsPanelViewModel::OnCreate,
              Action(A<ActionAttribute>(std::string("Create")), Layout(-1, -1, -1, 22)))
      .Method("OnRemove", &ButtonsPanelViewModel::OnRemove,
              Action(A<ActionAttribute>(std::string("Remove"), std::string("IsRemoveInteractable")),
                     Layout(-1, -1, -1, 22)))
      .Method("OnPropertyChanged", &ButtonsPanelViewModel::OnPropertyChanged,
              With(A<PropertyChangedEventHandlerAttribute>(typeid(TreePanelViewModel))));
  // ButtonsPanel has flexible height 0 and TreePanel 1, so the buttons keep their own height and
  // the tree takes what is left.
  module.Class<LeftPanelViewModel>(kNs, "LeftPanelViewModel")
      .Field("ButtonsPanel", &LeftPanelViewModel::ButtonsPanel,
             With(Layout(-1, 0), A<HorizontalLayoutGroupAttribute>(5, 5, true, false, true, true)))
      .Field("TreePanel", &LeftPanelViewModel::TreePanel,
             With(A<VerticalLayoutGroupAttribute>(0, 1, true, true, true, true), Layout(-1, 1)));
  // IsActive switches between two sets of controls: while it is true the name and description
  // fields show, while it is false Space and NothingSelected do. The latter two ignore the layout,
  // so they take no height from the fields. The name is fixed at 22 high and the description
  // stretches. Space has no setter and returns a fresh value on each read; the plus turns its
  // lambda into a plain function pointer.
  module.Class<RightPanelViewModel>(kNs, "RightPanelViewModel")
      .Implements<::Binding::INotifyPropertyChanged>()
      .Property("Model", &RightPanelViewModel::Model, &RightPanelViewModel::SetModel, With(A<InjectAttribute>()))
      .Property("IsActive", &RightPanelViewModel::IsActive, &RightPanelViewModel::SetIsActive)
      .Property("ItemName", &RightPanelViewModel::ItemName, &RightPanelViewModel::SetItemName,
                With(Layout(-1, 0, -1, 22), WhileActive(false)))
      .Property("ItemDescription", &RightPanelViewModel::ItemDescription, &RightPanelViewModel::SetItemDescription,
                With(Layout(-1, 1), WhileActive(false)))
      .Property("Space", +[](const RightPanelViewModel&) { return Space{}; },
                With(Ignored(), WhileActive(true), A<StyleAttribute>(std::nullopt, std::string("#272727FF"))))
      .Property("NothingSelected", &RightPanelViewModel::NothingSelected,
                With(A<StyleAttribute>(std::nullopt, std::nullopt, VornEngine::UI::TextAlignmentOptions::Center),
                     WhileActive(true), Ignored()))
      .Method("OnPropertyChanged", &RightPanelViewModel::OnPropertyChanged,
              With(A<PropertyChangedEventHandlerAttribute>(typeid(TreePanelViewModel))));
  // The left panel asks for a width of 150, and the right one's huge flexible width makes it take
  // all the rest. The 5, 5 on the right panel gives its padding and the gap between its controls.
  module.Class<RootPanelViewModel>(kNs, "RootPanelViewModel")
      .Field("LeftPanel", &RootPanelViewModel::LeftPanel,
             With(Layout(-1, -1, 150), A<VerticalLayoutGroupAttribute>(0, 0, true, false, true, true)))
      .Field("RightPanel", &RootPanelViewModel::RightPanel,
             With(Layout(std::numeric_limits<float>::max(), -1),
                  A<VerticalLayoutGroupAttribute>(5, 5, true, false, true, true)));
  // OnOK and OnCancel become the dialog's Save and Cancel buttons, while Panel leads to the nested
  // view models, each built with the layout attributes on its own field.
  module.Class<MasterDetailsViewModelExample>(kNs, "MasterDetailsViewModelExample")
      .Method("OnOK", &MasterDetailsViewModelExample::OnOK, With(A<DialogOkActionAttribute>(std::string("Save"))))
      .Method("OnCancel", &MasterDetailsViewModelExample::OnCancel,
              With(A<DialogCancelActionAttribute>(std::string("Cancel"))))
      .Field("Panel", &MasterDetailsViewModelExample::Panel,
             With(A<HorizontalLayoutGroupAttribute>(0, 0, false, true, true, true, 0)));
  // BuildUI is static and receives the builder, so its controls come from code, not from
  // registered properties; only the Close button is described by an attribute.
  module.Class<SimpleProceduralExample>(kNs, "SimpleProceduralExample")
      .StaticMethod("BuildUI", &SimpleProceduralExample::BuildUI, With(A<ProceduralAttribute>()))
      .Method("OnClose", &SimpleProceduralExample::OnClose, With(A<DialogCancelActionAttribute>(std::string("Close"))));
  module.Component<ExampleHost, VornEngine::ScriptBehaviour>(kNs, "ExampleHost");
}

}  // namespace

// The exchange returns the old flag while setting it, so only the first call reaches
// RegisterTypes.
void RegisterProceduralUIExamples() {
  static bool registered = false;
  if (!std::exchange(registered, true)) RegisterTypes();
  VornEngine::Resources::Register<VornEngine::Sprite>(
      "sushi-100", [] { return MakeSampleIcon(VornEngine::Color(0.95f, 0.55f, 0.45f, 1.0f)); });
  // SimpleProceduralExample::BuildUI loads its picture by this exact key, so the two strings must
  // change together.
  VornEngine::Resources::Register<VornEngine::Sprite>(
      "pizza-100", [] { return MakeSampleIcon(VornEngine::Color(0.95f, 0.8f, 0.3f, 1.0f)); });
  VornEngine::Resources::Register<VornEngine::Sprite>(
      "steak-100", [] { return MakeSampleIcon(VornEngine::Color(0.6f, 0.3f, 0.25f, 1.0f)); });
}

}  // namespace Tavrin::Samples
