#pragma once
// The preview utility's picture of an object in the form the store keeps previews in.

#include "project_store/ProjectTypes.h"

namespace VornEngine {
class Object;
}

namespace Tavrin::Samples {

// None without a preview utility or an object.
Arbelt::QvSL::PreviewBytes PreviewBytesOf(VornEngine::Object* object);

}  // namespace Tavrin::Samples
