// Client's Rights, Notice: what a client may expect of the attorney, given
// at the start of the representation and signed by the attorney and every
// client in receipt.

#include "rules/Calcs.h"
#include "rules/EngagementWording.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 62;

// The caption over the clients' signatures, by their number only.
constexpr WordingRow kClientCaption = {5, "CLIENTS", "CLIENT", "CLIENT", "CLIENT"};

// The attorney's name prints in capitals, however it was typed.
constexpr CopyRow kAttorneyInCapitals[] = {{6, 6}};

constexpr DefaultsRow kDefaults[] = {
    {2, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {6, GlobalDefault::AttorneyName, DefaultsRow::Form::Capitals},
};

} // namespace

void Calc62(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeWording(answers, std::span(&kClientCaption, 1), isPlural(answers, kClients), GenderClass::Neuter);
    writeCapitalisedCopies(answers, kAttorneyInCapitals);
    writeClientsSigning(answers);
}

void Defaults62(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
