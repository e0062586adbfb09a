#pragma once
// Copies a property from one end point into the other, in either direction. It always writes, also an equal value:
// the receiving setter decides whether anything changed. Synchronisations nested more than MAX_DEPTH deep in one
// synchroniser (two end points whose adapters keep making new objects bounce without end) throw
// InvalidOperationException "Binding loop between <source> and <destination>"; nothing is written past the cap.

#include "platform/binding/PropertyEndPoint.h"

namespace Binding {

class PropertySync {
 public:
  static constexpr int MAX_DEPTH = 32;

  PropertySync(PropertyEndPoint source, PropertyEndPoint destination)
      : m_source(std::move(source)), m_destination(std::move(destination)) {}

  void SyncFromSource() { Transfer(m_source, m_destination); }
  void SyncFromDestination() { Transfer(m_destination, m_source); }

  const PropertyEndPoint& Source() const { return m_source; }
  const PropertyEndPoint& Destination() const { return m_destination; }

 private:
  void Transfer(const PropertyEndPoint& from, const PropertyEndPoint& to);

  PropertyEndPoint m_source;
  PropertyEndPoint m_destination;
  int m_depth = 0;
};

}  // namespace Binding
