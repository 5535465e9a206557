#pragma once

#include "core/TAnswer.h"

namespace scrivix {

class GlobalDefaults;

// A page's defaults routine: fills the page's empty answers from the
// preparer's global defaults.
using DefaultsRoutine = void (*)(TAnswer& answers, const GlobalDefaults& globals);

// The rule set or defaults routine of a document page; null for a page
// without one and for -1, no page on screen. ruleSetFor is what a client's
// answer store runs: TAnswer store(ruleSetFor).
RuleSet ruleSetFor(int pageNo);
DefaultsRoutine defaultsRoutineFor(int pageNo);

} // namespace scrivix
