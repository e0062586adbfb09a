#include "platform/graphics/RegisterGraphicsTypes.h"

namespace VornEngine {

void RegisterGraphicsTypes() {
}

}  // namespace VornEngine
