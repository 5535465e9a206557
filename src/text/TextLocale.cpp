#include "text/TextLocale.h"

#include "core/Cp1252Codec.h"

#include <initializer_list>

namespace scrivix {

namespace {

const QChar kNoBreakSpace(0x00A0);
// Some locales write a negative number with this minus sign, so toString maps it to "-" even where
// it is not the locale's negativeSign.
const QChar kMinusSign(0x2212);

bool isAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

struct Substitution
{
    QString from;
    QString to;
};

// Replaces each symbol where it stands, in one pass, so that a replacement
// is never taken for another symbol.
QString substitute(const QString& text, std::initializer_list<Substitution> substitutions)
{
    QString out;
    out.reserve(text.size());
    // At each position the first listed symbol that matches wins and i skips past it, so the
    // output of one symbol is never rewritten by a later one: with "," to "." and "." to ",", the
    // text "1.250,5" becomes "1,250.5" rather than all commas or all points.
    for (qsizetype i = 0; i < text.size();) {
        const QStringView rest = QStringView(text).mid(i);
        const Substitution* found = nullptr;
        for (const Substitution& s : substitutions) {
            // An empty symbol would match everywhere without moving i, and a symbol mapped to
            // itself changes nothing, so both are passed over.
            if (!s.from.isEmpty() && s.from != s.to && rest.startsWith(s.from)) {
                found = &s;
                break;
            }
        }
        if (found) {
            out += found->to;
            i += found->from.size();
        } else {
            out += text.at(i++);
        }
    }
    return out;
}

} // namespace

QLocale TextLocale::conventions()
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

TextLocale::TextLocale(const QLocale& locale) : m_locale(locale)
{
    const QString decimalPoint = latinDigits(locale.decimalPoint());
    // An empty decimal point, or one the code page lacks such as the Arabic one, falls back to
    // ".".
    m_decimalPoint =
        !decimalPoint.isEmpty() && Cp1252Codec::canEncode(decimalPoint) ? decimalPoint : QStringLiteral(".");
    // The group separator must differ from the chosen decimal point, or written amounts could not
    // be read back; a separator the code page lacks falls back to the other of "." and ",", so an
    // Arabic locale writes 1,250.50.
    const QString group = latinDigits(locale.groupSeparator());
    if (Cp1252Codec::canEncode(group) && group != m_decimalPoint)
        m_groupSeparator = group;
    else if (!group.isEmpty() && group.at(0).isSpace())
        m_groupSeparator = kNoBreakSpace; // the narrow no-break space of French
    else
        m_groupSeparator = m_decimalPoint == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
}

QString TextLocale::toString(double value, char format, int precision) const
{
    const QString text = m_locale.toString(value, format, precision);
    // An ASCII result already has Latin digits and encodable symbols, so no substitution is
    // needed.
    if (isAscii(text))
        return text;
    // The symbols are folded through latinDigits as the text is, so direction marks beside them
    // are gone on both sides and they still match.
    return substitute(latinDigits(text),
                      {{latinDigits(m_locale.decimalPoint()), m_decimalPoint},
                       {latinDigits(m_locale.groupSeparator()), m_groupSeparator},
                       {latinDigits(m_locale.negativeSign()), QStringLiteral("-")},
                       {QString(kMinusSign), QStringLiteral("-")},
                       {latinDigits(m_locale.exponential()), QStringLiteral("e")}});
}

double TextLocale::toDouble(const QString& text, bool* ok) const
{
    // The locale reads Latin digits as well as its own; only a written
    // decimal point that differs from the locale's needs translating back.
    const QString latin = latinDigits(text);
    const QString decimalPoint = latinDigits(m_locale.decimalPoint());
    if (m_decimalPoint == decimalPoint)
        return m_locale.toDouble(latin, ok);
    // Replaces the written decimal point with the locale's own, so "1250.50" is read as 1250.50 by
    // a locale whose decimal point is not ".".
    return m_locale.toDouble(substitute(latin, {{m_decimalPoint, decimalPoint}}), ok);
}

QString TextLocale::latinDigits(const QString& text)
{
    if (isAscii(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // A digit outside the Basic Multilingual Plane spans two UTF-16 units, so a surrogate pair
        // is decoded as one code point before its category is checked.
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (pair)
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            out += QChar(u'0' + QChar::digitValue(c));
        else if (QChar::category(c) != QChar::Other_Format)
            out += pair ? text.mid(i, 2) : QString(text.at(i));
        if (pair)
            ++i;
    }
    return out;
}

} // namespace scrivix
