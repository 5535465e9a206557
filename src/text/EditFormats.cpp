/*
 * Converts answers between their stored form and what an edit field shows, by kind: money,
 * two-decimal percentages, whole numbers, or the text unchanged. display formats a stored answer,
 * onExit formats a field's text when it is left (adding the percent sign), store writes a decimal
 * back in the locale's shortest form, and ordinalDay adds an English ordinal ending.
 */
#include "text/EditFormats.h"

#include "text/TextLocale.h"
#include "text/Wording.h"

namespace scrivix {

namespace {

QString wholeNumber(double value)
{
    return TextLocale().toString(value, 'f', 0).trimmed();
}

QString plain(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // Only the point is swapped for the locale's decimal separator; QString::number never groups
    // digits.
    return decimals > 0 ? text.replace(QLatin1Char('.'), TextLocale().decimalPoint()) : text;
}

} // namespace

QString EditFormats::display(int kind, const QString& answer)
{
    switch (kind) {
    case Money:
        return Str2Amount(answer);
    case Decimal:
        return plain(Str2Float_P(answer), 2);
    case WholeNumber:
        return wholeNumber(Str2Float_0(answer));
    default:
        return answer;
    }
}

QString EditFormats::store(int kind, const QString& text)
{
    if (kind == Decimal)
        return TextLocale().toString(Str2Float_P(text), 'g', QLocale::FloatingPointShortest);
    return text;
}

QString EditFormats::onExit(int kind, const QString& text)
{
    switch (kind) {
    case Money:
        return Str2Amount(text);
    case Decimal:
        return plain(Str2Float_P(text), 2) + QLatin1Char('%');
    case WholeNumber:
    case SmallNumber:
        return wholeNumber(Str2Float_0(text));
    default:
        return text;
    }
}

QString EditFormats::ordinalDay(const QString& text)
{
    const QString day = text.trimmed();
    bool ok = false;
    const int n = day.toInt(&ok);
    // A sign such as "+5" passes toInt but fails the digit check, so it is returned as typed.
    if (!ok || n < 1 || n > 31 || day.size() > 2 || !day.at(0).isDigit())
        return text;
    const char* ending = "th";
    // The teens keep "th": 11 gives 11th and 13 gives 13th, while 21 gives 21st.
    if (n / 10 != 1) {
        switch (n % 10) {
        case 1:
            ending = "st";
            break;
        case 2:
            ending = "nd";
            break;
        case 3:
            ending = "rd";
            break;
        default:
            break;
        }
    }
    return QString::number(n) + QLatin1String(ending);
}

} // namespace scrivix
