/*
 * Tests the rule sets and templates of four forms: the cognovit note on page 63, the collection
 * letter on 64, the demand letter on 68 and the general release on 73. Rule tests fill a TAnswer
 * store, run a Calc rule set through the ruletests helpers and compare answers. Default tests run
 * the matching Defaults function with a GlobalDefaults and check that typed or overridden answers
 * stay. Template tests read the page's RTF file with templateText and check the cognovit warning's
 * words, place and type size, the notices the collection letter must carry and the words the
 * demand letter must not use.
 */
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

// Page numbers used both as the TAnswer page index and, through templateText, in the template file
// name.
constexpr int kCognovit = 63;
constexpr int kCollection = 64;
constexpr int kDemand = 68;
constexpr int kRelease = 73;

// The 33-underscore rule that signature blocks begin with.
const QString kLine = QString(33, QLatin1Char('_'));

// Reads the page's RTF template whole from the Templates folder; an unreadable file gives an empty
// string, which each caller turns into a failed ASSERT rather than searching nothing.
QString templateText(int pageNo)
{
    QFile file(QStringLiteral(SCRIVIX_DATA_DIR "/Templates/page%1.rtf").arg(pageNo));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps each byte to one character, so the RTF control words and escapes stay exactly
    // as written for the searches below.
    return QString::fromLatin1(file.readAll());
}

} // namespace

// Row 2 alone sets the number: one name, or names in rows 1 and 3, give the singular set, names in
// rows 1 and 2 the plural, and a gender letter changes nothing.
TEST(CognovitNote, WordsTheMakersByTheirNumberOnly)
{
    // Answers expected with one maker, shared by three cases.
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
        // A reference to one of the shared sets above, which outlive the table.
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

// The principal in answer 1 stays as typed; its formatted copy goes to 9 and its words to 40. The
// installment in 13 also stays as typed, with its words in 41 and cents always two digits, as in
// 05/100.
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

// Answers 24 to 27 and the makers' names go to capitals, and the second maker, a company, signs
// through an officer with By and Its lines after its name.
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
    // An empty string means the template was not read, and the searches below would fail for the
    // wrong reason.
    ASSERT_FALSE(rtf.isEmpty());
    // The warning must appear word for word and end with the paragraph break, so a warning split
    // over two paragraphs does not match.
    const QString warning = QStringLiteral(
        "WARNING -- BY SIGNING THIS PAPER YOU GIVE UP YOUR RIGHT TO NOTICE AND COURT TRIAL. IF YOU DO NOT "
        "PAY "
        "ON TIME A COURT JUDGMENT MAY BE TAKEN AGAINST YOU WITHOUT YOUR PRIOR KNOWLEDGE AND THE POWERS OF A "
        "COURT CAN BE USED TO COLLECT FROM YOU REGARDLESS OF ANY CLAIMS YOU MAY HAVE AGAINST THE CREDITOR "
        "WHETHER FOR RETURNED GOODS, FAULTY GOODS, FAILURE ON HIS PART TO COMPLY WITH THE AGREEMENT, OR ANY "
        "OTHER CAUSE.\\par");
    // Lines of the file stand in for paragraphs, so the test relies on each template paragraph
    // sitting on its own line.
    const QStringList paragraphs = rtf.split(QLatin1Char('\n'));
    // Stays −1 if no line holds the warning; if several do, the last wins.
    qsizetype at = -1;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (paragraphs.at(i).contains(warning))
            at = i;
    }
    ASSERT_GE(at, 0) << "the warning is missing or not in its exact words";
    const QString& paragraph = paragraphs.at(at);
    // The warning's line must carry the bold and keep-with-next control words, so the warning
    // cannot be parted from the signatures on the next line.
    EXPECT_TRUE(paragraph.contains(QLatin1String("\\b "))) << "bold";
    EXPECT_TRUE(paragraph.contains(QLatin1String("\\keepn"))) << "kept with the signatures";
    // value gives an empty string past the end, so a warning on the last line fails here instead
    // of reading out of range.
    EXPECT_TRUE(paragraphs.value(at + 1).contains(QLatin1String("/*193/"))) << "the signatures follow";

    // Captures the number after each font-size control word, which RTF gives in half points, such
    // as 28 in \fs28.
    const QRegularExpression fontSize(QStringLiteral("\\\\fs(\\d+)"));
    // The first size set in the warning's paragraph; with none, the empty capture gives a size of
    // 0.
    const int warningSize = fontSize.match(paragraph).captured(1).toInt();
    int setThatLarge = 0;
    // Every font size in the whole template must be at most the warning's, and the sizes equal to
    // it are counted.
    for (auto it = fontSize.globalMatch(rtf); it.hasNext();) {
        const int size = it.next().captured(1).toInt();
        EXPECT_LE(size, warningSize) << "type larger than the warning";
        setThatLarge += size == warningSize ? 1 : 0;
    }
    // Only one size control word in the file may equal the warning's, so a second one of the same
    // size anywhere, even outside the warning, fails the test.
    EXPECT_EQ(setThatLarge, 1) << "the warning alone is set in its size";
}

// With empty globals, Defaults63 dates an empty answer 2 today, judged by its ending in the
// current year, and leaves a typed date as typed.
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

TEST(CollectionLetter, StatesTheAmountInWordsAndFiguresAndTheCreditorAgainInTheNotice)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"an amount with cents",
         {{16, "1842.5"}, {18, "Olentangy Family Dental, Inc."}},
         {{16, "1,842.50"},
          {15, "One Thousand Eight Hundred Forty Two and 50/100"},
          {20, "1,842.50"},
          {19, "One Thousand Eight Hundred Forty Two and 50/100"},
          {22, "Olentangy Family Dental, Inc."},
          {24, "Olentangy Family Dental, Inc."}}},
        {"no amount", {}, {{16, "0.00"}, {15, "No and 00/100"}, {20, "0.00"}, {19, "No and 00/100"}}},
    };
    for (const auto& c : cases)
        expectRulesGive(Calc64, kCollection, c.input, c.expected, c.name);
}

// An office without a building designation must not print an empty line in
// the letterhead.
TEST(Letterheads, PrintTheBuildingLineOnlyWhenTheOfficeHasOne)
{
    // For each form: its rules and page, the answer holding the building line, and the answer that
    // prints it.
    const struct
    {
        const char* name;
        void (*rules)(TAnswer&);
        int pageNo;
        int building;
        int line;
    } letters[] = {
        {"collection letter", Calc64, kCollection, 2, 190},
        {"demand letter", Calc68, kDemand, 2, 190},
        {"general release's preparer block", Calc73, kRelease, 27, 190},
    };
    for (const auto& letter : letters) {
        TAnswer with;
        // Any text in the building answer puts a reference to it, with a line break, into answer
        // 190.
        with.setText(letter.pageNo, letter.building, QStringLiteral("Castellano & Reyes LLP, Suite 400"));
        runTwice(letter.rules, with, letter.pageNo, letter.name);
        EXPECT_EQ(with.text(letter.pageNo, letter.line), QStringLiteral("/*%1/\\line ").arg(letter.building))
            << letter.name;

        TAnswer without;
        // A store with nothing typed, run once, must leave answer 190 empty, not a lone line
        // break.
        letter.rules(without);
        EXPECT_EQ(without.text(letter.pageNo, letter.line), QString()) << letter.name;
    }
}

// Defaults64 fills the empty answers 1 to 5, 27 and 29 from the globals, keeps the typed 26, and
// dates answer 6 in the current year.
TEST(CollectionLetter, DefaultsFillTheLetterheadDateAndSignerOnlyWhenEmpty)
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::AttorneyName, QStringLiteral("Daniel R. Castellano"));
    globals.setValue(GlobalDefault::BuildingDesignation, QStringLiteral("Suite 400"));
    globals.setValue(GlobalDefault::StreetAddress, QStringLiteral("88 East Broad Street"));
    globals.setValue(GlobalDefault::CityStateZip, QStringLiteral("Columbus, Ohio 43215"));
    globals.setValue(GlobalDefault::TelephoneFax, QStringLiteral("(614) 555-0142"));
    globals.setValue(GlobalDefault::SupremeCtRegNo, QStringLiteral("0081234"));
    globals.setValue(GlobalDefault::EMail, QStringLiteral("dc@example.com"));
    TAnswer store;
    store.setText(kCollection, 26, QStringLiteral("Marta Reyes"));
    Defaults64(store, globals);
    expectAnswers(store,
                  kCollection,
                  {{1, "Daniel R. Castellano"},
                   {2, "Suite 400"},
                   {3, "88 East Broad Street"},
                   {4, "Columbus, Ohio 43215"},
                   {5, "(614) 555-0142"},
                   {26, "Marta Reyes"},
                   {27, "0081234"},
                   {29, "dc@example.com"}},
                  "collection letter");
    EXPECT_TRUE(store.text(kCollection, 6).endsWith(QString::number(QDate::currentDate().year())));
}

// Answers 7 and 12 are copied unchanged into 18 and 19, with no capitals.
TEST(DemandLetter, NamesTheWrongdoerAndTheDateAgainWhereTheLetterRepeatsThem)
{
    expectRulesGive(Calc68,
                    kDemand,
                    {{7, "Henrik Sørensen"}, {12, "1/9/2025"}},
                    {{18, "Henrik Sørensen"}, {19, "1/9/2025"}},
                    "demand letter");
}

// A letterhead line the preparer overrode stays as the preparer left it, even
// empty; the date, the e-mail and the unguarded answers are filled as usual.
TEST(DemandLetter, DefaultsLeaveAnOverriddenLetterheadAlone)
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::AttorneyName, QStringLiteral("Daniel R. Castellano"));
    globals.setValue(GlobalDefault::BuildingDesignation, QStringLiteral("Suite 400"));
    globals.setValue(GlobalDefault::StreetAddress, QStringLiteral("88 East Broad Street"));
    globals.setValue(GlobalDefault::EMail, QStringLiteral("dc@example.com"));
    TAnswer store;
    // Each of the three is marked overridden while still empty; for 2 and 17 the override, not the
    // empty text, decides that they stay as they are.
    store.setOvRide(kDemand, 2, true);
    store.setOvRide(kDemand, 17, true);
    store.setOvRide(kDemand, 29, true);
    Defaults68(store, globals);
    expectAnswers(store,
                  kDemand,
                  {{1, "Daniel R. Castellano"},
                   {2, ""},
                   {3, "88 East Broad Street"},
                   {17, ""},
                   // The e-mail is filled even when overridden: only the
                   // letterhead and the signer are guarded.
                   {29, "dc@example.com"}},
                  "overridden");
    EXPECT_TRUE(store.text(kDemand, 6).endsWith(QString::number(QDate::currentDate().year())));
}

// The verb in 5 follows the number of releasors, and the pronouns in 7, 8, 19 and 20 follow the
// first one's gender letter in either case. F gives she and her, m gives he and his, no letter
// gives it and its, and two releasors give they and their.
TEST(GeneralRelease, WordsTheReleasorsByTheirNumberAndTheFirstOnesGender)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"a woman",
         {{70, "Ingrid Halvorsen"}, {71, "F"}},
         {{5, "does"}, {7, "she"}, {8, "her"}, {19, "she"}, {20, "her"}}},
        {"a man",
         {{70, "Erik Halvorsen"}, {71, "m"}},
         {{5, "does"}, {7, "he"}, {8, "his"}, {19, "he"}, {20, "his"}}},
        // A company has no gender: it releases in its own name.
        {"a company",
         {{70, "Halvorsen Landscaping, LLC"}},
         {{5, "does"}, {7, "it"}, {8, "its"}, {19, "it"}, {20, "its"}}},
        {"a couple",
         {{70, "Ingrid Halvorsen"}, {71, "F"}, {73, "Erik Halvorsen"}, {74, "M"}},
         {{5, "do"}, {7, "they"}, {8, "their"}, {19, "they"}, {20, "their"}}},
    };
    for (const auto& c : cases)
        expectRulesGive(Calc73, kRelease, c.input, c.expected, c.name);
}

// Answer 40 keeps what was typed, commas included, and its words go to answer 2: 25,000.50 reads
// as Twenty Five Thousand and 50/100, and an empty figure as No and 00/100.
TEST(GeneralRelease, ConsiderationInWordsLeavesTheTypedFigureAlone)
{
    const struct
    {
        const char* typed;
        const char* words;
    } cases[] = {
        {"25000", "Twenty Five Thousand and 00/100"},
        {"25,000.50", "Twenty Five Thousand and 50/100"},
        {"", "No and 00/100"},
    };
    for (const auto& c : cases)
        expectRulesGive(Calc73, kRelease, {{40, c.typed}}, {{40, c.typed}, {2, c.words}}, c.typed);
}

// A person in row 1 and a company in row 2 release. Answers 9, 17 and 25 and both names go to
// capitals, and the joined party text in 3 is copied as typed into 18.
TEST(GeneralRelease, EveryReleasorSignsAsReleasorACompanyThroughItsAcknowledgingOfficer)
{
    TAnswer store;
    fill(store,
         kRelease,
         {{3, "Ingrid Halvorsen and Halvorsen Landscaping, LLC"},
          {70, "Ingrid Halvorsen"},
          {71, "F"},
          {73, "Halvorsen Landscaping, LLC"},
          {9, "Henrik Sørensen"},
          {17, "Franklin"},
          {25, "Maria L. Becker"}});
    runTwice(Calc73, store, kRelease, "release");
    expectAnswers(store,
                  kRelease,
                  {{9, "HENRIK SØRENSEN"},
                   {17, "FRANKLIN"},
                   {25, "MARIA L. BECKER"},
                   {18, "Ingrid Halvorsen and Halvorsen Landscaping, LLC"},
                   {50, "INGRID HALVORSEN"},
                   {51, "HALVORSEN LANDSCAPING, LLC"}},
                  "release");
    // The company's paragraph closes the block with By and Its lines of 29 and 28 underscores.
    EXPECT_EQ(
        store.text(kRelease, 193),
        kLine + QStringLiteral("\\line /*50/\\line Releasor\\par /*51/,\\line Releasor\\line\\line By: ") +
            QString(29, QLatin1Char('_')) + QStringLiteral("\\line Its: ") + QString(28, QLatin1Char('_')));
    // With a company among the releasors, answer 194 names the person and the company in its own
    // wording instead of referring to answer 18.
    const QString acknowledged = store.text(kRelease, 194);
    EXPECT_TRUE(acknowledged.startsWith(QStringLiteral("Ingrid Halvorsen and ")))
        << acknowledged.toStdString();
    EXPECT_TRUE(acknowledged.contains(QStringLiteral("Halvorsen Landscaping, LLC")))
        << acknowledged.toStdString();

    // Persons alone are named as the party list joined them.
    TAnswer persons;
    // With persons alone, answer 194 is only the reference to answer 18.
    fill(persons, kRelease, {{3, "Ingrid Halvorsen"}, {70, "Ingrid Halvorsen"}, {71, "F"}});
    Calc73(persons);
    EXPECT_EQ(persons.text(kRelease, 194), QStringLiteral("/*18/"));
}

// Defaults73 fills empty answers from the globals and puts the county in capitals, so Franklin
// becomes FRANKLIN. The typed Worthington in 21 stays although a city default is set, and answer 1
// is dated in the current year.
TEST(GeneralRelease, DefaultsFillTheNotaryDateAndPreparerOnlyWhenEmpty)
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::County, QStringLiteral("Franklin"));
    globals.setValue(GlobalDefault::City, QStringLiteral("Columbus"));
    globals.setValue(GlobalDefault::Month, QStringLiteral("May"));
    globals.setValue(GlobalDefault::Year, QStringLiteral("2025"));
    globals.setValue(GlobalDefault::Notary, QStringLiteral("Maria L. Becker"));
    globals.setValue(GlobalDefault::AttorneyName, QStringLiteral("Daniel R. Castellano"));
    globals.setValue(GlobalDefault::SupremeCtRegNo, QStringLiteral("0081234"));
    TAnswer store;
    store.setText(kRelease, 21, QStringLiteral("Worthington"));
    Defaults73(store, globals);
    expectAnswers(store,
                  kRelease,
                  {{17, "FRANKLIN"},
                   {21, "Worthington"},
                   {23, "May"},
                   {24, "2025"},
                   {25, "Maria L. Becker"},
                   {26, "Daniel R. Castellano"},
                   {192, "0081234"}},
                  "release");
    EXPECT_TRUE(store.text(kRelease, 1).endsWith(QString::number(QDate::currentDate().year())));
}

// A debt collector's first letter without these statements breaks federal
// law; a demand letter may not threaten criminal or disciplinary charges to
// gain an advantage in a civil claim.
TEST(Letters, TemplatesCarryTheRequiredNoticesAndNoForbiddenThreats)
{
    // Each letter lists phrases its template must contain and phrases it must not; the collection
    // letter forbids none.
    const struct
    {
        int pageNo;
        QStringList required;
        QStringList forbidden;
    } letters[] = {
        {kCollection,
         {QStringLiteral("from a debt collector"),
          QStringLiteral("attempt to collect a debt"),
          QStringLiteral("any information obtained will be used for that purpose"),
          QStringLiteral("the amount of the debt is /*19/ Dollars ($/*20/)"),
          QStringLiteral("/*24/ is the creditor to whom the debt is owed"),
          QStringLiteral(
              "within thirty days after your receipt of this notice, dispute the validity of the debt"),
          QStringLiteral("obtain verification of the debt"),
          QStringLiteral(
              "name and address of the original creditor, if different from the current creditor")},
         {}},
        {kDemand,
         {QStringLiteral("civil action")},
         {QStringLiteral("criminal"),
          QStringLiteral("prosecut"),
          QStringLiteral("police"),
          QStringLiteral("arrest"),
          QStringLiteral("grievance"),
          QStringLiteral("disciplinary")}},
    };
    for (const auto& letter : letters) {
        // simplified collapses line breaks and runs of spaces into single spaces, so a phrase
        // wrapped across lines of the file still matches.
        const QString rtf = templateText(letter.pageNo).simplified();
        ASSERT_FALSE(rtf.isEmpty()) << letter.pageNo;
        // Case is ignored, so a required phrase that opens a sentence with a capital still counts.
        for (const QString& text : letter.required)
            EXPECT_TRUE(rtf.contains(text, Qt::CaseInsensitive))
                << letter.pageNo << ": " << text.toStdString();
        // Fragments match inside longer words, so prosecut catches both prosecute and prosecution.
        for (const QString& text : letter.forbidden)
            EXPECT_FALSE(rtf.contains(text, Qt::CaseInsensitive))
                << letter.pageNo << ": " << text.toStdString();
    }
}
