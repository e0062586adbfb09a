/*
 * Fetches the wrapped provider anew for each query and throws when there is none, so callers can
 * use the reference unchecked.
 */
#include "ui_controls/InputProviderAdapter.h"

#include "platform/engine/Exceptions.h"

namespace Arbelt::UIControls {

const UIControls::InputProvider& InputProviderAdapter::Wrapped() const {
  const UIControls::InputProvider* provider = m_inputProvider.Get();
  if (!provider) throw VornEngine::InvalidOperationException("The InputProviderAdapter has no wrapped InputProvider.");
  return *provider;
}

}  // namespace Arbelt::UIControls
