#pragma once
// The tags objects may carry. "Untagged" and "MainCamera" are built in; libraries register theirs at start-up.

#include <string>

namespace VornEngine {

class Tags {
 public:
  static void Register(const std::string& tag);
  static bool IsRegistered(const std::string& tag);
};

}  // namespace VornEngine
