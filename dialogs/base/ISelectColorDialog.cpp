/*
 * Defines the colour dialog interface's virtual destructor out of line, in one place.
 */
#include "dialogs/base/ISelectColorDialog.h"

namespace Arbelt::DaRevadi {

ISelectColorDialog::~ISelectColorDialog() = default;

}  // namespace Arbelt::DaRevadi
