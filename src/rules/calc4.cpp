// Deed, Quit-Claim: one or more grantors grant, without covenants, to one or
// more grantees; the grantors may reserve a life estate, and a grantor's
// spouse may join to release dower.

#include "rules/Calcs.h"
#include "rules/DowerSigning.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 4;
constexpr int kGrantors = 70;
constexpr int kGrantees = 130;

constexpr WordingRow kGrantorWording[] = {
    {2, "Grantors", "Grantor", "Grantor", "Grantor"},
    {38, "Grantors", "Grantor", "Grantor", "Grantor"},
    {40, "Grantors", "Grantor", "Grantor", "Grantor"},
    {45, "Grantors", "Grantor", "Grantor", "Grantor"},
    {57, "GRANTORS", "GRANTOR", "GRANTOR", "GRANTOR"},
    {8, "their", "his", "her", "its"},
    {47, "their", "his", "her", "its"},
    {63, "their", "his", "her", "its"},
    {66, "their", "his", "her", "its"},
    {46, "they", "he", "she", "it"},
    {65, "they", "he", "she", "it"},
    {59, "themselves", "himself", "herself", "itself"},
    {31, "their hands", "his hand", "her hand", "its hand"},
    {12, "do", "does", "does", "does"},
    {15, "Grantors have", "Grantor has", "Grantor has", "Grantor has"},
    {29, "Grantors have", "Grantor has", "Grantor has", "Grantor has"},
    {61, "their lives", "his life", "her life", "its life"},
    {62,
     "death of the last surviving Grantor",
     "death of the Grantor",
     "death of the Grantor",
     "death of the Grantor"},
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

// A quit-claim deed may keep a life estate for the grantors (check box 195):
// the reservation, in the grantors' wording, takes answer 197.
constexpr int kReservationCheck = 195;
constexpr int kReservation = 197;
const char* const kLifeEstateReservation =
    "\\tab{\\b RESERVING UNTO THE /*57/} a life estate in the above-described premises for and during /*61/. "
    "The /*45/ /*12/ hereby reserve unto /*59/ the sole and exclusive right to possess, use and occupy the "
    "premises, and to receive the rents and profits thereof, for so long as /*46/ shall live; upon the /*62/ "
    "the life estate ends, and the premises vest in the /*42/ without further act or instrument. "
    "{\\b /*64/} that during /*63/ life estate /*65/ will pay all real estate taxes and assessments levied "
    "on "
    "the premises, keep the buildings thereon in good repair and insured against loss by fire and other "
    "hazards for the benefit of /*66/ life estate and of the remainder, and commit no waste. The /*29/ no "
    "power to revoke this conveyance or to defeat the remainder, but may convey, lease or mortgage /*47/ "
    "life estate alone. The grant above and the bar of claims below are subject to this "
    "reservation.\\par\\par";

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
    {58, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

} // namespace

void Calc4(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const int grantorCount = partyCount(answers, kGrantors);
    writeWording(answers, kGrantorWording, isPlural(answers, kGrantors), genderClass(answers, kGrantors + 1));
    writeWording(answers, kGranteeWording, isPlural(answers, kGrantees), genderClass(answers, kGrantees + 1));
    writeAmountPair(answers, 7, 6);
    addClosingPeriod(answers, 20);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    // The release speaks of the grantees as step 2 worded them just now.
    writeClauseSwitch(answers, 69, 190, dowerReleaseClause(answers[24], answers[26], answers[27]));
    writeCapitalisedCopies(answers, kGrantorCapitals);
    answers.set(199, signatureBlock(answers, kGrantors, grantorCount));

    writeClauseSwitch(answers, kReservationCheck, kReservation, QString::fromLatin1(kLifeEstateReservation));
    writeDowerSigning(answers, kGrantorCapitals, kSigning);
}

void Defaults4(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
