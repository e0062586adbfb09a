/*
 * Turns the runtime selection into a bindable list of component entries and keeps it current.
 * Selection changes and added components replace the whole list, while a destroyed component
 * removes one entry from the list in place. CreateComponentViewModels also refills m_groups, the
 * raw component groups that the clean-up pass in OnUpdate walks to find dead references.
 * Subscriptions are made in OnFirstFrame, and updates do nothing before that.
 */
#include "phone_layout/MobileContextPanelViewModel.h"

#include <utility>

#include "core/IOC.h"
#include "core/IRuntimeObjects.h"
#include "core/IRuntimeSelection.h"
#include "inspector/GameObjectEditorUtils.h"
#include "inspector/IEditorsMap.h"
#include "phone_layout/IMobileEditorModel.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/reflection/Registry.h"

namespace Arbelt::DaRevadi {

using QvCommon::IOC;

namespace {

// In seconds, counted down by frame durations in OnUpdate.
constexpr float kCleanupInterval = 0.25f;

}  // namespace

void MobileContextPanelViewModel::SetComponents(Entries value) {
  // Compares the shared pointers, not the entries: a newly built list counts as a change even when
  // it holds the same components.
  if (m_components == value) return;
  m_components = std::move(value);
  RaisePropertyChanged("Components");
}

void MobileContextPanelViewModel::SetIsInspectorVisible(bool value) {
  if (m_isInspectorVisible == value) return;
  m_isInspectorVisible = value;
  RaisePropertyChanged("IsInspectorVisible");
}

std::string MobileContextPanelViewModel::GameObjectName() const { return SelectionName(m_rte.Get()); }

// Returns a new list and, as a side effect, rebuilds m_groups. Without an active object both are
// empty, and the list is still a valid object that can be bound.
MobileContextPanelViewModel::Entries MobileContextPanelViewModel::CreateComponentViewModels() {
  auto entries = std::make_shared<::Binding::ObservableCollection<MobileComponentViewModel::Ptr>>();
  m_groups.clear();
  QvCommon::IRuntimeSelection* selection = m_rte ? m_rte->Selection() : nullptr;
  if (!selection || !selection->ActiveGameObject()) return entries;
  std::vector<VornEngine::SceneObject*> objects;
  for (const auto& object : selection->GameObjects())
    if (object) objects.push_back(object.Get());
  auto* map = IOC::Resolve<IEditorsMap>();
  for (const GameObjectEditorUtils::Components& group : GameObjectEditorUtils::GetComponentGroups(objects)) {
    // Stored before the editor check, so groups and entries do not share indices: with three
    // groups and the middle one's editor disabled, group 2 is entry 1.
    m_groups.emplace_back(group.begin(), group.end());
    if (group.empty() || !map || !map->IsObjectEditorEnabled(Reflection::Registry::TypeOfObject(*group.front())))
      continue;
    entries->Add(std::make_shared<MobileComponentViewModel>(MobileComponentViewModel::Components(group.begin(), group.end())));
  }
  return entries;
}

void MobileContextPanelViewModel::RemoveEntryOf(const VornEngine::Ref<VornEngine::Component>& component) {
  // Called for its refresh of m_groups; the returned list is dropped, so the bound list remains
  // the same object.
  CreateComponentViewModels();
  const auto& entries = m_components->Items();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (const auto& shown : entries[i]->GetComponents()) {
      if (!(shown == component)) continue;
      // The loop must end here, since the items it walks have just changed.
      m_components->RemoveAt(static_cast<int>(i));
      return;
    }
  }
}

void MobileContextPanelViewModel::OnFirstFrame() {
  // Lets OnUpdate begin the clean-up; OnEnable can run earlier, while there are no groups yet.
  m_started = true;
  m_rte = QvCommon::InterfaceRef<QvCommon::IQvE>(IOC::Resolve<QvCommon::IQvE>());
  QvCommon::IQvE* rte = m_rte.Get();
  if (QvCommon::IRuntimeSelection* selection = rte ? rte->Selection() : nullptr) {
    m_selectionChanged = selection->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) {
      SetComponents(CreateComponentViewModels());
      RaisePropertyChanged("GameObjectName");
    });
  }
  if (QvCommon::IRuntimeObjects* objects = rte ? rte->Object() : nullptr) {
    m_nameChanged = objects->NameChanged().Subscribe(
        [this](QvCommon::ExposeToEditor*) { RaisePropertyChanged("GameObjectName"); });
    m_componentAdded = objects->ComponentAdded().Subscribe(
        [this](QvCommon::ExposeToEditor*, VornEngine::Component* component) {
          if (component) SetComponents(CreateComponentViewModels());
        });
    m_componentDestroyed = objects->ComponentDestroyed().Subscribe(
        [this](QvCommon::ExposeToEditor*, VornEngine::Component* component) {
          RemoveEntryOf(VornEngine::Ref<VornEngine::Component>(component));
        });
  }
  if (IMobileEditorModel* model = IOC::Resolve<IMobileEditorModel>()) {
    SetIsInspectorVisible(model->IsInspectorOpened());
    m_inspectorChanged = model->IsInspectorOpenedChanged().Subscribe(
        [this](IMobileEditorModel*, const QvCommon::ValueChangedArgs<bool>& change) {
          SetIsInspectorVisible(change.NewValue());
        });
  }
  // The subscriptions above report later changes only, so the present selection is read once here.
  SetComponents(CreateComponentViewModels());
  // The name is computed on each read and has no setter, so its change is announced by hand.
  RaisePropertyChanged("GameObjectName");
}

// Also called by OnUpdate to start the next pass once the pause has run out.
void MobileContextPanelViewModel::OnEnable() {
  // Every enable starts a fresh pass.
  m_cleanupGroup = 0;
  m_cleanupLeft = m_groups.empty() ? 0 : m_groups.front().size();
  m_cleanupPause = 0.0f;
}

void MobileContextPanelViewModel::OnUpdate() {
  if (!m_started) return;
  // At 0.1 s a frame, a pause of 0.25 goes to 0.15, 0.05 and then below zero; the pass restarts on
  // that third frame and examines its first component on the fourth.
  if (m_cleanupPause > 0.0f) {
    m_cleanupPause -= VornEngine::Time::FrameDuration();
    if (m_cleanupPause > 0.0f) return;
    OnEnable();
    return;
  }
  CleanupStep();
}

// One component a frame, each group from its last; a destroyed one ends the pass.
void MobileContextPanelViewModel::CleanupStep() {
  // A selection change between frames may have rebuilt the groups: with 5 components left and a
  // group that now has 2, counting resumes from 2 instead of indexing past its end.
  if (m_cleanupGroup < m_groups.size() && m_cleanupLeft > m_groups[m_cleanupGroup].size())
    m_cleanupLeft = m_groups[m_cleanupGroup].size();
  // Moves past finished and empty groups in one go. Groups of 2, 0 and 1 components are examined
  // as [0][1], [0][0], [2][0], one a frame, and then the pause begins.
  while (m_cleanupGroup < m_groups.size() && m_cleanupLeft == 0) {
    if (++m_cleanupGroup < m_groups.size()) m_cleanupLeft = m_groups[m_cleanupGroup].size();
  }
  if (m_cleanupGroup >= m_groups.size()) {
    m_cleanupPause = kCleanupInterval;
    return;
  }
  // A copy, not a reference: RemoveEntryOf rebuilds m_groups, which would destroy the element
  // while it is still being compared.
  const VornEngine::Ref<VornEngine::Component> examined = m_groups[m_cleanupGroup][--m_cleanupLeft];
  if (examined) return;
  RemoveEntryOf(examined);
  m_cleanupPause = kCleanupInterval;
}

void MobileContextPanelViewModel::OnDestroy() {
  // The subscriptions go first, since their handlers use m_components, which is cleared below.
  m_selectionChanged = {};
  m_nameChanged = {};
  m_componentAdded = {};
  m_componentDestroyed = {};
  m_inspectorChanged = {};
  m_groups.clear();
  m_components = nullptr;
  m_rte = nullptr;
}

}  // namespace Arbelt::DaRevadi
