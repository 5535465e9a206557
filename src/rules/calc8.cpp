// Eviction, Complaint For: the landlords sue the tenants in forcible entry and
// detainer, for restitution of the premises and for the rent and damages owed.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

#include <QList>

#include <array>

namespace scrivix {

namespace {

constexpr int kPage = 8;
// Each row of both lists: name, street address, city, state and ZIP.
constexpr int kPlaintiffs = 70;
constexpr int kDefendants = 130;

// The complaint words each side by its number only; nobody's gender matters.
constexpr WordingRow kPlaintiffWording[] = {
    {5, "Plaintiffs", "Plaintiff", "Plaintiff", "Plaintiff"},
    {21, "Plaintiffs", "Plaintiff", "Plaintiff", "Plaintiff"},
    {30, "Plaintiffs", "Plaintiff", "Plaintiff", "Plaintiff"},
    {37, "Plaintiffs", "Plaintiff", "Plaintiff", "Plaintiff"},
    {39, "Plaintiffs", "Plaintiff", "Plaintiff", "Plaintiff"},
    {43, "Plaintiffs", "Plaintiff", "Plaintiff", "Plaintiff"},
    {51, "Plaintiffs", "Plaintiff", "Plaintiff", "Plaintiff"},
    {56, "Plaintiffs", "Plaintiff", "Plaintiff", "Plaintiff"},
    {59, "Plaintiffs", "Plaintiff", "Plaintiff", "Plaintiff"},
    {61, "Plaintiffs", "Plaintiff", "Plaintiff", "Plaintiff"},
    {68, "Plaintiffs", "Plaintiff", "Plaintiff", "Plaintiff"},
    {23, "state", "states", "states", "states"},
    {44, "are", "is", "is", "is"},
    {45, "Plaintiffs demand", "Plaintiff demands", "Plaintiff demands", "Plaintiff demands"},
    {63, "Plaintiffs demand", "Plaintiff demands", "Plaintiff demands", "Plaintiff demands"},
    {49, "Plaintiffs repeat", "Plaintiff repeats", "Plaintiff repeats", "Plaintiff repeats"},
};

constexpr WordingRow kDefendantWording[] = {
    {7, "Defendants", "Defendant", "Defendant", "Defendant"},
    {24, "Defendants", "Defendant", "Defendant", "Defendant"},
    {31, "Defendants", "Defendant", "Defendant", "Defendant"},
    {36, "Defendants", "Defendant", "Defendant", "Defendant"},
    {40, "Defendants", "Defendant", "Defendant", "Defendant"},
    {47, "Defendants", "Defendant", "Defendant", "Defendant"},
    {55, "Defendants", "Defendant", "Defendant", "Defendant"},
    {60, "Defendants", "Defendant", "Defendant", "Defendant"},
    {62, "Defendants", "Defendant", "Defendant", "Defendant"},
    {64, "Defendants", "Defendant", "Defendant", "Defendant"},
    {42, "Defendants are", "Defendant is", "Defendant is", "Defendant is"},
    {50, "Defendants owe", "Defendant owes", "Defendant owes", "Defendant owes"},
};

// The court and its county head the caption in capitals.
constexpr CopyRow kCapitalisedInPlace[] = {{1, 1}, {3, 3}};

// The rent, its period and the rent unpaid are stated again in the second
// claim and the demand for judgment; the notice's date in the first claim and
// in the list of what is attached.
constexpr CopyRow kCopies[] = {{205, 203}, {206, 204}, {207, 206}, {210, 211}, {209, 210}, {53, 33}};

// Amounts in figures and in words.
struct AmountPair
{
    int figure;
    int words;
};
// The rent, the rent unpaid and the damages, as typed.
constexpr AmountPair kTypedAmounts[] = {{203, 32}, {204, 34}, {208, 65}};
// The copies of the first two, worded once the copies are in place, so that
// their words agree with their figures in the same calculation.
constexpr AmountPair kCopiedAmounts[] = {{205, 52}, {206, 54}, {207, 58}};

// One half of the caption, left of the brackets: the first party's three
// lines, with the texts that stand beyond the brackets beside them.
struct CaptionHalf
{
    int firstAnswer;
    std::array<const char*, 3> beyondBrackets;
};

constexpr CaptionHalf kPlaintiffCaption = {kPlaintiffs, {"\\tab CASE NO.", "", "\\tab JUDGE"}};
constexpr CaptionHalf kDefendantCaption = {
    kDefendants, {"\\tab COMPLAINT", "\\tab FORCIBLE ENTRY AND ", "\\tab DETAINER AND DAMAGES "}};

// The rows that hold a name, in list order: a party typed below an empty row
// is still named in the caption.
QList<int> namedRows(const PageAnswers& answers, int firstAnswer)
{
    QList<int> rows;
    for (int row = 0; row < PartyRows; ++row) {
        if (!answers.isEmpty(nameAnswer(firstAnswer, row)))
            rows.append(row);
    }
    return rows;
}

// The RTF of one caption half: each line ends with a tab to the bracket, the
// first party's lines carry the texts beyond it, every further party follows
// with its name in capitals and its address, then the party label.
QString
caption(const PageAnswers& answers, const CaptionHalf& half, const QList<int>& rows, const QString& label)
{
    const auto cell = [&answers, &half](int row, int column) -> QString {
        const QString& text = answers[nameAnswer(half.firstAnswer, row) + column];
        return column == 0 ? text.toUpper() : text;
    };
    const QString bracketLine = QStringLiteral("\\tab )\\par ");

    QString rtf = QStringLiteral("\\pard\\tx4320\\tx5040 ");
    const int first = rows.isEmpty() ? 0 : rows.first();
    for (int column = 0; column < 3; ++column) {
        rtf += cell(first, column) + QLatin1String("\\tab )") + QLatin1String(half.beyondBrackets[column]) +
               QLatin1String("\\par ");
    }
    for (qsizetype i = 1; i < rows.size(); ++i) {
        rtf += bracketLine;
        for (int column = 0; column < 3; ++column)
            rtf += cell(rows[i], column) + bracketLine;
    }
    return rtf + QLatin1String("\\tab ) \\par ") + QLatin1String("\\pard\\tx2304\\tx4320\\tab ") + label +
           QLatin1String(" \\tab )\\par ");
}

constexpr DefaultsRow kDefaults[] = {
    {3, GlobalDefault::County, DefaultsRow::Form::Capitals},
    {67, GlobalDefault::AttorneyName},
    {69, GlobalDefault::StreetAddress},
    {200, GlobalDefault::CityStateZip},
    {201, GlobalDefault::TelephoneFax},
    {202, GlobalDefault::SupremeCtRegNo},
    // The signing attorney's business e-mail belongs under the signature.
    {191, GlobalDefault::EMail},
};

} // namespace

void Calc8(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    // Each side is plural when it names two or more parties, the same parties
    // the caption names.
    const QList<int> plaintiffs = namedRows(answers, kPlaintiffs);
    const QList<int> defendants = namedRows(answers, kDefendants);
    writeWording(answers, kPlaintiffWording, plaintiffs.size() > 1, GenderClass::Neuter);
    writeWording(answers, kDefendantWording, defendants.size() > 1, GenderClass::Neuter);
    answers.set(198, caption(answers, kPlaintiffCaption, plaintiffs, answers[5]));
    answers.set(199, caption(answers, kDefendantCaption, defendants, answers[7]));

    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    for (const AmountPair& amount : kTypedAmounts)
        writeAmountPair(answers, amount.figure, amount.words);
    writeCopies(answers, kCopies);
    for (const AmountPair& amount : kCopiedAmounts)
        writeAmountPair(answers, amount.figure, amount.words);
}

void Defaults8(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
