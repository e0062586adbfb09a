#include "inspector/RangeEditor.h"

#include "platform/reflection/TextConversion.h"

namespace Arbelt::DaRevadi {

std::string RangeEditor::SliderText(float position) const { return Reflection::FormatFloat(position); }

}  // namespace Arbelt::DaRevadi
