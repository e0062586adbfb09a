/*
 * Describes the samples' components, view models and adapters to the reflection registry, and
 * supplies two generated icons as resources. RegisterUIControlsSamples is the way in: it has the
 * controls' own types registered first, then runs RegisterTypes, which opens one module and hands
 * it to three helpers. The names given here are plain strings that scenes and bindings repeat, so
 * a renamed one must be changed in those places as well; nothing checks the match at compile time.
 * Types are registered once, icons on every call.
 */
#include "samples/ui_controls/RegisterUIControlsSamples.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "samples/ui_controls/ExternalDragItem.h"
#include "platform/binding/AdapterAttribute.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/binding/INotifyPropertyChanged.h"
#include "samples/ui_controls/ListBoxDemo.h"
#include "samples/ui_controls/MenuDemo.h"
#include "samples/ui_controls/Rotation.h"
#include "samples/ui_controls/RowTextBinding.h"
#include "samples/ui_controls/ShowDropDown.h"
#include "samples/ui_controls/TestCommands.h"
#include "samples/ui_controls/TestTabDelegate.h"
#include "samples/ui_controls/VirtualizingListBoxDemo.h"
#include "ui_controls/ControlBinding.h"
#include "samples/ui_controls/TreeViewDemo.h"
#include "samples/ui_controls/VirtualizingExternalDragItem.h"
#include "samples/ui_controls/VirtualizingTreeViewDemo.h"
#include "samples/ui_controls/VirtualizingTreeViewDemo_Bound.h"
#include "samples/ui_controls/VirtualizingTreeViewDemo_DataItems.h"
#include "ui_controls/RegisterHierarchicalData.h"
#include "ui_controls/RegisterUIControlsTypes.h"

namespace Tavrin::Samples {

namespace {

constexpr const char* kNamespace = "Arbelt.UIControls";

// The drag items are UI elements, so their registration asks for a RectTransform on the same
// object.
VornEngine::EngineTypeOptions OnRect() { return {.requiredComponents = {typeid(VornEngine::UI::RectTransform)}}; }

// Registers what BuildVirtualizingListBoxScene refers to by string (the view model, its item type
// and two adapters), along with the binding component its row labels use.
void RegisterListBoxViewModel(Reflection::ModuleBuilder& module) {
  using namespace Arbelt::UIControls;
  using Demo = VirtualizingListBoxDemo;
  // Nested types take the outer type's full name as their namespace. This one with "Item" gives
  // Arbelt.UIControls.VirtualizingListBoxDemo.Item, the view model type name the scene sets on
  // each row's template.
  constexpr const char* kDemo = "Arbelt.UIControls.VirtualizingListBoxDemo";
  // Items and SelectedItems are the last parts of the paths the scene writes into its
  // VirtualizingListBoxBinding. Both have a setter, so a binding can write to them as well as read
  // them.
  module.Component<Demo, VornEngine::ScriptBehaviour>(kNamespace, "VirtualizingListBoxDemo")
      .Implements<::Binding::INotifyPropertyChanged>()
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("Items", &Demo::GetItems, &Demo::SetItems)
      .Property("SelectedItems", &Demo::SelectedItems, &Demo::SetSelectedItems);
  module.Class<Demo::Item>(kDemo, "Item")
      .Implements<::Binding::INotifyPropertyChanged>()
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("Index", &Demo::Item::Index, &Demo::Item::SetIndex);
  using Items = Demo::Items;
  // Both type arguments are the same collection type, so the adapter is declared to take Items and
  // to give Items.
  module.Class<Demo::IEnumerableToIEnumerableOfItemAdapter>(kDemo, "IEnumerableToIEnumerableOfItemAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(Items), typeid(Items)));
  module.Component<RowTextBinding, ControlBinding>(kNamespace, "RowTextBinding");
  // Declared from Reflection::Value to string. The scene names it in the binding that carries an
  // item's Index to the text of the row's label.
  module.Class<TextFormAdapter>(kNamespace, "TextFormAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(Reflection::Value), typeid(std::string)));
}

// Registers the view model side of the bound tree. The tree contract is registered for the pointer
// type DataItemViewModel::Ptr, while the bindable properties belong to the class itself.
void RegisterBoundTreeViewModel(Reflection::ModuleBuilder& module) {
  using namespace Arbelt::UIControls;
  using Demo = VirtualizingTreeViewDemo_Bound;
  using Item = DataItemViewModel::Ptr;
  module.Class<DataItemViewModel>(kNamespace, "DataItemViewModel")
      .Implements<::Binding::INotifyPropertyChanged>()
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("Name", &DataItemViewModel::Name, &DataItemViewModel::SetName)
      .Property("IsIconVisible", &DataItemViewModel::IsIconVisible, &DataItemViewModel::SetIsIconVisible);
  // Stands before the demo component, which declares that it implements this contract for the same
  // item type.
  RegisterHierarchicalData<Item>(module);
  // HierarchicalData has a getter only. Getters receive a const demo, so the lambda casts const
  // away to hand out the live component, not a copy; the pointer is good only as long as the
  // component exists.
  module.Component<Demo, VornEngine::ScriptBehaviour>(kNamespace, "VirtualizingTreeViewDemo_Bound")
      .Implements<::Binding::INotifyPropertyChanged>()
      .Implements<IHierarchicalData<Item>>()
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      // The tree binding reads the contract from the component itself, through a property as from any view model.
      .Property("HierarchicalData", [](const Demo& demo) { return const_cast<Demo*>(&demo); })
      .Property("SelectedItems", &Demo::SelectedItems, &Demo::SetSelectedItems);
  using Items = Demo::Items;
  module.Class<Demo::IEnumerableToIEnumerableOfDataItemViewModelAdapter>(
            "Arbelt.UIControls.VirtualizingTreeViewDemo_Bound", "IEnumerableToIEnumerableOfDataItemViewModelAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(Items), typeid(Items)));
}

// Each Field call pairs a name with a member pointer, so renaming a member means changing both if
// the two are to stay alike.
void RegisterDockAndMenuDemos(Reflection::ModuleBuilder& module) {
  using namespace Arbelt::UIControls::DockPanels;
  constexpr const char* kDockPanels = "Arbelt.UIControls.DockPanels";
  module.Component<TestCommands, VornEngine::ScriptBehaviour>(kDockPanels, "TestCommands")
      .Field("m_dialog", &TestCommands::m_dialog)
      .Field("m_defaultLayout", &TestCommands::m_defaultLayout)
      .Field("m_addButton", &TestCommands::m_addButton)
      .Field("m_deleteButton", &TestCommands::m_deleteButton)
      .Field("m_showPopup", &TestCommands::m_showPopup)
      .Field("m_showDialog", &TestCommands::m_showDialog)
      .Field("m_showMsgBox", &TestCommands::m_showMsgBox)
      .Field("m_dockPanels", &TestCommands::m_dockPanels)
      .Field("m_sprite", &TestCommands::m_sprite)
      .Field("m_headerText", &TestCommands::m_headerText)
      .Field("m_contentPrefab", &TestCommands::m_contentPrefab)
      .Field("m_splitType", &TestCommands::m_splitType);
  module.Component<TestTabDelegate, VornEngine::ScriptBehaviour>(kDockPanels, "TestTabDelegate");
  module.Component<ShowDropDown, VornEngine::ScriptBehaviour>(kDockPanels, "ShowDropDown");
  using Arbelt::UIControls::MenuControl::MenuDemo;
  module.Component<MenuDemo, VornEngine::ScriptBehaviour>("Arbelt.UIControls.MenuControl", "MenuDemo")
      .Field("m_output", &MenuDemo::m_output);
  using Arbelt::UIControls::Rotation;
  module.Component<Rotation, VornEngine::ScriptBehaviour>(kNamespace, "Rotation");
  // Names Rotation as its base, whose registration stands just before. It has a namespace of its
  // own and adds no fields.
  module.Component<Arbelt::UIControls::Common::Demo::RotateCamera, Rotation>("Arbelt.UIControls.Common.Demo",
                                                                            "RotateCamera");
}

void RegisterTypes() {
  using namespace Arbelt::UIControls;
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Samples.UIControls");
  module.Component<ListBoxDemo, VornEngine::ScriptBehaviour>(kNamespace, "ListBoxDemo")
      .Field("ListBox", &ListBoxDemo::ListBox);
  module.Component<TreeViewDemo, VornEngine::ScriptBehaviour>(kNamespace, "TreeViewDemo")
      .Field("TreeView", &TreeViewDemo::TreeView);
  // TreeView is declared in the ExternalDragItemOf template, but the reflected base given here is
  // UIBehaviour, so the template between them does not show in the registered hierarchy.
  module.Component<ExternalDragItem, VornEngine::UI::UIBehaviour>(kNamespace, "ExternalDragItem", OnRect())
      .Field("TreeView", &ExternalDragItem::TreeView);
  module.Component<VirtualizingTreeViewDemo, VornEngine::ScriptBehaviour>(kNamespace, "VirtualizingTreeViewDemo")
      .Field("TreeView", &VirtualizingTreeViewDemo::TreeView)
      .Field("GameObjectNum", &VirtualizingTreeViewDemo::GameObjectNum);
  module.Component<VirtualizingExternalDragItem, VornEngine::UI::UIBehaviour>(kNamespace,
                                                                             "VirtualizingExternalDragItem", OnRect())
      .Field("TreeView", &VirtualizingExternalDragItem::TreeView);
  RegisterListBoxViewModel(module);
  RegisterBoundTreeViewModel(module);
  module.Class<DataItem>(kNamespace, "DataItem");
  module.Component<VirtualizingTreeViewDemo_DataItems, VornEngine::ScriptBehaviour>(kNamespace,
                                                                                   "VirtualizingTreeViewDemo_DataItems")
      .Field("TreeView", &VirtualizingTreeViewDemo_DataItems::TreeView)
      .Field("m_buttons", &VirtualizingTreeViewDemo_DataItems::m_buttons)
      .Field("m_txtFilter", &VirtualizingTreeViewDemo_DataItems::m_txtFilter);
  RegisterDockAndMenuDemos(module);
}

}  // namespace

// Every call creates a new texture and a new sprite and keeps neither, so two calls with one
// colour give two separate pictures.
VornEngine::Sprite* MakeSampleIcon(VornEngine::Color color) {
  constexpr int kSize = 16;
  VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // With a size of 16 the frame is the pixels where x or y is 0 or 15: (15, 7) is white, while
      // (1, 1) takes the colour. That leaves 14 by 14 coloured pixels inside.
      const bool edge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
      texture->SetPixel(x, y, edge ? VornEngine::Color::white : color);
    }
  }
  // One call after the loops covers all 256 pixel writes, and the sprite is then made over the
  // whole finished texture.
  texture->Apply();
  return VornEngine::Sprite::Create(texture, {0, 0, kSize, kSize}, {0.5f, 0.5f});
}

void RegisterUIControlsSamples() {
  static bool registered = false;
  // exchange returns the old flag and sets it in the same step: the first call sees false and
  // registers, later calls see true and skip both lines. The controls' types go first because the
  // samples build on them.
  if (!std::exchange(registered, true)) {
    Arbelt::UIControls::RegisterUIControlsTypes();
    RegisterTypes();
  }
  // Register is given a function, not a finished sprite, so a picture is drawn only when that
  // function is called.
  VornEngine::Resources::Register<VornEngine::Sprite>("cube", [] { return MakeSampleIcon(VornEngine::Color(0.4f, 0.6f, 0.9f, 1.0f)); });
  VornEngine::Resources::Register<VornEngine::Sprite>("IconNew", [] { return MakeSampleIcon(VornEngine::Color(0.4f, 0.8f, 0.4f, 1.0f)); });
}

}  // namespace Tavrin::Samples
