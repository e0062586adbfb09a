/*
 * Reads the screen's size anew on each call and keeps no state; the phone or tablet choice uses
 * inches and proportions, the description an exact match of pixel sizes.
 */
#include "core/DeviceTypeChecker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Screen.h"

namespace Arbelt::QvCommon {

namespace {

struct KnownScreen {
  int width;
  int height;
  const char* text;
};

// Tested in this order; the first match wins.
constexpr std::array<KnownScreen, 10> kKnownScreens{{
    {2160, 1620, "This is an iPad (10.2-inch)"},
    {2360, 1640, "This is an iPad Air (10.9-inch)"},
    {2388, 1668, "This is an iPad Pro (11-inch)"},
    {2732, 2048, "This is an iPad Pro (12.9-inch)"},
    {1334, 750, "This is an iPhone 6/7/8"},
    {1920, 1080, "This is an iPhone 6/7/8 Plus"},
    {2436, 1125, "This is an iPhone X/XS"},
    {1792, 828, "This is an iPhone 11"},
    {2532, 1170, "This is an iPhone 12/13/14 (Standard model)"},
    {2778, 1284, "This is an iPhone 12/13/14 Pro Max"},
}};

}  // namespace

float DeviceTypeChecker::DeviceDiagonalSizeInInches() {
  const float dpi = VornEngine::Screen::Dpi();
  // Pixels over dots per inch give inches: 2388 by 1668 at 264 dpi is about 9.0 by 6.3, a diagonal
  // of about 11.
  const float width = static_cast<float>(VornEngine::Screen::Width()) / dpi;
  const float height = static_cast<float>(VornEngine::Screen::Height()) / dpi;
  return std::sqrt(width * width + height * height);
}

ENUM_Device_Type DeviceTypeChecker::GetDeviceTypeBasedOnScreen() {
  const int width = VornEngine::Screen::Width();
  const int height = VornEngine::Screen::Height();
  const int longSide = std::max(width, height);
  const int shortSide = std::min(width, height);
  // Integer division drops the fraction: 2388 / 1668 gives 1 and 2436 / 1125 gives 2. The guard
  // avoids dividing by zero when the screen reports no size.
  const int ratio = shortSide == 0 ? 0 : longSide / shortSide;
  return DeviceDiagonalSizeInInches() > 6.5f && ratio <= 1 ? ENUM_Device_Type::Tablet : ENUM_Device_Type::Phone;
}

std::string DeviceTypeChecker::GetEditorDevice() {
  const int width = VornEngine::Screen::Width();
  const int height = VornEngine::Screen::Height();
  for (const KnownScreen& screen : kKnownScreens) {
    // Both orientations are compared, as width and height swap when the device is turned.
    if ((width == screen.width && height == screen.height) || (width == screen.height && height == screen.width)) {
      return screen.text;
    }
  }
  return {};
}

}  // namespace Arbelt::QvCommon
