#pragma once

namespace Arbelt::DaRevadi {

// The dialog view models and their adapter, by the names views bind to; called after the view models' types.
void RegisterDialogsTypes();

}  // namespace Arbelt::DaRevadi
