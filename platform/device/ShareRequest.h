#pragma once
// What the share sheet is asked to hand to another app.

#include <string>
#include <vector>

namespace Device {

struct ShareRequest {
  std::string Text;
  std::vector<std::string> Files;  // absolute paths
  bool ShowChooser = false;
  std::string ChooserTitle;
  std::string Mime;
};

}  // namespace Device
