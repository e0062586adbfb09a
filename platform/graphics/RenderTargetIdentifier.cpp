/*
 * Turns a temporary's name into its property id; builtin stays None, texture null.
 */
#include "platform/graphics/RenderTargetIdentifier.h"

#include "platform/graphics/Shader.h"

namespace VornEngine {

RenderTargetIdentifier::RenderTargetIdentifier(std::string_view temporaryName)
    : nameID(Shader::PropertyToID(temporaryName)) {}

}  // namespace VornEngine
