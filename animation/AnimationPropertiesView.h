#pragma once
// The animated property tree: the clip's properties in a tree control, one row per property with a compound value's
// fields as its child rows, an add-button row last. It owns the row list whose indexes the timeline shares, finds
// each row's component on the animated object through the inspector's property descriptors, removes whole compound
// properties when any of their rows is deleted, and opens the property selection dialog from its add-button row.

#include <memory>
#include <vector>

#include "animation/AnimationPropertyRows.h"
#include "animation/RuntimeAnimation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui_controls/VirtualizingTreeView.h"

namespace VornEngine {
class Component;
}

namespace Arbelt::DaRevadi {

class IEditorsMap;
class VoidComponentEditor;

class AnimationPropertiesView : public VornEngine::ScriptBehaviour {
 public:
  using Property = QvCommon::RuntimeAnimationProperty;
  using PropertyPtr = std::shared_ptr<Property>;
  using ItemArg = AnimationPropertyRows::ItemArg;

  AnimationPropertiesView();
  ~AnimationPropertiesView() override;
  // A copy made from a template takes the scene data and keeps its own rows.
  AnimationPropertiesView& operator=(const AnimationPropertiesView& other);

  // ---- Scene data ----
  VornEngine::Ref<UIControls::VirtualizingTreeView> m_propertiesTreeView;

  // Value edits, additions and removals are the row list's events; expansion is the tree's.
  AnimationPropertyRows& Rows() { return *m_rows; }
  VornEngine::Event<const ItemArg&> PropertyExpanded;
  VornEngine::Event<const ItemArg&> PropertyCollapsed;

  VornEngine::Ref<QvCommon::RuntimeAnimation> Target;
  QvCommon::RuntimeAnimationClip* Clip() const { return m_clip.Get(); }
  // Rebinds at once once the view has started, else on its first frame.
  void SetClip(QvCommon::RuntimeAnimationClip* clip);

  const Property::List& Props() const { return m_rows->Props(); }
  int IndexOf(const Property* row) const { return m_rows->IndexOf(row); }
  Property::List SelectedProps() const;

  // The add-button row opens the property selection dialog; any other property is copied into the clip.
  void AddProperty(const Property& property);
  // Rows waiting for a component of this type come alive.
  void OnComponentAdded(VornEngine::Component& component);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnFirstFrame() override;

  void Subscribe();
  void DataBind();
  void ResolveComponent(Property& row);
  void OpenSelectionDialog();
  void Refresh(const PropertyPtr& row);
  void OnItemsRemoved(const std::vector<PropertyPtr>& removed);

  std::unique_ptr<AnimationPropertyRows> m_rows;
  VornEngine::Ref<QvCommon::RuntimeAnimationClip> m_clip;
  VornEngine::Ref<VoidComponentEditor> m_voidComponentEditor;
  IEditorsMap* m_editorsMap = nullptr;
  std::vector<VornEngine::Connection> m_treeConnections;
  bool m_isStarted = false;
  // Set while the view takes rows out of the tree itself, so its own removal handlers stay out of it.
  bool m_isRemoving = false;
};

}  // namespace Arbelt::DaRevadi
