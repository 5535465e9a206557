// Release, General: one or more releasors, for a sum paid, release every claim,
// known and unknown, arising from an occurrence, before a notary.

#include "rules/Calcs.h"
#include "rules/LetterheadLines.h"
#include "rules/RuleFramework.h"
#include "text/Wording.h"

namespace scrivix {

namespace {

constexpr int kPage = 73;
constexpr int kReleasors = 70;
constexpr int kConsideration = 40;
constexpr int kConsiderationWords = 2;
constexpr int kPreparerBuilding = 27;
constexpr int kPreparerBuildingLine = 190;

constexpr WordingRow kReleasorWording[] = {
    {5, "do", "does", "does", "does"},
    {7, "they", "he", "she", "it"},
    {8, "their", "his", "her", "its"},
    {19, "they", "he", "she", "it"},
    {20, "their", "his", "her", "its"},
};

// The persons released, the occurrence, the acknowledgement's state and
// county and the notary print in capitals.
constexpr CopyRow kCapitalisedInPlace[] = {
    {9, 9},
    {10, 10},
    {11, 11},
    {12, 12},
    {13, 13},
    {14, 14},
    {15, 15},
    {16, 16},
    {17, 17},
    {25, 25},
};

constexpr CopyRow kCopies[] = {{18, 3}};

constexpr const auto& kReleasorCapitals = kNamesInCapitals;

QString releasorCapacity(GenderClass)
{
    return QStringLiteral("Releasor");
}

constexpr DefaultsRow kDefaults[] = {
    {1, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {17, GlobalDefault::County, DefaultsRow::Form::Capitals},
    {21, GlobalDefault::City},
    {23, GlobalDefault::Month},
    {24, GlobalDefault::Year},
    {25, GlobalDefault::Notary},
    {26, GlobalDefault::AttorneyName},
    {27, GlobalDefault::BuildingDesignation},
    {28, GlobalDefault::StreetAddress},
    {29, GlobalDefault::CityStateZip},
    {30, GlobalDefault::TelephoneFax},
    {192, GlobalDefault::SupremeCtRegNo},
    {191, GlobalDefault::EMail},
};

} // namespace

void Calc73(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const int releasorCount = partyCount(answers, kReleasors);
    writeWording(
        answers, kReleasorWording, isPlural(answers, kReleasors), genderClass(answers, kReleasors + 1));
    // The consideration in words; its figure prints as typed, formatted by the template.
    answers.set(kConsiderationWords, Float2Dollar(Str2Float_2(answers[kConsideration])));
    writeCopies(answers, kCopies);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    writeCapitalisedCopies(answers, kReleasorCapitals);
    answers.set(199, signatureBlock(answers, kReleasors, releasorCount));
    // Every releasor signs with "Releasor" under the name, a company (blank
    // gender) through its officer, who acknowledges on its behalf.
    answers.set(193, signatureBlockWithCapacities(signersOf(answers, kReleasorCapitals, releasorCapacity)));
    answers.set(194, acknowledgingSigners(answers, kReleasorCapitals, QStringLiteral("/*18/")));
    answers.set(kPreparerBuildingLine, buildingDesignationLine(answers, kPreparerBuilding));
}

void Defaults73(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
