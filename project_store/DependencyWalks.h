#pragma once
// The dependency walks both project fronts run, so both find the same objects and items: the breadth-first search
// for what an object depends on (one object per step, so the task form can yield between steps and the callback
// form runs it through), and the search for the asset items that depend on given ones.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "project_store/ProjectItem.h"
#include "project_store/ProjectTypes.h"
#include "project_store/SaveSteps.h"
#include "project_store/base/IAssetDB.h"
#include "project_store/base/ITypeMap.h"
#include "project_store/base/InsertionOrderedSet.h"
#include "project_store/base/StoreID.h"

namespace Arbelt::QvSL {

// Scene objects and components are never followed; the first level keeps only other engine objects (mapped ones
// left out when excepted), and with mapped objects excepted the result holds unmapped objects only.
template <StoreID TID>
class DeepWalk {
 public:
  DeepWalk(IAssetDB<TID>& db, ITypeMap<>& map, bool exceptMapped) : m_db(db), m_map(map), m_exceptMapped(exceptMapped) {}
  // Seeds the walk with the object's direct dependencies; false when its type has no record type.
  bool Start(VornEngine::Object* object);
  // Visits the next queued object; false once the queue is empty.
  bool Step();
  std::int64_t Visited() const { return m_visited; }
  VornObjects Result() const;
  // Started and run through on the calling thread; none for an object without record type.
  VornObjects RunThrough(VornEngine::Object* object);

 private:
  IAssetDB<TID>& m_db;
  ITypeMap<>& m_map;
  bool m_exceptMapped;
  VornEngine::Object* m_root = nullptr;
  std::int64_t m_visited = 0;
  std::deque<VornEngine::Ref<VornEngine::Object>> m_queue;
  InsertionOrderedSet<VornEngine::Ref<VornEngine::Object>> m_found;
};

// The warning for an object whose type has no record type, which a dependency query answers with nothing.
void WarnNoRecordType(VornEngine::Object* object);

// The cached items depending on the given ones, directly or through others, breadth first, each once and the given
// ones left out; identifiers compared with equal.
template <StoreID TID>
ProjectItems ItemsDependentOn(ItemIdentifiers<TID>& items, const std::vector<ProjectItem::Ptr>& cached,
                              const ProjectItems& given, const std::function<bool(const TID&, const TID&)>& equal);

extern template class DeepWalk<std::int64_t>;
extern template class DeepWalk<Formats::Guid>;

}  // namespace Arbelt::QvSL
