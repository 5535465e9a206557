// Trust, Revocation of: the trustors of a living trust revoke it and direct
// the trustees to deliver the trust estate; they sign before a notary, and the
// trustees sign for its receipt.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/TrustSigning.h"

namespace scrivix {

namespace {

constexpr int kPage = 32;
constexpr int kTrustors = 70;
constexpr int kTrustees = 130;

// The trustors speak in the first person ("I revoke", "We revoke") and are
// described in the third ("he is the Trustor"). A trustor of blank gender
// reads "it is" and "its", never what an earlier trustor left there.
constexpr WordingRow kTrustorWording[] = {
    {2, "Trustors", "Trustor", "Trustor", "Trustor"},
    {16, "TRUSTORS", "TRUSTOR", "TRUSTOR", "TRUSTOR"},
    {18, "they are", "he is", "she is", "it is"},
    {19, "their", "his", "her", "its"},
    {32, "our", "my", "my", "my"},
    {33, "We", "I", "I", "I"},
    {35, "us", "me", "me", "me"},
    {36, "Trustors", "Trustor", "Trustor", "Trustor"},
    {37, "identities are", "identity is", "identity is", "identity is"},
    {38, "we", "I", "I", "I"},
};

// The trustees' number only: their list holds names alone.
constexpr WordingRow kTrusteeWording[] = {
    {30, "are", "is", "is", "is"},
    {31, "Trustees", "Trustee", "Trustee", "Trustee"},
    {34, "Trustees", "Trustee", "Trustee", "Trustee"},
};

// The trustors' names in capitals, rows 1 to 10, for the signature lines.
constexpr CopyRow kTrustorCapitals[] = {
    {40, 70},
    {41, 73},
    {42, 76},
    {43, 79},
    {44, 82},
    {45, 85},
    {46, 88},
    {47, 91},
    {48, 94},
    {49, 97},
};

// The trustees' names in capitals, for their receipt of the revocation.
constexpr CopyRow kTrusteeCapitals[] = {
    {50, 130},
    {51, 133},
    {52, 136},
    {53, 139},
    {54, 142},
    {55, 145},
    {56, 148},
    {57, 151},
    {58, 154},
    {59, 157},
};

// The notary's name prints in capitals under the seal.
constexpr CopyRow kCapitalisedInPlace[] = {{23, 23}};

constexpr DefaultsRow kDefaults[] = {
    {3, GlobalDefault::PoliticalSubdivision},
    {4, GlobalDefault::City},
    {5, GlobalDefault::County},
    {10, GlobalDefault::PoliticalSubdivision},
    {11, GlobalDefault::City},
    {12, GlobalDefault::County},
    {14, GlobalDefault::Month},
    {15, GlobalDefault::Year},
    {21, GlobalDefault::Month},
    {22, GlobalDefault::Year},
    {23, GlobalDefault::Notary},
    {24, GlobalDefault::AttorneyName},
    {25, GlobalDefault::BuildingDesignation},
    {26, GlobalDefault::StreetAddress},
    {27, GlobalDefault::CityStateZip},
    {28, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

} // namespace

void Calc32(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeWording(answers, kTrustorWording, isPlural(answers, kTrustors), genderClass(answers, kTrustors + 1));
    writeWording(answers, kTrusteeWording, isPlural(answers, kTrustees), GenderClass::Neuter);

    answers.set(17, answers[1]);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    // The firm's line closes the sentence that names the preparer.
    addClosingPeriod(answers, 25);
    writeCapitalisedCopies(answers, kTrustorCapitals);
    answers.set(199, trustorNamesBlock(answers, kTrustors));

    // The revocation prints every trustor with "Trustor" under the name, and
    // the trustees' receipt each trustee with "Trustee" under the name.
    answers.set(193, signatureBlockWithCapacities(trustorSigners(answers, kTrustorCapitals)));
    answers.set(194, acknowledgingSigners(answers, kTrustorCapitals, QStringLiteral("/*17/")));
    writeCapitalisedCopies(answers, kTrusteeCapitals);
    answers.set(195, signatureBlockWithCapacities(trusteeSigners(answers, kTrusteeCapitals)));
}

void Defaults32(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
