// Will, Pour Over: the testator leaves the residue of the estate to the
// trustees of his or her living trust, to be added to it and administered
// under it as amended; nominates executors and, for minor children, a
// guardian; signs at the end before two attesting witnesses.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 34;
constexpr int kTestator = 150;
constexpr int kTrustors = 153;
constexpr int kGuardians = 213;
constexpr int kSuccessorGuardians = 228;
constexpr int kTrustees = 243;
constexpr int kExecutors = 258;
constexpr int kSuccessorExecutors = 273;
// The will's lists hold five rows: the executors' rows end where the
// successors' begin.
constexpr int kExecutorRows = 5;

// The gender column of a row, after the name.
constexpr int kGender = 1;

// The testator's title and possessives. A testator of blank gender leaves the
// five words empty.
constexpr WordingRow kTestatorWording[] = {
    {40, "", "Testator", "Testatrix", ""},
    {41, "", "his", "her", ""},
    {42, "", "his", "her", ""},
    {43, "", "Testator", "Testatrix", ""},
    {44, "", "Testator", "Testatrix", ""},
};
// The title under the testator's signature, whatever the gender answer holds.
constexpr WordingRow kTestatorOwnTitle = {0, "", "Testator", "Testatrix", "Testator"};

// The trustees and trustors of the trust that receives the residue.
constexpr WordingRow kTrusteeWording[] = {
    {8, "Trustees", "Trustee", "Trustee", "Trustee"},
    {14, "Trustees", "Trustee", "Trustee", "Trustee"},
    {58, "their", "his", "her", "its"},
};
constexpr WordingRow kTrustorWording[] = {{12, "Trustors", "Trustor", "Trustor", "Trustor"}};

constexpr WordingRow kGuardianNoun[] = {{61, "Guardians", "Guardian", "Guardian", "Guardian"}};
constexpr WordingRow kSuccessorGuardianNoun[] = {{76, "Guardians", "Guardian", "Guardian", "Guardian"}};

// The executors' words in the will's slots: the titles, and the same titles
// when every executor named is a woman, then the pronouns.
constexpr WordingRow kExecutorTitles[] = {
    {17, "Executors", "Executor", "Executrix", "Executor"},
    {20, "Executors", "Executor", "Executrix", "Executor"},
    {23, "Executors", "Executor", "Executrix", "Executor"},
    {24, "Executors", "Executor", "Executrix", "Executor"},
    {27, "Executors", "Executor", "Executrix", "Executor"},
};
constexpr WordingRow kExecutrixTitles[] = {
    {17, "Executrixes", "Executor", "Executrix", "Executor"},
    {20, "Executrixes", "Executor", "Executrix", "Executor"},
    {23, "Executrixes", "Executor", "Executrix", "Executor"},
    {24, "Executrixes", "Executor", "Executrix", "Executor"},
    {27, "Executrixes", "Executor", "Executrix", "Executor"},
};
constexpr WordingRow kExecutorPronouns[] = {
    {18, "them", "him", "her", "it"},
    {19, "them", "him", "her", "it"},
    {21, "they", "he", "she", "it"},
    {22, "them", "him", "her", "it"},
    {25, "they", "he", "she", "it"},
    {26, "their", "his", "her", "its"},
    {32, "their", "his", "her", "its"},
};
constexpr WordingRow kSuccessorPronoun[] = {{34, "them", "him", "her", "it"}};

// Relationships the preparer may type over ("sister and brother-in-law"):
// each is the relationship of its list's first row.
constexpr CopyRow kGuardedRelationships[] = {
    {60, 214}, // guardians: name, relationship
    {74, 230}, // successor guardians: name, gender, relationship
    {15, 260}, // executors: name, gender, relationship
    {30, 275}, // successor executors: name, gender, relationship
};

constexpr CopyRow kGuardianCopies[] = {{72, 60}, {73, 59}};
constexpr CopyRow kCopies[] = {{1, 2}, {39, 2}, {13, 7}, {29, 16}, {28, 15}};
// The testator's name over the will, and the witnesses' names under their
// signatures, print in capitals.
constexpr CopyRow kCapitals[] = {{38, 2}, {52, 52}, {55, 55}};

constexpr DefaultsRow kDefaults[] = {
    {3, GlobalDefault::PoliticalSubdivision},
    {4, GlobalDefault::City},
    {5, GlobalDefault::County},
    {36, GlobalDefault::Month},
    {37, GlobalDefault::Year},
    {45, GlobalDefault::PoliticalSubdivision},
    {46, GlobalDefault::City},
    {47, GlobalDefault::County},
    {50, GlobalDefault::Month},
    {51, GlobalDefault::Year},
    {62, GlobalDefault::AttorneyName},
    {63, GlobalDefault::BuildingDesignation},
    {64, GlobalDefault::StreetAddress},
    {65, GlobalDefault::CityStateZip},
    {66, GlobalDefault::TelephoneFax},
    {67, GlobalDefault::EMail},
    {68, GlobalDefault::SupremeCtRegNo},
};
// Where the will is signed: the default city, in Ohio.
constexpr int kPlaceOfSigning = 33;

bool everyExecutorAWoman(const PageAnswers& answers)
{
    for (int row = 0; row < kExecutorRows; ++row) {
        const int name = nameAnswer(kExecutors, row);
        if (!answers.isEmpty(name) && genderClass(answers, name + kGender) != GenderClass::Feminine)
            return false;
    }
    return true;
}

void writeExecutorWords(PageAnswers& answers)
{
    const bool plural = isPlural(answers, kExecutors);
    const GenderClass gender = genderClass(answers, kExecutors + kGender);
    writeWording(answers, everyExecutorAWoman(answers) ? kExecutrixTitles : kExecutorTitles, plural, gender);
    writeWording(answers, kExecutorPronouns, plural, gender);
}

// The guardian article stands only in the will of a testator who names a
// guardian, as Item IV, with its successor sentence only when a successor is
// named; the general provisions follow it.
void writeGuardianArticle(PageAnswers& answers)
{
    if (answers.isEmpty(kGuardians)) {
        answers.set(69, QString());
        answers.set(70, QStringLiteral("IV"));
        return;
    }
    QString article =
        QStringLiteral("\\pard\\plain\\qc\\keepn\\sb240\\sa160\\f0\\fs24\\b ITEM IV\\par "
                       "\\pard\\plain\\qj\\fi720\\sb0\\sa160\\sl264\\slmult1\\f0\\fs24 If at my death any "
                       "child of mine is a "
                       "minor and has no surviving parent who is able to care for the child, I nominate and "
                       "appoint my /*72/, "
                       "{\\b /*73/}, as /*61/ of the person and of the estate of each such child.");
    if (!answers.isEmpty(kSuccessorGuardians))
        article +=
            QStringLiteral(" If /*73/ should fail to qualify or, having qualified, should die, resign "
                           "or become unable to serve, I nominate and appoint my /*74/, {\\b /*75/}, as "
                           "successor /*76/.");
    answers.set(69, article + QStringLiteral("\\par "));
    answers.set(70, QStringLiteral("V"));
}

} // namespace

void Calc34(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeWording(answers, kTestatorWording, false, genderClass(answers, kTestator + kGender));
    writeWording(
        answers, kTrusteeWording, isPlural(answers, kTrustees), genderClass(answers, kTrustees + kGender));
    writeWording(answers, kTrustorWording, isPlural(answers, kTrustors), GenderClass::Neuter);

    // The relationships are copied only while the preparer has not typed
    // over them.
    writeCopiesUnlessOverridden(answers, kGuardedRelationships);
    writeWording(answers, kGuardianNoun, isPlural(answers, kGuardians), GenderClass::Neuter);
    writeWording(
        answers, kSuccessorGuardianNoun, isPlural(answers, kSuccessorGuardians), GenderClass::Neuter);
    writeCopies(answers, kGuardianCopies);

    writeExecutorWords(answers);
    writeWording(answers,
                 kSuccessorPronoun,
                 isPlural(answers, kSuccessorExecutors),
                 genderClass(answers, kSuccessorExecutors + kGender));

    writeCopies(answers, kCopies);
    writeCapitalisedCopies(answers, kCapitals);

    writeGuardianArticle(answers);
    // The testator signs at the end in person, the title under the name.
    answers.set(193,
                signatureBlockWithCapacities(
                    {{QStringLiteral("/*38/"),
                      QString::fromLatin1(wordingFor(
                          kTestatorOwnTitle, false, genderClass(answers, kTestator + kGender)))}}));
}

void Defaults34(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
    // An empty default city leaves the place empty, not ", Ohio".
    const QString city = globals.value(GlobalDefault::City);
    if (answers.isEmpty(kPlaceOfSigning) && !city.isEmpty())
        answers.set(kPlaceOfSigning, city + QStringLiteral(", Ohio"));
}

} // namespace scrivix
