/*
 * Defines the select-object interface's virtual destructor out of line, in one place.
 */
#include "dialogs/base/ISelectObjectDialog.h"

namespace Arbelt::DaRevadi {

ISelectObjectDialog::~ISelectObjectDialog() = default;

}  // namespace Arbelt::DaRevadi
