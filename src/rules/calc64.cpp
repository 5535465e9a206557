// Collection Letter: the attorney, as a debt collector, asks a consumer to pay
// a debt owed to a client and tells the consumer of the right to dispute it.

#include "rules/Calcs.h"
#include "rules/LetterheadLines.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 64;
constexpr int kBuilding = 2;
constexpr int kBuildingLine = 190;

// The amount and the creditor print again in the validation notice and the
// payment sentence.
constexpr CopyRow kCopies[] = {{19, 15}, {20, 16}, {22, 18}, {24, 18}};

// Besides the letterhead and the date.
constexpr DefaultsRow kDefaults[] = {
    {26, GlobalDefault::AttorneyName},
    {27, GlobalDefault::SupremeCtRegNo},
    {29, GlobalDefault::EMail},
};

} // namespace

void Calc64(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeAmountPair(answers, 16, 15);
    writeCopies(answers, kCopies);
    answers.set(kBuildingLine, buildingDesignationLine(answers, kBuilding));
}

void Defaults64(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kLetterheadDefaults, globals);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
