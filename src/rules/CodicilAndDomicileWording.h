#pragma once

#include "rules/RuleFramework.h"

#include <QRegularExpression>
#include <QStringList>

#include <functional>

namespace scrivix {

// What the codicil and the affidavit of domicile share: clauses the preparer
// types one to a memo, and lists that number only the clauses given. Kept in
// the header, so the two pages share it without a source file of their own in
// the build.

// Ends a typed clause with one period. The line breaks and blanks typed after
// its last word go first, so that the period never stands alone on a line and
// a memo of nothing but blank lines counts as empty. A clause that already
// ends a sentence inside closing quotes or brackets (an Item quoted in full:
// ...of them.") takes no second period after them.
inline void endClause(PageAnswers& answers, int answer)
{
    static const QRegularExpression trailingBreaks(QStringLiteral(R"((?:\s+\|)*\s*$)"));
    static const QRegularExpression endedInside(QStringLiteral(R"([.?!]["'\x{201D}\x{2019})\]]+$)"));
    answers.set(answer, QString(answers[answer]).remove(trailingBreaks));
    if (!endedInside.match(answers[answer]).hasMatch())
        addClosingPeriod(answers, answer);
}

// The clauses given, each a paragraph of its own after its label and a tab;
// labels count the clauses given, so they run without a gap.
inline QString labelledClauses(const QStringList& given, const std::function<QString(int)>& label)
{
    QStringList paragraphs;
    for (const QString& clause : given)
        paragraphs.append(label(int(paragraphs.size()) + 1) + QLatin1String("\\tab ") + clause);
    return paragraphs.join(QLatin1String("\\par "));
}

} // namespace scrivix
