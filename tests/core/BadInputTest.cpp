/*
 * Runs one table of bad inputs and checks, for each, the value it returns and the exact messages
 * shown while it ran. The inputs are typed amounts and dates, damaged client and settings files,
 * and faulty templates. Each case wraps its call in a lambda that returns a string. Helpers turn a
 * read store or settings into a short summary, so one string shows what was kept, read or cleared.
 * A MessageRecorder made for each case collects the shown texts, which are compared in order with
 * the catalogue numbers and extra texts the case lists.
 */
#include "MessageRecorder.h"
#include "core/AnswerFile.h"
#include "core/FileError.h"
#include "core/Settings.h"
#include "core/SettingsFile.h"
#include "core/TAnswer.h"
#include "template/TemplateFile.h"
#include "template/TemplateMerge.h"
#include "template/TemplateRepair.h"
#include "text/Messages.h"
#include "text/ShortDate.h"
#include "text/Wording.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace scrivix;

namespace {

// A message the user is shown: a catalogue number with its extra text, or a
// file error in its own words.
struct Shown
{
    // A number of 0 marks a file error, shown as its text alone. Any other number goes through
    // CreateErrorString, with the text as its extra part.
    quint16 number = 0;
    const char* text = "";

    QString asShown() const
    {
        return number != 0 ? CreateErrorString(number, QString::fromUtf8(text)) : QString::fromUtf8(text);
    }
};

// One bad input: what is done with it, the messages it shows, and the safe
// result it leaves (a file error caught is given as "error: <its words>").
struct BadInput
{
    const char* what;
    std::function<QString()> run;
    std::vector<Shown> shown;
    QString result;
};

QString number(double value)
{
    // Amounts are compared as text with two decimals, so a conversion that fails and returns zero
    // reads "0.00".
    return QString::number(value, 'f', 2);
}

// A FileError is shown as the program shows it, then turned into "error: " plus its words. Both
// the recorded messages and the result then hold the same text.
QString caught(const std::function<QString()>& run)
{
    try {
        return run();
    } catch (const FileError& e) {
        ShowError(e.message());
        return QStringLiteral("error: ") + e.message();
    }
}

QByteArray answerFileHead()
{
    // A valid header with 0 as the page to return to, followed by page 0's header line. The bytes
    // a case appends are therefore read as page 0's answers, in text-then-flag pairs.
    return "Scrivix\r\n 6.15000000000000E+0000\r\n0\r\nPage 0; Continuation No. 0\r\n";
}

// The answers of page 0, answer 0 and 1, after reading the bytes over a store
// that held "old" everywhere it was asked.
QString readAnswerFile(const QByteArray& bytes)
{
    TAnswer store;
    store.setText(0, 0, QStringLiteral("old"));
    store.setText(0, 1, QStringLiteral("old"));
    // (5,3) lies beyond every case's bytes. It shows whether reading cleared the rest of the store
    // (empty) or stopped early with an error (still "old").
    store.setText(5, 3, QStringLiteral("old"));
    QString result;
    try {
        AnswerFile::fromBytes(bytes, store);
    } catch (const FileError& e) {
        ShowError(e.message());
        // An error prefixes the summary but keeps what was read before it. A flag of "x" after the
        // answers Smith and Jones leaves both of them read and (5,3) still "old".
        result = QStringLiteral("error: ");
    }
    return result + store.text(0, 0) + QLatin1Char('/') + store.text(0, 1) + QLatin1Char('/') +
           store.text(5, 3);
}

QString readSettings(const QByteArray& bytes)
{
    // The folder and forceWord are set beforehand, so the summary shows whether reading kept them
    // or replaced them. An empty file keeps both but turns prompts off, while a file that fails on
    // the count leaves later settings as they were.
    Settings settings;
    settings.clientFilesFolder = QStringLiteral("Files");
    settings.forceWord = true;
    QString result;
    try {
        SettingsFile::fromBytes(bytes, settings);
    } catch (const FileError& e) {
        ShowError(e.message());
        result = QStringLiteral("error: ");
    }
    return result + settings.clientFilesFolder + QLatin1Char('/') +
           QString::number(settings.recentFiles.size()) + QLatin1Char('/') +
           (settings.forceWord ? QLatin1String("word") : QLatin1String("no word")) + QLatin1Char('/') +
           (settings.ghostPrompts ? QLatin1String("prompts") : QLatin1String("no prompts"));
}

QString merged(const char* document, std::initializer_list<std::pair<int, const char*>> answers)
{
    // Sets the given answers on page 0 and merges the template text with them for page 0.
    TAnswer store;
    for (const auto& [n, text] : answers)
        store.setText(0, n, QString::fromUtf8(text));
    TemplateMerge merge;
    return merge.TransferAnswers(QString::fromUtf8(document), store, 0);
}

const char* const kMissing = "/no/such/folder/page0.rtf";
const char* const kInvalidNumeric = "Invalid numeric input";
const double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Every kind of bad input the program meets, typed or read from a file: the
// message it is given and the safe result it leaves.
TEST(BadInput, EachShowsItsMessageAndLeavesASafeResult)
{
    // A date with no month is replaced by today's date, so the expected text is worked out at run
    // time.
    const QString today = ShortDate::format(QDate::currentDate());
    const std::vector<BadInput> cases = {
        // Amounts as typed.
        {"letters in an amount rounded to cents",
         [] { return number(Str2Float_2(QStringLiteral(" abc\t"))); },
         {{21202, "abc"}},
         QStringLiteral("0.00")},
        {"letters in an amount read as it stands",
         [] { return number(Str2Float_P(QStringLiteral("abc"))); },
         {{21182}},
         QStringLiteral("0.00")},
        {"letters in a whole amount",
         [] { return number(Str2Float_0(QStringLiteral("12 apples"))); },
         {{21192}},
         QStringLiteral("0.00")},
        {"an amount beyond any number",
         [] { return number(Str2Float_2(QStringLiteral("1e999"))); },
         {{21202, "1e999"}},
         QStringLiteral("0.00")},
        {"two decimal points",
         [] { return number(Str2Float_2(QStringLiteral("1.2.3"))); },
         {{21202, "1.2.3"}},
         QStringLiteral("0.00")},
        {"a sign alone",
         [] { return number(Str2Float_2(QStringLiteral("-"))); },
         {{21202, "-"}},
         QStringLiteral("0.00")},
        {"words of a billion", [] { return Float2Dollar(1e9); }, {{21260}}, QStringLiteral("and 00/100")},
        {"words of no number", [] { return NumberToWords(kNaN); }, {{21270}}, QString()},
        {"words of an infinite amount",
         [] { return Float2Dollar(std::numeric_limits<double>::infinity()); },
         {{21260}},
         QStringLiteral("and 00/100")},
        {"words of a negative amount", [] { return NumberToWords(-5); }, {}, QString()},
        // Dates.
        {"a date with no month",
         [] { return NormalizeDate(QStringLiteral("Tomorrow")).text; },
         {{21180}},
         today},
        {"a date that is no short date, written out",
         [] { return ConvertDate(QStringLiteral("next Tuesday")); },
         {},
         QStringLiteral("next Tuesday")},
        {"a thirteenth month",
         [] { return ConvertDate(QStringLiteral("13/5/2018")); },
         {},
         QStringLiteral("13/5/2018")},
        {"a thirtieth of February",
         [] { return ConvertDate(QStringLiteral("2/30/2018")); },
         {},
         QStringLiteral("2/30/2018")},
        {"a three-digit year",
         [] { return ConvertDate(QStringLiteral("1/5/201")); },
         {},
         QStringLiteral("1/5/201")},
        {"a date variable with no date",
         [] {
             // A date variable whose answer is no date shows the same 21180 as NormalizeDate, but
             // it prints the answer as typed, not today's date.
             return merged("on /^4/.", {{4, "Tomorrow"}});
         },
         {{21180}},
         QStringLiteral("on Tomorrow.")},
        // Client files.
        {"an override flag that is no number",
         [] { return readAnswerFile(answerFileHead() + "Smith\r\n0\r\nJones\r\nx\r\n"); },
         {{0, kInvalidNumeric}},
         QStringLiteral("error: Smith/Jones/old")},
        {"a version that is no number",
         [] { return readAnswerFile("Scrivix\r\nsix\r\n0\r\n"); },
         {{0, kInvalidNumeric}},
         QStringLiteral("error: old/old/old")},
        {"a page to return to that is no number",
         [] { return readAnswerFile("Scrivix\r\n6.15\r\nlast\r\n"); },
         {{0, kInvalidNumeric}},
         QStringLiteral("error: old/old/old")},
        {"a client file cut short",
         [] { return readAnswerFile(answerFileHead() + "Smith\r\n1"); },
         {},
         QStringLiteral("Smith//")},
        {"an empty client file", [] { return readAnswerFile(QByteArray()); }, {}, QStringLiteral("//")},
        {"a client file that is not one",
         [] { return readAnswerFile("%PDF-1.4\r\n%\xe2\xe3\xcf\xd3\r\n"); },
         {{0, kInvalidNumeric}},
         QStringLiteral("error: old/old/old")},
        {"a client file that cannot be opened",
         [] {
             // A load that throws shows the message once, through caught, and the case returns the
             // error text.
             return caught([] {
                 TAnswer store;
                 AnswerFile::load(QString::fromUtf8(kMissing), store);
                 return QString();
             });
         },
         {{0, "No such file or directory"}},
         QStringLiteral("error: No such file or directory")},
        // The settings file.
        {"a recent-file count that is no number",
         [] { return readSettings("/files\r\n/temp\r\nreserved\r\nreserved\r\nthree\r\nX\r\n"); },
         {{0, kInvalidNumeric}},
         QStringLiteral("error: /files/0/word/prompts")},
        {"a recent-file count beyond the file",
         [] { return readSettings("/files\r\n\r\nreserved\r\nreserved\r\n2147483647\r\n/a.scx\r\n"); },
         {},
         QStringLiteral("/files/1/word/no prompts")},
        {"a negative recent-file count",
         [] { return readSettings("\r\n\r\nr\r\nr\r\n-4\r\nX\r\n\r\n\r\nTRUE\r\n"); },
         {},
         QStringLiteral("Files/0/word/prompts")},
        {"an empty settings file",
         [] { return readSettings(QByteArray()); },
         {},
         QStringLiteral("Files/0/word/no prompts")},
        // Templates.
        {"an answer that holds its own variable",
         [] {
             // An answer that holds its own variable would be substituted without end. The merge
             // stops after a bounded number of rounds, leaving one x per round followed by the
             // variable itself, and shows 21030.
             return merged("A /*7/ B", {{7, "x/*7/"}});
         },
         {{21030}},
         QStringLiteral("A xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx/*7/ B")},
        {"a font size run into letters",
         [] {
             // The font size to return to after the check mark is read only as far as its digits
             // go, so \fs2x4 gives \fs2, and 21060 is shown.
             return merged("\\fs2x4 /&1/", {{1, "X"}});
         },
         {{21060}},
         QStringLiteral("\\fs2x4 \\fs24 \\uc0\\u9746 \\fs2\\f0 ")},
        {"a font size at the very end",
         [] { return merged("ab\\fs2", {}); },
         {{21070}},
         QStringLiteral("ab\\fs2")},
        {"a variable with a letter for a number",
         [] {
             // A variable whose number holds letters, has four digits or is never closed is not a
             // variable. The text is left as it stands and nothing is shown; the next two cases
             // check the same.
             return merged("/*x/ /*1x/", {{1, "one"}});
         },
         {},
         QStringLiteral("/*x/ /*1x/")},
        {"a variable of four digits",
         [] {
             return merged("/*1234/", {{123, "one"}});
         },
         {},
         QStringLiteral("/*1234/")},
        {"a variable never closed",
         [] {
             return merged("/*12", {{12, "one"}});
         },
         {},
         QStringLiteral("/*12")},
        {"an amount variable with letters",
         [] {
             // The $ and @ forms show the same 21202 as Str2Float_2, and the % form shows the
             // 21182 of Str2Float_P. Each prints 0.00, with the @ form padded by blanks before it.
             return merged("/$5/ /%5/ /@5/", {{5, "abc"}});
         },
         {{21202, "abc"}, {21182}, {21202, "abc"}},
         QStringLiteral("0.00 0.00     0.00")},
        {"a template that cannot be opened",
         [] { return caught([] { return TemplateFile::load(QString::fromUtf8(kMissing)); }); },
         {{0, "Cannot open file \"/no/such/folder/page0.rtf\". No such file or directory"}},
         QStringLiteral("error: Cannot open file \"/no/such/folder/page0.rtf\". No such file or directory")},
        {"a template to repair that cannot be opened",
         [] {
             // Repair opens the file itself, so a missing file fails with the same words as
             // loading a template.
             return caught([] {
                 TemplateRepair::repairFile(QString::fromUtf8(kMissing));
                 return QString();
             });
         },
         {{0, "Cannot open file \"/no/such/folder/page0.rtf\". No such file or directory"}},
         QStringLiteral("error: Cannot open file \"/no/such/folder/page0.rtf\". No such file or directory")},
        {"a template whose variable a word processor split, of a kind not repaired",
         [] {
             // Repair leaves a split variable of this shape as it is and shows nothing.
             QString text = QStringLiteral("/&2{\\b 4}/");
             TemplateRepair::repair(text);
             return text;
         },
         {},
         QStringLiteral("/&2{\\b 4}/")},
    };

    for (const BadInput& c : cases) {
        // A fresh recorder for each case, made before the case runs, so only that case's messages
        // are compared. Their order is checked too: the amount-variable case expects three
        // messages in template order.
        const MessageRecorder recorder;
        EXPECT_EQ(c.run(), c.result) << c.what;
        QStringList expected;
        for (const Shown& shown : c.shown)
            expected.append(shown.asShown());
        EXPECT_EQ(recorder.texts(), expected) << c.what;
    }
}
