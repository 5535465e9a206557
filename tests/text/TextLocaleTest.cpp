/*
 * Runs the text conversions under several default locales, each set by a DefaultLocale for one
 * pass. Amounts and short dates written in the locale's form must encode in Windows-1252 and read
 * back unchanged after a Cp1252Codec round trip. Storable forms are kept, typed native digits and
 * grouping are read, and the C locale follows US conventions. A MessageRecorder in each test must
 * stay empty.
 */
#include "text/TextLocale.h"
#include "MessageRecorder.h"
#include "QtPrinters.h"
#include "core/Cp1252Codec.h"
#include "text/DefaultLocale.h"
#include "text/EditFormats.h"
#include "text/ShortDate.h"
#include "text/Wording.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace scrivix;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// What an answer file gives back of a text the program wrote into an answer.
QString throughAnswerFile(const QString& text)
{
    // The encode and decode round trip exposes any character of the written text that does not
    // survive it.
    return Cp1252Codec::decode(Cp1252Codec::encode(text));
}

// Locales whose numbers or dates Windows-1252 cannot hold as the locale
// writes them (narrow no-break space, Arabic-Indic, Persian and Bengali
// digits, direction marks), beside ordinary ones.
const char* const kLocales[] = {"fr_FR", "ar_EG", "fa_IR", "bn_BD", "de_CH", "de_DE", "en_GB", "en_US", "C"};

} // namespace

TEST(TextLocale, WrittenAmountsSurviveTheAnswerFileInEveryLocale)
{
    // Millions to group, a negative sign, a value below one and a nine-digit amount with cents.
    const double amounts[] = {1234567.5, -1234567.5, 0.05, 999999999.99};
    for (const char* name : kLocales) {
        // Declared before the recorder, the DefaultLocale outlives it and restores the previous
        // default at the end of each pass.
        DefaultLocale locale{QLocale(QString::fromLatin1(name))};
        MessageRecorder recorder;
        for (const double amount : amounts) {
            const QString written = Float2Amount(amount);
            EXPECT_TRUE(Cp1252Codec::canEncode(written)) << name << " " << written.toStdString();
            // Str2Float_2 must read the stored text back to the original amount in this locale,
            // and Str2Amount must rewrite it to the same text.
            EXPECT_DOUBLE_EQ(Str2Float_2(throughAnswerFile(written)), amount) << name << " " << amount;
            EXPECT_EQ(Str2Amount(throughAnswerFile(written)), written) << name;
        }
        // What the screens store and show of money, decimals and whole numbers.
        for (const int kind : {EditFormats::Money, EditFormats::Decimal, EditFormats::WholeNumber}) {
            const QString typed = Float2Amount(1234.25);
            for (const QString& written : {EditFormats::store(kind, typed),
                                           EditFormats::display(kind, typed),
                                           EditFormats::onExit(kind, typed)}) {
                EXPECT_TRUE(Cp1252Codec::canEncode(written)) << name << " " << written.toStdString();
                // The tolerance of 0.5 lets the WholeNumber kind round 1234.25 to 1234 and still
                // pass.
                EXPECT_NEAR(Str2Float_P(throughAnswerFile(written)), 1234.25, 0.5)
                    << name << " kind " << kind;
            }
        }
        EXPECT_TRUE(recorder.texts().isEmpty())
            << name << " " << recorder.texts().join(QLatin1Char(' ')).toStdString();
    }
}

TEST(TextLocale, WrittenDatesSurviveTheAnswerFileInEveryLocale)
{
    for (const char* name : kLocales) {
        DefaultLocale locale{QLocale(QString::fromLatin1(name))};
        MessageRecorder recorder;
        // The one-argument format and parse use the default locale set for this pass.
        const QString shortDate = ShortDate::format(QDate(2018, 1, 5));
        EXPECT_TRUE(Cp1252Codec::canEncode(shortDate)) << name << " " << shortDate.toStdString();
        EXPECT_EQ(ShortDate::parse(throughAnswerFile(shortDate)), QDate(2018, 1, 5)) << name;
        // Today's date in words, as the rule sets insert it.
        EXPECT_EQ(ConvertDate(ShortDate::format(QDate(2026, 12, 11))), s("December 11, 2026")) << name;
        EXPECT_EQ(NormalizeDate(s("January 5, 2018")).text, s("1/5/2018")) << name;
        EXPECT_TRUE(recorder.texts().isEmpty()) << name;
    }
}

TEST(TextLocale, KeepsTheLocalesOwnFormsWhereTheyAreStorable)
{
    // de_CH keeps its right single quotation mark, which Windows-1252 holds. ar_EG, fa_IR and
    // bn_BD are expected with ASCII digits, bn_BD keeps its lakh grouping 12,34,567, and fa_IR
    // keeps year-first order.
    const struct
    {
        const char* locale;
        const char* amount;
        const char* date;
    } cases[] = {
        {"en_US", "1,234,567.50", "1/5/2018"},
        {"de_DE", "1.234.567,50", "05.01.2018"},
        {"de_CH", "1\u2019234\u2019567.50", "05.01.2018"},
        // The narrow no-break space of French grouping is written as a no-break space.
        {"fr_FR", "1\u00a0234\u00a0567,50", "05/01/2018"},
        {"ar_EG", "1,234,567.50", "5/1/2018"},
        {"fa_IR", "1,234,567.50", "2018/1/5"},
        {"bn_BD", "12,34,567.50", "5/1/2018"},
        // The C locale has no conventions of its own: the United States'.
        {"C", "1,234,567.50", "1/5/2018"},
    };
    for (const auto& c : cases) {
        DefaultLocale locale{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(Float2Amount(1234567.5), s(c.amount)) << c.locale;
        EXPECT_EQ(ShortDate::format(QDate(2018, 1, 5)), s(c.date)) << c.locale;
    }
}

TEST(TextLocale, ReadsWhatUsersTypeInTheirLocale)
{
    // Typed amounts may use the locale's own digits and separators, a currency sign, or
    // parentheses for a negative: the Persian-digit "(1250)" reads as -1250. French input is
    // accepted with a narrow no-break space, a plain blank or no grouping.
    const struct
    {
        const char* locale;
        const char* typed;
        double amount;
    } cases[] = {
        {"en_US", "$1,250.50", 1250.5},
        {"fr_FR", "1\u202f250,50", 1250.5},
        {"fr_FR", "1 250,50", 1250.5},
        {"fr_FR", "1250,5", 1250.5},
        {"de_DE", "1.250,50", 1250.5},
        {"ar_EG", "\u0661\u066c\u0662\u0665\u0660\u066b\u0665\u0660", 1250.5},
        {"fa_IR", "\u06f1\u06f2\u06f5\u06f0\u066b\u06f5", 1250.5},
        {"fa_IR", "(\u06f1\u06f2\u06f5\u06f0)", -1250},
        {"bn_BD", "\u09e7,\u09e8\u09eb\u09e6.\u09eb\u09e6", 1250.5},
        {"C", "1,250.50", 1250.5},
    };
    MessageRecorder recorder;
    for (const auto& c : cases) {
        DefaultLocale locale{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_DOUBLE_EQ(Str2Float_2(s(c.typed)), c.amount) << c.locale << " " << c.typed;
    }
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(QLatin1Char(' ')).toStdString();

    // Dates are parsed with the conventions TextLocale gives for the default locale. The ar_EG
    // text has a right-to-left mark after each field that must be ignored, and the C locale reads
    // month first, with "18" read as 2018.
    const struct
    {
        const char* locale;
        const char* typed;
        QDate date;
    } dates[] = {
        {"en_GB", "5/1/2018", QDate(2018, 1, 5)},
        {"de_DE", "5.1.2018", QDate(2018, 1, 5)},
        {"ar_EG", "\u0665\u200f/\u0661\u200f/\u0662\u0660\u0661\u0668", QDate(2018, 1, 5)},
        {"C", "1/5/2018", QDate(2018, 1, 5)},
        {"C", "12/31/18", QDate(2018, 12, 31)},
    };
    for (const auto& c : dates) {
        DefaultLocale locale{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(ShortDate::parse(s(c.typed), TextLocale::conventions(), QDate(2026, 12, 11)), c.date)
            << c.locale << " " << c.typed;
    }
}

TEST(TextLocale, TheCLocaleWritesDatesTheUnitedStatesWay)
{
    // Under the C locale both reading and writing go month first, so "5/1/2018" is May 1.
    DefaultLocale locale{QLocale::c()};
    EXPECT_EQ(ConvertDate(s("1/5/2018")), s("January 5, 2018"));
    EXPECT_EQ(ConvertDate(s("5/1/2018")), s("May 1, 2018"));
    EXPECT_EQ(ShortDate::format(QDate(2026, 12, 11)), s("12/11/2026"));
    EXPECT_EQ(ConvertDate(ShortDate::format(QDate(2026, 12, 11))), s("December 11, 2026"));
}
