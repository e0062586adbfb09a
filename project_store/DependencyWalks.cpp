#include "project_store/DependencyWalks.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/reflection/Registry.h"
#include "project_store/StoreCommon.h"
#include "project_store/base/GetDepsContext.h"

namespace Arbelt::QvSL {
namespace {
bool IsScenePart(VornEngine::Object* object) {
  return dynamic_cast<VornEngine::SceneObject*>(object) || dynamic_cast<VornEngine::Component*>(object);
}
}  // namespace

void WarnNoRecordType(VornEngine::Object* object) {
  VornEngine::Debug::LogWarning(fmt::format(
      "PersistentClass for {0} does not exist. To create or edit persistent classes click Tools->Qv "
      "SaveLoad->Persistent Classes->Edit.",
      object ? Reflection::Registry::TypeOfObject(*object).FullName() : std::string("null")));
}

template <StoreID TID>
bool DeepWalk<TID>::Start(VornEngine::Object* object) {
  const Reflection::TypeInfo* recordType = RecordTypeOf<TID>(m_map, object);
  if (!recordType) return false;
  GetDepsFromContext direct;
  StoreCommon::MakeRecord(*recordType)->GetDepsFrom(Reflection::Value(object), direct);
  m_root = object;
  for (const VornEngine::Ref<VornEngine::Object>& dep : direct.Dependencies) {
    if (!dep || IsScenePart(dep.Get()) || dep.Get() == object) continue;
    if (m_exceptMapped && m_db.IsMapped(dep.Get())) continue;
    if (m_found.Add(dep)) m_queue.push_back(dep);
  }
  return true;
}

template <StoreID TID>
bool DeepWalk<TID>::Step() {
  if (m_queue.empty()) return false;
  const VornEngine::Ref<VornEngine::Object> next = std::move(m_queue.front());
  m_queue.pop_front();
  ++m_visited;
  VornEngine::Object* object = next.Get();
  if (!object || IsScenePart(object) || (m_exceptMapped && m_db.IsMapped(object))) return true;
  const Reflection::TypeInfo* recordType = RecordTypeOf<TID>(m_map, object);
  if (!recordType) return true;
  std::shared_ptr<PersistentSurrogateBase> record = StoreCommon::MakeRecord(*recordType);
  record->ReadFrom(Reflection::Value(object));
  GetDepsFromContext deps;
  record->GetDepsFrom(Reflection::Value(object), deps);
  for (const VornEngine::Ref<VornEngine::Object>& dep : deps.Dependencies) {
    if (!dep || IsScenePart(dep.Get()) || dep.Get() == m_root) continue;
    if (m_found.Add(dep)) m_queue.push_back(dep);
  }
  return true;
}

template <StoreID TID>
VornObjects DeepWalk<TID>::Result() const {
  VornObjects result;
  result.reserve(m_found.Count());
  for (const VornEngine::Ref<VornEngine::Object>& object : m_found) {
    if (!object) continue;
    if (m_exceptMapped && m_db.IsMapped(object.Get())) continue;
    result.push_back(object);
  }
  return result;
}

template <StoreID TID>
VornObjects DeepWalk<TID>::RunThrough(VornEngine::Object* object) {
  if (!Start(object)) return VornObjects();
  while (Step()) {
  }
  return Result();
}

template <StoreID TID>
ProjectItems ItemsDependentOn(ItemIdentifiers<TID>& items, const std::vector<ProjectItem::Ptr>& cached,
                              const ProjectItems& given, const std::function<bool(const TID&, const TID&)>& equal) {
  // An item cached under its embedded identifiers too appears more than once; the seen set takes it once.
  std::unordered_set<const ProjectItem*> asked;
  for (const ProjectItem::Ptr& item : given) asked.insert(item.get());
  std::unordered_set<const ProjectItem*> seen;
  std::deque<ProjectItem::Ptr> queue(given.begin(), given.end());
  ProjectItems dependents;
  while (!queue.empty()) {
    ProjectItem::Ptr item = std::move(queue.front());
    queue.pop_front();
    if (!item || !seen.insert(item.get()).second) continue;
    if (!asked.contains(item.get())) dependents.push_back(item);
    const TID id = items.GetID(item);
    for (const ProjectItem::Ptr& other : cached) {
      const std::optional<std::vector<TID>> deps = items.GetDependencyIDs(other);
      if (deps && std::any_of(deps->begin(), deps->end(), [&](const TID& dep) { return equal(dep, id); })) {
        queue.push_back(other);
      }
    }
  }
  return dependents;
}

template class DeepWalk<std::int64_t>;
template class DeepWalk<Formats::Guid>;
template ProjectItems ItemsDependentOn<std::int64_t>(ItemIdentifiers<std::int64_t>&,
                                                     const std::vector<ProjectItem::Ptr>&, const ProjectItems&,
                                                     const std::function<bool(const std::int64_t&, const std::int64_t&)>&);
template ProjectItems ItemsDependentOn<Formats::Guid>(
    ItemIdentifiers<Formats::Guid>&, const std::vector<ProjectItem::Ptr>&, const ProjectItems&,
    const std::function<bool(const Formats::Guid&, const Formats::Guid&)>&);

}  // namespace Arbelt::QvSL
