#pragma once
// Repeated taps on one spot step through the objects stacked under the pointer: the first tap takes the nearest,
// each further tap the one after the object selected last, around and around; with multiple selection a tap takes
// the first object not yet selected. Works on any ordered hit list with a function giving a hit's scene object; the
// scene-selection component keeps one and calls it with UI results, picked renderers and collider hits.

#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IRuntimeSelection.h"
#include "platform/engine/Ray.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"

namespace Arbelt::QvCommon {

class PickCycling {
 public:
  // ---- Cycling ----
  // The index to pick, or -1 for an empty list. Every call but one for an empty list remembers the pointer ray.
  template <class Hit, class ObjectOf>
  int GetNextIndex(const std::vector<Hit>& hits, ObjectOf objectOf, bool multiselect, bool ignorePrevPointerPosition,
                   const IRuntimeSelection& selection, const VornEngine::Ray& pointer);
  // The object of the hit at GetNextIndex (ignoring the previous pointer), promoted to the nearest ancestor that is
  // registered with the editor. The list must not be empty.
  template <class Hit, class ObjectOf>
  VornEngine::SceneObject* GetNextGo(const std::vector<Hit>& hits, bool multiselect, ObjectOf objectOf,
                                     const IRuntimeSelection& selection, const VornEngine::Ray& pointer);

  // ---- State ----
  const VornEngine::Ray& PrevPointer() const { return m_prevPointer; }

 private:
  static bool SamePointer(const VornEngine::Ray& a, const VornEngine::Ray& b) {
    return (a.Origin() - b.Origin()).SqrMagnitude() < 1e-10f &&
           (a.Direction() - b.Direction()).SqrMagnitude() < 1e-10f;
  }

  VornEngine::Ray m_prevPointer;
};

template <class Hit, class ObjectOf>
int PickCycling::GetNextIndex(const std::vector<Hit>& hits, ObjectOf objectOf, bool multiselect,
                              bool ignorePrevPointerPosition, const IRuntimeSelection& selection,
                              const VornEngine::Ray& pointer) {
  if (hits.empty()) return -1;
  const bool hasActive = selection.ActiveObject() != nullptr;
  bool allSelected = hasActive;
  if (hasActive) {
    for (const Hit& hit : hits)
      if (!selection.IsSelected(objectOf(hit))) allSelected = false;
  }
  const int count = static_cast<int>(hits.size());
  int index = -1;
  if ((ignorePrevPointerPosition || SamePointer(pointer, m_prevPointer)) && hasActive) {
    for (int i = 0; i < count; ++i) {
      const bool selected = selection.IsSelected(objectOf(hits[i]));
      if (multiselect) {
        if (!selected) {
          index = i - 1;
          break;
        }
      } else if (selected) {
        index = i;
      }
    }
  }
  m_prevPointer = pointer;
  index = allSelected ? count - 1 : index + 1;
  return index % count;
}

template <class Hit, class ObjectOf>
VornEngine::SceneObject* PickCycling::GetNextGo(const std::vector<Hit>& hits, bool multiselect, ObjectOf objectOf,
                                                const IRuntimeSelection& selection, const VornEngine::Ray& pointer) {
  VornEngine::SceneObject* object = objectOf(hits[GetNextIndex(hits, objectOf, multiselect, true, selection, pointer)]);
  if (!object) return nullptr;
  if (auto* exposed = object->GetComponentInParent<ExposeToEditor>(true)) return exposed->SceneObject();
  return object;
}

}  // namespace Arbelt::QvCommon
