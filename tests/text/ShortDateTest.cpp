/*
 * Checks ShortDate::parse and ShortDate::format in several locales. Parsing follows each locale's
 * order of day, month and year and its separators, takes a missing year from the given today, and
 * returns an invalid QDate for malformed text. Format writes a four-digit year, and what it writes
 * parses back to the same day.
 */
#include "text/ShortDate.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace scrivix;

TEST(ShortDate, ReadsLenientlyInTheLocalesOrder)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale hu(QLocale::Hungarian, QLocale::Hungary);
    // A fixed today makes the missing-year and two-digit-year cases repeatable: "3/4" takes 2026,
    // and with this today "75" reads as 2075 while "76" reads as 1976.
    const QDate today(2026, 12, 11);
    // Rejected texts expect a default QDate, which is invalid: an extra trailing dot, a missing
    // year, month 13, a three-digit year, a fourth field, letters, another locale's separator and
    // empty text.
    const struct
    {
        QLocale locale;
        const char* text;
        QDate expected;
    } cases[] = {
        {us, "1/5/2018", QDate(2018, 1, 5)},
        {us, "01/05/18", QDate(2018, 1, 5)},
        {us, " 12/31/1999 ", QDate(1999, 12, 31)},
        {us, "3/4", QDate(2026, 3, 4)},
        {us, "1/5/75", QDate(2075, 1, 5)},
        {us, "1/5/76", QDate(1976, 1, 5)},
        {uk, "5/1/2018", QDate(2018, 1, 5)},
        {de, "5.1.2018", QDate(2018, 1, 5)},
        {hu, "2018. 01. 05.", QDate(2018, 1, 5)},
        {hu, "2018. 1. 5", QDate(2018, 1, 5)},
        {hu, "2018. 01. 05..", QDate()},
        {us, "1/5/", QDate()},
        {us, "13/1/2018", QDate()},
        {us, "1/5/018", QDate()},
        {us, "1/5/2018/1", QDate()},
        {us, "a/b/c", QDate()},
        {us, "5.1.2018", QDate()},
        {us, "", QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortDate::parse(QString::fromUtf8(c.text), c.locale, today), c.expected)
            << c.locale.name().toStdString() << " " << c.text;
}

TEST(ShortDate, WritesAFourDigitYear)
{
    // The US form drops the leading zeros of day and month and the German form pads both to two
    // digits; both keep all four year digits.
    EXPECT_EQ(ShortDate::format(QDate(2026, 12, 9), QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("12/9/2026"));
    EXPECT_EQ(ShortDate::format(QDate(2026, 12, 9), QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("09.12.2026"));
}

// What the program writes as a short date it reads back as the same day, in
// every locale's order and separators.
TEST(ShortDate, ReadsBackTheDateItWrites)
{
    const QDate date(2018, 1, 5);
    // Parse is called here without a today, since the written date carries its full year.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::Hungarian, QLocale::Hungary),
                                  QLocale(QLocale::Chinese, QLocale::China),
                                  QLocale(QLocale::Arabic, QLocale::Egypt),
                                  QLocale(QLocale::Persian, QLocale::Iran),
                                  QLocale(QLocale::Korean, QLocale::SouthKorea)})
        EXPECT_EQ(ShortDate::parse(ShortDate::format(date, locale), locale), date)
            << locale.name().toStdString() << " " << ShortDate::format(date, locale).toStdString();
}
