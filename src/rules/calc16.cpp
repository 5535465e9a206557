// Quit, Notice to: the landlord's three-day notice to the tenants to leave the
// premises before an eviction action is brought, with its certificate of
// service.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 16;

// The tenants it is addressed to, and the landlord who signs, in capitals.
constexpr CopyRow kCapitalisedInPlace[] = {{1, 1}, {8, 8}};

constexpr DefaultsRow kDefaults[] = {
    {2, GlobalDefault::PoliticalSubdivision},
    {3, GlobalDefault::City},
    {4, GlobalDefault::County},
    {9, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {10, GlobalDefault::AttorneyName},
    {11, GlobalDefault::BuildingDesignation},
    {12, GlobalDefault::StreetAddress},
    {13, GlobalDefault::CityStateZip},
    {14, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

} // namespace

void Calc16(TAnswer& store)
{
    PageAnswers answers(store, kPage);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    // The reason given for the notice is a sentence of its own.
    addClosingPeriod(answers, 6);
}

void Defaults16(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
