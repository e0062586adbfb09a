#pragma once

namespace Arbelt::DaRevadi {

// The dialog view models and their adapter, by the names views bind to. Starts the libraries it links first; calling
// it again does nothing.
void RegisterDialogsTypes();

}  // namespace Arbelt::DaRevadi
