// Enclosure Letter: a letter on the preparer's letterhead that sends papers
// to a client or another party. The page computes nothing; its defaults fill
// the letterhead, the date and the signature.

#include "rules/Calcs.h"
#include "rules/LetterheadLines.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 71;

// Besides the letterhead and the date.
constexpr DefaultsRow kDefaults[] = {
    {30, GlobalDefault::AttorneyName},
    {31, GlobalDefault::SupremeCtRegNo},
    {32, GlobalDefault::EMail},
};

} // namespace

void Defaults71(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kLetterheadDefaults, globals);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
