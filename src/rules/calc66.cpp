// Criminal Demand For Discovery: defence counsel's written demand on the
// prosecuting attorney for the discovery a defendant is owed.

#include "rules/Calcs.h"
#include "rules/CourtPaperWording.h"
#include "rules/LetterheadLines.h"

namespace scrivix {

namespace {

constexpr int kPage = 66;

// The prosecutor greeted by name, and the defendant under counsel's signature.
constexpr CopyRow kCopies[] = {{18, 7}, {19, 12}};

// The letterhead and the signature, each filled only while empty and not
// typed over; the date of the demand is filled whenever it is empty.
constexpr DefaultsRow kGuardedDefaults[] = {
    {1, GlobalDefault::AttorneyName},
    {2, GlobalDefault::BuildingDesignation},
    {3, GlobalDefault::StreetAddress},
    {4, GlobalDefault::CityStateZip},
    {5, GlobalDefault::TelephoneFax},
    {17, GlobalDefault::EMail},
    {15, GlobalDefault::AttorneyName},
    {16, GlobalDefault::SupremeCtRegNo},
};
constexpr DefaultsRow kDateOfDemand[] = {{6, GlobalDefault{}, DefaultsRow::Form::TodayInWords}};

// The letterhead's building and street, one line each, with no blank line
// for a building the office does not have.
constexpr int kLetterheadAddress = 22;

} // namespace

void Calc66(TAnswer& store)
{
    PageAnswers answers(store, kPage);
    writeCopies(answers, kCopies);
    answers.set(kLetterheadAddress, buildingAndStreetLines(answers, 2, 3));
}

void Defaults66(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaultsUnlessOverridden(answers, kGuardedDefaults, globals);
    applyDefaults(answers, kDateOfDemand, globals);
}

} // namespace scrivix
