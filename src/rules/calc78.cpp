// Gift, Anatomical: a donor's own document of gift. The page has no rule set:
// the template prints the answers as typed, and the defaults routine fills the
// date and place of signing.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 78;

constexpr DefaultsRow kDefaults[] = {
    {12, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {13, GlobalDefault::City},
    {14, GlobalDefault::State},
};

} // namespace

void Defaults78(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
