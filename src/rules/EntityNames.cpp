/*
 * Tells from a party's name whether it belongs to an organisation and, when it carries a
 * designator, which kind of entity, and builds the acknowledgement a notary completes. Names are
 * normalised into upper-case strings of blank-bounded words, so designators match whole words
 * only. entityKindOf returns the first table entry found, namesAnOrganisation falls back on the
 * organisation words, and organisationAcknowledged wraps the name in blank lines and its kind's
 * wording.
 */
#include "rules/EntityNames.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace scrivix {

namespace {

// The designators by which Ohio law has an entity's name show its kind, most
// particular first: "Limited Partnership" before "Limited", "Trust Company"
// (a corporation, by its "Company") before "Trust".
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

// Organisations whose kind no designator tells.
constexpr const char* kOrganisationWords[] = {
    "BANK", "ESTATE", "ASSOCIATION", "FOUNDATION", "CHURCH", "UNION"};

// The name's words upper-cased, full stops dropped ("L.L.C." reads LLC),
// between blanks, so that a designator is found as whole words.
QString designatorWords(const QString& name)
{
    // "Smith & Co., Inc." splits into SMITH, CO. and INC., which read SMITH CO INC once the dots
    // go; INC stands before CO in the table, so the name is a corporation.
    static const QRegularExpression separators(QStringLiteral("[\\s,;()&/]+"));
    QStringList words = name.toUpper().split(separators, Qt::SkipEmptyParts);
    for (QString& word : words)
        word.remove(QLatin1Char('.'));
    // The outer blanks give the first and last words a blank on each side too.
    return QLatin1Char(' ') + words.join(QLatin1Char(' ')) + QLatin1Char(' ');
}

bool hasWord(const QString& words, const char* word)
{
    // " CO " is not found inside " COMPANY ". Because words are joined by single blanks, a
    // two-word designator matches consecutive words.
    return words.contains(QLatin1Char(' ') + QLatin1String(word) + QLatin1Char(' '));
}

QString blank(int length)
{
    // Underscores print as a line for the notary to fill in by hand.
    return QString(length, QLatin1Char('_'));
}

} // namespace

const EntityKind* entityKindOf(const QString& name)
{
    const QString words = designatorWords(name);
    for (const EntityKind& kind : kEntityKinds) {
        // Table order decides: " ACME LIMITED PARTNERSHIP " matches LIMITED PARTNERSHIP before
        // LIMITED is reached.
        if (hasWord(words, kind.designator))
            return &kind;
    }
    // An empty name gives a string of blanks alone and ends here with null.
    return nullptr;
}

bool namesAnOrganisation(const QString& name)
{
    const QString words = designatorWords(name);
    // The organisation words are tried only when no designator matched; "First National Bank" is
    // true through BANK.
    return entityKindOf(name) || std::any_of(std::begin(kOrganisationWords),
                                             std::end(kOrganisationWords),
                                             [&words](const char* word) { return hasWord(words, word); });
}

QString organisationAcknowledged(const QString& name)
{
    // Blanks of 20 underscores for the officer's name and title.
    const QString officer = blank(20) + QLatin1String(", ") + blank(20) + QLatin1String(" of ") + name;
    const EntityKind* kind = entityKindOf(name);
    if (!kind)
        return officer + QLatin1String(", on its behalf");
    // "Acme LLC" gives "(20 underscores), (20 underscores) of Acme LLC, a (12 underscores) limited
    // liability company, on behalf of the company".
    return officer + QLatin1String(", a ") + blank(12) + QLatin1Char(' ') + QLatin1String(kind->kind) +
           QLatin1String(", on behalf of the ") + QLatin1String(kind->onBehalfOf);
}

} // namespace scrivix
