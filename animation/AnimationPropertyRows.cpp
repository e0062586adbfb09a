/*
 * Maps a clip's properties to numbered rows, and turns edits on the leaf properties into events
 * that carry the current row number. SetClip rebuilds the list, while AddProperty and Remove
 * change clip and list together between a "before" and an "after" event. The add-button row stays
 * last throughout, so inserting means placing a row before the end. Connections are kept per row
 * and cut when a row is removed or the clip changes, because the properties can live on in the
 * clip.
 */
#include "animation/AnimationPropertyRows.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Arbelt::DaRevadi {

namespace {

std::shared_ptr<QvCommon::RuntimeAnimationProperty> Placeholder(const char* typeName) {
  auto row = std::make_shared<QvCommon::RuntimeAnimationProperty>();
  row->ComponentTypeName = typeName;
  return row;
}

}  // namespace

AnimationPropertyRows::AnimationPropertyRows()
    : m_emptyTop(Placeholder(Property::k_SpecialEmptySpace)),
      m_emptyBottom(Placeholder(Property::k_SpecialAddButton)) {
  m_props.push_back(m_emptyBottom);
}

AnimationPropertyRows::~AnimationPropertyRows() { UnbindClip(); }

// Compares by identity and gives -1 for a row that is not in the list. The search is linear.
int AnimationPropertyRows::IndexOf(const Property* row) const {
  const auto found = std::find_if(m_props.begin(), m_props.end(),
                                  [row](const PropertyPtr& candidate) { return candidate.get() == row; });
  return found == m_props.end() ? -1 : static_cast<int>(found - m_props.begin());
}

// Works on the clip still stored in m_clip, so it has to run before a new one is assigned.
// Clearing the connections first means that resetting the components raises nothing through this
// list.
void AnimationPropertyRows::UnbindClip() {
  for (auto& [row, connections] : m_connections)
    for (VornEngine::Connection& connection : connections) connection.Disconnect();
  m_connections.clear();
  if (QvCommon::RuntimeAnimationClip* clip = m_clip.Get())
    for (const PropertyPtr& property : clip->Properties())
      if (property) property->Component = {};
}

// Passing null leaves just the add-button row. A clip with one compound property of three children
// gives the spacer at 0, the property at 1, its children at 2 to 4 and the add button at 5.
void AnimationPropertyRows::SetClip(QvCommon::RuntimeAnimationClip* clip) {
  UnbindClip();
  m_clip = clip;
  m_props.clear();
  if (clip && !clip->Properties().empty()) m_props.push_back(m_emptyTop);
  if (clip) {
    for (const PropertyPtr& property : clip->Properties()) {
      if (!property) continue;
      // Has to come before the children are visited, since they copy the component found here.
      if (ResolveComponent) ResolveComponent(*property);
      m_props.push_back(property);
      // A property without children is itself the leaf that gets edited. With children, only those
      // are subscribed, so an edit is not reported under the parent's row too.
      if (!property->Children) {
        Subscribe(property);
        continue;
      }
      for (const PropertyPtr& child : *property->Children) {
        child->Component = property->Component;
        m_props.push_back(child);
        Subscribe(child);
      }
    }
  }
  m_props.push_back(m_emptyBottom);
}

void AnimationPropertyRows::Forward(const VornEngine::Event<const ItemArg&>& event, const Property* row) {
  if (!event.HasSubscribers()) return;
  const int index = IndexOf(row);
  // A row that has left the list is not reported.
  if (index < 0) return;
  event.Raise(ItemArg{index, m_props[static_cast<std::size_t>(index)]});
}

// The connections are stored under the row's address, which Unsubscribe later uses to find them.
void AnimationPropertyRows::Subscribe(const PropertyPtr& row) {
  // The row is held by the list while subscribed, and every connection is cut before the row leaves it.
  const Property* key = row.get();
  std::vector<VornEngine::Connection>& connections = m_connections[key];
  connections.push_back(row->BeginEdit.Subscribe(
      std::function<void(Property*)>([this, key](Property*) { Forward(PropertyBeginEdit, key); })));
  connections.push_back(row->ValueChanged.Subscribe(
      std::function<void(Property*, const Reflection::Value&, const Reflection::Value&)>(
          [this, key](Property*, const Reflection::Value&, const Reflection::Value&) {
            Forward(PropertyValueChanged, key);
          })));
  connections.push_back(row->EndEdit.Subscribe(
      std::function<void(Property*)>([this, key](Property*) { Forward(PropertyEndEdit, key); })));
}

void AnimationPropertyRows::Unsubscribe(const Property* row) {
  const auto found = m_connections.find(row);
  if (found == m_connections.end()) return;
  for (VornEngine::Connection& connection : found->second) connection.Disconnect();
  m_connections.erase(found);
}

void AnimationPropertyRows::Insert(const PropertyPtr& row, ItemsArg& added) {
  const auto before = m_props.end() - 1;  // the add-button row
  // The index is taken before the insertion, which invalidates the iterator. With the spacer and
  // the add button in the list, the new row gets 1, and the next one inserted gets 2.
  added.Rows.push_back(static_cast<int>(before - m_props.begin()));
  added.Items.push_back(row);
  m_props.insert(before, row);
}

AnimationPropertyRows::PropertyPtr AnimationPropertyRows::AddProperty(const Property& property) {
  QvCommon::RuntimeAnimationClip* clip = m_clip.Get();
  if (!clip || property.IsPlaceholder()) return nullptr;
  // Raised after the checks, so this event is followed by PropertiesAdded whenever it fires.
  BeforePropertiesAdded.Raise();
  ItemsArg added;
  // One row means the add button alone: the spacer goes in first, so the indexes reported for the
  // new rows already count it.
  if (m_props.size() == 1) {
    m_props.insert(m_props.begin(), m_emptyTop);
    added.Rows.push_back(0);
    added.Items.push_back(m_emptyTop);
  }
  auto copy = std::make_shared<Property>(property);
  // The source may be a child row of the dialog. Cutting its parent makes the copy a top-level
  // property, and dropping its children lets it build its own below.
  copy->Parent.reset();
  copy->Children.reset();
  // A value that splits into children is animated through them. One that does not gets a fresh
  // curve here if its type is primitive.
  if (!copy->TryToCreateChildren()) {
    const Reflection::Value value = copy->Value();
    if (value.Type() && value.Type()->IsPrimitive()) copy->Curve = std::make_shared<VornEngine::AnimationCurve>();
  }
  clip->Add(copy);
  Insert(copy, added);
  if (copy->Children) {
    for (const PropertyPtr& child : *copy->Children) {
      Insert(child, added);
      Subscribe(child);
    }
  } else {
    Subscribe(copy);
  }
  PropertiesAdded.Raise(added);
  return copy;
}

void AnimationPropertyRows::Remove(const Property::List& rows) {
  QvCommon::RuntimeAnimationClip* clip = m_clip.Get();
  if (!clip) return;
  // Indexes come from the list as it was, so they match the dopesheet rows before anything moves.
  std::vector<std::pair<int, PropertyPtr>> pairs;
  // Records a row once, however it was reached: asking to remove two children of one property
  // leads to the same parent and siblings twice.
  const auto note = [&](const PropertyPtr& row) {
    const int index = IndexOf(row.get());
    if (index < 0) return;
    if (std::any_of(pairs.begin(), pairs.end(), [index](const auto& pair) { return pair.first == index; })) return;
    pairs.emplace_back(index, row);
  };
  for (const PropertyPtr& row : rows) {
    if (!row || row->IsPlaceholder()) continue;
    PropertyPtr top = row->Parent.lock();
    if (!top) top = row;
    note(top);
    if (top->Children)
      for (const PropertyPtr& child : *top->Children) note(child);
  }
  // Nothing to remove means neither of the two events is raised.
  if (pairs.empty()) return;
  BeforePropertiesRemoved.Raise();
  for (const auto& [index, row] : pairs) {
    Unsubscribe(row.get());
    // The index is looked up again because earlier erasures have shifted the rows; the one in the
    // pair is the old position, kept for the report.
    m_props.erase(m_props.begin() + IndexOf(row.get()));
    // The pairs keep the parents alive during the loop, so an expired Parent here really marks a
    // top-level property.
    if (row->Parent.expired()) clip->Remove(row);
  }
  // Two rows left are the spacer and the add button, so the last property has gone.
  if (m_props.size() == 2) {
    m_props.erase(m_props.begin());
    pairs.insert(pairs.begin(), {0, m_emptyTop});
  }
  // Rows may have been requested in any order. With the spacer, A, B and the add button, removing
  // B then A notes 2 and 1; the spacer joins as 0, and the report reads 0, 1, 2.
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  ItemsArg removed;
  for (auto& [index, row] : pairs) {
    removed.Rows.push_back(index);
    removed.Items.push_back(std::move(row));
  }
  PropertiesRemoved.Raise(removed);
}

}  // namespace Arbelt::DaRevadi
