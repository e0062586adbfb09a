#pragma once
// Length units for measurement read-outs. Vector forms convert each component.

#include <string>

#include "platform/engine/Vector3.h"

namespace Arbelt::QvCommon {

class UnitsConverter {
 public:
  // ---- Factors ----
  static float MetersToFeet(float meters) { return meters * 3.2808f; }
  static float FeetToMeters(float feet) { return feet * 0.3048f; }
  static float MetersToInches(float meters) { return meters * 39.37008f; }
  static float InchesToMeters(float inches) { return inches * 0.0254f; }
  static VornEngine::Vector3 MetersToFeet(const VornEngine::Vector3& meters) { return meters * 3.2808f; }
  static VornEngine::Vector3 FeetToMeters(const VornEngine::Vector3& feet) { return feet * 0.3048f; }
  static VornEngine::Vector3 MetersToInches(const VornEngine::Vector3& meters) { return meters * 39.37008f; }
  static VornEngine::Vector3 InchesToMeters(const VornEngine::Vector3& inches) { return inches * 0.0254f; }

  // ---- Feet and inches ----
  // Whole feet and whole inches of |meters|; 12 inches carry into the feet.
  static void MetersToFeetInches(float meters, int& feet, int& inches);
  // "5′ 10″", the inches padded with 0 to three characters ("5′ 01″"); the sign is dropped.
  static std::string MetersToFeetInches(float meters);
};

}  // namespace Arbelt::QvCommon
