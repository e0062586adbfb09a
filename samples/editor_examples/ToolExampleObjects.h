#pragma once
// The editable shapes the tool, selection and lock example scenes are built with.

#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "samples/ui_controls/SamplePrimitives.h"

namespace Tavrin::Samples {

VornEngine::SceneObject* MakeEditableShape(PrimitiveShape shape, const char* name, VornEngine::Vector3 position,
                                           VornEngine::SceneObject* parent = nullptr);

}  // namespace Tavrin::Samples
