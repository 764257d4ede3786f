#pragma once
// A number too wide for its label is shown rounded to fewer decimals, down
// to a whole number, so it is never cut mid-digit.
#include <functional>
#include <string>

namespace tindora {

// The caption as it is when it fits or is no decimal number; else the same
// number rounded (halves away from zero) to the most decimals that fit, or
// to a whole number when none do.
std::string RoundedToFit(const std::string& caption,
                         const std::function<bool(const std::string&)>& fits);

}  // namespace tindora
