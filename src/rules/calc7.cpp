// Deed, Warranty With Survivorship: one or more grantors grant, with general
// warranty covenants, to two or more grantees for their joint lives,
// remainder to the survivor of them; a grantor's spouse may join to release
// dower.

#include "rules/Calcs.h"
#include "rules/DowerSigning.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 7;
constexpr int kGrantors = 70;

constexpr WordingRow kGrantorWording[] = {
    {2, "Grantors", "Grantor", "Grantor", "Grantor"},
    {17, "Grantors", "Grantor", "Grantor", "Grantor"},
    {20, "Grantors", "Grantor", "Grantor", "Grantor"},
    {26, "Grantors", "Grantor", "Grantor", "Grantor"},
    {30, "Grantors", "Grantor", "Grantor", "Grantor"},
    {198, "Grantors", "Grantor", "Grantor", "Grantor"},
    {67, "GRANTORS", "GRANTOR", "GRANTOR", "GRANTOR"},
    {8, "their", "his", "her", "its"},
    {19, "their", "his", "her", "its"},
    {18, "themselves", "himself", "herself", "itself"},
    {32, "their hands", "his hand", "her hand", "its hand"},
    {11, "do", "does", "does", "does"},
    {21, "are", "is", "is", "is"},
    {23, "are", "is", "is", "is"},
    {24, "have", "has", "has", "has"},
    {58, "covenant", "covenants", "covenants", "covenants"},
    {22, "owners", "owner", "owner", "owner"},
    {47, "they", "he", "she", "the Grantor's authorized representative"},
    {48, "their", "his", "her", "the representative's"},
};

// The grantors' names in capitals: rows 1 to 4 beside the deed's wording,
// rows 5 to 10 in a run of their own.
constexpr CopyRow kGrantorCapitals[] = {
    {38, 70},
    {40, 73},
    {42, 76},
    {44, 79},
    {200, 82},
    {201, 85},
    {202, 88},
    {203, 91},
    {204, 94},
    {205, 97},
};

// The county and notary of the acknowledgement print in capitals.
constexpr CopyRow kCapitalisedInPlace[] = {{45, 45}, {53, 53}};

// The spouse releasing dower (answer 27) signs and is acknowledged with the
// grantors (answers 193 and 194).
constexpr DowerSigning kSigning = {69, 27, 196, 193, 194};

constexpr DefaultsRow kDefaults[] = {
    {5, GlobalDefault::County},
    {12, GlobalDefault::PoliticalSubdivision},
    {13, GlobalDefault::City},
    {14, GlobalDefault::County},
    {35, GlobalDefault::Month},
    {36, GlobalDefault::Year},
    {45, GlobalDefault::County, DefaultsRow::Form::Capitals},
    {51, GlobalDefault::Month},
    {52, GlobalDefault::Year},
    {53, GlobalDefault::Notary},
    {54, GlobalDefault::AttorneyName},
    {55, GlobalDefault::BuildingDesignation},
    {56, GlobalDefault::StreetAddress},
    {57, GlobalDefault::CityStateZip},
    {68, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

} // namespace

void Calc7(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    // Survivorship takes two or more grantees, so the deed words them in the
    // plural throughout; only the grantors are counted.
    const int grantorCount = partyCount(answers, kGrantors);
    writeWording(answers, kGrantorWording, isPlural(answers, kGrantors), genderClass(answers, kGrantors + 1));
    writeAmountPair(answers, 7, 6);
    addClosingPeriod(answers, 15);
    writeClauseSwitch(
        answers,
        69,
        190,
        dowerReleaseClause(QStringLiteral("/*27/"), QStringLiteral("Grantees"), QStringLiteral("their")));
    writeCapitalisedCopies(answers, kGrantorCapitals);
    answers.set(199, signatureBlock(answers, kGrantors, grantorCount));
    writeCapitalisedCopies(answers, kCapitalisedInPlace);

    writeDowerSigning(answers, kGrantorCapitals, kSigning);
}

void Defaults7(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
