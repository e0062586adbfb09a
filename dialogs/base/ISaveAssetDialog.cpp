/*
 * Defines the save-asset interface's virtual destructor out of line, in one place.
 */
#include "dialogs/base/ISaveAssetDialog.h"

namespace Arbelt::DaRevadi {

ISaveAssetDialog::~ISaveAssetDialog() = default;

}  // namespace Arbelt::DaRevadi
