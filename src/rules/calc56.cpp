// Do Not Resuscitate: the declarant asks the attending physician to issue a
// do-not-resuscitate order under the protocol the declarant marks. The page
// computes nothing; its defaults fill the places of residence and signing.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 56;

constexpr DefaultsRow kDefaults[] = {
    {5, GlobalDefault::City},
    {6, GlobalDefault::State},
    {17, GlobalDefault::City},
    {18, GlobalDefault::State},
};

} // namespace

void Defaults56(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
