#include "rules/SignersByName.h"

#include <QRegularExpression>

namespace scrivix {

namespace {

// The words, full stops removed and upper-cased, that mark an organisation.
const QStringList& organisationWords()
{
    static const QStringList words = {
        QStringLiteral("LLC"),        QStringLiteral("INC"),         QStringLiteral("INCORPORATED"),
        QStringLiteral("CORP"),       QStringLiteral("CORPORATION"), QStringLiteral("CO"),
        QStringLiteral("COMPANY"),    QStringLiteral("LTD"),         QStringLiteral("LIMITED"),
        QStringLiteral("LP"),         QStringLiteral("LLP"),         QStringLiteral("PLL"),
        QStringLiteral("PLLC"),       QStringLiteral("BANK"),        QStringLiteral("TRUST"),
        QStringLiteral("ESTATE"),     QStringLiteral("ASSOCIATION"), QStringLiteral("PARTNERSHIP"),
        QStringLiteral("FOUNDATION"), QStringLiteral("CHURCH"),      QStringLiteral("UNION"),
    };
    return words;
}

} // namespace

bool namesAnOrganisation(const QString& name)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;()&/]+"));
    const QStringList words = name.toUpper().split(separators, Qt::SkipEmptyParts);
    for (QString word : words) {
        // "L.L.C." and "Inc." read as LLC and INC.
        word.remove(QLatin1Char('.'));
        if (organisationWords().contains(word))
            return true;
    }
    return false;
}

QList<Signer>
signersByName(const PageAnswers& answers, std::span<const CopyRow> namesInCapitals, const QString& capacity)
{
    QList<Signer> signers;
    for (const CopyRow& copy : namesInCapitals) {
        const QString& name = answers[copy.source];
        if (name.isEmpty())
            continue;
        signers.append({QStringLiteral("/*%1/").arg(copy.target), capacity, namesAnOrganisation(name)});
    }
    return signers;
}

} // namespace scrivix
