// Deed, Mortgage: one or more grantors mortgage real property, with mortgage
// covenants, to one or more grantees, upon the statutory condition, to secure
// a promissory note.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 3;
constexpr int kGrantors = 70;
constexpr int kGrantees = 130;

constexpr WordingRow kGrantorWording[] = {
    {2, "Grantors", "Grantor", "Grantor", "Grantor"},
    {18, "Grantors", "Grantor", "Grantor", "Grantor"},
    {27, "Grantors", "Grantor", "Grantor", "Grantor"},
    {30, "Grantors", "Grantor", "Grantor", "Grantor"},
    {35, "Grantors", "Grantor", "Grantor", "Grantor"},
    {38, "Grantors", "Grantor", "Grantor", "Grantor"},
    {42, "Grantors", "Grantor", "Grantor", "Grantor"},
    {53, "GRANTORS", "GRANTOR", "GRANTOR", "GRANTOR"},
    {5, "their", "his", "her", "its"},
    {20, "their", "his", "her", "its"},
    {34, "their", "his", "her", "its"},
    {39, "their", "his", "her", "its"},
    {45, "their", "his", "her", "its"},
    {60, "their", "his", "her", "its"},
    {43, "they", "he", "she", "it"},
    {59, "they", "he", "she", "it"},
    {19, "themselves", "himself", "herself", "itself"},
    {44, "their hands", "his hand", "her hand", "its hand"},
    {24, "covenant", "covenants", "covenants", "covenants"},
    {25, "have", "has", "has", "has"},
    {51, "do", "does", "does", "does"},
    {31,
     "remise, release and forever quit-claim",
     "remises, releases and forever quit-claims",
     "remises, releases and forever quit-claims",
     "remises, releases and forever quit-claims"},
    {55, "persons", "person", "person", "person"},
    {23, "the Grantors are", "the Grantor is", "the Grantor is", "the Grantor is"},
    {36, "Grantors", "Grantor", "Grantor", "Grantor"},
};

constexpr WordingRow kGranteeWording[] = {
    {7, "Grantees", "Grantee", "Grantee", "Grantee"},
    {15, "Grantees", "Grantee", "Grantee", "Grantee"},
    {21, "Grantees", "Grantee", "Grantee", "Grantee"},
    {28, "Grantees", "Grantee", "Grantee", "Grantee"},
    {32, "Grantees", "Grantee", "Grantee", "Grantee"},
    {37, "Grantees", "Grantee", "Grantee", "Grantee"},
    {40, "Grantees", "Grantee", "Grantee", "Grantee"},
    {16, "their", "his", "her", "its"},
    {22, "their", "his", "her", "its"},
    {29, "their", "his", "her", "its"},
    {33, "their", "his", "her", "its"},
    {41, "their", "his", "her", "its"},
    {9, "Grantees, their", "Grantee, his", "Grantee, her", "Grantee, its"},
};

// The grantors' names in capitals: rows 1 to 4 beside the deed's wording,
// rows 5 to 10 in a run of their own.
constexpr CopyRow kGrantorCapitals[] = {
    {50, 70},
    {52, 73},
    {54, 76},
    {56, 79},
    {200, 82},
    {201, 85},
    {202, 88},
    {203, 91},
    {204, 94},
    {205, 97},
};

// The county and notary of the acknowledgement print in capitals.
constexpr CopyRow kCapitalisedInPlace[] = {{57, 57}, {65, 65}};

constexpr DefaultsRow kDefaults[] = {
    {11, GlobalDefault::PoliticalSubdivision},
    {12, GlobalDefault::City},
    {13, GlobalDefault::County},
    {47, GlobalDefault::Month},
    {48, GlobalDefault::Year},
    {57, GlobalDefault::County},
    {63, GlobalDefault::Month},
    {64, GlobalDefault::Year},
    {65, GlobalDefault::Notary},
    {66, GlobalDefault::AttorneyName},
    {67, GlobalDefault::BuildingDesignation},
    {68, GlobalDefault::StreetAddress},
    {69, GlobalDefault::CityStateZip},
    {190, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

// The note's further terms follow its amount after a comma and end the
// sentence: "with interest at ..." prints ", with interest at ....".
void setOffNoteTerms(PageAnswers& answers, int answer)
{
    if (!answers.isEmpty(answer) && !answers[answer].startsWith(QLatin1Char(',')))
        answers.set(answer, QStringLiteral(", ") + answers[answer]);
    addClosingPeriod(answers, answer);
}

QString grantorCapacity(GenderClass)
{
    return QStringLiteral("Grantor");
}

} // namespace

void Calc3(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const int grantorCount = partyCount(answers, kGrantors);
    writeWording(answers, kGrantorWording, isPlural(answers, kGrantors), genderClass(answers, kGrantors + 1));
    writeWording(answers, kGranteeWording, isPlural(answers, kGrantees), genderClass(answers, kGrantees + 1));
    writeAmountPair(answers, 4, 3);
    setOffNoteTerms(answers, 26);
    answers.set(58, answers[1]);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    writeCapitalisedCopies(answers, kGrantorCapitals);
    answers.set(199, signatureBlock(answers, kGrantors, grantorCount));

    // Every grantor signs as Grantor, a company through its officer; the
    // acknowledgement names them as the party list joined them.
    answers.set(193, signatureBlockWithCapacities(signersOf(answers, kGrantorCapitals, grantorCapacity)));
    answers.set(194, acknowledgingSigners(answers, kGrantorCapitals, QStringLiteral("/*58/")));
}

void Defaults3(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
