#pragma once
// The modelling window's texts: "ID_DeDudaziv_View_" + the suffix, looked up now, or the fallback.

#include <string>

namespace Arbelt::DeDudaziv {

class ViewTexts {
 public:
  static std::string Get(const std::string& suffix, const std::string& fallback);
};

}  // namespace Arbelt::DeDudaziv
