/*
 * Writes the signing parts of a deed whose grantor's spouse may release dower: the spouse's name
 * in capitals, the signature block with each signer's capacity, and the line naming the
 * acknowledged signers. Grantors come from the named source answers of the copy rows. The spouse
 * joins both the block and the acknowledgement only when the release box holds "X". A named
 * grantor of the neuter class switches the acknowledgement to the officer form; otherwise the
 * typed names are joined as a plain list.
 */
#include "rules/DowerSigning.h"

#include "rules/PartyLists.h"

namespace scrivix {

namespace {

// True at the first named grantor whose gender class, read from the answer just after the name
// (source + 1), is Neuter. Blank rows are skipped, so a gender left in an empty row does not
// count.
bool anyCompany(const PageAnswers& answers, std::span<const CopyRow> names)
{
    for (const CopyRow& copy : names) {
        if (!answers.isEmpty(copy.source) && genderClass(answers, copy.source + 1) == GenderClass::Neuter)
            return true;
    }
    return false;
}

// "A, B and C", as the party list joins names without a marital status.
QString joinedNames(const QStringList& names)
{
    // Each name becomes a row with empty second and third columns, so no status can follow it;
    // "A", "B", "C" gives "A, B and C", and at most PartyRows names are joined.
    QList<PartyLists::Row> rows;
    for (const QString& name : names)
        rows.append({name, {}, {}});
    return PartyLists::joinedNames(rows, PartyListParams{PartyRows, 5, 0, 0, Joining::Plain});
}

} // namespace

void writeDowerSigning(PageAnswers& answers,
                       std::span<const CopyRow> grantorsInCapitals,
                       const DowerSigning& signing)
{
    // Only the exact text "X" counts as ticked; blank or any other text leaves the spouse out.
    const bool releasing = answers[signing.releaseCheck] == QLatin1String("X");
    // An answer variable for the spouse's answer, not the name itself.
    const QString spouse = QStringLiteral("/*%1/").arg(signing.spouse);
    // Written on every run, whether or not the release is ticked.
    answers.set(signing.spouseInCapitals, answers[signing.spouse].toUpper());

    QList<Signer> signers =
        signersOf(answers, grantorsInCapitals, [](GenderClass) { return QStringLiteral("Grantor"); });
    if (releasing)
        signers.append({QStringLiteral("/*%1/").arg(signing.spouseInCapitals),
                        QStringLiteral("Spouse, releasing all rights of dower")});
    answers.set(signing.signatureBlock, signatureBlockWithCapacities(signers));

    QStringList persons;
    for (const CopyRow& copy : grantorsInCapitals) {
        if (!answers.isEmpty(copy.source))
            persons.append(answers[copy.source]);
    }
    // A company is acknowledged through its officer, each name in turn; the
    // spouse follows as a signer of his or her own.
    QString acknowledged;
    // With a company, the whole line comes from acknowledgingSigners, and the persons gathered
    // above go unused.
    if (anyCompany(answers, grantorsInCapitals)) {
        acknowledged = acknowledgingSigners(answers, grantorsInCapitals, QString());
        if (releasing)
            acknowledged += QLatin1String(", and by ") + spouse;
    } else {
        if (releasing)
            persons.append(spouse);
        acknowledged = joinedNames(persons);
    }
    answers.set(signing.acknowledgedSigners, acknowledged);
}

} // namespace scrivix
