// Will, Generic: the testator's will assembled from numbered articles: the
// specific bequests, the residue and its alternate takers, the guardian of
// minor children and the executors, each ITEM numbered in turn.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/WillWording.h"
#include "text/Wording.h"

namespace scrivix {

namespace {

constexpr int kPage = 44;

// Party blocks of the page; the testator's one row comes from its own list.
constexpr int kResiduary = 273;
constexpr int kAlternates = 303;
constexpr int kGuardians = 333;
constexpr int kSuccessorGuardians = 342;
constexpr int kExecutors = 351;
constexpr int kSuccessorExecutors = 360;
constexpr int kTestatorGender = 370;
// The executor and guardian lists keep three rows each.
constexpr int kThreeRows = 3;

// The joined names of the lists, each name in bold after "my" and its
// relationship.
constexpr int kResiduaryNames = 66;
constexpr int kAlternateNames = 67;
constexpr int kGuardianNames = 68;
constexpr int kSuccessorGuardianNames = 69;
constexpr int kExecutorNames = 70;
constexpr int kSuccessorExecutorNames = 71;

// Check boxes.
constexpr int kResiduePerStirpes = 63;
constexpr int kResidueSurvivors = 64;
constexpr int kGuardiansAppointed = 383;
constexpr int kAlternatesNamed = 392;

// Bequest k (0 to 20) keeps nine answers from 75 + 9k, as the specific
// bequest dialog writes them.
constexpr int kBequestCount = 21;
constexpr int kFirstBequest = 75;
constexpr int kBequestAnswers = 9;

struct Bequest
{
    QString description;
    QString name;
    QString relationship;
    QString interest;
    QString ownership;
    QString terms;
    bool perStirpes;
    bool perCapita;
    QString contingent;
};

Bequest bequestAt(const PageAnswers& answers, int k)
{
    const int b = kFirstBequest + kBequestAnswers * k;
    return {answers[b],
            answers[b + 1],
            answers[b + 2],
            answers[b + 3],
            answers[b + 4],
            answers[b + 5],
            answers[b + 6] == QLatin1String("X"),
            answers[b + 7] == QLatin1String("X"),
            answers[b + 8]};
}

// The words of the testator's gender. A blank gender (the list not yet
// filled in) still gives a whole sentence: "the Testator's Last Will".
constexpr WordingRow kTestatorWords[] = {
    {34, "", "Testator", "Testatrix", "Testator"},
    {35, "", "his", "her", "the Testator's"},
    {36, "", "his", "her", "the Testator's"},
    {37, "", "Testator", "Testatrix", "Testator"},
    {38, "", "Testator", "Testatrix", "Testator"},
};

// The executors' words in the order the executor article uses them; the
// second table when every executor is a woman.
constexpr WordingRow kExecutorWords[] = {
    {12, "Executors", "Executor", "Executrix", "Executor"},
    {13, "them", "him", "her", "it"},
    {14, "them", "him", "her", "it"},
    {15, "Executors", "Executor", "Executrix", "Executor"},
    {16, "they", "he", "she", "it"},
    {17, "them", "him", "her", "it"},
    {18, "Executors", "Executor", "Executrix", "Executor"},
    {19, "Executors", "Executor", "Executrix", "Executor"},
    {20, "they", "he", "she", "it"},
    {21, "their", "his", "her", "its"},
    {22, "Executors", "Executor", "Executrix", "Executor"},
    {23, "Executors", "Executor", "Executrix", "Executor"},
    {26, "their", "his", "her", "its"},
};
constexpr WordingRow kExecutrixWords[] = {
    {12, "Executrices", "Executor", "Executrix", "Executor"},
    {13, "them", "him", "her", "it"},
    {14, "them", "him", "her", "it"},
    {15, "Executrices", "Executor", "Executrix", "Executor"},
    {16, "they", "he", "she", "it"},
    {17, "them", "him", "her", "it"},
    {18, "Executrices", "Executor", "Executrix", "Executor"},
    {19, "Executrices", "Executor", "Executrix", "Executor"},
    {20, "they", "he", "she", "it"},
    {21, "their", "his", "her", "its"},
    {22, "Executrices", "Executor", "Executrix", "Executor"},
    {23, "Executrices", "Executor", "Executrix", "Executor"},
    {26, "their", "his", "her", "its"},
};

// The witnesses' names print in capitals under their lines.
constexpr CopyRow kCapitalisedInPlace[] = {{45, 45}, {48, 48}};
constexpr CopyRow kTestatorNameCopies[] = {{32, 1}, {33, 1}};

constexpr DefaultsRow kDefaults[] = {
    {2, GlobalDefault::PoliticalSubdivision},
    {3, GlobalDefault::City},
    {4, GlobalDefault::County},
    {39, GlobalDefault::PoliticalSubdivision},
    {40, GlobalDefault::City},
    {41, GlobalDefault::County},
    {43, GlobalDefault::Month},
    {44, GlobalDefault::Year},
    {51, GlobalDefault::AttorneyName},
    {53, GlobalDefault::BuildingDesignation},
    {54, GlobalDefault::StreetAddress},
    {55, GlobalDefault::CityStateZip},
    {56, GlobalDefault::TelephoneFax},
    {57, GlobalDefault::EMail},
    {52, GlobalDefault::SupremeCtRegNo},
};

const QLatin1String kEqually(", equally, share and share alike");
const QLatin1String kWithinThirtyDays(" or fail to survive me by thirty (30) days");
const QLatin1String kParagraphEnd("\\par\\par ");

bool isTicked(const PageAnswers& answers, int answer)
{
    return answers[answer] == QLatin1String("X");
}

QString bold(const QString& name)
{
    return QStringLiteral("\\b ") + name + QStringLiteral("\\b0 ");
}

// "ITEM IV" centred in bold, kept on the page of the article's first
// paragraph; that paragraph starts afresh ("\pard"), so the keeping ends with
// the heading.
QString itemHeading(int number)
{
    return QStringLiteral("\\b\\qc\\keepn ITEM ") + RomanNumeral(number) +
           QStringLiteral("\\b0\\par\\par\\pard");
}

// Names as the sentence goes on after them ("Should however my son, John,
// predecease me", "my friend, Ann Lee, as successor Guardian"): a comma
// closes the apposition after a relationship's name; a name alone takes
// none. The blank after a bold name's "\b0 " only ends the control word, so
// a further blank always follows.
QString namesGoingOn(const QString& names)
{
    return names + (names.startsWith(QLatin1String("my ")) ? QStringLiteral(", ") : QStringLiteral(" "));
}

int namedRows(const PageAnswers& answers, int firstAnswer, int rows)
{
    int count = 0;
    for (int row = 0; row < rows; ++row) {
        if (!answers.isEmpty(nameAnswer(firstAnswer, row)))
            ++count;
    }
    return count;
}

// One ITEM of the specific bequests, without its heading.
QString bequestItem(const Bequest& bequest)
{
    // The description reads on into " to my son", so its own full stop goes.
    QString property = bequest.description;
    if (property.endsWith(QLatin1Char('.')))
        property.chop(1);
    const bool related = !bequest.relationship.isEmpty();
    const QString beneficiary =
        related ? QStringLiteral("my ") + bequest.relationship + QStringLiteral(", ") + bold(bequest.name)
                : bold(bequest.name);

    QString text = QStringLiteral("\\ql\\tab I give, devise and bequeath");
    if (!bequest.interest.isEmpty())
        text += QLatin1Char(' ') + bequest.interest + QStringLiteral(" in");
    text += QStringLiteral(" my ") + property + QStringLiteral(" to ") + beneficiary + QStringLiteral(", ") +
            bequest.ownership;
    if (!bequest.terms.isEmpty())
        text += QStringLiteral(", ") + bequest.terms;
    text += QLatin1Char('.') + kParagraphEnd;

    // Who is gone if the beneficiary dies first.
    const QString predeceased =
        QStringLiteral("\\tab Should however ") +
        (related ? QStringLiteral("my said ") + bequest.relationship + QStringLiteral(", ") +
                       bold(bequest.name) + QStringLiteral(", ")
                 : bold(bequest.name) + QLatin1Char(' ')) +
        QStringLiteral("predecease me") + kWithinThirtyDays;
    if (bequest.perStirpes) {
        text += predeceased +
                QStringLiteral(" leaving child or children surviving, then I give, devise and bequeath the "
                               "property described in this Item to said child or children as if ") +
                (related ? QStringLiteral("my ") + bequest.relationship : bequest.name) +
                QStringLiteral(" had survived me.") + kParagraphEnd;
    } else if (bequest.perCapita && bequest.contingent.isEmpty()) {
        text += predeceased +
                QStringLiteral(", then in that event this bequest shall be void and the property described "
                               "in this Item shall pass as part of the residue of my estate.") +
                kParagraphEnd;
    } else if (!bequest.contingent.isEmpty()) {
        text += predeceased +
                QStringLiteral(", then in that event I give, devise and bequeath the property described in "
                               "this ITEM to ") +
                bold(bequest.contingent) + QStringLiteral(", ") + bequest.ownership + QLatin1Char('.') +
                kParagraphEnd;
    }
    return text;
}

QString residueArticle(const PageAnswers& answers, int number, bool plural)
{
    const QString& beneficiaries = answers[kResiduaryNames];
    QString text = itemHeading(number);
    text += number == 1 ? QStringLiteral("\\ql\\tab I give, devise and bequeath my entire estate, ")
                        : QStringLiteral("\\ql\\tab I give, devise and bequeath the residue and remainder of "
                                         "my estate, including any void, lapsed or otherwise ineffective "
                                         "bequests, ");
    text +=
        QStringLiteral("whether real, personal or mixed, of every kind, nature and description "
                       "whatsoever, and wheresoever situated, which I may now own or hereafter acquire, or "
                       "have the right to dispose of at the time of my decease, by power of appointment "
                       "or otherwise, to ") +
        beneficiaries + answers[62] + QStringLiteral(", absolutely and in fee simple.") + kParagraphEnd;

    if (isTicked(answers, kResiduePerStirpes)) {
        text +=
            QStringLiteral("\\tab Should however ") +
            (plural ? QStringLiteral("any of the beneficiaries named in this ITEM ")
                    : namesGoingOn(beneficiaries)) +
            QStringLiteral("predecease me") + kWithinThirtyDays +
            QStringLiteral(" leaving child or children surviving, then said child or children shall take "
                           "the share of the deceased parent as if the deceased parent had survived me.") +
            kParagraphEnd;
    }
    // One beneficiary leaves no survivors to share among.
    if (isTicked(answers, kResidueSurvivors) && plural) {
        text += QStringLiteral("\\tab Should however any of the beneficiaries named in this ITEM predecease "
                               "me") +
                kWithinThirtyDays +
                QStringLiteral(", then the deceased beneficiary's share shall be divided equally among the "
                               "survivor(s).") +
                kParagraphEnd;
    }
    return text;
}

// The alternate takers continue the residue article; no heading of their own.
QString alternateResidue(const PageAnswers& answers, bool plural)
{
    return QStringLiteral("\\tab Should however ") +
           (plural ? QStringLiteral("all of the beneficiaries named in this ITEM ")
                   : namesGoingOn(answers[kResiduaryNames])) +
           QStringLiteral("predecease me") + kWithinThirtyDays +
           QStringLiteral(", then I give, devise and bequeath the property described in this ITEM to ") +
           answers[kAlternateNames] + answers[65] + QLatin1Char('.') + kParagraphEnd;
}

QString guardianArticle(PageAnswers& answers, int number)
{
    answers.set(386, guardianNoun(answers, kGuardians));
    QString text = itemHeading(number) + QStringLiteral("\\ql \\tab I request the appointment of ") +
                   answers[kGuardianNames] + QStringLiteral(", as ") + answers[386] +
                   QStringLiteral(" of the person and estate of any child of mine who may at the time of my "
                                  "decease be a minor and without natural parent. ");
    if (answers.isEmpty(kSuccessorGuardians)) {
        answers.set(388, {});
        answers.set(391, {});
    } else {
        answers.set(388, answers[385]);
        answers.set(391, guardianNoun(answers, kSuccessorGuardians));
        const QString guardians = answers[388];
        if (isPlural(answers, kSuccessorGuardians)) {
            text += QStringLiteral("Should however all of the appointees named in this ITEM fail to qualify, "
                                   "or having qualified, fail to fulfill their duties of Guardian, then I "
                                   "nominate and appoint ") +
                    answers[kSuccessorGuardianNames] + QStringLiteral(", as successor ") + answers[391] +
                    QLatin1Char('.');
        } else {
            text += QStringLiteral("Should however ") + namesGoingOn(guardians) +
                    QStringLiteral("fail to qualify, or having qualified, fail to fulfill the duties of "
                                   "Guardian, then I nominate and appoint ") +
                    namesGoingOn(answers[kSuccessorGuardianNames]) + QStringLiteral("as successor ") +
                    answers[391] + QLatin1Char('.');
        }
    }
    return text + kParagraphEnd;
}

// "Executrices" only when every executor named in the three rows, wherever
// the row stands, is a woman; a single executor is worded by the first row's
// gender.
bool everyExecutorAWoman(const PageAnswers& answers)
{
    for (int row = 0; row < kThreeRows; ++row) {
        const int name = nameAnswer(kExecutors, row);
        if (!answers.isEmpty(name) && genderClass(answers, name + 1) != GenderClass::Feminine)
            return false;
    }
    return true;
}

// The successors take office only when someone is named, so a will without
// them says nothing of succession rather than appointing a blank.
QString successorExecutors(const PageAnswers& answers)
{
    if (namedRows(answers, kSuccessorExecutors, kThreeRows) == 0)
        return {};
    return QStringLiteral("\\tab Should ") + namesGoingOn(answers[11]) +
           QStringLiteral("fail to qualify, or having qualified, die, resign or become unable to serve, I "
                          "nominate and appoint ") +
           namesGoingOn(answers[25]) + QStringLiteral("to serve in ") + answers[21] +
           QStringLiteral(" place, with all the powers and discretions that this Will gives to ") +
           answers[14] + QStringLiteral(", and I direct that no bond or other security be required of ") +
           answers[27] + QLatin1Char('.') + kParagraphEnd;
}

} // namespace

void Calc44(TAnswer& store)
{
    PageAnswers answers(store, kPage);
    int item = 1;

    QString bequests;
    for (int k = 0; k < kBequestCount; ++k) {
        const Bequest bequest = bequestAt(answers, k);
        if (bequest.description.isEmpty())
            continue;
        bequests += itemHeading(item) + bequestItem(bequest);
        ++item;
    }
    answers.set(5, bequests);

    // Alternate takers of the residue replace the residue's own lapse clauses.
    const bool alternates = isTicked(answers, kAlternatesNamed);
    if (alternates) {
        answers.set(kResiduePerStirpes, {});
        answers.set(kResidueSurvivors, {});
    }
    answers.set(376, RemoveBoldCodes(answers[kResiduaryNames]));
    answers.setUnlessOverridden(375, answers[kResiduary + 1]);

    const bool residuePlural = isPlural(answers, kResiduary);
    answers.set(62, residuePlural ? QString(kEqually) : QString());
    answers.set(6, residueArticle(answers, item, residuePlural));

    answers.set(381, RemoveBoldCodes(answers[kAlternateNames]));
    if (alternates) {
        answers.set(378, answers[kResiduaryNames]);
        answers.set(65, isPlural(answers, kAlternates) ? QString(kEqually) : QString());
        answers.set(7, alternateResidue(answers, residuePlural));
    } else {
        answers.set(378, {});
        answers.set(65, {});
        answers.set(7, {});
    }
    ++item;

    answers.set(385, RemoveBoldCodes(answers[kGuardianNames]));
    answers.set(390, RemoveBoldCodes(answers[kSuccessorGuardianNames]));
    if (isTicked(answers, kGuardiansAppointed)) {
        answers.set(8, guardianArticle(answers, item));
        ++item;
    } else {
        // No guardian article: nothing from an earlier answer may print.
        for (const int stale : {8, 386, 388, 391})
            answers.set(stale, {});
    }

    answers.set(11, RemoveBoldCodes(answers[kExecutorNames]));
    answers.set(10, itemHeading(item) + QStringLiteral("\\ql "));
    const bool executorsPlural = isPlural(answers, kExecutors);
    writeWording(answers,
                 executorsPlural && everyExecutorAWoman(answers) ? kExecutrixWords : kExecutorWords,
                 executorsPlural,
                 genderClass(answers, kExecutors + 1));

    answers.set(25, RemoveBoldCodes(answers[kSuccessorExecutorNames]));
    answers.set(27, successorPronoun(answers, kSuccessorExecutors));
    answers.set(28, successorExecutors(answers));

    writeCopies(answers, kTestatorNameCopies);
    writeWording(answers, kTestatorWords, false, genderClass(answers, kTestatorGender));
    writeCapitalisedCopies(answers, kCapitalisedInPlace);

    // The testator signs at the end, "Testator" or "Testatrix" under the name.
    answers.set(393, testatorSignature(QStringLiteral("/*33/"), QStringLiteral("/*34/")));
}

void Defaults44(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
