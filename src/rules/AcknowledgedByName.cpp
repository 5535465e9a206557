#include "rules/AcknowledgedByName.h"

#include "rules/SignersByName.h"
#include "rules/TransferAffidavitLists.h"

#include <QRegularExpression>

namespace scrivix {

namespace {

// The designators by which Ohio law has an entity's name show its kind, most
// particular first: "Limited Partnership" before "Limited", "Trust Company"
// a corporation before "Trust".
constexpr EntityKind kEntityKinds[] = {
    {"LIMITED LIABILITY COMPANY", "limited liability company", "company"},
    {"LIMITED LIABILITY PARTNERSHIP", "limited liability partnership", "partnership"},
    {"LIMITED PARTNERSHIP", "limited partnership", "partnership"},
    {"LLC", "limited liability company", "company"},
    {"PLLC", "limited liability company", "company"},
    {"LTD", "limited liability company", "company"},
    {"LIMITED", "limited liability company", "company"},
    {"LLP", "limited liability partnership", "partnership"},
    {"PLL", "limited liability partnership", "partnership"},
    {"LP", "limited partnership", "partnership"},
    {"PARTNERSHIP", "partnership", "partnership"},
    {"INC", "corporation", "corporation"},
    {"INCORPORATED", "corporation", "corporation"},
    {"CORP", "corporation", "corporation"},
    {"CORPORATION", "corporation", "corporation"},
    {"CO", "corporation", "corporation"},
    {"COMPANY", "corporation", "corporation"},
    {"TRUST", "trust", "trust"},
};

// The name's words upper-cased, full stops dropped ("L.L.C." reads LLC),
// between blanks, so that a designator is found as whole words.
QString designatorWords(const QString& name)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;()&/]+"));
    QStringList words = name.toUpper().split(separators, Qt::SkipEmptyParts);
    for (QString& word : words)
        word.remove(QLatin1Char('.'));
    return QLatin1Char(' ') + words.join(QLatin1Char(' ')) + QLatin1Char(' ');
}

// A blank for the notary to fill in by hand.
QString blank(int length)
{
    return QString(length, QLatin1Char('_'));
}

QString organisationAcknowledged(const QString& name)
{
    const QString officer = blank(20) + QLatin1String(", ") + blank(20) + QLatin1String(" of ") + name;
    const EntityKind* kind = entityKindOf(name);
    if (!kind)
        return officer + QLatin1String(", on its behalf");
    return officer + QLatin1String(", a ") + blank(12) + QLatin1Char(' ') + QLatin1String(kind->kind) +
           QLatin1String(", on behalf of the ") + QLatin1String(kind->onBehalfOf);
}

} // namespace

const EntityKind* entityKindOf(const QString& name)
{
    const QString words = designatorWords(name);
    for (const EntityKind& kind : kEntityKinds) {
        if (words.contains(QLatin1Char(' ') + QLatin1String(kind.designator) + QLatin1Char(' ')))
            return &kind;
    }
    return nullptr;
}

QString acknowledgingSignersByName(const PageAnswers& answers,
                                   std::span<const CopyRow> namesInCapitals,
                                   const QString& joinedNames)
{
    QStringList persons;
    QStringList organisations;
    for (const CopyRow& copy : namesInCapitals) {
        const QString& name = answers[copy.source];
        if (name.isEmpty())
            continue;
        if (namesAnOrganisation(name))
            organisations.append(organisationAcknowledged(name));
        else
            persons.append(name);
    }
    if (organisations.isEmpty())
        return joinedNames;
    // The persons first, then each organisation's officer; the officers'
    // clauses hold commas of their own, so semicolons part the signers.
    QStringList signers = organisations;
    if (!persons.isEmpty())
        signers.prepend(joinedAsSentence(persons));
    const QString last = signers.takeLast();
    return signers.isEmpty() ? last : signers.join(QLatin1String("; ")) + QLatin1String("; and ") + last;
}

} // namespace scrivix
