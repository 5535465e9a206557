#pragma once

#include <QLocale>
#include <QString>

namespace scrivix {

// The one place that decides how numbers and dates are read and written.
//
// They follow the user's locale, except the C/POSIX locale: it has no
// conventions of its own, and the documents are Ohio documents, so it stands
// for the United States. Typed input is read the locale's way (a French user
// types 1 250,50, an Egyptian one may type Arabic-Indic digits).
//
// What the program writes into an answer goes through the Windows-1252 answer
// file, so the written forms always have Latin digits, no direction marks, and
// the locale's separators only where the code page holds them: a French
// amount keeps its grouping as a no-break space, an Egyptian one is written
// 1,250.50. Every written form reads back to the same value.
class TextLocale
{
public:
    // The locale that numbers and dates follow.
    static QLocale conventions();

    explicit TextLocale(const QLocale& locale = conventions());

    const QLocale& locale() const { return m_locale; }
    // The decimal point and the group separator of the written forms.
    const QString& decimalPoint() const { return m_decimalPoint; }
    const QString& groupSeparator() const { return m_groupSeparator; }

    // A number the locale's way (QLocale::toString), in its written form.
    QString toString(double value, char format, int precision) const;
    // Reads a number, typed or written, once its grouping is removed.
    double toDouble(const QString& text, bool* ok) const;

    // Text with every decimal digit in Latin and without direction marks,
    // which a locale's dates and numbers may carry.
    static QString latinDigits(const QString& text);

private:
    QLocale m_locale;
    QString m_decimalPoint;
    QString m_groupSeparator;
};

} // namespace scrivix
