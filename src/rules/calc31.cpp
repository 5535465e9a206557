// Trust, Revocable: the trustors establish a living trust with the trustees,
// keep the right to amend and revoke it, and provide for its administration in
// their lives and after their deaths; both sides sign before a notary, and a
// trustor's spouse may release dower in the real property transferred.

#include "rules/Calcs.h"
#include "rules/EntityNames.h"
#include "rules/PartyLists.h"
#include "rules/RuleFramework.h"
#include "rules/TrustSigning.h"

#include "text/Wording.h"

#include <algorithm>

namespace scrivix {

namespace {

constexpr int kPage = 31;
constexpr int kTrustors = 70;
constexpr int kTrustees = 130;
constexpr int kSpouse = 14;
constexpr int kSpouseDescription = 15;
constexpr int kDowerRelease = 50; // "X": the trustor's spouse releases dower
constexpr int kTrustAmount = 52;

// The trustors' reflexive (the rights they reserve to themselves) and their
// caption over the signature lines. A trustor of blank gender has no
// reflexive.
constexpr WordingRow kTrustorWording[] = {
    {16, "themselves", "himself", "herself", ""},
    {24, "TRUSTORS", "TRUSTOR", "TRUSTOR", "TRUSTOR"},
};
// The trustees' number only: their list holds names alone.
constexpr WordingRow kTrusteeWording[] = {{25, "TRUSTEES", "TRUSTEE", "TRUSTEE", "TRUSTEE"}};

// The names in capitals, rows 1 to 10, for the signature lines.
constexpr CopyRow kTrustorCapitals[] = {
    {47, 70},
    {48, 73},
    {49, 76},
    {53, 79},
    {54, 82},
    {55, 85},
    {56, 88},
    {57, 91},
    {58, 94},
    {59, 97},
};
constexpr CopyRow kTrusteeCapitals[] = {
    {60, 130},
    {61, 133},
    {62, 136},
    {63, 139},
    {64, 142},
    {65, 145},
    {66, 148},
    {67, 151},
    {68, 154},
    {69, 157},
};

// The spouse signs the release; the parties' caption prints over Schedule A
// and at the foot of each page.
constexpr CopyRow kCopies[] = {{18, kSpouse}, {28, 26}, {29, 26}};
// The county of the acknowledgement and the notary print in capitals.
constexpr CopyRow kCapitalisedInPlace[] = {{36, 36}, {39, 39}};

constexpr DefaultsRow kDefaults[] = {
    {2, GlobalDefault::Month},
    {3, GlobalDefault::Year},
    {6, GlobalDefault::PoliticalSubdivision},
    {7, GlobalDefault::City},
    {8, GlobalDefault::County},
    {11, GlobalDefault::PoliticalSubdivision},
    {12, GlobalDefault::City},
    {13, GlobalDefault::County},
    {22, GlobalDefault::Month},
    {23, GlobalDefault::Year},
    {30, GlobalDefault::PoliticalSubdivision},
    {31, GlobalDefault::City},
    {32, GlobalDefault::County},
    {34, GlobalDefault::Month},
    {35, GlobalDefault::Year},
    {42, GlobalDefault::AttorneyName},
    {43, GlobalDefault::BuildingDesignation},
    {44, GlobalDefault::StreetAddress},
    {45, GlobalDefault::CityStateZip},
    {46, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

// "A", "A and B", "A, B and C", as the party list joins names.
QString joined(const QStringList& names)
{
    QList<PartyLists::Row> rows;
    for (const QString& name : names)
        rows.append({name, {}, {}});
    return PartyLists::joinedNames(rows, PartyListParams{int(rows.size()), 7, 0, 0, Joining::Plain});
}

QStringList namesOf(const PageAnswers& answers, std::span<const CopyRow> names)
{
    QStringList list;
    for (const CopyRow& copy : names) {
        if (!answers.isEmpty(copy.source))
            list.append(answers[copy.source]);
    }
    return list;
}

QString capacities(bool trustor, bool trustee, bool several)
{
    const QString trustors = several ? QStringLiteral("Trustors") : QStringLiteral("Trustor");
    const QString trustees = several ? QStringLiteral("Trustees") : QStringLiteral("Trustee");
    if (trustor && trustee)
        return trustors + QStringLiteral(" and ") + trustees;
    return trustor ? trustors : trustees;
}

// The parties of the agreement, each named once, and the capacities they
// sign in: "Thomas Lee and Ann Lee, Trustors and Trustees". Trustors who are
// their own trustees, as most are, are not named twice.
void writeCaption(PageAnswers& answers)
{
    QStringList parties = namesOf(answers, kTrustorCapitals);
    for (const QString& trustee : namesOf(answers, kTrusteeCapitals)) {
        if (!parties.contains(trustee))
            parties.append(trustee);
    }
    answers.set(26, joined(parties));
    const bool trustorsPlural = isPlural(answers, kTrustors);
    const bool trusteesPlural = isPlural(answers, kTrustees);
    answers.set(27,
                capacities(true, false, trustorsPlural) + QStringLiteral(" and ") +
                    capacities(false, true, trusteesPlural));
}

// Who acknowledges the agreement, and in what capacity, in the short forms:
// the persons who sign in the same capacities together ("A and B, as
// Trustors and Trustees"), a company through its officer on its behalf, and
// the spouse who releases dower.
QString acknowledgedParties(const PageAnswers& answers)
{
    struct Person
    {
        QString name;
        bool trustor;
        bool trustee;
    };
    QList<Person> persons;
    QStringList organisations;
    for (const CopyRow& copy : kTrustorCapitals) {
        const QString& name = answers[copy.source];
        if (name.isEmpty())
            continue;
        if (genderClass(answers, copy.source + 1) == GenderClass::Neuter)
            organisations.append(organisationAcknowledged(name) + QStringLiteral(", as Trustor"));
        else
            persons.append({name, true, false});
    }
    for (const CopyRow& copy : kTrusteeCapitals) {
        const QString& name = answers[copy.source];
        if (name.isEmpty())
            continue;
        if (namesAnOrganisation(name)) {
            organisations.append(organisationAcknowledged(name) + QStringLiteral(", as Trustee"));
            continue;
        }
        const auto same = std::find_if(
            persons.begin(), persons.end(), [&name](const Person& person) { return person.name == name; });
        if (same != persons.end())
            same->trustee = true;
        else
            persons.append({name, false, true});
    }

    QStringList parts;
    QList<bool> named(persons.size(), false);
    for (qsizetype i = 0; i < persons.size(); ++i) {
        if (named[i])
            continue;
        QStringList together;
        for (qsizetype j = i; j < persons.size(); ++j) {
            if (!named[j] && persons[j].trustor == persons[i].trustor &&
                persons[j].trustee == persons[i].trustee) {
                together.append(persons[j].name);
                named[j] = true;
            }
        }
        parts.append(joined(together) + QStringLiteral(", as ") +
                     capacities(persons[i].trustor, persons[i].trustee, together.size() > 1));
    }
    parts.append(organisations);
    if (answers[kDowerRelease] == QLatin1String("X"))
        parts.append(QStringLiteral("/*18/, spouse of the Trustor"));
    if (parts.size() < 2)
        return parts.value(0);
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral("; ")) + QStringLiteral("; and ") + last;
}

// The spouse's release of dower: the release in the agreement's words before
// the signing clause, and the spouse's own signature after the parties'.
// Nothing of it prints when no spouse releases.
void writeDowerRelease(PageAnswers& answers)
{
    if (answers[kDowerRelease] != QLatin1String("X")) {
        answers.set(51, QString());
        answers.set(196, QString());
        answers.set(197, QString());
        return;
    }
    answers.set(
        51,
        answers[kSpouse] + QStringLiteral(", ") + answers[kSpouseDescription] +
            QStringLiteral(" of the Trustor named herein, expressly releases all right to dower in any "
                           "and all real property transferred to the Trustee, which property is "
                           "described in the attached Schedule \u2018A\u2019"));
    answers.set(
        196,
        QStringLiteral("\\pard\\plain\\qc\\keepn\\sb240\\sa160\\f0\\fs24\\b RELEASE OF DOWER\\par "
                       "\\pard\\plain\\qj\\fi720\\sb0\\sa160\\sl264\\slmult1\\f0\\fs24 /*51/.\\par "));
    const QString signature = signatureBlockWithCapacities(
        {{QStringLiteral("{\\caps /*18/}"), QStringLiteral("Spouse of the Trustor, releasing dower")}});
    answers.set(197,
                QStringLiteral("\\pard\\plain\\ql\\keepn\\li4320\\sb480\\sa0\\f0\\fs24\\b SPOUSE:\\par "
                               "\\pard\\plain\\ql\\keepn\\li4320\\sb360\\sa0\\f0\\fs24 ") +
                    signature + QStringLiteral("\\par "));
}

} // namespace

void Calc31(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const bool trustorsPlural = isPlural(answers, kTrustors);
    writeWording(answers, kTrustorWording, trustorsPlural, genderClass(answers, kTrustors + 1));
    writeWording(answers, kTrusteeWording, isPlural(answers, kTrustees), GenderClass::Neuter);
    writeCapitalisedCopies(answers, kTrustorCapitals);
    answers.set(198, trustorNamesBlock(answers, kTrustors));
    writeCapitalisedCopies(answers, kTrusteeCapitals);
    answers.set(199, signatureBlock(answers, kTrustees, partyCount(answers, kTrustees)));

    addClosingPeriod(answers, 17);
    // The trust amount prints in words; the figure stays as typed and prints
    // as an amount.
    answers.set(20, Float2Dollar(Str2Float_2(answers[kTrustAmount])));
    writeCaption(answers);
    writeCopies(answers, kCopies);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);

    writeDowerRelease(answers);

    // Every trustor and trustee signs with the capacity under the name, and
    // the acknowledgement names each in that capacity.
    answers.set(193, signatureBlockWithCapacities(trustorSigners(answers, kTrustorCapitals)));
    answers.set(194, signatureBlockWithCapacities(trusteeSigners(answers, kTrusteeCapitals)));
    answers.set(195, acknowledgedParties(answers));
}

void Defaults31(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
