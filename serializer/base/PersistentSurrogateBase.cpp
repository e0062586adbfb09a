#include "serializer/base/PersistentSurrogateBase.h"

namespace Arbelt::QvSL {

PersistentSurrogateBase::~PersistentSurrogateBase() = default;

}  // namespace Arbelt::QvSL
