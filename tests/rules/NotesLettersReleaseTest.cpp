#include "core/GlobalDefaults.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/RuleTestSupport.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace scrivix;

namespace {

using ruletests::Answers;
using ruletests::expectAnswers;
using ruletests::expectRulesGive;
using ruletests::fill;
using ruletests::runTwice;
using ruletests::s;

constexpr int kCognovit = 63;

const QString kLine = QString(33, QLatin1Char('_'));

QString templateText(int pageNo)
{
    QFile file(QStringLiteral(SCRIVIX_DATA_DIR "/Templates/page%1.rtf").arg(pageNo));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

} // namespace

TEST(CognovitNote, WordsTheMakersByTheirNumberOnly)
{
    const Answers one = {{4, "Maker"},
                         {5, "promises"},
                         {16, "Maker"},
                         {17, "Maker"},
                         {18, "Maker"},
                         {19, "Maker"},
                         {20, "waives"},
                         {21, "The"},
                         {22, "Maker"},
                         {23, "MAKER"}};
    const Answers two = {{4, "Makers"},
                         {5, "promise"},
                         {16, "Makers"},
                         {17, "Makers"},
                         {18, "Makers"},
                         {19, "Makers"},
                         {20, "waive"},
                         {21, "Each of the"},
                         {22, "Makers"},
                         {23, "MAKERS"}};
    const struct
    {
        const char* name;
        Answers input;
        const Answers& expected;
    } cases[] = {
        {"one maker", {{70, "Gábor Szabó"}}, one},
        {"two makers", {{70, "Gábor Szabó"}, {73, "Zsófia Szabó"}}, two},
        // Only the second row decides the number.
        {"makers in rows 1 and 3", {{70, "Gábor Szabó"}, {76, "Zsófia Szabó"}}, one},
        // A gender left in a stored file plays no part.
        {"a woman maker of a stored file", {{70, "Zsófia Szabó"}, {71, "F"}}, one},
    };
    for (const auto& c : cases)
        expectRulesGive(Calc63, kCognovit, c.input, c.expected, c.name);
}

TEST(CognovitNote, PrintsThePrincipalTypedOnTheScreenAndTheInstallmentInWords)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"principal and installment",
         {{1, "48750.25"}, {13, "971.05"}},
         {{1, "48750.25"},
          {9, "48,750.25"},
          {40, "Forty Eight Thousand Seven Hundred Fifty and 25/100"},
          {13, "971.05"},
          {41, "Nine Hundred Seventy One and 05/100"}}},
        // The printed figure is remade from the principal on every run, so a
        // figure typed over it cannot make the note disagree with the screen.
        {"a figure typed over the copy",
         {{1, "50,000"}, {9, "75000"}},
         {{9, "50,000.00"}, {40, "Fifty Thousand and 00/100"}}},
        {"no principal", {{9, "75000"}}, {{9, "0.00"}, {40, "No and 00/100"}}},
    };
    for (const auto& c : cases)
        expectRulesGive(Calc63, kCognovit, c.input, c.expected, c.name);
}

TEST(CognovitNote, PlaceAddressAndCountyPrintInCapitalsEveryMakerSignsUnderTheWarning)
{
    TAnswer store;
    fill(store,
         kCognovit,
         {{24, "Columbus, Ohio"},
          {25, "2250 Morse Road"},
          {26, "Columbus, Ohio 43229"},
          {27, "Franklin"},
          {70, "Gábor Szabó"},
          {73, "Szabó Machine Works, LLC"}});
    runTwice(Calc63, store, kCognovit, "note");
    expectAnswers(store,
                  kCognovit,
                  {{24, "COLUMBUS, OHIO"},
                   {25, "2250 MORSE ROAD"},
                   {26, "COLUMBUS, OHIO 43229"},
                   {27, "FRANKLIN"},
                   {50, "GÁBOR SZABÓ"},
                   {51, "SZABÓ MACHINE WORKS, LLC"}},
                  "capitals");
    EXPECT_EQ(store.text(kCognovit, 193),
              kLine + QStringLiteral("\\line /*50/\\line Maker\\par /*51/,\\line Maker\\line\\line By: ") +
                  QString(29, QLatin1Char('_')) + QStringLiteral("\\line Its: ") +
                  QString(28, QLatin1Char('_')));
}

// Ohio voids a warrant of attorney whose note lacks the statutory warning in
// its exact words, right at the signatures and more conspicuous than anything
// else on the paper.
TEST(CognovitNote, TemplateSetsTheStatutoryWarningRightAboveTheSignaturesInTheLargestType)
{
    const QString rtf = templateText(kCognovit);
    ASSERT_FALSE(rtf.isEmpty());
    const QString warning = QStringLiteral(
        "WARNING -- BY SIGNING THIS PAPER YOU GIVE UP YOUR RIGHT TO NOTICE AND COURT TRIAL. IF YOU DO NOT "
        "PAY "
        "ON TIME A COURT JUDGMENT MAY BE TAKEN AGAINST YOU WITHOUT YOUR PRIOR KNOWLEDGE AND THE POWERS OF A "
        "COURT CAN BE USED TO COLLECT FROM YOU REGARDLESS OF ANY CLAIMS YOU MAY HAVE AGAINST THE CREDITOR "
        "WHETHER FOR RETURNED GOODS, FAULTY GOODS, FAILURE ON HIS PART TO COMPLY WITH THE AGREEMENT, OR ANY "
        "OTHER CAUSE.\\par");
    const QStringList paragraphs = rtf.split(QLatin1Char('\n'));
    qsizetype at = -1;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (paragraphs.at(i).contains(warning))
            at = i;
    }
    ASSERT_GE(at, 0) << "the warning is missing or not in its exact words";
    const QString& paragraph = paragraphs.at(at);
    EXPECT_TRUE(paragraph.contains(QLatin1String("\\b "))) << "bold";
    EXPECT_TRUE(paragraph.contains(QLatin1String("\\keepn"))) << "kept with the signatures";
    EXPECT_TRUE(paragraphs.value(at + 1).contains(QLatin1String("/*193/"))) << "the signatures follow";

    const QRegularExpression fontSize(QStringLiteral("\\\\fs(\\d+)"));
    const int warningSize = fontSize.match(paragraph).captured(1).toInt();
    int setThatLarge = 0;
    for (auto it = fontSize.globalMatch(rtf); it.hasNext();) {
        const int size = it.next().captured(1).toInt();
        EXPECT_LE(size, warningSize) << "type larger than the warning";
        setThatLarge += size == warningSize ? 1 : 0;
    }
    EXPECT_EQ(setThatLarge, 1) << "the warning alone is set in its size";
}

TEST(CognovitNote, DefaultsDateTheNoteTodayAndKeepATypedDate)
{
    const GlobalDefaults globals;
    TAnswer store;
    Defaults63(store, globals);
    EXPECT_TRUE(store.text(kCognovit, 2).endsWith(QString::number(QDate::currentDate().year())));

    TAnswer typed;
    typed.setText(kCognovit, 2, QStringLiteral("3/14/2025"));
    Defaults63(typed, globals);
    EXPECT_EQ(typed.text(kCognovit, 2), QStringLiteral("3/14/2025"));
}
