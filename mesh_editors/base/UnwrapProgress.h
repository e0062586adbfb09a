#pragma once
// The progress report of a long mesh command cut into steps: a title, a detail text and a fraction from 0 to 1.
// Answering false stops the command. The modelling tool shows it in its long-running-task panel.

#include <functional>
#include <string>

namespace Arbelt::PlykitIntegration {

using UnwrapProgress = std::function<bool(const std::string& title, const std::string& detail, float fraction)>;

}  // namespace Arbelt::PlykitIntegration
