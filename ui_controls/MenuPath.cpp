#include "ui_controls/MenuPath.h"

#include <algorithm>

namespace Arbelt::UIControls {

std::string MenuPath::Normalize(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::vector<std::string> MenuPath::Split(const std::string& path) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
    segments.push_back(path.substr(start, slash - start));
  }
  segments.push_back(path.substr(start));
  return segments;
}

std::string MenuPath::Join(const std::vector<std::string>& segments, std::size_t count) {
  std::string joined;
  for (std::size_t i = 0; i < count && i < segments.size(); ++i) joined += (i == 0 ? "" : "/") + segments[i];
  return joined;
}

}  // namespace Arbelt::UIControls
