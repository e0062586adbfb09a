#pragma once
// Raw access to a selection for the editor's own bookkeeping.

#include "core/IRuntimeSelection.h"

namespace Arbelt::QvCommon {

class IRuntimeSelectionInternal {
 public:
  virtual ~IRuntimeSelectionInternal() = default;

  // The setter stores the active object with no check and no event.
  virtual VornEngine::Object* INTERNAL_activeObjectProperty() const = 0;
  virtual void SetINTERNAL_activeObjectProperty(VornEngine::Object* value) = 0;
  // The setter applies the list without recording.
  virtual const ObjectArray& INTERNAL_objectsProperty() const = 0;
  virtual void SetINTERNAL_objectsProperty(const ObjectArray& value) = 0;
};

}  // namespace Arbelt::QvCommon
