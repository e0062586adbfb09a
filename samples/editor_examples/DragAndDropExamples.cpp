/*
 * Carries a text from a custom window into the Scene window and makes a capsule named after it.
 * When a drag begins, the source view raises an event, its view model answers with new items, and
 * a binding copies them back to the view, which passes them to the editor's drag and drop service.
 * The target view model accepts the drag if the first item is text and creates the capsule on the
 * drop. Bindings find both ends by name, so the strings here and in the registration must match.
 * The scene builder registers the window type before the layout that names it.
 */
#include "samples/editor_examples/DragAndDropExamples.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IDragDrop.h"
#include "core/IOC.h"
#include "core/KnownAssemblies.h"
#include "core/KnownCursor.h"
#include "editor_shell/IQvEAppearance.h"
#include "editor_shell/WindowManager.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/UIFactory.h"
#include "samples/editor_examples/EditorExampleScene.h"
#include "samples/editor_examples/ExampleMenuAttributes.h"
#include "samples/ui_controls/SamplePrimitives.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/RectTransformExtensions.h"
#include "view_models/SceneWindowTemplates.h"
#include "view_models/ViewBinding.h"
#include "view_models/ViewModelBase.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::IOC;
using Arbelt::QvCommon::IWindowManager;
using VornEngine::Debug;

namespace {

constexpr const char* kDragDropModule = "Samples.DragAndDropExample";
constexpr const char* kNamespace = "Arbelt.DaRevadi.Examples.Scene11";
// Has to equal the namespace and name under which the view model is registered below, since the
// bindings look it up by this string.
constexpr const char* kViewModelType = "Arbelt.DaRevadi.Examples.Scene11.ViewModels.DragSourceExampleViewModel";
constexpr const char* kViewType = "DragSourceExampleView";

// The first item's text; none when the first item is no text.
std::optional<std::string> FirstText(const Arbelt::DaRevadi::ViewModels::ViewModel::Objects& items) {
  // A null sequence is normal: the source sets its items to null after each drag.
  if (!items || items->Count() == 0) return std::nullopt;
  const Reflection::Value first = items->At(0);
  // The type is tested before Get because assets dragged from other windows arrive through the
  // same list.
  if (!first.Is<std::string>()) return std::nullopt;
  return first.Get<std::string>();
}

// The view's BeginDrag and EndDrag call the view model's OnBeginDrag and OnEndDrag, and the view model's DragItems
// flow into the view; every copy of the content takes this configuration over.
void AddDragSourceBinding(VornEngine::SceneObject& content) {
  const std::string viewModel = kViewModelType;
  const std::string view = kViewType;
  Arbelt::UIControls::OneWayPropertyBindingSlim items;
  // The full paths are "DragSourceExampleView.DragItems" on the view's side and the namespaced
  // type name plus ".DragItems" on the view model's side. The view is named without a namespace.
  items.ViewPropertyName = view + ".DragItems";
  items.ViewModelPropertyName = viewModel + ".DragItems";
  auto* binding = content.AddComponent<Arbelt::DaRevadi::Binding::ViewBinding>();
  binding->SetOneWayPropertyBindings(std::vector<Arbelt::UIControls::OneWayPropertyBindingSlim>{items});
  // Each pair gives the view's event first and the view model's method second.
  binding->SetEventBindings(std::vector<Arbelt::UIControls::EventBindingSlim>{
      {view + ".BeginDrag", viewModel + ".OnBeginDrag"}, {view + ".EndDrag", viewModel + ".OnEndDrag"}});
}

}  // namespace

// ---- The window type ----

void HandlingDragAndDropExampleLayout::OnInit() {
  LayoutExtension::OnInit();
  // An editor without an appearance service keeps its menu and footer, and the layout still works.
  if (auto* appearance = IOC::Resolve<Arbelt::QvCommon::IQvEAppearance>()) {
    appearance->SetIsMainMenuActive(false);
    appearance->SetIsFooterActive(false);
  }
}

HandlingDragAndDropExampleLayout::Layout HandlingDragAndDropExampleLayout::GetLayoutInfo(IWindowManager& wm) {
  // The source window takes the left half and the Scene window the right, so a drag can go
  // straight across.
  return Arbelt::UIControls::LayoutInfo::Horizontal(wm.CreateLayoutInfo(RegisterDragSourceExampleWindow::kWindowType),
                                                    wm.CreateLayoutInfo(Arbelt::DaRevadi::BuiltInWindowNames::Scene),
                                                    0.5f);
}

// ---- The drag source ----

void DragSourceExampleViewModel::SetDragItems(Objects value) {
  // Setting the same items again, or null over null, raises no notification, so the binding does
  // not run for nothing.
  if (value == m_dragItems) return;
  m_dragItems = std::move(value);
  RaisePropertyChanged("DragItems");
}

void DragSourceExampleViewModel::OnBeginDrag() {
  // The counter rises before the text is made, so each drag has its own name: when m_index goes
  // from 4 to 5 the item reads "Drag Item 5".
  ++m_index;
  SetDragItems(::Binding::Sequence::Of(std::vector<std::string>{fmt::format("Drag Item {0}", m_index)}));
}

// The null passes through the same setter, so the binding clears the view's copy as well.
void DragSourceExampleViewModel::OnEndDrag() { SetDragItems(nullptr); }

void DragSourceExampleView::OnBeginDrag(VornEngine::UI::PointerEventData& eventData) {
  // The view model answers at once: the binding has put the new items here when the event returns.
  BeginDrag.Raise();
  // Without a window there is no editor to reach. The test comes after the event, so the view
  // model has made its items either way.
  if (!Window()) return;
  // The items have to be in m_dragItems by now, as this call hands them to the service. The drag
  // starts with the cursor that refuses a drop.
  Editor()->DragDrop()->RaiseBeginDrag(this, m_dragItems, eventData, Arbelt::QvCommon::KnownCursor::DropNotAllowed);
}

void DragSourceExampleView::OnPointerDrag(VornEngine::UI::PointerEventData& eventData) {
  if (Window()) Editor()->DragDrop()->RaiseDrag(eventData);
}

void DragSourceExampleView::OnEndDrag(VornEngine::UI::PointerEventData& eventData) {
  // The drop is raised before EndDrag because EndDrag makes the view model clear the items.
  // EndDrag sits outside the window test, so the items are cleared even when there is no drop to
  // report.
  if (Window()) Editor()->DragDrop()->RaiseDrop(eventData);
  EndDrag.Raise();
}

// ---- The drop target ----

void SceneDropTargetViewModelExample::OnExternalObjectEnter() {
  // The base class decides first. A text then turns the permission on, while for other items it is
  // not touched, so the base class's answer for assets stands.
  SceneViewModel::OnExternalObjectEnter();
  if (FirstText(ExternalDragObjects())) SetCanDropExternalObjects(true);
  Debug::Log("On External Drag Enter");
}

void SceneDropTargetViewModelExample::OnExternalObjectLeave() {
  // The base class does the work in this handler and in the drag handler below; the sample adds a
  // log line to show when each is called.
  SceneViewModel::OnExternalObjectLeave();
  Debug::Log("On External Drag Leave");
}

void SceneDropTargetViewModelExample::OnExternalObjectDrag() {
  SceneViewModel::OnExternalObjectDrag();
  Debug::Log("On External Drag");
}

// Only a text makes a capsule: other items (assets from the project window) are the base view model's drop alone.
void SceneDropTargetViewModelExample::OnExternalObjectDrop() {
  SceneViewModel::OnExternalObjectDrop();
  const std::optional<std::string> text = FirstText(ExternalDragObjects());
  // Items that are not text, an empty list and a missing editor all end here, after the base class
  // has had its turn.
  if (!text || !Editor()) return;
  // The plane is made afresh for this drop and has to exist before the point query below.
  CreateDragPlane();
  VornEngine::Vector3 point;
  // When the pointer gives no point on the plane, the capsule is placed at the origin and not
  // dropped from the scene.
  if (!GetPointOnDragPlane(point)) point = VornEngine::Vector3::zero;
  VornEngine::SceneObject* capsule = CreatePrimitive(PrimitiveShape::Capsule);
  capsule->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  capsule->Transform()->SetPosition(point);
  capsule->SetName(*text);
  // Comes last, so that the capsule enters the hierarchy with its component, position and name
  // already set.
  Editor()->AddGameObjectToHierarchy(capsule, true);
}

void ExtendSceneDropTargetWindowExample::Extend(Arbelt::QvCommon::RuntimeWindow& window) {
  // Swaps the view model on a window that already exists, which requires the window to carry one;
  // the scene builder's override of the Scene window provides for that.
  Arbelt::DaRevadi::ViewModels::ViewModelBase::ReplaceWith<SceneDropTargetViewModelExample>(window);
}

// ---- Registration ----

void RegisterDragAndDropExamples() {
  using Arbelt::DaRevadi::ViewModels::ViewModel;
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kDragDropModule);
  using Registration = RegisterDragSourceExampleWindow;
  module.Component<Registration, ExampleWindowRegistration>(kNamespace, "RegisterDragSourceExampleWindow")
      .Attribute(ExampleMenuDefinition())
      .Method("Open", &Registration::Open, ExampleMenuCommand("MenuWindow/DragSourceExample"));
  module.Component<HandlingDragAndDropExampleLayout, Arbelt::DaRevadi::LayoutExtension>(
      kNamespace, "HandlingDragAndDropExampleLayout");
  using SourceViewModel = DragSourceExampleViewModel;
  // The property is registered with its setter as well as its getter, and the two methods are
  // marked bindable so that the view's events can call them by name.
  module.Component<SourceViewModel, ViewModel>("Arbelt.DaRevadi.Examples.Scene11.ViewModels",
                                               "DragSourceExampleViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("DragItems", &SourceViewModel::DragItems, &SourceViewModel::SetDragItems)
      .Method("OnBeginDrag", &SourceViewModel::OnBeginDrag, ::Binding::Bindable())
      .Method("OnEndDrag", &SourceViewModel::OnEndDrag, ::Binding::Bindable());
  // The view's property needs its setter here, because the one-way binding writes the view model's
  // items into it. The events are registered so that the binding can subscribe to them.
  module.Component<DragSourceExampleView, Arbelt::DaRevadi::Views::View>("Arbelt.DaRevadi.Examples.Scene11.Views",
                                                                         kViewType)
      .Event("BeginDrag", &DragSourceExampleView::BeginDrag)
      .Event("EndDrag", &DragSourceExampleView::EndDrag)
      .Property("DragItems", &DragSourceExampleView::DragItems, &DragSourceExampleView::SetDragItems);
  module.Component<SceneDropTargetViewModelExample, Arbelt::DaRevadi::ViewModels::SceneViewModel>(
      kNamespace, "SceneDropTargetViewModelExample");
  module.Component<ExtendSceneDropTargetWindowExample, Arbelt::DaRevadi::RuntimeWindowExtension>(
      kNamespace, "ExtendSceneDropTargetWindowExample");
}

// ---- Scene ----

VornEngine::SceneObject* CreateDragSourceExampleContent() {
  using VornEngine::UI::RectTransform;
  VornEngine::SceneObject* root = VornEngine::SceneObject::CreateTemplate(RegisterDragSourceExampleWindow::kWindowType);
  // Inactive while it is built, so the binding's first connect sees its whole configuration.
  root->SetActive(false);
  auto* rect = root->AddComponent<RectTransform>();
  rect->SetSizeDelta({320, 240});
  root->AddComponent<Arbelt::QvCommon::RuntimeWindow>();
  root->AddComponent<DragSourceExampleViewModel>();
  root->AddComponent<DragSourceExampleView>();
  // The pointer lands on the panel and its drags bubble up to the view.
  VornEngine::UI::Image* panel = VornEngine::UI::UIFactory::CreatePanel(rect);
  // Stretched over the whole window, so a drag can start anywhere in it, including the margin
  // around the label.
  Arbelt::UIControls::RectTransformExtensions::Stretch(*panel->SceneObject()->GetComponent<RectTransform>());
  VornEngine::UI::TyxoVui* label =
      VornEngine::UI::UIFactory::CreatePackageText(rect, "Drag from here into the Scene window");
  label->SetFontSize(16.0f);
  label->SetHorizontalAlignment(VornEngine::UI::HorizontalAlignmentOptions::Center);
  label->SetVerticalAlignment(VornEngine::UI::VerticalAlignmentOptions::Middle);
  // The label covers most of the panel; as a raycast target it would take the pointer in the
  // panel's place.
  label->SetRaycastTarget(false);
  auto* labelRect = label->SceneObject()->GetComponent<RectTransform>();
  Arbelt::UIControls::RectTransformExtensions::Stretch(*labelRect);
  labelRect->SetOffsetMin({12.0f, 8.0f});
  labelRect->SetOffsetMax({-12.0f, -8.0f});
  // Added after the view model and the view, so both ends named in the paths are already on the
  // object.
  AddDragSourceBinding(*root);
  // Activation comes last and lets the components start with the configuration complete.
  root->SetActive(true);
  return root;
}

void BuildDragAndDropExampleScene() {
  // Joined with the scene, where an editor builds its menus.
  Arbelt::QvCommon::KnownAssemblies::Add(kDragDropModule);
  // Made before the editor, since the callback below needs the template to fill in the
  // registration.
  VornEngine::SceneObject* content = CreateDragSourceExampleContent();
  EditorExampleOptions options;
  // The layout names the window type: the registration comes first, so the type exists when the layout is built.
  options.beforeEditor = [content = VornEngine::Ref<VornEngine::SceneObject>(content)](
                             VornEngine::SceneObject& examples) {
    // The template and icon are set before the layout extension is added, so the window type is
    // complete when the layout asks for it.
    auto* registration = examples.AddComponent<RegisterDragSourceExampleWindow>();
    registration->m_contentPrefab = content.Get();
    registration->m_icon = VornEngine::Resources::Load<VornEngine::Sprite>("QvE_Object");
    examples.AddComponent<HandlingDragAndDropExampleLayout>();
    examples.AddComponent<ExtendSceneDropTargetWindowExample>();
  };
  // The editor has to be built first: the override below dereferences the window manager it finds
  // without testing for null.
  BuildEditorExampleScene(options);
  // The drop target replaces the Scene window's view model, which the shell's own window does not carry.
  Arbelt::DaRevadi::SceneWindowTemplates::OverrideSceneWindow(*VornEngine::FindFirst<Arbelt::DaRevadi::WindowManager>());
  // A plain cube beside the drop area gives the scene something to select; ExposeToEditor makes it
  // visible to the editor, as it does for the dropped capsules.
  VornEngine::SceneObject* cube = CreatePrimitive(PrimitiveShape::Cube);
  cube->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  cube->Transform()->SetPosition({0, 0.5f, 0});
}

}  // namespace Tavrin::Samples
