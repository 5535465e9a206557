// Deed, With Life Estate Reservation: one or more grantors grant the land,
// with general warranty covenants, to one or more grantees and reserve a life
// estate to themselves; a grantor's spouse may join to release dower.

#include "rules/Calcs.h"
#include "rules/DowerSigning.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 2;
constexpr int kGrantors = 70;
constexpr int kGrantees = 130;

constexpr WordingRow kGrantorWording[] = {
    {2, "Grantors", "Grantor", "Grantor", "Grantor"},
    {15, "Grantors", "Grantor", "Grantor", "Grantor"},
    {38, "Grantors", "Grantor", "Grantor", "Grantor"},
    {40, "Grantors", "Grantor", "Grantor", "Grantor"},
    {45, "Grantors", "Grantor", "Grantor", "Grantor"},
    {60, "GRANTORS", "GRANTOR", "GRANTOR", "GRANTOR"},
    {8, "their", "his", "her", "its"},
    {47, "their", "his", "her", "its"},
    {63, "their", "his", "her", "its"},
    {66, "their", "his", "her", "its"},
    {46, "they", "he", "she", "it"},
    {65, "they", "he", "she", "it"},
    {59, "themselves", "himself", "herself", "itself"},
    {31, "their hands", "his hand", "her hand", "its hand"},
    {12, "do", "does", "does", "does"},
    {16, "have", "has", "has", "has"},
    {29, "Grantors have", "Grantor has", "Grantor has", "Grantor has"},
    {57, "Grantors do", "Grantor does", "Grantor does", "Grantor does"},
    {61, "their lives", "his life", "her life", "its life"},
    {62, "last surviving Grantor", "Grantor", "Grantor", "Grantor"},
    {64, "GRANTORS HEREBY AGREE", "GRANTOR HEREBY AGREES", "GRANTOR HEREBY AGREES", "GRANTOR HEREBY AGREES"},
};

constexpr WordingRow kGranteeWording[] = {
    {10, "Grantees", "Grantee", "Grantee", "Grantee"},
    {13, "Grantees", "Grantee", "Grantee", "Grantee"},
    {22, "Grantees", "Grantee", "Grantee", "Grantee"},
    {26, "Grantees", "Grantee", "Grantee", "Grantee"},
    {42, "Grantees", "Grantee", "Grantee", "Grantee"},
    {14, "their", "his", "her", "its"},
    {23, "their", "his", "her", "its"},
    {27, "their", "his", "her", "its"},
};

// The county and notary of the acknowledgement print in capitals.
constexpr CopyRow kCapitalisedInPlace[] = {{44, 44}, {52, 52}};

// The ten grantors' names in capitals, written whether or not the row is filled.
constexpr CopyRow kGrantorCapitals[] = {
    {200, 70},
    {201, 73},
    {202, 76},
    {203, 79},
    {204, 82},
    {205, 85},
    {206, 88},
    {207, 91},
    {208, 94},
    {209, 97},
};

// The spouse releasing dower (answer 24) signs and is acknowledged with the
// grantors (answers 193 and 194).
constexpr DowerSigning kSigning = {69, 24, 196, 193, 194};

constexpr DefaultsRow kDefaults[] = {
    {5, GlobalDefault::County},
    {17, GlobalDefault::PoliticalSubdivision},
    {18, GlobalDefault::City},
    {19, GlobalDefault::County},
    {34, GlobalDefault::Month},
    {35, GlobalDefault::Year},
    {44, GlobalDefault::County},
    {50, GlobalDefault::Month},
    {51, GlobalDefault::Year},
    {52, GlobalDefault::Notary},
    {53, GlobalDefault::AttorneyName},
    {54, GlobalDefault::BuildingDesignation},
    {55, GlobalDefault::StreetAddress},
    {56, GlobalDefault::CityStateZip},
    {68, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

// The spouse as the release names him or her: the name, then, when typed,
// the relation to the grantor set off by commas ("Mary Smith, wife of the
// Grantor,").
QString releasingSpouse(const PageAnswers& answers)
{
    return answers.isEmpty(25) ? QStringLiteral("/*24/") : QStringLiteral("/*24/, /*25/,");
}

} // namespace

void Calc2(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const int grantorCount = partyCount(answers, kGrantors);
    writeWording(answers, kGrantorWording, isPlural(answers, kGrantors), genderClass(answers, kGrantors + 1));
    writeWording(answers, kGranteeWording, isPlural(answers, kGrantees), genderClass(answers, kGrantees + 1));
    writeAmountPair(answers, 7, 6);
    addClosingPeriod(answers, 20);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    addClosingPeriod(answers, 67);
    writeClauseSwitch(
        answers,
        69,
        190,
        dowerReleaseClause(releasingSpouse(answers), QStringLiteral("/*26/"), QStringLiteral("/*27/")));
    writeCapitalisedCopies(answers, kGrantorCapitals);
    answers.set(199, signatureBlock(answers, kGrantors, grantorCount));

    writeDowerSigning(answers, kGrantorCapitals, kSigning);
}

void Defaults2(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
