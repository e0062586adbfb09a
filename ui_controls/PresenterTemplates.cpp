/*
 * Binds an item to the templates found on a row's presenters.
 */
#include "ui_controls/PresenterTemplates.h"

#include "platform/binding/Template.h"
#include "platform/engine/Debug.h"

namespace Arbelt::UIControls {

namespace {

void Init(VornEngine::SceneObject* presenter, const Reflection::Value& item, const char* warning) {
  // A row without this presenter is accepted silently; the warning is for a presenter that lacks
  // its template.
  if (!presenter) return;
  if (auto* found = presenter->GetComponent<::Binding::Template>()) {
    found->InitChildBindings(item);
  } else {
    VornEngine::Debug::LogWarning(warning);
  }
}

}  // namespace

void InitPresenterTemplates(VornEngine::SceneObject* itemPresenter, VornEngine::SceneObject* editorPresenter,
                            const Reflection::Value& item) {
  Init(itemPresenter, item, "add Template component to ItemPresenter");
  // One object may serve as both presenters, and its child bindings are then set up once.
  if (editorPresenter != itemPresenter) Init(editorPresenter, item, "add Template component to EditorPresenter");
}

}  // namespace Arbelt::UIControls
