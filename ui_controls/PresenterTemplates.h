#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/reflection/Value.h"

namespace Arbelt::UIControls {

// Hands a bound row's item to the templates of its item presenter and, when it is another object, its editor
// presenter, so the bindings beneath them follow the item; a presenter without a template logs a warning.
void InitPresenterTemplates(VornEngine::SceneObject* itemPresenter, VornEngine::SceneObject* editorPresenter,
                            const Reflection::Value& item);

}  // namespace Arbelt::UIControls
