// Sales Tax, Certificate of Exemption: the purchaser's blanket or unit
// certificate to the vendor, claiming exception or exemption from the sales
// and use taxes for the reason and under the section it states.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 74;
constexpr int kReason = 16;

constexpr DefaultsRow kDefaults[] = {
    {14, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
};

} // namespace

void Calc74(TAnswer& store)
{
    PageAnswers answers(store, kPage);
    addClosingPeriod(answers, kReason);
}

void Defaults74(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
