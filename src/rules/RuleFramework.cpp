/*
 * Implements the helpers that page rule sets share for turning a page's answers into printable
 * wording. Party blocks are read three answers a row through nameAnswer, and a gender letter
 * becomes a GenderClass that picks one column of a wording table. Signers are gathered into RTF
 * signature blocks and acknowledgement names. Every helper reads and writes the same PageAnswers,
 * so a rule must write capitalised copies before a signer list refers to them by answer variable.
 * The defaults helpers fill only empty answers.
 */
#include "rules/RuleFramework.h"

#include "rules/EntityNames.h"

#include "text/ShortDate.h"
#include "text/Wording.h"

namespace scrivix {

bool isPlural(const PageAnswers& answers, int firstAnswer)
{
    // Row 1 lies three answers past the first, so for the block at 70 this tests answer 73.
    return !answers.isEmpty(nameAnswer(firstAnswer, 1));
}

int partyCount(const PageAnswers& answers, int firstAnswer)
{
    // Counts every filled row, gaps included: names in rows 0 and 2 give 2.
    int count = 0;
    for (int row = 0; row < PartyRows; ++row) {
        if (!answers.isEmpty(nameAnswer(firstAnswer, row)))
            ++count;
    }
    return count;
}

GenderClass genderClass(const PageAnswers& answers, int genderAnswer)
{
    // Upper-casing lets "m" and "f" match; empty text or any other letter falls to Neuter.
    const QString gender = answers[genderAnswer].toUpper();
    if (gender == QLatin1String("M"))
        return GenderClass::Masculine;
    if (gender == QLatin1String("F"))
        return GenderClass::Feminine;
    return GenderClass::Neuter;
}

const char* wordingFor(const WordingRow& row, bool plural, GenderClass gender)
{
    // The plural column wins whatever the gender.
    if (plural)
        return row.plural;
    switch (gender) {
    case GenderClass::Masculine:
        return row.masculine;
    case GenderClass::Feminine:
        return row.feminine;
    case GenderClass::Neuter:
        // Neuter leaves the switch for the shared return below, so every enum value yields a
        // column.
        break;
    }
    return row.neuter;
}

void writeWording(PageAnswers& answers, std::span<const WordingRow> table, bool plural, GenderClass gender)
{
    for (const WordingRow& row : table)
        answers.set(row.answer, QString::fromLatin1(wordingFor(row, plural, gender)));
}

QString signatureBlock(const PageAnswers& answers, int firstAnswer, int count)
{
    // A count of zero or less gives an empty block rather than the first row's name.
    if (count <= 0)
        return {};
    static const QString line = QString(33, QLatin1Char('_'));
    // Row 0 has no line of its own because the template prints it. With count 2 the block is
    // NAME0\par\par\tab ____\par\tab NAME1, reading rows 0 to count-1 in order.
    QString block = answers[nameAnswer(firstAnswer, 0)].toUpper();
    for (int row = 1; row < count; ++row) {
        block += QLatin1String("\\par\\par\\tab ") + line + QLatin1String("\\par\\tab ") +
                 answers[nameAnswer(firstAnswer, row)].toUpper();
    }
    return block;
}

namespace {

QString answerVariable(int answer)
{
    return QStringLiteral("/*%1/").arg(answer);
}

bool isEntity(const PageAnswers& answers, int nameAnswer)
{
    // The gender column follows the name, so a name at 70 is judged by answer 71, and a blank
    // gender makes an entity.
    return genderClass(answers, nameAnswer + 1) == GenderClass::Neuter;
}

// A blank for the signer or notary to fill in by hand.
QString blank(int length)
{
    return QString(length, QLatin1Char('_'));
}

} // namespace

QList<Signer> signersOf(const PageAnswers& answers,
                        std::span<const CopyRow> namesInCapitals,
                        const std::function<QString(GenderClass)>& capacity)
{
    QList<Signer> signers;
    for (const CopyRow& copy : namesInCapitals) {
        if (answers.isEmpty(copy.source))
            continue;
        // The name refers to the copy's target answer rather than its text, so the caller writes
        // the capitalised copies that fill it. The capacity is worded by the gender one answer
        // past the source.
        signers.append({answerVariable(copy.target),
                        capacity(genderClass(answers, copy.source + 1)),
                        isEntity(answers, copy.source)});
    }
    return signers;
}

QString signatureBlockWithCapacities(const QList<Signer>& signers)
{
    // Line breaks, not paragraphs, inside one signer's lines, so that a long
    // capacity wraps under the name at the template's indent.
    QStringList paragraphs;
    for (const Signer& signer : signers) {
        // The underscore lengths keep an entity's By and Its lines about as wide as a person's
        // 33-character line.
        if (signer.entity) {
            paragraphs.append(signer.name + QLatin1String(",\\line ") + signer.capacity +
                              QLatin1String("\\line\\line By: ") + blank(29) + QLatin1String("\\line Its: ") +
                              blank(28));
        } else {
            paragraphs.append(blank(33) + QLatin1String("\\line ") + signer.name + QLatin1String("\\line ") +
                              signer.capacity);
        }
    }
    // An empty signer list gives an empty block.
    return paragraphs.join(QLatin1String("\\par "));
}

QString acknowledgingSigners(const PageAnswers& answers,
                             std::span<const CopyRow> namesInCapitals,
                             const QString& joinedNames)
{
    QStringList names;
    bool company = false;
    // Names here come from the source answers as typed, not from their capitalised copies.
    for (const CopyRow& copy : namesInCapitals) {
        const QString& name = answers[copy.source];
        if (name.isEmpty())
            continue;
        if (isEntity(answers, copy.source)) {
            company = true;
            names.append(organisationAcknowledged(name));
        } else {
            names.append(name);
        }
    }
    // With persons only, the caller's joined names are returned unchanged.
    if (!company)
        return joinedNames;
    // names cannot be empty here, since company is set only beside an append. A, B and C give "A,
    // B and C"; a single name stands alone.
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QLatin1String(", ")) + QLatin1String(" and ") + last;
}

void writeCapitalisedCopies(PageAnswers& answers, std::span<const CopyRow> copies)
{
    // A row whose target equals its source upper-cases that answer in place.
    for (const CopyRow& copy : copies)
        answers.set(copy.target, answers[copy.source].toUpper());
}

void writeCopies(PageAnswers& answers, std::span<const CopyRow> copies)
{
    for (const CopyRow& copy : copies)
        answers.set(copy.target, answers[copy.source]);
}

void writeCopiesUnlessOverridden(PageAnswers& answers, std::span<const CopyRow> copies)
{
    for (const CopyRow& copy : copies)
        answers.setUnlessOverridden(copy.target, answers[copy.source]);
}

void writeAmountPair(PageAnswers& answers, int figureAnswer, int wordsAnswer)
{
    // The figure is rewritten first, and the words are then computed from the rewritten text.
    answers.set(figureAnswer, Str2Amount(answers[figureAnswer]));
    answers.set(wordsAnswer, Float2Dollar(Str2Float_2(answers[figureAnswer])));
}

void addClosingPeriod(PageAnswers& answers, int answer)
{
    // A question or an exclamation is closed already: "Can you call me?." is no sentence.
    const QString& text = answers[answer];
    // An empty answer is left empty rather than becoming a lone ".".
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('?')) &&
        !text.endsWith(QLatin1Char('!')))
        answers.set(answer, text + QLatin1Char('.'));
}

void writeClauseSwitch(
    PageAnswers& answers, int checkAnswer, int clauseAnswer, const QString& clause, const QString& otherwise)
{
    // Only an exact "X" switches; "x" or " X" gives the other text.
    answers.set(clauseAnswer, answers[checkAnswer] == QLatin1String("X") ? clause : otherwise);
}

QString
dowerReleaseClause(const QString& spouse, const QString& granteeTitle, const QString& granteePossessive)
{
    // \b and \b0 set the spouse in bold, and the clause ends in two paragraph breaks.
    return QStringLiteral("\\tab\\b AND FOR VALUABLE CONSIDERATION ") + spouse +
           QStringLiteral(" \\b0 does hereby remise, release and forever quit-claim unto the said ") +
           granteeTitle + QStringLiteral(", ") + granteePossessive +
           QStringLiteral(
               " heirs and assigns, all right and expectancy of Dower in the above-described premises."
               "\\par\\par");
}

void applyDefaults(PageAnswers& answers, std::span<const DefaultsRow> list, const GlobalDefaults& globals)
{
    for (const DefaultsRow& row : list) {
        // A filled answer keeps its text, while an answer that is empty takes the default.
        if (!answers.isEmpty(row.answer))
            continue;
        switch (row.form) {
        case DefaultsRow::Form::AsSet:
            answers.set(row.answer, globals.value(row.source));
            break;
        case DefaultsRow::Form::Capitals:
            answers.set(row.answer, globals.value(row.source).toUpper());
            break;
        case DefaultsRow::Form::TodayInWords:
            // The date is taken at the moment of the call.
            answers.set(row.answer, ConvertDate(ShortDate::format(QDate::currentDate())));
            break;
        }
    }
}

void applyDefaultsUnlessOverridden(PageAnswers& answers,
                                   std::span<const DefaultsRow> list,
                                   const GlobalDefaults& globals)
{
    for (const DefaultsRow& row : list) {
        // A one-row span reuses applyDefaults, which still skips a filled answer.
        if (!answers.overridden(row.answer))
            applyDefaults(answers, std::span(&row, 1), globals);
    }
}

} // namespace scrivix
