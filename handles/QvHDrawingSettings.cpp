/*
 * Fills a settings object's list of property blocks once, on first use.
 */
#include "handles/QvHDrawingSettings.h"

namespace Arbelt::QvHandles {

void QvHDrawingSettings::Init(int count) {
  if (PropertyBlocks) return;
  PropertyBlocks.emplace(static_cast<std::size_t>(count));
}

}  // namespace Arbelt::QvHandles
