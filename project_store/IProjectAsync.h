#pragma once
// The project store's service, resolved from IOC; what it adds to the safe operations arrives with the store.

#include "project_store/IProjectAsyncSafe.h"

namespace Arbelt::QvSL {

class IProjectAsync : public IProjectAsyncSafe {};

}  // namespace Arbelt::QvSL
