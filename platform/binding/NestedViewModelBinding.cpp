/*
 * Feeds a nested view model into the Template beside this binding, once on connecting and again
 * from the property's watcher. Both ways go through Push, which reads the property afresh each
 * time.
 */
#include "platform/binding/NestedViewModelBinding.h"

#include <fmt/format.h>

#include "platform/binding/BindingException.h"
#include "platform/engine/SceneObject.h"

namespace Binding {

void NestedViewModelBinding::Connect() {
  m_endPoint.emplace(MakeViewModelEndPoint(ViewModelPropertyName, "", nullptr));
  m_template = GetComponent<Template>();
  if (!m_template) {
    throw BindingException(BindingFailure::ViewNotFound,
                           fmt::format("View of type Template was not found on \"{0}\"", Name()));
  }
  // The current value is pushed before watching starts, because the watcher reports only later
  // changes.
  Push();
  m_watcher = m_endPoint->Watch([this] { Push(); });
}

void NestedViewModelBinding::Disconnect() {
  // The watcher goes first, so no notice arrives while the end point it reads is being dropped.
  m_watcher.Dispose();
  m_endPoint.reset();
  m_template = nullptr;
}

void NestedViewModelBinding::Push() {
  if (m_template && m_endPoint) m_template->InitChildBindings(m_endPoint->Read());
}

}  // namespace Binding
