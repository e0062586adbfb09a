/*
 * Turns the attributes on a view model's members into controls under a panel, then connects those
 * controls to the model's values. Build runs in three stages: BuildUI walks the type and makes the
 * controls, BuildViewModel completes the nested models and hooks up their handlers, and Bind adds
 * the bindings. The first and last stage meet in m_controls, where each control is noted by its
 * child indices from the root, so children must not be added, removed or reordered in front of it
 * between the two. A tree's rows go through a second builder that knows only the row type.
 * CreateDialog gathers the button actions from the model, opens a window and runs the same Build
 * inside it.
 */
#include "view_models/AutoUI.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "core/IOC.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/IWindowManager.h"
#include "inspector/IEditorsMap.h"
#include "inspector/PropertyEditor.h"
#include "platform/binding/INotifyCollectionChanged.h"
#include "platform/binding/INotifyPropertyChanged.h"
#include "platform/binding/InvertBoolAdapter.h"
#include "platform/binding/Template.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/HtmlColor.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/reflection/DataMemberInfo.h"
#include "platform/reflection/MethodInfo.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TyxoVui.h"
#include "platform/ui/Vesk_Dropdown.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui_controls/ControlBinding.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/SelectableBinding.h"
#include "ui_controls/TwoWayPropertyBindingSlim.h"
#include "ui_controls/IsActivePropertyBinding.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/RegisterHierarchicalData.h"
#include "ui_controls/VirtualizingScrollRect.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewBinding.h"
#include "ui_controls/VirtualizingTreeViewItem.h"
#include "view_models/AutoUIControlsExtensions.h"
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

using Reflection::DataMemberInfo;
using Reflection::MemberInfo;
using Reflection::MethodInfo;
using Reflection::TypeInfo;
using Reflection::Value;
using VornEngine::SceneObject;
using VornEngine::UI::LayoutElement;
using VornEngine::UI::RectTransform;
using UIControls::RectTransformExtensions;

namespace {

// The name becomes the first half of a view path such as "Button.onClick". An unregistered type
// has no such name, so it throws here instead of producing a path that matches nothing.
const std::string& ShortName(std::type_index type) {
  const TypeInfo* info = Reflection::Registry::Find(type);
  if (!info) throw VornEngine::InvalidOperationException(std::string("Unregistered control type ") + type.name());
  return info->Name();
}

// The click event of a button; what shows a read-only value on an image or a label.
std::optional<std::string> EventNameOf(std::type_index control) {
  if (control == typeid(VornEngine::UI::Button)) return "onClick";
  return std::nullopt;
}
std::optional<std::string> OneWayPropertyNameOf(std::type_index control) {
  if (control == typeid(VornEngine::UI::Image)) return "sprite";
  if (control == typeid(VornEngine::UI::TyxoVui)) return "text";
  // Other types have no member to show a value on, and BindControl then adds no one-way binding
  // for them.
  return std::nullopt;
}

// A panel layout group, or an "Item…" one describing a collection's rows.
const LayoutGroupAttribute* FindLayoutGroup(const MemberInfo& member, bool item) {
  for (const LayoutGroupAttribute* group : member.GetAttributes<LayoutGroupAttribute>()) {
    // The two kinds are told apart by the registered name of the attribute's run-time type: one
    // registered as "ItemVertical" would be a row group. An attribute whose type is not registered
    // counts as a panel group.
    const TypeInfo* type = Reflection::Registry::Find(typeid(*group));
    const bool isItem = type && type->Name().starts_with("Item");
    if (isItem == item) return group;
  }
  return nullptr;
}

const DataMemberInfo* AsProperty(const MemberInfo& member) {
  if (member.Kind() != Reflection::MemberKind::Property && member.Kind() != Reflection::MemberKind::Field)
    return nullptr;
  // The kind was checked above, which is what permits a static_cast here; AsMethod below relies on
  // the same check.
  return static_cast<const DataMemberInfo*>(&member);
}
const MethodInfo* AsMethod(const MemberInfo& member) {
  return member.Kind() == Reflection::MemberKind::Method ? static_cast<const MethodInfo*>(&member) : nullptr;
}

// Public fields and properties alike, in registration order.
std::vector<const DataMemberInfo*> DataMembers(const TypeInfo& type) {
  std::vector<const DataMemberInfo*> found;
  for (const MemberInfo* member : type.Members(Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance))
    if (const DataMemberInfo* data = AsProperty(*member)) found.push_back(data);
  return found;
}

// These properties are the branches of the view-model graph. PrepareLayoutGroups, Inject,
// Subscribe and CollectDialogActions all recurse through this list, so a property that gains or
// loses its group attribute joins or leaves all four walks.
std::vector<const DataMemberInfo*> LayoutGroupProperties(const TypeInfo& type) {
  std::vector<const DataMemberInfo*> found;
  for (const DataMemberInfo* property : DataMembers(type))
    if (FindLayoutGroup(*property, false)) found.push_back(property);
  return found;
}

void SetSizes(LayoutElement& element, float size) {
  element.SetMinWidth(size);
  element.SetMinHeight(size);
  element.SetPreferredWidth(size);
  element.SetPreferredHeight(size);
  element.SetFlexibleWidth(size);
  element.SetFlexibleHeight(size);
}

// Adds the RectTransform when there is none, so the result is always usable, but the call can
// change the component's object.
RectTransform& RectOf(const VornEngine::Component& component) {
  auto* rect = component.SceneObject()->GetComponent<RectTransform>();
  if (!rect) rect = component.SceneObject()->AddComponent<RectTransform>();
  return *rect;
}

RectTransform* NewRect(const std::string& name, RectTransform& parent) {
  auto* rect = SceneObject::Create(name)->AddComponent<RectTransform>();
  rect->SetParent(&parent, false);
  RectTransformExtensions::Stretch(*rect);
  return rect;
}

// Searches depth first, the object itself before its children. The type must match exactly, so a
// derived control is not found under its base type; Register therefore notes the run-time type.
VornEngine::Component* FindComponent(SceneObject& object, std::type_index type) {
  for (VornEngine::Component* component : object.GetComponents())
    if (component && std::type_index(typeid(*component)) == type) return component;
  VornEngine::Transform* transform = object.Transform();
  for (int i = 0; i < transform->ChildCount(); ++i)
    if (VornEngine::Component* found = FindComponent(*transform->GetChild(i)->SceneObject(), type)) return found;
  return nullptr;
}

// Looks below the object and never at the object itself. A child's whole subtree is searched
// before its next sibling, so the first match need not be the shallowest one.
SceneObject* FindChild(SceneObject& object, const std::string& name) {
  VornEngine::Transform* transform = object.Transform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    SceneObject* child = transform->GetChild(i)->SceneObject();
    if (child->Name() == name) return child;
    if (SceneObject* found = FindChild(*child, name)) return found;
  }
  return nullptr;
}

const std::string& InvertAdapterName() { return Reflection::Registry::Find(typeid(::Binding::InvertBoolAdapter))->FullName(); }

}  // namespace

struct AutoUI::BindTarget {
  Value viewModel;  // empty when the rows of a tree are bound from their type
  std::string name;  // the full type name the bindings look the view model up by
  // The object directly under the panel: the wrapper made by Hold, or the control's own object
  // when it was placed without one.
  SceneObject* holder = nullptr;
  VornEngine::Component* control = nullptr;
};

AutoUI::AutoUI()
    : m_editorsMap(QvCommon::IOC::Resolve<IEditorsMap>()), m_controlsMap(QvCommon::IOC::Resolve<IControlsMap>()) {}

// Seeds the panel stack so that Label, Button and the other control operations can be called
// directly. BuildUI throws this stack away and starts again from its own root.
AutoUI::AutoUI(RectTransform* panel) : AutoUI() { m_panelStack.push_back(panel); }

AutoUI::~AutoUI() = default;

// Without the controls map, Template throws from here on, so a disposed builder cannot make
// further template controls.
void AutoUI::Dispose() {
  m_controls.clear();
  m_panelStack.clear();
  m_layoutPushed.clear();
  m_editorsMap = nullptr;
  m_controlsMap = nullptr;
  m_subscriptions.clear();
}

// The control operations dereference this result, so they need the panel constructor or BuildUI to
// have run first.
RectTransform* AutoUI::CurrentPanel() const { return m_panelStack.empty() ? nullptr : m_panelStack.back(); }

// ---- Build ----

void AutoUI::Build(VornEngine::Transform* root, const Value& viewModel, const Dependencies& dependencies) {
  auto* rect = dynamic_cast<RectTransform*>(root);
  if (!rect) throw VornEngine::InvalidCastException("The layout root is no RectTransform");
  // The view model must not be empty, since its type drives the build. Controls come from the type
  // alone; the nested values are created in the next step, and Bind must follow that step because
  // it reads them to find the model behind each control.
  BuildUI(rect, *viewModel.Type());
  BuildViewModel(viewModel, dependencies);
  Bind(root, viewModel);
}

void AutoUI::BuildUI(RectTransform* root, const TypeInfo& viewModelType) {
  // Notes and stacks left from an earlier run are dropped, so one builder can build again. The
  // subscriptions are kept.
  m_controls.clear();
  m_panelStack = {root};
  m_layoutPushed.clear();
  m_controlPath.clear();
  m_propertyPath.clear();
  BuildType(viewModelType);
}

void AutoUI::BuildType(const TypeInfo& type) {
  // Static members are included because BuildProcedural invokes its methods without an instance.
  for (const MemberInfo* member : type.Members(Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance |
                                               Reflection::MemberFilter::Static)) {
    // The first match wins: a member attribute, then a procedural one, then a layout group. A
    // property with both a member attribute and a layout group becomes a control and opens no
    // sub-layout. Members with none of the three are passed over.
    if (const MemberAttribute* attribute = FindMemberAttribute(*member)) {
      BuildMember(*member, *attribute);
    } else if (member->HasAttribute<ProceduralAttribute>()) {
      BuildProcedural(*member);
    } else if (const DataMemberInfo* property = AsProperty(*member)) {
      if (const LayoutGroupAttribute* group = FindLayoutGroup(*property, false)) BuildSubLayout(*property, *group);
    }
  }
}

void AutoUI::BuildMember(const MemberInfo& member, const MemberAttribute& attribute) {
  // The members of a row type are sized by their item layout; elsewhere that attribute sizes nothing.
  const LayoutAttribute* layout = m_buildsRows ? member.GetAttributeExact<ItemLayoutAttribute>()
                                               : member.GetAttributeExact<LayoutAttribute>();
  const auto* style = member.GetAttribute<StyleAttribute>();
  const DataMemberInfo* property = AsProperty(member);
  if (const auto* action = dynamic_cast<const ActionAttribute*>(&attribute)) {
    if (!AsMethod(member)) return;
    auto [button, element] = Button(layout != nullptr, true);
    AutoUIControlsExtensions::SetText(button, action->Caption.value_or(member.Name()));
    // The button sits in a wrapper, so the wrapper's index is noted. For the third child of the
    // panel that is 2: BindAll goes to child 2 and searches down from there for the button.
    Register(member, &attribute, element, layout, *button, button->Transform()->Parent()->GetSiblingIndex());
  } else if (const auto* collection = dynamic_cast<const CollectionPropertyAttribute*>(&attribute)) {
    if (!property) return;
    if (!collection->SelectedIndexProperty)
      throw VornEngine::NotImplementedException("CollectionPropertyAttribute.SelectionIndexProperty is null");
    // Null when the member has no "Item…" group or one of another kind; the row then keeps the
    // settings of its own template.
    const auto* itemGroup = dynamic_cast<const HorizontalOrVerticalLayoutGroupAttribute*>(FindLayoutGroup(member, true));
    TreeViewControl tree = TreeView(layout != nullptr);
    if (itemGroup && tree.rowTemplate)
      if (SceneObject* presenter = tree.rowTemplate->ItemPresenterObject())
        if (auto* group = presenter->GetComponent<VornEngine::UI::HorizontalOrVerticalLayoutGroup>())
          itemGroup->CopyTo(*group);
    // A tree is placed without a wrapper, so its own index is the one to note.
    Register(member, &attribute, tree.layoutElement, layout, *tree.treeView,
             tree.treeView->Transform()->GetSiblingIndex());
  } else if (dynamic_cast<const PropertyAttribute*>(&attribute) && property) {
    const TypeInfo* type = property->MemberType();
    // A writable property gets an editor whatever its type. Image, space and label are for
    // read-only properties, and a read-only property of another type builds nothing.
    if (property->CanWrite()) {
      // The layout element is requested even without a layout attribute; Register then sets its
      // sizes to -1.
      auto [editor, element] = PropertyEditor(*property, true, true);
      if (auto* group = editor->SceneObject()->GetComponent<VornEngine::UI::HorizontalOrVerticalLayoutGroup>())
        group->SetPadding(VornEngine::UI::RectOffset(0, 0, 0, 0));
      Register(member, &attribute, element, layout, *editor, editor->Parent()->GetSiblingIndex());
    } else if (type && type->CppType() == typeid(VornEngine::Sprite)) {
      auto [image, element] = Image(layout != nullptr, true);
      Register(member, &attribute, element, layout, *image, image->Transform()->Parent()->GetSiblingIndex());
    } else if (type && type->CppType() == typeid(UI::Space)) {
      auto [space, element] = Space(layout != nullptr, style);
      Register(member, &attribute, element, layout, *space, space->GetSiblingIndex());
    } else if (type && type->CppType() == typeid(std::string)) {
      auto [label, element] = Label(layout != nullptr, true, style);
      Register(member, &attribute, element, layout, *label, label->Transform()->Parent()->GetSiblingIndex());
    }
  }
}

void AutoUI::BuildProcedural(const MemberInfo& member) {
  const MethodInfo* method = AsMethod(member);
  if (!method)
    throw VornEngine::InvalidCastException("ProceduralAttribute on " + member.DeclaringType().FullName() + "." +
                                           member.Name() + ", which is no method");
  RectTransform* panel = CurrentPanel();
  const TypeInfo* rectType = Reflection::Registry::Find(typeid(RectTransform));
  const TypeInfo* builderType = Reflection::Registry::Find(typeid(AutoUI));
  // The parameter type selects the call: a method taking a RectTransform receives the panel, one
  // taking an AutoUI receives this builder. With any other signature the method is neither called
  // nor registered.
  if (rectType && method->FitsActionTaking(*rectType)) {
    const Value argument(panel);
    method->Invoke(Value(), std::span<const Value>(&argument, 1));
    // Index -1 keeps BindAll at the panel itself, so it is the panel's RectTransform that the
    // binding method later receives.
    Register(member, member.GetAttribute<ProceduralAttribute>(), nullptr, nullptr, *panel, -1);
  } else if (builderType && method->FitsActionTaking(*builderType)) {
    Register(member, member.GetAttribute<ProceduralAttribute>(), nullptr, nullptr, *panel, -1);
    // The builder is lent to the call, never owned by the value handed over.
    const Value argument(std::shared_ptr<AutoUI>(std::shared_ptr<AutoUI>(), this));
    method->Invoke(Value(), std::span<const Value>(&argument, 1));
  }
}

void AutoUI::BuildSubLayout(const DataMemberInfo& property, const Reflection::Attribute& group) {
  const auto* layout = property.GetAttributeExact<LayoutAttribute>();
  const auto* horizontal = dynamic_cast<const HorizontalLayoutGroupAttribute*>(&group);
  const auto* vertical = dynamic_cast<const VerticalLayoutGroupAttribute*>(&group);
  if (!horizontal && !vertical)
    throw VornEngine::NotSupportedException("Layout group of " + property.DeclaringType().FullName() + "." +
                                            property.Name() + " is neither horizontal nor vertical");
  VornEngine::UI::HorizontalOrVerticalLayoutGroup* made = nullptr;
  LayoutElement* element = nullptr;
  if (horizontal) {
    auto begun = BeginHorizontalLayout(layout != nullptr);
    made = begun.control;
    element = begun.layoutElement;
  } else {
    auto begun = BeginVerticalLayout(layout != nullptr);
    made = begun.control;
    element = begun.layoutElement;
  }
  // Both paths must be in place while the nested type is built, because Register copies them into
  // each record. The property path leads to the nested model, the control path to the nested
  // panel.
  m_propertyPath.push_back(&property);
  // When the outermost group goes onto the root itself, this is the root's index in its own
  // parent, which Register leaves out. With the root at index 4 and a group inside it at 0, the
  // path here is {4, 0} and the noted one {0}.
  m_controlPath.push_back(made->Transform()->GetSiblingIndex());
  // If the group was added to the current panel and not to a new object, it is that panel that
  // takes the property's name.
  made->SceneObject()->SetName(property.Name());
  static_cast<const HorizontalOrVerticalLayoutGroupAttribute&>(group).CopyTo(*made);
  if (element && layout) layout->CopyTo(*element);
  // Runs while the new panel is on top of the stack, so the nested members land inside it;
  // EndLayout must wait until this returns.
  if (const TypeInfo* type = property.MemberType()) BuildType(*type);
  EndLayout();
  m_propertyPath.pop_back();
  m_controlPath.pop_back();
}

void AutoUI::Register(const MemberInfo& member, const Reflection::Attribute* attribute, LayoutElement* layoutElement,
                      const LayoutAttribute* layout, const VornEngine::Component& control, int siblingIndex) {
  if (layoutElement) {
    if (layout)
      layout->CopyTo(*layoutElement);
    else
      SetSizes(*layoutElement, -1);
    // An element that ignores layout is not sized by the group around it, so it is stretched over
    // its parent instead.
    if (layoutElement->IgnoreLayout()) RectTransformExtensions::Stretch(RectOf(*layoutElement));
  }
  RegisteredControl record;
  if (!m_controlPath.empty()) record.controlPath.assign(m_controlPath.begin() + 1, m_controlPath.end());
  record.siblingIndex = siblingIndex;
  // On a reference, typeid gives the run-time type, which the exact comparison in FindComponent
  // needs.
  record.controlType = typeid(control);
  record.propertyPath = m_propertyPath;
  // The record holds bare pointers, so the member and its attribute must stay alive until BindAll
  // has used them.
  record.member = &member;
  record.attribute = attribute;
  m_controls.push_back(std::move(record));
}

// ---- Control operations ----

template <class T>
const T& AutoUI::Template() const {
  const T* control = m_controlsMap ? m_controlsMap->GetControl<T>() : nullptr;
  // A missing controls map ends here too, not only a missing template.
  if (!control) throw VornEngine::InvalidOperationException("No control template for " + ShortName(typeid(T)));
  return *control;
}

namespace {

// Parents a new control to the panel, or with wrap to a new holder under it, stretched; the layout element is the
// one already on the holder (or the control), else a new one when asked.
LayoutElement* Hold(RectTransform& rect, RectTransform& panel, bool createLayoutElement, bool wrap) {
  SceneObject* owner = rect.SceneObject();
  if (wrap) {
    // The wrapper is named after the control, so "Button" sits in "Button Layout". Layout sizes
    // then apply to the wrapper while the control fills it.
    RectTransform* holder = NewRect(owner->Name() + " Layout", panel);
    rect.SetParent(holder, false);
    owner = holder->SceneObject();
  } else {
    rect.SetParent(&panel, false);
  }
  RectTransformExtensions::Stretch(rect);
  // Without a wrapper, the template's own layout element may turn up here even when none was asked
  // for, and Register will then overwrite its sizes. A new wrapper has none until one is
  // requested.
  LayoutElement* element = owner->GetComponent<LayoutElement>();
  if (!element && createLayoutElement) element = owner->AddComponent<LayoutElement>();
  return element;
}

}  // namespace

template <class T>
Control<T> AutoUI::Place(const T& prefab, bool createLayoutElement, bool wrap) {
  T* copy = VornEngine::Object::Instantiate(&prefab);
  // Gives the copy its template's name. This has to come before Hold, which builds the wrapper's
  // name from it.
  copy->SceneObject()->SetName(prefab.SceneObject()->Name());
  return {copy, Hold(RectOf(*copy), *CurrentPanel(), createLayoutElement, wrap)};
}

Control<VornEngine::UI::TyxoVui> AutoUI::Label(bool createLayoutElement, bool wrap, const StyleAttribute* style) {
  auto label = Place(Template<VornEngine::UI::TyxoVui>(), createLayoutElement, wrap);
  if (style) label.control->SetAlignment(style->TextAlignment);
  return label;
}

Control<VornEngine::UI::Button> AutoUI::Button(bool createLayoutElement, bool wrap, const StyleAttribute*) {
  return Place(Template<VornEngine::UI::Button>(), createLayoutElement, wrap);
}

Control<VornEngine::UI::Vesk_Dropdown> AutoUI::Dropdown(bool createLayoutElement, bool wrap, const StyleAttribute*) {
  return Place(Template<VornEngine::UI::Vesk_Dropdown>(), createLayoutElement, wrap);
}

Control<VornEngine::UI::Toggle> AutoUI::Checkbox(bool createLayoutElement, bool wrap, const StyleAttribute*) {
  return Place(Template<VornEngine::UI::Toggle>(), createLayoutElement, wrap);
}

Control<VornEngine::UI::Image> AutoUI::Image(bool createLayoutElement, bool wrap, const StyleAttribute*) {
  // A plain object stands as the template; the copy is what gets placed.
  SceneObject* object = SceneObject::Create("Image");
  object->AddComponent<RectTransform>();
  auto* image = object->AddComponent<VornEngine::UI::Image>();
  auto placed = Place(*image, createLayoutElement, wrap);
  VornEngine::Object::DestroyImmediate(object);
  return placed;
}

Control<RectTransform> AutoUI::Space(bool createLayoutElement, const StyleAttribute* style) {
  RectTransform* space = NewRect("Space", *CurrentPanel());
  VornEngine::Color color;
  // Without a colour, or with one that does not parse, the space stays an empty rectangle with no
  // image.
  if (style && style->Color && VornEngine::TryParseHtmlString(*style->Color, color)) {
    auto* image = space->SceneObject()->AddComponent<VornEngine::UI::Image>();
    image->SetColor(color);
    // The coloured area is only decoration; as a raycast target it would catch clicks meant for
    // what lies behind it.
    image->SetRaycastTarget(false);
  }
  LayoutElement* element = createLayoutElement ? space->SceneObject()->AddComponent<LayoutElement>() : nullptr;
  return {space, element};
}

Control<RectTransform> AutoUI::PropertyEditor(const DataMemberInfo& property, bool createLayoutElement, bool wrap) {
  SceneObject* prefab = nullptr;
  if (m_editorsMap && property.MemberType()) prefab = m_editorsMap->GetPropertyEditor(*property.MemberType(), false);
  SceneObject* editor = nullptr;
  if (prefab) {
    editor = VornEngine::Object::Instantiate(prefab);
    editor->SetName(prefab->Name());
  } else {
    // With no editor for the type, an empty object takes the place, so the layout and the noted
    // sibling index still hold. BindControl finds no editor in it and logs a warning.
    editor = SceneObject::Create("NoEditor");
  }
  RectTransform* rect = editor->GetComponent<RectTransform>();
  if (!rect) rect = editor->AddComponent<RectTransform>();
  return {rect, Hold(*rect, *CurrentPanel(), createLayoutElement, wrap)};
}

TreeViewControl AutoUI::TreeView(bool createLayoutElement, const StyleAttribute*) {
  const auto& treePrefab = Template<UIControls::VirtualizingTreeView>();
  const auto& rowPrefab = Template<UIControls::VirtualizingTreeViewItem>();
  SceneObject* treeObject = treePrefab.SceneObject();
  SceneObject* rowObject = rowPrefab.SceneObject();
  // The templates are shared, so their own active flags are remembered here and put back at the
  // end.
  const bool treeWasActive = treeObject->ActiveSelf();
  const bool rowWasActive = rowObject->ActiveSelf();
  // Copied inactive so that nothing in the copies starts before they are set up.
  treeObject->SetActive(false);
  rowObject->SetActive(false);
  auto tree = Place(treePrefab, createLayoutElement, false);
  auto* row = VornEngine::Object::Instantiate(&rowPrefab);
  row->SceneObject()->SetName(rowObject->Name());
  if (SceneObject* presenter = row->ItemPresenterObject()) {
    // The immediate form is what lets this loop end: the child count must drop on each pass. The
    // emptied presenter is filled later with controls built from the row type.
    VornEngine::Transform* items = presenter->Transform();
    while (items->ChildCount() > 0) VornEngine::Object::DestroyImmediate(items->GetChild(0)->SceneObject());
    if (auto* group = presenter->GetComponent<VornEngine::UI::HorizontalOrVerticalLayoutGroup>()) {
      // Lets the row's controls share the full width and height of the presenter. BuildMember may
      // then copy an item group's settings over this.
      group->SetChildForceExpandWidth(true);
      group->SetChildForceExpandHeight(true);
      group->SetChildControlWidth(true);
      group->SetChildControlHeight(true);
    }
  }
  RectTransform& rowRect = RectOf(*row);
  // The scroll rect makes its rows from this one. BindControl fetches the same row back through
  // ContainerTemplate, so whatever is built into it there applies to the rows copied from it.
  if (auto* scroll = tree.control->SceneObject()->GetComponent<UIControls::VirtualizingScrollRect>())
    scroll->SetContainerTemplate(&rowRect);
  rowRect.SetParent(tree.control->Transform(), false);
  // Only the templates are restored. The copied tree remains inactive until BindAll shows it.
  treeObject->SetActive(treeWasActive);
  rowObject->SetActive(rowWasActive);
  return {tree.control, row, tree.layoutElement};
}

template <class Group>
Control<Group> AutoUI::BeginLayout(bool createLayoutElement) {
  RectTransform* panel = CurrentPanel();
  // A panel that already has a layout group cannot take a second one, so a child is made for the
  // new group. On a bare root, the first call adds the group to the root and pushes false; a
  // second call inside it makes "T", pushes true and moves the panel down.
  const bool nested = panel->SceneObject()->GetComponent<VornEngine::UI::LayoutGroup>() != nullptr;
  LayoutElement* element = nullptr;
  if (nested) {
    RectTransform* sub = NewRect("T", *panel);
    // Made only for a new child. A group added to the panel itself returns no layout element, so
    // the property's layout attribute is then copied nowhere.
    if (createLayoutElement) element = sub->SceneObject()->AddComponent<LayoutElement>();
    m_panelStack.push_back(sub);
    panel = sub;
  }
  m_layoutPushed.push_back(nested);
  return {panel->SceneObject()->AddComponent<Group>(), element};
}

void AutoUI::EndLayout() {
  // An end without a begin does nothing.
  if (m_layoutPushed.empty()) return;
  // The flag says whether the matching begin pushed a panel. Popping regardless would take away
  // the panel beneath when the group had been added to it directly.
  if (m_layoutPushed.back()) m_panelStack.pop_back();
  m_layoutPushed.pop_back();
}

Control<VornEngine::UI::HorizontalLayoutGroup> AutoUI::BeginHorizontalLayout(bool createLayoutElement) {
  return BeginLayout<VornEngine::UI::HorizontalLayoutGroup>(createLayoutElement);
}
// The kind is not checked: this and EndVerticalLayout both close whichever layout was begun last.
void AutoUI::EndHorizontalLayout() { EndLayout(); }
Control<VornEngine::UI::VerticalLayoutGroup> AutoUI::BeginVerticalLayout(bool createLayoutElement) {
  return BeginLayout<VornEngine::UI::VerticalLayoutGroup>(createLayoutElement);
}
void AutoUI::EndVerticalLayout() { EndLayout(); }

// ---- The view-model graph ----

void AutoUI::BuildViewModel(const Value& viewModel, const Dependencies& dependencies) {
  // Works on a copy, because the nested models are appended to it and the caller's list should
  // stay as it was. The order matters: the list has to be complete before Inject searches it and
  // Subscribe looks for senders in it.
  Dependencies all = dependencies;
  PrepareLayoutGroups(viewModel, all);
  Inject(viewModel, all);
  Subscribe(viewModel, all);
}

void AutoUI::PrepareLayoutGroups(const Value& viewModel, Dependencies& dependencies) {
  if (viewModel.IsEmpty()) return;
  Value target = viewModel;
  for (const DataMemberInfo* property : LayoutGroupProperties(*viewModel.Type())) {
    Value value = property->GetValue(target);
    // An empty group property gets a new instance of its declared type; one that is already set is
    // kept.
    if (value.IsEmpty() && property->MemberType()) {
      value = property->MemberType()->Create();
      property->SetValue(target, value);
    }
    // Added before its own children, so a caller's {A} with nested B holding C becomes {A, B, C}.
    // A value that could not be created goes in empty, and both Inject and Subscribe skip it.
    dependencies.push_back(value);
    PrepareLayoutGroups(value, dependencies);
  }
}

void AutoUI::Inject(const Value& viewModel, const Dependencies& dependencies) {
  if (viewModel.IsEmpty()) return;
  Value target = viewModel;
  const TypeInfo& type = *viewModel.Type();
  for (const DataMemberInfo* property : DataMembers(type)) {
    // A property that already has a value is left alone.
    if (!property->HasAttribute<InjectAttribute>() || !property->GetValue(target).IsEmpty()) continue;
    Value found;
    // The first dependency whose type is exactly the property's type wins; one of a derived type
    // does not match. Since the caller's values stand first in the list, they are preferred to
    // nested models. With no match, an empty value is written.
    for (const Value& dependency : dependencies)
      if (!dependency.IsEmpty() && dependency.Type() == property->MemberType()) {
        found = dependency;
        break;
      }
    property->SetValue(target, found);
  }
  for (const DataMemberInfo* property : LayoutGroupProperties(type)) Inject(property->GetValue(target), dependencies);
}

void AutoUI::Subscribe(const Value& viewModel, const Dependencies& dependencies) {
  if (viewModel.IsEmpty()) return;
  const TypeInfo& type = *viewModel.Type();
  for (const MethodInfo* method : type.Methods(Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance)) {
    // A method may carry both attributes, and each is then checked against every dependency.
    const auto* onProperty = method->GetAttribute<PropertyChangedEventHandlerAttribute>();
    const auto* onCollection = method->GetAttribute<CollectionChangedEventHandlerAttribute>();
    if (!onProperty && !onCollection) continue;
    // There is no early exit as in Inject: with two dependencies of the sender type, the handler
    // is subscribed to both. The type must again match exactly.
    for (const Value& dependency : dependencies) {
      if (dependency.IsEmpty()) continue;
      const std::type_index exact = dependency.Type()->CppType();
      Value sender = dependency;
      if (onProperty && exact == onProperty->Sender) {
        if (auto* source = sender.As<::Binding::INotifyPropertyChanged>())
          m_subscriptions.emplace_back(source->PropertyChanged().Subscribe(std::function(
              [method, viewModel, sender](::Binding::INotifyPropertyChanged*,
                                          const ::Binding::PropertyChangedEventArgs& args) {
                // The handler is invoked with two arguments, the sender and the name of the
                // changed property.
                const Value arguments[] = {sender, Value(args.PropertyName)};
                method->Invoke(viewModel, arguments);
              })));
        else
          VornEngine::Debug::LogWarning("INotifyPropertyChanged is not implemented on " + dependency.Type()->FullName());
      }
      if (onCollection && exact == onCollection->Sender) {
        if (auto* source = sender.As<::Binding::INotifyCollectionChanged>())
          m_subscriptions.emplace_back(source->CollectionChanged().Subscribe(std::function(
              [method, viewModel, sender](::Binding::INotifyCollectionChanged*,
                                          const ::Binding::NotifyCollectionChangedEventArgs& args) {
                // The arguments arrive by reference, so the handler gets a shared copy that it may
                // keep after the event.
                const Value arguments[] = {
                    sender, Value(std::make_shared<const ::Binding::NotifyCollectionChangedEventArgs>(args))};
                method->Invoke(viewModel, arguments);
              })));
        else
          VornEngine::Debug::LogWarning("INotifyCollectionChanged is not implemented on " +
                                        dependency.Type()->FullName());
      }
    }
  }
  // Nested models are checked against the same full list, so a handler in one group can listen to
  // another group or to the outer model.
  Value target = viewModel;
  for (const DataMemberInfo* property : LayoutGroupProperties(type))
    Subscribe(property->GetValue(target), dependencies);
}

// ---- Bind ----

void AutoUI::Bind(VornEngine::Transform* root, const Value& viewModel) { BindAll(root, viewModel, *viewModel.Type()); }

// Used for tree rows, where no item exists yet: the names come from declared types and nothing is
// connected to a value.
void AutoUI::Bind(VornEngine::Transform* root, const TypeInfo& viewModelType) { BindAll(root, Value(), viewModelType); }

void AutoUI::BindAll(VornEngine::Transform* root, const Value& viewModel, const TypeInfo& type) {
  std::vector<std::pair<::Binding::Template*, Value>> templates;
  std::vector<std::pair<SceneObject*, SceneObject*>> shown;
  for (const RegisteredControl& control : m_controls) {
    VornEngine::Transform* holder = root;
    // Retraces the way from the root by child index. With path {0, 2} and sibling index 1, it goes
    // to child 0 of the root, child 2 of that, and there takes child 1 as the holder.
    for (int index : control.controlPath) holder = holder->GetChild(index);
    if (control.siblingIndex >= 0) holder = holder->GetChild(control.siblingIndex);
    VornEngine::Component* component = FindComponent(*holder->SceneObject(), control.controlType);
    // Nothing of the noted type under the holder: the control is passed over and does not stop the
    // others.
    if (!component) continue;

    BindTarget target;
    Value current = viewModel;
    const TypeInfo* named = &type;
    // Follows the group properties down to the model that owns the member. The declared type is
    // followed alongside, so a name is still available once a value is empty or when there is none
    // from the start.
    for (const DataMemberInfo* property : control.propertyPath) {
      if (!current.IsEmpty()) current = property->GetValue(current);
      named = property->MemberType();
    }
    target.viewModel = current;
    // A present model is named by its own type, which may be derived from the declared one;
    // otherwise the declared type gives the name.
    target.name = viewModel.IsEmpty() || current.IsEmpty() ? (named ? named->FullName() : std::string())
                                                          : current.Type()->FullName();
    target.holder = holder->SceneObject();
    target.control = component;

    // Controls with the same parent share one Template, made for the first of them and named after
    // its model. A parent that already has one keeps it, and that one is not initialised below.
    if (VornEngine::Transform* parent = holder->Parent();
        parent && !parent->SceneObject()->GetComponent<::Binding::Template>()) {
      auto* made = parent->SceneObject()->AddComponent<::Binding::Template>();
      made->SetViewModelTypeName(target.name);
      templates.emplace_back(made, target.viewModel);
    }
    BindControl(control, target);
    shown.emplace_back(holder->SceneObject(), component->SceneObject());
  }
  // Shown before the bindings connect: a control wakes when it is first active, and waking would reset what a
  // binding had already put into it; a bound visibility then has the last word.
  for (auto [holder, control] : shown) {
    // Where BindControl switched the holder off, the control's flag alone wakes nothing; both wake
    // together when the holder comes on.
    control->SetActive(true);
    holder->SetActive(true);
  }
  // Rows bound by type have empty models, so for them the Template is only prepared, not
  // initialised.
  for (auto& [bindingTemplate, model] : templates)
    if (!model.IsEmpty()) bindingTemplate->InitChildBindings(model);
  // The notes are used up: another Bind finds no controls until BuildUI has run again.
  m_controls.clear();
  if (auto* rect = dynamic_cast<RectTransform*>(root)) VornEngine::UI::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void AutoUI::BindControl(const RegisteredControl& control, const BindTarget& target) {
  const std::string& controlName = ShortName(control.controlType);
  const std::string& memberName = control.member->Name();
  SceneObject* holder = target.holder;
  const auto* memberAttribute = dynamic_cast<const MemberAttribute*>(control.attribute);
  const DataMemberInfo* property = AsProperty(*control.member);
  // Set by the two property branches alone, so a bound visibility at the end applies to property
  // controls and not to actions, collections or procedural members.
  bool active = false;
  if (const auto* action = dynamic_cast<const ActionAttribute*>(control.attribute)) {
    // Switched off first, so that the binding added below does not wake before its paths are set.
    // BindAll switches the holder on again.
    holder->SetActive(false);
    auto* binding = target.control->SceneObject()->AddComponent<UIControls::SelectableBinding>();
    std::vector<UIControls::EventBindingSlim> events;
    // For a button and a method Save on a type Shop.Cart, this joins "Button.onClick" to
    // "Shop.Cart.Save".
    events.emplace_back(controlName + "." + EventNameOf(control.controlType).value_or(""), target.name + "." + memberName);
    binding->SetEventBindings(std::move(events));
    if (action->IsInteractableProperty && dynamic_cast<VornEngine::UI::Selectable*>(target.control)) {
      UIControls::OneWayPropertyBindingSlim interactable;
      interactable.ViewModelPropertyName = target.name + "." + *action->IsInteractableProperty;
      interactable.ViewPropertyName = controlName + ".interactable";
      binding->SetOneWayPropertyBindings(std::vector{std::move(interactable)});
    }
  } else if (const auto* collection = dynamic_cast<const CollectionPropertyAttribute*>(control.attribute)) {
    holder->SetActive(false);
    const TypeInfo* data = property ? property->MemberType() : nullptr;
    // The collection's type must implement the hierarchical-data interface; its first generic
    // argument is the type of a row. Without it the tree is still shown but has no binding and no
    // row content.
    const TypeInfo* contract = data ? data->FindGenericInterface(UIControls::HierarchicalDataDefinition()) : nullptr;
    if (!contract || contract->GenericArguments().empty()) return;
    auto* binding = target.control->SceneObject()->AddComponent<UIControls::VirtualizingTreeViewBinding>();
    binding->ViewModelPropertyName = target.name + "." + memberName;
    if (collection->SelectedIndexProperty) {
      UIControls::TwoWayPropertyBindingSlim selection;
      selection.ViewPropertyName = "VirtualizingTreeView.SelectedIndex";
      // The event is raised by the binding component, not by the tree, and marks when the selected
      // index is to be written back to the model.
      selection.ViewEventName = "VirtualizingTreeViewBinding.SelectionChanged";
      selection.ViewModelPropertyName = target.name + "." + *collection->SelectedIndexProperty;
      binding->SetTwoWayPropertyBindings(std::vector{std::move(selection)});
    }
    auto* tree = static_cast<UIControls::VirtualizingTreeView*>(target.control);
    UIControls::VirtualizingScrollRect* scroll = tree->ScrollRect();
    // Asks the object directly when the tree itself gives no scroll rect.
    if (!scroll) scroll = tree->SceneObject()->GetComponent<UIControls::VirtualizingScrollRect>();
    RectTransform* rowTemplate = scroll ? scroll->ContainerTemplate() : nullptr;
    auto* container = rowTemplate ? rowTemplate->SceneObject()->GetComponent<UIControls::VirtualizingItemContainer>()
                                  : nullptr;
    if (!container) return;
    if (SceneObject* editor = container->EditorPresenterObject()) editor->AddComponent<::Binding::Template>();
    if (SceneObject* presenter = container->ItemPresenterObject()) {
      auto* presenterRect = presenter->GetComponent<RectTransform>();
      // A separate builder keeps the row's panel and notes apart from the ones in use here. It
      // builds once into the row template and can go out of scope afterwards, because the controls
      // belong to the scene and no subscriptions were made.
      AutoUI rows;
      // Must be set before BuildUI, since it makes BuildMember read the item layout in place of
      // the ordinary one.
      rows.m_buildsRows = true;
      rows.BuildUI(presenterRect, *contract->GenericArguments().front());
      rows.Bind(presenter->Transform(), *contract->GenericArguments().front());
    }
  } else if (dynamic_cast<const PropertyAttribute*>(control.attribute) && property && !property->CanWrite()) {
    holder->SetActive(false);
    // A Space has no value to show and gets no binding, but its visibility can still be bound
    // because active is set either way.
    if (auto name = OneWayPropertyNameOf(control.controlType)) {
      auto* binding = target.control->SceneObject()->AddComponent<UIControls::SelectableBinding>();
      UIControls::OneWayPropertyBindingSlim shows;
      shows.ViewModelPropertyName = target.name + "." + memberName;
      shows.ViewPropertyName = controlName + "." + *name;
      binding->SetOneWayPropertyBindings(std::vector{std::move(shows)});
    }
    active = true;
  } else if (dynamic_cast<const PropertyAttribute*>(control.attribute) && property) {
    // The noted type is RectTransform, which the wrapper has as well, so FindComponent stops at
    // the wrapper. The editor is therefore searched for below it, inactive objects included.
    auto* editor = target.control->SceneObject()->GetComponentInChildren<DaRevadi::PropertyEditor>(true);
    // Also reached for rows, whose model is empty, and for the "NoEditor" placeholder. Returning
    // here skips the visibility binding at the end.
    if (target.viewModel.IsEmpty() || !editor) {
      VornEngine::Debug::LogWarning("viewModel is null");
      return;
    }
    const std::string caption = memberAttribute->Caption.value_or("");
    editor->Init(ObjectValues{target.viewModel}, property, caption, false);
    editor->SetIsLabelVisible(!caption.empty());
    // With the label hidden, the size settings on the child named "Right" are reset so that they
    // no longer reserve room beside a label.
    if (caption.empty())
      if (SceneObject* right = FindChild(*editor->SceneObject(), "Right"))
        if (auto* element = right->GetComponent<LayoutElement>()) SetSizes(*element, -1);
    // Switched off only after Init, but before the visibility binding is added; BindAll turns it
    // on again.
    holder->SetActive(false);
    active = true;
  } else if (const auto* procedural = dynamic_cast<const ProceduralAttribute*>(control.attribute)) {
    // The build-time call had no instance; this second, optional method runs on the model itself
    // and receives the panel. A name that matches no method is passed over.
    if (!procedural->BindingMethodName || target.viewModel.IsEmpty()) return;
    if (const MethodInfo* method = target.viewModel.Type()->GetMethod(*procedural->BindingMethodName)) {
      const Value argument(static_cast<RectTransform*>(target.control));
      method->Invoke(target.viewModel, std::span<const Value>(&argument, 1));
    }
  }
  if (active && memberAttribute && memberAttribute->IsActiveProperty) {
    auto* binding = holder->AddComponent<UIControls::IsActivePropertyBinding>();
    binding->ViewModelPropertyName = target.name + "." + *memberAttribute->IsActiveProperty;
    // With the adapter the meaning turns round: a control bound to IsBusy is hidden while IsBusy
    // is true.
    if (memberAttribute->InvertIsActiveProperty) binding->ViewAdapterTypeName = InvertAdapterName();
  }
}

// ---- Dialogs ----

namespace {

// Gathers what one dialog button shows and runs. Several methods, also from nested models, may
// feed the same button.
struct DialogButton {
  std::optional<std::string> caption;
  std::vector<VornEngine::Delegate<void()>> actions;

  // Runs every action in order; none: the dialog shows no such button.
  UIControls::Dialog::DialogAction Handler() const {
    if (actions.empty()) return nullptr;
    // The actions are copied into the handler because the DialogButton is a local of CreateDialog
    // and is gone by the time the user clicks.
    return [actions = actions](UIControls::Dialog*, UIControls::DialogCancelArgs&) {
      for (const auto& action : actions) action();
    };
  }
  // The setters come in as member pointers, so the same code serves the OK, Cancel and Alt
  // buttons.
  void Show(UIControls::Dialog& dialog, void (UIControls::Dialog::*visible)(bool),
            void (UIControls::Dialog::*text)(const std::string&)) const {
    (dialog.*visible)(!actions.empty());
    // Without a caption the dialog keeps the text it already has.
    if (!actions.empty() && caption) (dialog.*text)(*caption);
  }
};

template <class A>
void Collect(const MethodInfo& method, const Value& viewModel, DialogButton& button) {
  const auto* attribute = method.GetAttribute<A>();
  if (!attribute) return;
  // A button click supplies no arguments and uses no result, so methods of another shape are
  // ignored despite the attribute.
  if (method.ParameterCount() != 0 || method.Returns() != Reflection::ReturnKind::Void) return;
  button.actions.push_back(method.BindAction(viewModel));
  // The first caption found stays. If the outer model's method has none and a nested one says
  // "Apply", the button reads "Apply" and a click runs the outer action first, then the nested
  // one.
  if (!button.caption) button.caption = attribute->Caption;
}

void CollectDialogActions(const Value& viewModel, DialogButton& ok, DialogButton& cancel, DialogButton& alt) {
  if (viewModel.IsEmpty()) return;
  const TypeInfo& type = *viewModel.Type();
  for (const MethodInfo* method : type.Methods(Reflection::MemberFilter::Public | Reflection::MemberFilter::Instance)) {
    Collect<DialogOkActionAttribute>(*method, viewModel, ok);
    Collect<DialogCancelActionAttribute>(*method, viewModel, cancel);
    Collect<DialogAltActionAttribute>(*method, viewModel, alt);
  }
  // An outer model's actions come before those of its groups. Only groups that already have a
  // value contribute, as the missing ones are not created until Build runs.
  for (const DataMemberInfo* property : LayoutGroupProperties(type))
    CollectDialogActions(property->GetValue(viewModel), ok, cancel, alt);
}

}  // namespace

VornEngine::Transform* AutoUI::CreateDialog(float minWidth, float minHeight, float preferredWidth,
                                            float preferredHeight, bool canResize, const Value& viewModel,
                                            const std::string& title, const Dependencies& dependencies) {
  DialogButton ok, cancel, alt;
  CollectDialogActions(viewModel, ok, cancel, alt);
  auto* windowManager = QvCommon::IOC::Resolve<QvCommon::IWindowManager>();
  if (!windowManager) throw VornEngine::InvalidOperationException("CreateDialog requires a window manager");
  VornEngine::Transform* content =
      windowManager->CreateDialogWindow("EmptyDialog", title, ok.Handler(),
                                        cancel.Handler(), minWidth, minHeight, preferredWidth, preferredHeight,
                                        canResize);
  // Without a window nothing is built and the caller gets null.
  if (!content) return nullptr;
  if (auto* dialog = content->SceneObject()->GetComponentInParent<UIControls::Dialog>(true)) {
    dialog->SetIcon(VornEngine::Resources::Load<VornEngine::Sprite>("None"));
    ok.Show(*dialog, &UIControls::Dialog::SetIsOkVisible, &UIControls::Dialog::SetOkText);
    cancel.Show(*dialog, &UIControls::Dialog::SetIsCancelVisible, &UIControls::Dialog::SetCancelText);
    alt.Show(*dialog, &UIControls::Dialog::SetIsAltVisible, &UIControls::Dialog::SetAltText);
    // Assigned separately because the window manager takes handlers for OK and Cancel only.
    dialog->AltAction = alt.Handler();
  }
  auto* window = content->SceneObject()->GetComponentInChildren<QvCommon::RuntimeWindow>(true);
  // Builds into the runtime window inside the content when there is one. The chosen transform must
  // be a RectTransform, or Build throws; the caller gets the outer content either way.
  Build(window ? window->Transform() : content, viewModel, dependencies);
  return content;
}

VornEngine::Transform* AutoUI::CreateDialog(const Value& viewModel, const std::string& title,
                                            const Dependencies& dependencies) {
  // At least 250 by 250, preferably 700 by 400, and resizable.
  return CreateDialog(250, 250, 700, 400, true, viewModel, title, dependencies);
}

VornEngine::Transform* AutoUI::CreateDialog(float width, float height, const Value& viewModel,
                                            const std::string& title, const Dependencies& dependencies) {
  return CreateDialog(width, height, false, viewModel, title, dependencies);
}

VornEngine::Transform* AutoUI::CreateDialog(float width, float height, bool canResize, const Value& viewModel,
                                            const std::string& title, const Dependencies& dependencies) {
  // The size serves as both minimum and preferred: 300 by 200 opens at that size and, even when
  // resizable, has 300 by 200 as its minimum.
  return CreateDialog(width, height, width, height, canResize, viewModel, title, dependencies);
}

}  // namespace Arbelt::DaRevadi::UI
