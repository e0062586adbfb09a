#pragma once
// The property tree's row list: the flat list of rows in display order, whose indexes are the row numbers the
// dopesheet shares. Row 0 is a spacer while the clip has a property; then each top-level property followed at once
// by its children; last the add-button row, always there. Every change is reported by row index so the timeline
// keeps one dopesheet row per tree row. The tree control shows these rows; this class owns their order.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "animation/RuntimeAnimationClip.h"
#include "animation/RuntimeAnimationProperty.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Arbelt::DaRevadi {

class AnimationPropertyRows {
 public:
  using Property = QvCommon::RuntimeAnimationProperty;
  using PropertyPtr = std::shared_ptr<Property>;

  struct ItemArg {
    int Row = -1;
    PropertyPtr Item;
  };
  // Parallel lists.
  struct ItemsArg {
    std::vector<int> Rows;
    Property::List Items;
  };

  AnimationPropertyRows();
  ~AnimationPropertyRows();
  AnimationPropertyRows(const AnimationPropertyRows&) = delete;
  AnimationPropertyRows& operator=(const AnimationPropertyRows&) = delete;

  // A leaf row's value edit, forwarded with the row's index at the time of the edit.
  VornEngine::Event<const ItemArg&> PropertyBeginEdit;
  VornEngine::Event<const ItemArg&> PropertyValueChanged;
  VornEngine::Event<const ItemArg&> PropertyEndEdit;
  VornEngine::Event<> BeforePropertiesAdded;
  VornEngine::Event<const ItemsArg&> PropertiesAdded;
  VornEngine::Event<> BeforePropertiesRemoved;
  VornEngine::Event<const ItemsArg&> PropertiesRemoved;

  // Finds a top-level property's component when the rows are built, before its children take it over.
  std::function<void(Property&)> ResolveComponent;

  // Rebuilds the rows from the clip (none: the add-button row alone). The old clip's properties lose their
  // component, which is found again when they are shown next.
  void SetClip(QvCommon::RuntimeAnimationClip* clip);
  QvCommon::RuntimeAnimationClip* Clip() const { return m_clip.Get(); }

  const Property::List& Props() const { return m_props; }
  int IndexOf(const Property* row) const;
  const PropertyPtr& EmptyTop() const { return m_emptyTop; }
  const PropertyPtr& EmptyBottom() const { return m_emptyBottom; }

  // Adds a copy of the property (with its own children and curves) to the clip just before the add-button row; the
  // spacer comes first when the clip had no property. Returns the copy; none without a clip.
  PropertyPtr AddProperty(const Property& property);
  // Removes whole compound properties: a child takes its parent and siblings with it. Placeholders are never
  // removed; the spacer goes when the last property does, and is reported first.
  void Remove(const Property::List& rows);

 private:
  void Insert(const PropertyPtr& row, ItemsArg& added);
  void Subscribe(const PropertyPtr& row);
  void Unsubscribe(const Property* row);
  void Forward(const VornEngine::Event<const ItemArg&>& event, const Property* row);
  void UnbindClip();

  Property::List m_props;
  PropertyPtr m_emptyTop;
  PropertyPtr m_emptyBottom;
  VornEngine::Ref<QvCommon::RuntimeAnimationClip> m_clip;
  std::map<const Property*, std::vector<VornEngine::Connection>> m_connections;
};

}  // namespace Arbelt::DaRevadi
