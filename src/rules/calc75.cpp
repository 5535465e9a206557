// Speed Letter, Blank Form: a short transmittal on the preparer's letterhead,
// with the message and a space for the recipient's reply.

#include "rules/Calcs.h"
#include "rules/LetterheadLines.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 75;
constexpr int kMessage = 15;

// Besides the letterhead and the date.
constexpr DefaultsRow kDefaults[] = {
    {16, GlobalDefault::EMail},
    {17, GlobalDefault::AttorneyName},
};

} // namespace

void Calc75(TAnswer& store)
{
    PageAnswers answers(store, kPage);
    addClosingPeriod(answers, kMessage);
}

void Defaults75(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kLetterheadDefaults, globals);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
