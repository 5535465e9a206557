#pragma once

#include "rules/PageAnswers.h"

#include <QStringList>

#include <span>

namespace scrivix {

// What the affidavits of pages 17 to 20 share: a party block printed as a
// list of tab-separated lines, and names joined as a sentence names them.

// A tab list: one line a row, the columns of a row separated by "\tab ", each
// row after the first introduced by "\par " (and by a "\tab " of its own when
// the template opens the first row with a tab). The table holds the column
// answers row after row; the first `rows` rows are listed.
inline QString tabList(const PageAnswers& answers,
                       std::span<const int> columnAnswers,
                       int columns,
                       int rows,
                       bool furtherRowsOpenWithTab)
{
    QString list;
    for (int row = 0; row < rows && (row + 1) * columns <= int(columnAnswers.size()); ++row) {
        if (row > 0)
            list += furtherRowsOpenWithTab ? QLatin1String("\\par \\tab ") : QLatin1String("\\par ");
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                list += QLatin1String("\\tab ");
            list += answers[columnAnswers[row * columns + column]];
        }
    }
    return list;
}

// "A", "A and B", "A, B and C".
inline QString joinedAsSentence(const QStringList& names)
{
    if (names.size() < 2)
        return names.value(0);
    return names.mid(0, names.size() - 1).join(QLatin1String(", ")) + QLatin1String(" and ") + names.last();
}

} // namespace scrivix
