#pragma once

namespace Binding {

// Which side of a binding an end point is on, for messages and for the synchronisers' direction.
enum class EndPointKind { ViewModel, View };

}  // namespace Binding
