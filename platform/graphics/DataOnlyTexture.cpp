/*
 * Checks all three sizes before storing any, so a rejected one leaves the old description intact.
 */
#include "platform/graphics/DataOnlyTexture.h"

namespace VornEngine {

void DataOnlyTexture::Describe(int width, int height, int depth, TextureFormat format) {
  CheckSize(width, height);
  CheckSize(depth, 1);
  SetSize(width, height);
  m_depth = depth;
  m_format = format;
  BumpVersion();
}

}  // namespace VornEngine
