/*
 * Copies one way per call and counts the transfers nested in one synchroniser.
 */
#include "platform/binding/PropertySync.h"

#include <fmt/format.h>

#include "platform/engine/Exceptions.h"

namespace Binding {

void PropertySync::Transfer(const PropertyEndPoint& from, const PropertyEndPoint& to) {
  if (m_depth >= MAX_DEPTH) {
    throw VornEngine::InvalidOperationException(
        fmt::format("Binding loop between {0} and {1}", m_source.Describe(), m_destination.Describe()));
  }
  ++m_depth;
  // Lowers the count on every way out, so a write that throws leaves no depth behind.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{m_depth};
  to.Write(from.Read());
}

}  // namespace Binding
