#pragma once
// Turns a view model into a live panel: one control per attributed public member, nested horizontal and vertical
// panels for layout-group properties, then the view-model graph prepared (nested panel view models made, injected
// and subscribed) and every control bound by name through the binding layer. A builder is reusable: each BuildUI
// starts from nothing and Bind consumes what the build registered.

#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/reflection/Value.h"

namespace VornEngine {
class Component;
class SceneObject;
class Transform;
namespace UI {
class Button;
class HorizontalLayoutGroup;
class HorizontalOrVerticalLayoutGroup;
class Image;
class LayoutElement;
class RectTransform;
class Toggle;
class TyxoVui;
class Vesk_Dropdown;
class VerticalLayoutGroup;
}  // namespace UI
}  // namespace VornEngine

namespace Reflection {
class Attribute;
class DataMemberInfo;
class MemberInfo;
class TypeInfo;
}  // namespace Reflection

namespace Arbelt::UIControls {
class VirtualizingTreeView;
class VirtualizingTreeViewItem;
}  // namespace Arbelt::UIControls

namespace Arbelt::DaRevadi {
class IEditorsMap;
}

namespace Arbelt::DaRevadi::UI {

class IControlsMap;
class LayoutAttribute;
class MemberAttribute;
class StyleAttribute;

using Dependencies = std::vector<Reflection::Value>;

// A made control and the layout element sizing it (null when none was made).
template <class T>
struct Control {
  T* control = nullptr;
  VornEngine::UI::LayoutElement* layoutElement = nullptr;
};

struct TreeViewControl {
  UIControls::VirtualizingTreeView* treeView = nullptr;
  UIControls::VirtualizingTreeViewItem* rowTemplate = nullptr;
  VornEngine::UI::LayoutElement* layoutElement = nullptr;
};

class AutoUI {
 public:
  AutoUI();
  // Control operations then go straight to this panel.
  explicit AutoUI(VornEngine::UI::RectTransform* panel);
  AutoUI(const AutoUI&) = delete;
  AutoUI& operator=(const AutoUI&) = delete;
  ~AutoUI();

  void Dispose();

  // ---- Stages ----
  // Build, prepare, bind. The root must be a rectangle transform (InvalidCastException otherwise).
  void Build(VornEngine::Transform* root, const Reflection::Value& viewModel, const Dependencies& dependencies = {});
  void BuildUI(VornEngine::UI::RectTransform* root, const Reflection::TypeInfo& viewModelType);
  void BuildViewModel(const Reflection::Value& viewModel, const Dependencies& dependencies);
  // A view model that is a type (the rows of a tree view) binds with no view model behind the templates.
  void Bind(VornEngine::Transform* root, const Reflection::Value& viewModel);
  void Bind(VornEngine::Transform* root, const Reflection::TypeInfo& viewModelType);

  // ---- Dialogs ----
  // Min 250 x 250, preferred 700 x 400, resizable. Each returns the dialog's content.
  VornEngine::Transform* CreateDialog(const Reflection::Value& viewModel, const std::string& title = "",
                                      const Dependencies& dependencies = {});
  // The size is min and preferred; not resizable unless asked.
  VornEngine::Transform* CreateDialog(float width, float height, const Reflection::Value& viewModel,
                                      const std::string& title = "", const Dependencies& dependencies = {});
  VornEngine::Transform* CreateDialog(float width, float height, bool canResize, const Reflection::Value& viewModel,
                                      const std::string& title = "", const Dependencies& dependencies = {});
  VornEngine::Transform* CreateDialog(float minWidth, float minHeight, float preferredWidth, float preferredHeight,
                                      bool canResize, const Reflection::Value& viewModel, const std::string& title = "",
                                      const Dependencies& dependencies = {});

  // ---- Control operations, on the current panel ----
  Control<VornEngine::UI::TyxoVui> Label(bool createLayoutElement = true, bool wrap = false,
                                         const StyleAttribute* style = nullptr);
  Control<VornEngine::UI::Button> Button(bool createLayoutElement = true, bool wrap = false,
                                         const StyleAttribute* style = nullptr);
  Control<VornEngine::UI::Vesk_Dropdown> Dropdown(bool createLayoutElement = true, bool wrap = false,
                                                  const StyleAttribute* style = nullptr);
  Control<VornEngine::UI::Toggle> Checkbox(bool createLayoutElement = true, bool wrap = false,
                                           const StyleAttribute* style = nullptr);
  Control<VornEngine::UI::Image> Image(bool createLayoutElement = true, bool wrap = false,
                                       const StyleAttribute* style = nullptr);
  Control<VornEngine::UI::RectTransform> Space(bool createLayoutElement = true, const StyleAttribute* style = nullptr);
  TreeViewControl TreeView(bool createLayoutElement = true, const StyleAttribute* style = nullptr);
  // The editors map's editor for the property type, or an empty "NoEditor" object when it has none.
  Control<VornEngine::UI::RectTransform> PropertyEditor(const Reflection::DataMemberInfo& property,
                                                        bool createLayoutElement = true, bool wrap = true);

  Control<VornEngine::UI::HorizontalLayoutGroup> BeginHorizontalLayout(bool createLayoutElement = false);
  void EndHorizontalLayout();
  Control<VornEngine::UI::VerticalLayoutGroup> BeginVerticalLayout(bool createLayoutElement = false);
  void EndVerticalLayout();

  // The panel that receives the next control.
  VornEngine::UI::RectTransform* CurrentPanel() const;

 private:
  struct RegisteredControl {
    std::vector<int> controlPath;
    int siblingIndex = -1;
    std::type_index controlType = typeid(void);
    std::vector<const Reflection::DataMemberInfo*> propertyPath;
    const Reflection::MemberInfo* member = nullptr;
    const Reflection::Attribute* attribute = nullptr;
  };
  struct BindTarget;

  void BuildType(const Reflection::TypeInfo& type);
  void BuildMember(const Reflection::MemberInfo& member, const MemberAttribute& attribute);
  void BuildProcedural(const Reflection::MemberInfo& member);
  void BuildSubLayout(const Reflection::DataMemberInfo& property, const Reflection::Attribute& group);
  void Register(const Reflection::MemberInfo& member, const Reflection::Attribute* attribute,
                VornEngine::UI::LayoutElement* layoutElement, const LayoutAttribute* layout,
                const VornEngine::Component& control, int siblingIndex);
  template <class Group>
  Control<Group> BeginLayout(bool createLayoutElement);
  void EndLayout();
  template <class T>
  Control<T> Place(const T& prefab, bool createLayoutElement, bool wrap);
  template <class T>
  const T& Template() const;

  void PrepareLayoutGroups(const Reflection::Value& viewModel, Dependencies& dependencies);
  void Inject(const Reflection::Value& viewModel, const Dependencies& dependencies);
  void Subscribe(const Reflection::Value& viewModel, const Dependencies& dependencies);

  void BindAll(VornEngine::Transform* root, const Reflection::Value& viewModel, const Reflection::TypeInfo& type);
  void BindControl(const RegisteredControl& control, const BindTarget& target);

  std::vector<RegisteredControl> m_controls;
  // Each entry remembers whether its Begin pushed a panel, so End pops only what was pushed.
  std::vector<VornEngine::UI::RectTransform*> m_panelStack;
  std::vector<bool> m_layoutPushed;
  std::vector<int> m_controlPath;
  std::vector<const Reflection::DataMemberInfo*> m_propertyPath;
  // What the view-model graphs' handlers are subscribed through: they hold their view models, so they end with the
  // builder rather than with the senders (which the view models may themselves hold).
  std::vector<VornEngine::ScopedConnection> m_subscriptions;
  // Set for the builder of a tree's row template.
  bool m_buildsRows = false;
  IEditorsMap* m_editorsMap = nullptr;
  IControlsMap* m_controlsMap = nullptr;
};

}  // namespace Arbelt::DaRevadi::UI
