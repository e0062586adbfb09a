/*
 * Casts the editor pointer against the UI and collects what it hits. OnCreate looks up the editor
 * and makes sure there is a ray caster to use. Either form of Raycast then ends in a walk over
 * m_raycasters, with RaycastWithNested run for the live entries. Hits are appended to the caller's
 * list in the order of m_raycasters, and the groups are not sorted against each other.
 */
#include "core/QvEUIRaycaster.h"

#include <algorithm>

#include "core/IInput.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RaycasterManager.h"

namespace Arbelt::QvCommon {

void QvEUIRaycaster::OnCreate() {
  m_editor = InterfaceRef<IQvE>(IOC::Resolve<IQvE>());
  // A list such as {null, B} fails this test because its first element is missing, so it is
  // replaced below and B is dropped.
  if (!m_raycasters.empty() && m_raycasters.front()) return;
  VornEngine::UI::BaseRaycaster* own = GetComponent<VornEngine::UI::BaseRaycaster>();
  if (!own) {
    auto* added = SceneObject()->AddComponent<VornEngine::UI::GraphicRaycaster>();
    // Set just for a ray caster added here; one already on the object keeps its own blocking
    // setting.
    added->SetBlockingObjects(VornEngine::UI::GraphicRaycaster::BlockingObjects::None);
    own = added;
  }
  m_raycasters = {own};
}

IInput* QvEUIRaycaster::Input() const { return m_editor ? m_editor->Input() : nullptr; }

// Follows the first entry alone: null when that one is gone, even if later entries are alive.
VornEngine::Camera* QvEUIRaycaster::eventCamera() const {
  if (m_raycasters.empty() || !m_raycasters.front()) return nullptr;
  return m_raycasters.front()->EventCamera();
}

// Without an editor the event data gets a null event system, and the cast still goes ahead.
void QvEUIRaycaster::Raycast(std::vector<VornEngine::UI::RaycastResult>& results) {
  VornEngine::UI::PointerEventData eventData(m_editor ? m_editor->EventSystem() : nullptr);
  Raycast(eventData, results);
}

void QvEUIRaycaster::Raycast(VornEngine::UI::PointerEventData& eventData,
                             std::vector<VornEngine::UI::RaycastResult>& results) {
  // The position the caller put in eventData is overwritten with pointer 0's; it stays as given
  // when there is no input.
  if (IInput* input = Input()) {
    const VornEngine::Vector3 position = input->GetPointerXY(0);
    eventData.SetPosition({position.x, position.y});
  }
  for (const VornEngine::Ref<VornEngine::UI::BaseRaycaster>& raycaster : m_raycasters) {
    // A destroyed entry is skipped but stays in the list.
    if (raycaster) RaycastWithNested(*raycaster, eventData, results);
  }
}

// A canvas nested in a ray caster's, with a ray caster of its own (an open drop-down's list and the blocker behind it),
// is part of what that ray caster covers: without its hits a press on the list reads as a press on the window under it.
void QvEUIRaycaster::RaycastWithNested(VornEngine::UI::BaseRaycaster& raycaster,
                                       VornEngine::UI::PointerEventData& eventData,
                                       std::vector<VornEngine::UI::RaycastResult>& results) const {
  // Collected apart from results, so that the sort below leaves hits of earlier ray casters where
  // they are.
  std::vector<VornEngine::UI::RaycastResult> hits;
  raycaster.Raycast(eventData, hits);
  bool nestedHit = false;
  for (const VornEngine::Ref<VornEngine::UI::BaseRaycaster>& held : VornEngine::UI::RaycasterManager::GetRaycasters()) {
    VornEngine::UI::BaseRaycaster* nested = held.Get();
    // A ray caster that m_raycasters holds gets its own turn in Raycast; without the last test its
    // hits would be reported twice.
    if (!nested || nested == &raycaster || !nested->IsActiveAndEnabled() ||
        !nested->Transform()->IsChildOf(raycaster.Transform()) ||
        std::find(m_raycasters.begin(), m_raycasters.end(), held) != m_raycasters.end())
      continue;
    const std::size_t before = hits.size();
    nested->Raycast(eventData, hits);
    nestedHit = nestedHit || hits.size() > before;
  }
  // Without nested hits the ray caster's own order stands. The stable sort keeps hits that compare
  // equal in the order they were cast.
  if (nestedHit) std::stable_sort(hits.begin(), hits.end(), &VornEngine::UI::EventSystem::RaycastComparer);
  results.insert(results.end(), hits.begin(), hits.end());
}

// Duplicates are not filtered: an entry added twice is cast twice and takes two removals.
void QvEUIRaycaster::AddRaycaster(VornEngine::UI::BaseRaycaster* raycaster) { m_raycasters.emplace_back(raycaster); }

void QvEUIRaycaster::RemoveRaycaster(VornEngine::UI::BaseRaycaster* raycaster) {
  const VornEngine::Ref<VornEngine::UI::BaseRaycaster> target(raycaster);
  // Just the first match is erased, and an unknown ray caster changes nothing.
  auto found = std::find(m_raycasters.begin(), m_raycasters.end(), target);
  if (found != m_raycasters.end()) m_raycasters.erase(found);
}

}  // namespace Arbelt::QvCommon
