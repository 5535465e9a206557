// Deed, Warranty: one or more grantors grant, with general warranty
// covenants, to one or more grantees; a grantor's spouse may join to release
// dower.

#include "rules/Calcs.h"
#include "rules/DowerSigning.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 6;
// Grantor rows start at answer 70; partyCount and isPlural read from that row, and genderClass
// reads the next one, 71.
constexpr int kGrantors = 70;
constexpr int kGrantees = 130;

// Each row names an answer, then the plural wording, then the singular wording for each gender
// class. For example, one grantor whose class is female gets "her" at answer 8 and "herself" at
// 23, while several grantors get "their" and "themselves".
constexpr WordingRow kGrantorWording[] = {
    {2, "Grantors", "Grantor", "Grantor", "Grantor"},
    {22, "Grantors", "Grantor", "Grantor", "Grantor"},
    {27, "Grantors", "Grantor", "Grantor", "Grantor"},
    {33, "Grantors", "Grantor", "Grantor", "Grantor"},
    {198, "Grantors", "Grantor", "Grantor", "Grantor"},
    {67, "GRANTORS", "GRANTOR", "GRANTOR", "GRANTOR"},
    {8, "their", "his", "her", "its"},
    {24, "their", "his", "her", "its"},
    {23, "themselves", "himself", "herself", "itself"},
    {40, "their hands", "his hand", "her hand", "its hand"},
    {12, "do", "does", "does", "does"},
    {28, "are", "is", "is", "is"},
    {30, "are", "is", "is", "is"},
    {31, "have", "has", "has", "has"},
    {66, "covenant", "covenants", "covenants", "covenants"},
    {29, "owners", "owner", "owner", "owner"},
    {39, "Grantors do", "Grantor does", "Grantor does", "Grantor does"},
    {55, "they", "he", "she", "the Grantor's authorized representative"},
    {56, "their", "his", "her", "the representative's"},
};

// Grantee wording follows the grantee rows from answer 130 alone, so a single grantor and several
// grantees each get their own number.
constexpr WordingRow kGranteeWording[] = {
    {10, "Grantees", "Grantee", "Grantee", "Grantee"},
    {13, "Grantees", "Grantee", "Grantee", "Grantee"},
    {20, "Grantees", "Grantee", "Grantee", "Grantee"},
    {25, "Grantees", "Grantee", "Grantee", "Grantee"},
    {36, "Grantees", "Grantee", "Grantee", "Grantee"},
    {14, "their", "his", "her", "its"},
    {21, "their", "his", "her", "its"},
    {26, "their", "his", "her", "its"},
    {37, "their", "his", "her", "its"},
};

// The grantors' names in capitals: rows 1 to 4 beside the deed's wording,
// rows 5 to 10 in a run of their own.
constexpr CopyRow kGrantorCapitals[] = {
    {46, 70},
    {48, 73},
    {50, 76},
    {52, 79},
    {200, 82},
    {201, 85},
    {202, 88},
    {203, 91},
    {204, 94},
    {205, 97},
};

// The county and notary of the acknowledgement print in capitals.
constexpr CopyRow kCapitalisedInPlace[] = {{53, 53}, {61, 61}};

// The spouse releasing dower (answer 34) signs and is acknowledged with the
// grantors (answers 193 and 194).
constexpr DowerSigning kSigning = {69, 34, 196, 193, 194};

// The county fills answers 5, 17 and 53, and only 53 is filled in capitals. Calc6 re-capitalises
// 53 in place, so a county typed over the default still prints in capitals.
constexpr DefaultsRow kDefaults[] = {
    {5, GlobalDefault::County},
    {15, GlobalDefault::PoliticalSubdivision},
    {16, GlobalDefault::City},
    {17, GlobalDefault::County},
    {43, GlobalDefault::Month},
    {44, GlobalDefault::Year},
    {53, GlobalDefault::County, DefaultsRow::Form::Capitals},
    {59, GlobalDefault::Month},
    {60, GlobalDefault::Year},
    {61, GlobalDefault::Notary},
    {62, GlobalDefault::AttorneyName},
    {63, GlobalDefault::BuildingDesignation},
    {64, GlobalDefault::StreetAddress},
    {65, GlobalDefault::CityStateZip},
    {68, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

} // namespace

void Calc6(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    // The count is taken once, before the wording is written, and sizes the grantors' signature
    // block at answer 199.
    const int grantorCount = partyCount(answers, kGrantors);
    writeWording(answers, kGrantorWording, isPlural(answers, kGrantors), genderClass(answers, kGrantors + 1));
    writeWording(answers, kGranteeWording, isPlural(answers, kGrantees), genderClass(answers, kGrantees + 1));
    // The amount whose figure is at answer 7 is written out in words at answer 6.
    writeAmountPair(answers, 7, 6);
    addClosingPeriod(answers, 18);
    // Answer 69 switches the dower-release clause into answer 190. The same answer 69 is the first
    // field of kSigning, so the clause and the spouse's signing follow one mark.
    writeClauseSwitch(
        answers,
        69,
        190,
        dowerReleaseClause(QStringLiteral("/*34/"), QStringLiteral("/*36/"), QStringLiteral("/*37/")));
    // Grantor rows are three answers apart from 70, so rows 1 to 4 land at 46 to 52 and rows 5 to
    // 10 at 200 to 205.
    writeCapitalisedCopies(answers, kGrantorCapitals);
    answers.set(199, signatureBlock(answers, kGrantors, grantorCount));
    writeCapitalisedCopies(answers, kCapitalisedInPlace);

    // The spouse's signing is given the same capitals table, so it works from the grantors' rows
    // written above.
    writeDowerSigning(answers, kGrantorCapitals, kSigning);
}

void Defaults6(TAnswer& store, const GlobalDefaults& globals)
{
    // Defaults only fill answers from the global values; Calc6 derives the rest.
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
