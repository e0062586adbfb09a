/*
 * Formats through the shared culture text: 1234.5 gives "1,234.50".
 */
#include "handles/FormatN2.h"

#include "platform/formats/CultureText.h"

namespace Arbelt::QvHandles {

std::string FormatN2(float value) { return Formats::CultureText::FormatGrouped(value, 2); }

}  // namespace Arbelt::QvHandles
