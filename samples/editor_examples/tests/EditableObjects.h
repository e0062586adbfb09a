#pragma once
// Editable objects for the example tests, made and selected outside the undo history, so a command's undo steps
// are the only ones there.

#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin::Samples::Testing {

inline VornEngine::SceneObject* MakeEditableObject(const std::string& name) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  object->AddComponent<Arbelt::QvCommon::ExposeToEditor>();
  return object;
}

inline void SelectOutsideHistory(Arbelt::QvCommon::IQvE& editor, const std::vector<VornEngine::SceneObject*>& objects) {
  const bool enabled = editor.Undo()->Enabled();
  editor.Undo()->SetEnabled(false);
  editor.Selection()->SetObjects(Arbelt::QvCommon::ObjectArray(objects.begin(), objects.end()));
  editor.Undo()->SetEnabled(enabled);
}

}  // namespace Tavrin::Samples::Testing
