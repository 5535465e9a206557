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

// A guarded default stays out of an answer the preparer has overridden, so a
// letterhead line cleared on purpose is not filled again.
struct LetterDefault
{
    DefaultsRow row;
    bool guarded;
};

constexpr LetterDefault kDefaults[] = {
    {{1, GlobalDefault::AttorneyName}, true},
    {{2, GlobalDefault::BuildingDesignation}, true},
    {{3, GlobalDefault::StreetAddress}, true},
    {{4, GlobalDefault::CityStateZip}, true},
    {{5, GlobalDefault::TelephoneFax}, true},
    {{6, GlobalDefault{}, DefaultsRow::Form::TodayInWords}, false},
    {{29, GlobalDefault::EMail}, false},
    {{17, GlobalDefault::AttorneyName}, true},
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
    for (const LetterDefault& entry : kDefaults) {
        if (!(entry.guarded && answers.overridden(entry.row.answer)))
            applyDefaults(answers, std::span(&entry.row, 1), globals);
    }
}

} // namespace scrivix
