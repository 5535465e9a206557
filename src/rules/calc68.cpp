// Demand (Wrongdoer's) Letter: the attorney states a client's claim against
// the person who caused the harm, the damages, and a date to pay by.

#include "rules/Calcs.h"
#include "rules/LetterheadLines.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 68;
constexpr int kBuilding = 2;
constexpr int kBuildingLine = 190;

// The wrongdoer and the date of the occurrence print again further down.
constexpr CopyRow kCopies[] = {{18, 7}, {19, 12}};

// A letterhead line the preparer has typed over, even one cleared on
// purpose, is not filled again; the date and the e-mail are filled whenever
// they are empty.
constexpr DefaultsRow kGuardedDefaults[] = {
    {1, GlobalDefault::AttorneyName},
    {2, GlobalDefault::BuildingDesignation},
    {3, GlobalDefault::StreetAddress},
    {4, GlobalDefault::CityStateZip},
    {5, GlobalDefault::TelephoneFax},
    {17, GlobalDefault::AttorneyName},
};
constexpr DefaultsRow kDefaults[] = {
    {6, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {29, GlobalDefault::EMail},
};

} // namespace

void Calc68(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeCopies(answers, kCopies);
    answers.set(kBuildingLine, buildingDesignationLine(answers, kBuilding));
}

void Defaults68(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaultsUnlessOverridden(answers, kGuardedDefaults, globals);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
