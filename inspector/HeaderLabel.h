#pragma once
// A section heading: shows only its label; it has no control and never writes.

#include "inspector/HeaderText.h"
#include "inspector/PropertyEditorOf.h"

namespace Arbelt::DaRevadi {

class HeaderLabel : public PropertyEditorOf<HeaderText> {};

}  // namespace Arbelt::DaRevadi
