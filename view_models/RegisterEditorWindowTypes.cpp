/*
 * Enters the types of the inspector, tools and console windows in the reflection module, so that
 * bindings can find them by name. RegisterEditorWindowTypes passes one ModuleBuilder through four
 * helpers, and the module is the only state they share. The windows mostly follow one pattern: a
 * bindable view model, then a view whose properties and events carry names a binding can pair with
 * it. The registered strings are what binding paths are written against, so renaming a C++ member
 * leaves paths intact while changing a string breaks them.
 */
#include "view_models/RegisterEditorWindowTypes.h"

#include <memory>

#include "platform/binding/BindableAttribute.h"
#include "platform/binding/MemberBinding.h"
#include "platform/binding/AdapterAttribute.h"
#include "platform/binding/IAdapter.h"
#include "view_models/ConsoleAdapters.h"
#include "view_models/ConsoleView.h"
#include "view_models/ConsoleViewModel.h"
#include "view_models/InspectorView.h"
#include "view_models/RegisterHierarchicalDataViewModel.h"
#include "view_models/InspectorViewModel.h"
#include "view_models/PropertyEditorBinding.h"
#include "view_models/ToolCmdItemViewModel.h"
#include "view_models/ToolsView.h"
#include "view_models/ToolsViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

namespace {

// The namespace argument and the class name together form the full type name, for example
// "Arbelt.DaRevadi.ViewModels.ToolsViewModel", as used at the front of a binding path.
constexpr const char* kViewModels = "Arbelt.DaRevadi.ViewModels";
constexpr const char* kViews = "Arbelt.DaRevadi.Views";

// Apart from the inspector's window, "Arbelt.DaRevadi.InspectorView".
void RegisterInspectorTypes(Reflection::ModuleBuilder& module) {
  // Both properties have getter and setter here and on the view below, so values can pass in
  // either direction.
  module.Component<InspectorViewModel, ViewModel>(kViewModels, "InspectorViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("ObjectEditorParent", &InspectorViewModel::ObjectEditorParent,
                &InspectorViewModel::SetObjectEditorParent)
      .Property("SelectedObjects", &InspectorViewModel::SelectedObjects, &InspectorViewModel::SetSelectedObjects);
  using Views::InspectorView;
  // Each event is named after its property with "Changed" added: SelectedObjectsChanged goes with
  // SelectedObjects. Keep the pairs together when adding a property.
  module.Component<InspectorView, Views::View>(kViews, "InspectorView")
      .Event("ObjectEditorParentChanged", &InspectorView::ObjectEditorParentChanged)
      .Event("SelectedObjectsChanged", &InspectorView::SelectedObjectsChanged)
      .Property("ObjectEditorParent", &InspectorView::ObjectEditorParent, &InspectorView::SetObjectEditorParent)
      .Property("SelectedObjects", &InspectorView::SelectedObjects, &InspectorView::SetSelectedObjects);
}

void RegisterPropertyEditorBinding(Reflection::ModuleBuilder& module) {
  using ::Arbelt::DaRevadi::Binding::PropertyEditorBinding;
  // Registers the binding's four settings but not its watcher or editor reference, which exist
  // only while it is connected. MemberBinding is named as the base, so it has to be known to the
  // module.
  module.Component<PropertyEditorBinding, ::Binding::MemberBinding>("Arbelt.DaRevadi.Binding", "PropertyEditorBinding")
      .Property("ViewModelPropertyName", &PropertyEditorBinding::ViewModelPropertyName,
                &PropertyEditorBinding::SetViewModelPropertyName)
      .Property("Label", &PropertyEditorBinding::Label, &PropertyEditorBinding::SetLabel)
      .Property("IsLabelVisible", &PropertyEditorBinding::IsLabelVisible, &PropertyEditorBinding::SetIsLabelVisible)
      .Property("EnableUndo", &PropertyEditorBinding::EnableUndo, &PropertyEditorBinding::SetEnableUndo);
}

// Apart from the shell's tools panel.
void RegisterToolsTypes(Reflection::ModuleBuilder& module) {
  // The two interactable properties are registered without setters: a binding can read them from
  // the view model but not write them back. OnUndo and OnRedo carry the Bindable mark, which is
  // how methods are offered to bindings throughout these registrations.
  module.Component<ToolsViewModel, ViewModel>(kViewModels, "ToolsViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("IsView", &ToolsViewModel::IsView, &ToolsViewModel::SetIsView)
      .Property("IsMove", &ToolsViewModel::IsMove, &ToolsViewModel::SetIsMove)
      .Property("IsRotate", &ToolsViewModel::IsRotate, &ToolsViewModel::SetIsRotate)
      .Property("IsScale", &ToolsViewModel::IsScale, &ToolsViewModel::SetIsScale)
      .Property("IsRect", &ToolsViewModel::IsRect, &ToolsViewModel::SetIsRect)
      .Property("IsPivotRotation", &ToolsViewModel::IsPivotRotation, &ToolsViewModel::SetIsPivotRotation)
      .Property("IsPivotMode", &ToolsViewModel::IsPivotMode, &ToolsViewModel::SetIsPivotMode)
      .Property("IsPlay", &ToolsViewModel::IsPlay, &ToolsViewModel::SetIsPlay)
      .Property("IsUndoInteractable", &ToolsViewModel::IsUndoInteractable)
      .Property("IsRedoInteractable", &ToolsViewModel::IsRedoInteractable)
      .Method("OnUndo", &ToolsViewModel::OnUndo, ::Binding::Bindable())
      .Method("OnRedo", &ToolsViewModel::OnRedo, ::Binding::Bindable());
  // Registered with Class, not Component, as a plain object that is not attached to a scene
  // object. Text is a field, while IsValid is a property with a getter only.
  module.Class<ToolCmdItemViewModel>(kViewModels, "ToolCmdItemViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Field("Text", &ToolCmdItemViewModel::Text)
      .Property("IsValid", &ToolCmdItemViewModel::IsValid);
  using Views::ToolsView;
  // The toggle properties share the templates IsOn and SetIsOn, with the field as template
  // argument: "IsMove" reads and writes m_moveToggle. The two buttons use IsInteractable and
  // SetIsInteractable in the same way. Nothing ties the string to the field, so a wrong pair
  // compiles and would drive another control. Unlike the view model, the view has setters for the
  // interactable properties, because it is the receiving side. Undo and Redo are events here and
  // answer to the methods OnUndo and OnRedo there.
  module.Component<ToolsView, Views::View>(kViews, "ToolsView")
      .Field("m_viewToggle", &ToolsView::m_viewToggle)
      .Field("m_moveToggle", &ToolsView::m_moveToggle)
      .Field("m_rotateToggle", &ToolsView::m_rotateToggle)
      .Field("m_scaleToggle", &ToolsView::m_scaleToggle)
      .Field("m_rectToggle", &ToolsView::m_rectToggle)
      .Field("m_pivotRotationToggle", &ToolsView::m_pivotRotationToggle)
      .Field("m_pivotModeToggle", &ToolsView::m_pivotModeToggle)
      .Field("m_playToggle", &ToolsView::m_playToggle)
      .Field("m_undoButton", &ToolsView::m_undoButton)
      .Field("m_redoButton", &ToolsView::m_redoButton)
      .Event("ViewChanged", &ToolsView::ViewChanged)
      .Event("MoveChanged", &ToolsView::MoveChanged)
      .Event("RotateChanged", &ToolsView::RotateChanged)
      .Event("ScaleChanged", &ToolsView::ScaleChanged)
      .Event("RectChanged", &ToolsView::RectChanged)
      .Event("PivotRotationChanged", &ToolsView::PivotRotationChanged)
      .Event("PivotModeChanged", &ToolsView::PivotModeChanged)
      .Event("PlayChanged", &ToolsView::PlayChanged)
      .Event("Undo", &ToolsView::Undo)
      .Event("Redo", &ToolsView::Redo)
      .Property("IsView", &ToolsView::IsOn<&ToolsView::m_viewToggle>, &ToolsView::SetIsOn<&ToolsView::m_viewToggle>)
      .Property("IsMove", &ToolsView::IsOn<&ToolsView::m_moveToggle>, &ToolsView::SetIsOn<&ToolsView::m_moveToggle>)
      .Property("IsRotate", &ToolsView::IsOn<&ToolsView::m_rotateToggle>,
                &ToolsView::SetIsOn<&ToolsView::m_rotateToggle>)
      .Property("IsScale", &ToolsView::IsOn<&ToolsView::m_scaleToggle>, &ToolsView::SetIsOn<&ToolsView::m_scaleToggle>)
      .Property("IsRect", &ToolsView::IsOn<&ToolsView::m_rectToggle>, &ToolsView::SetIsOn<&ToolsView::m_rectToggle>)
      .Property("IsPivotRotation", &ToolsView::IsOn<&ToolsView::m_pivotRotationToggle>,
                &ToolsView::SetIsOn<&ToolsView::m_pivotRotationToggle>)
      .Property("IsPivotMode", &ToolsView::IsOn<&ToolsView::m_pivotModeToggle>,
                &ToolsView::SetIsOn<&ToolsView::m_pivotModeToggle>)
      .Property("IsPlay", &ToolsView::IsOn<&ToolsView::m_playToggle>, &ToolsView::SetIsOn<&ToolsView::m_playToggle>)
      .Property("IsUndoInteractable", &ToolsView::IsInteractable<&ToolsView::m_undoButton>,
                &ToolsView::SetIsInteractable<&ToolsView::m_undoButton>)
      .Property("IsRedoInteractable", &ToolsView::IsInteractable<&ToolsView::m_redoButton>,
                &ToolsView::SetIsInteractable<&ToolsView::m_redoButton>);
}

// Apart from the shell's console window, "Arbelt.DaRevadi.ConsoleView".
void RegisterConsoleTypes(Reflection::ModuleBuilder& module) {
  // Must come first: ConsoleViewModel names this instantiation as its base in the next statement.
  // The log entry type itself has to be registered before this function runs.
  RegisterHierarchicalDataViewModel<ConsoleLogEntryPtr>(module);
  // Only what the console adds is listed; drag, edit, click and data source members come from the
  // base registered above. The counts are separate properties for information, warnings and
  // errors, beside one visibility switch for each.
  module.Component<ConsoleViewModel, HierarchicalDataViewModel<ConsoleLogEntryPtr>>(kViewModels, "ConsoleViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("IsInfoVisible", &ConsoleViewModel::IsInfoVisible, &ConsoleViewModel::SetIsInfoVisible)
      .Property("IsWarningsVisible", &ConsoleViewModel::IsWarningsVisible, &ConsoleViewModel::SetIsWarningsVisible)
      .Property("IsErrorsVisible", &ConsoleViewModel::IsErrorsVisible, &ConsoleViewModel::SetIsErrorsVisible)
      .Property("InfoCount", &ConsoleViewModel::InfoCount, &ConsoleViewModel::SetInfoCount)
      .Property("WarningsCount", &ConsoleViewModel::WarningsCount, &ConsoleViewModel::SetWarningsCount)
      .Property("ErrorsCount", &ConsoleViewModel::ErrorsCount, &ConsoleViewModel::SetErrorsCount)
      .Property("StackTrace", &ConsoleViewModel::StackTrace, &ConsoleViewModel::SetStackTrace)
      .Property("CanAutoScroll", &ConsoleViewModel::CanAutoScroll, &ConsoleViewModel::SetCanAutoScroll)
      .Method("OnClear", &ConsoleViewModel::OnClear, ::Binding::Bindable());
  using Views::ConsoleView;
  // CanAutoScroll is the one property present under the same name on both the view and the view
  // model. The two fields are registered so that they can be assigned by name.
  module.Component<ConsoleView, Views::View>(kViews, "ConsoleView")
      .Field("m_stackTrace", &ConsoleView::m_stackTrace)
      .Field("m_scrollRect", &ConsoleView::m_scrollRect)
      .Property("CanAutoScroll", &ConsoleView::CanAutoScroll, &ConsoleView::SetCanAutoScroll);
  // Adapters live in a namespace of their own, apart from views and view models.
  constexpr const char* kAdapters = "Arbelt.DaRevadi.Binding.Adapters";
  using namespace ::Arbelt::DaRevadi::Binding::Adapters;
  // Registered as a component because it carries settings: one icon and one colour for each of
  // information, warning and error.
  module.Component<LogTypeAdapterOptions, ::Binding::AdapterOptions>(kAdapters, "LogTypeAdapterOptions")
      .Field("InfoIcon", &LogTypeAdapterOptions::InfoIcon)
      .Field("WarningIcon", &LogTypeAdapterOptions::WarningIcon)
      .Field("ErrorIcon", &LogTypeAdapterOptions::ErrorIcon)
      .Field("InfoColor", &LogTypeAdapterOptions::InfoColor)
      .Field("WarningColor", &LogTypeAdapterOptions::WarningColor)
      .Field("ErrorColor", &LogTypeAdapterOptions::ErrorColor);
  // The attribute states the source type first and the target type second, here int to string. The
  // adapters below follow the same order.
  module.Class<ConsoleCounterToStringAdapter>(kAdapters, "ConsoleCounterToStringAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(int), typeid(std::string)));
  // Names Sequence as its base, so an entry sequence can be handled where a plain sequence is
  // expected.
  module.Class<ConsoleLogEntrySequence>(kAdapters, "ConsoleLogEntrySequence").Base<::Binding::Sequence>();
  // Turns an untyped sequence into a vector of log entry pointers, the typed form for code that
  // works with console entries.
  module.Class<IEnumerableToIEnumerableOfConsoleLogEntryAdapter>(kAdapters,
                                                                 "IEnumerableToIEnumerableOfConsoleLogEntryAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(::Binding::Sequence),
                                                               typeid(std::vector<ConsoleLogEntryPtr>)));
  // Shares its source type, LogType, with the sprite adapter below; the target type tells the two
  // apart.
  module.Class<LogTypeToColorAdapter>(kAdapters, "LogTypeToColorAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(VornEngine::LogType), typeid(VornEngine::Color)));
  module.Class<LogTypeToSpriteAdapter>(kAdapters, "LogTypeToSpriteAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(VornEngine::LogType), typeid(VornEngine::Sprite)));
}

}  // namespace

// Inside this function only the console helper has an order to keep, between its hierarchical base
// and ConsoleViewModel. The helpers do not refer to each other's types, so a new window can be
// added as another helper and call.
void RegisterEditorWindowTypes(Reflection::ModuleBuilder& module) {
  RegisterInspectorTypes(module);
  RegisterPropertyEditorBinding(module);
  RegisterToolsTypes(module);
  RegisterConsoleTypes(module);
}

}  // namespace Arbelt::DaRevadi::ViewModels
