#pragma once
// Menu paths: segments joined by "/", with "\" accepted as a separator too.

#include <string>
#include <vector>

namespace Arbelt::UIControls {

class MenuPath {
 public:
  // Every "\" turned into "/".
  static std::string Normalize(std::string path);
  // The segments between "/", empty ones included ("A//B" has three).
  static std::vector<std::string> Split(const std::string& path);
  // The first `count` segments joined by "/".
  static std::string Join(const std::vector<std::string>& segments, std::size_t count);
};

}  // namespace Arbelt::UIControls
