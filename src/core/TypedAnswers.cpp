/*
 * Reads answers typed as text. A "[page N]" heading chooses the page, and each "NUMBER=TEXT" line
 * below it sets an answer through setText, so an attached observer hears of each one. Blank lines
 * and lines starting with # are skipped.
 */
#include "core/TypedAnswers.h"

#include "core/Cp1252Codec.h"
#include "core/FileError.h"
#include "core/TAnswer.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace scrivix {

namespace {

const QRegularExpression& pageHeading()
{
    static const QRegularExpression heading(QStringLiteral(R"(^\[page\s+(\d+)\]$)"));
    return heading;
}

int number(const QString& text, int high)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Anything that is not a whole number within 0..high gives -1, so page 100 or answer 1001 is
    // rejected.
    return ok && value >= 0 && value <= high ? value : -1;
}

} // namespace

int TypedAnswers::read(const QString& text, TAnswer& store)
{
    // Splitting on LF alone works for CR LF text too, because each line is trimmed.
    const QStringList lines = text.split(QLatin1Char('\n'));
    int pageNo = -1;
    int firstPage = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("line %1").arg(i + 1);
        if (const QRegularExpressionMatch heading = pageHeading().match(line); heading.hasMatch()) {
            pageNo = number(heading.captured(1), TAnswer::PageCount - 1);
            if (pageNo < 0)
                throw FileError(QStringLiteral("%1: no page %2").arg(where, heading.captured(1)));
            if (firstPage < 0)
                firstPage = pageNo;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const int answerNo = equals < 0 ? -1 : number(line.left(equals), TAnswer::AnswersPerPage - 1);
        // A value line before any heading is an error as well; answers set by earlier lines stay
        // in the store when a later line throws.
        if (pageNo < 0 || answerNo < 0)
            throw FileError(QStringLiteral("%1: expected [page N] or NUMBER=TEXT").arg(where));
        // Everything after the first "=" is the answer: "12 = a=b" sets answer 12 to "a=b".
        const QString answer = line.mid(equals + 1).trimmed();
        if (!Cp1252Codec::canEncode(answer))
            throw FileError(QStringLiteral("%1: \"%2\" holds characters that an answer file cannot store")
                                .arg(where, answer));
        store.setText(pageNo, answerNo, answer);
    }
    // -1 when the text held no heading.
    return firstPage;
}

QList<int> TypedAnswers::pages(const QString& text)
{
    QList<int> pages;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch heading = pageHeading().match(line.trimmed()); heading.hasMatch())
            pages.append(heading.captured(1).toInt());
    }
    return pages;
}

} // namespace scrivix
