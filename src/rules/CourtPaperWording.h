#pragma once

#include "rules/RuleFramework.h"

namespace scrivix {

// What the court papers share: the caption lines at the top of every notice,
// motion and stipulation.

// The court, the case and the county of the caption, put in capitals in place.
constexpr CopyRow kCaptionInCapitals[] = {{1, 1}, {2, 2}, {3, 3}};

} // namespace scrivix
