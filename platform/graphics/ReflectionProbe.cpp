/*
 * Counts render requests; incrementing before returning makes the first id 1.
 */
#include "platform/graphics/ReflectionProbe.h"

namespace VornEngine {

int ReflectionProbe::RenderProbe() { return ++m_renderCount; }

}  // namespace VornEngine
