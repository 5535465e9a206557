/*
 * Tests the shared rule helpers against a page-5 party block and scratch answers. The helpers
 * covered are party counting and gender, signature and acknowledgement wording, amount pairs,
 * closing periods, defaults, global transfer, the document-page table, clause switches, dower
 * release and overrides. Each case fills a fresh TAnswer, views one page through PageAnswers,
 * calls the helper and compares the text it leaves or returns. Table-driven cases stream their
 * name into any failure, so a broken row can be told from the others.
 */
#include "rules/RuleFramework.h"
#include "MessageRecorder.h"
#include "QtPrinters.h"
#include "core/DocumentPages.h"
#include "core/GlobalDefaults.h"
#include "core/TAnswer.h"
#include "rules/PageRules.h"
#include "rules/TransferGlobals.h"
#include "text/Messages.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

using namespace scrivix;

namespace {

// Answer number of the first party row's name on page 5; nameAnswer(kFirst, row) finds later rows,
// and each row's gender is the answer right after its name.
constexpr int kFirst = 70;

// A party block of page 5 (a page without rules of its own) from its rows:
// name and gender.
struct Row
{
    const char* name;
    // Gender as typed: "M", "F", a lower-case letter, a word, or empty for an entity.
    const char* gender;
};

// Writes rows in order from row 0, including empty names and genders, so a case can leave a gap in
// the middle of the block; rows past the list stay unwritten.
void fillBlock(TAnswer& store, std::initializer_list<Row> rows)
{
    int row = 0;
    for (const Row& r : rows) {
        store.setText(5, nameAnswer(kFirst, row), QString::fromUtf8(r.name));
        store.setText(5, nameAnswer(kFirst, row) + 1, QString::fromUtf8(r.gender));
        ++row;
    }
}

// UTF-8 conversion so accented names such as José Peña keep their letters.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// The 33-underscore signature line both signature builders print; the tests count it to count
// signature lines.
const QString kLine = QString(33, QLatin1Char('_'));

} // namespace

// The cases show that the count and the plural flag differ. Count is the number of non-empty
// names, so a blank " " counts. Plural follows whether row 2 holds a name: "one name in row 2" is
// plural with a count of 1, and "rows 1 and 3 only" is singular with a count of 2. Only an exact
// "M", "m" or "F" gives a gender; "Male", "X" and "" give Neuter.
TEST(PartyBlock, PluralCountAndGender)
{
    const struct
    {
        const char* name;
        std::initializer_list<Row> rows;
        bool plural;
        int count;
        GenderClass gender;
    } cases[] = {
        {"empty", {}, false, 0, GenderClass::Neuter},
        {"one man", {{"John Smith", "M"}}, false, 1, GenderClass::Masculine},
        {"lower-case m", {{"John Smith", "m"}}, false, 1, GenderClass::Masculine},
        {"one woman", {{"Mary Smith", "F"}}, false, 1, GenderClass::Feminine},
        {"the word Male", {{"John Smith", "Male"}}, false, 1, GenderClass::Neuter},
        {"an X", {{"Acme Trust Co.", "X"}}, false, 1, GenderClass::Neuter},
        {"a company", {{"Acme Trust Co.", ""}}, false, 1, GenderClass::Neuter},
        {"rows 1 and 3 only",
         {{"John Smith", "M"}, {"", ""}, {"Ann Lee", "F"}},
         false,
         2,
         GenderClass::Masculine},
        {"one name in row 2", {{"", "F"}, {"Ann Lee", "F"}}, true, 1, GenderClass::Feminine},
        {"two", {{"John Smith", "M"}, {"Mary Smith", "F"}}, true, 2, GenderClass::Masculine},
        {"a blank name counts", {{" ", ""}}, false, 1, GenderClass::Neuter},
    };
    // A fresh store per case keeps one case's rows from leaking into the next.
    for (const auto& c : cases) {
        TAnswer store;
        fillBlock(store, c.rows);
        const PageAnswers answers(store, 5);
        EXPECT_EQ(isPlural(answers, kFirst), c.plural) << c.name;
        EXPECT_EQ(partyCount(answers, kFirst), c.count) << c.name;
        // kFirst + 1 is the first row's gender answer, so "one name in row 2" reads Feminine from
        // the unnamed first row.
        EXPECT_EQ(genderClass(answers, kFirst + 1), c.gender) << c.name;
    }
}

TEST(SignatureBlock, PutsEveryFurtherSignerUnderALineOfHisOwn)
{
    TAnswer store;
    fillBlock(store, {{"John Smith", "M"}, {"", ""}, {"Jos\u00e9 Pe\u00f1a", "M"}});
    const PageAnswers answers(store, 5);
    // A count of 0 gives an empty block, and a count of 1 gives the capitalised name with no
    // signature line.
    EXPECT_EQ(signatureBlock(answers, kFirst, 0), QString());
    EXPECT_EQ(signatureBlock(answers, kFirst, 1), s("JOHN SMITH"));
    // Rows are taken by position: a count of 2 with an empty row 2 prints
    // that row, and row 3 is left out.
    EXPECT_EQ(signatureBlock(answers, kFirst, partyCount(answers, kFirst)),
              s("JOHN SMITH\\par\\par\\tab ") + kLine + s("\\par\\tab "));
    // Capitalisation covers accented letters, é to É and ñ to Ñ. Each further signer gets a tab, a
    // line and a tab before the name, even when that row is empty.
    EXPECT_EQ(signatureBlock(answers, kFirst, 3),
              s("JOHN SMITH\\par\\par\\tab ") + kLine + s("\\par\\tab \\par\\par\\tab ") + kLine +
                  s("\\par\\tab JOS\u00c9 PE\u00d1A"));

    // The checks below expect rows named Heir 1 to Heir 10, so the first signer has no line and
    // the other nine each have one.
    TAnswer ten;
    for (int row = 0; row < PartyRows; ++row)
        ten.setText(5, nameAnswer(kFirst, row), QStringLiteral("Heir %1").arg(row + 1));
    const QString block =
        signatureBlock(PageAnswers(ten, 5), kFirst, partyCount(PageAnswers(ten, 5), kFirst));
    // Nine lines for ten signers, because the first name stands alone at the top.
    EXPECT_EQ(block.count(kLine), 9);
    EXPECT_TRUE(block.startsWith(s("HEIR 1\\par")));
    EXPECT_TRUE(block.endsWith(s("\\par\\tab HEIR 10")));
}

namespace {

// The capacity each signer of the test block signs in, by the signer's gender.
QString testCapacity(GenderClass gender)
{
    return gender == GenderClass::Feminine ? s("Trustee (she) of /*8/") : s("Trustee of /*8/");
}

// The names in capitals of the test block's first four rows.
constexpr CopyRow kCapitals[] = {{10, 70}, {11, 73}, {12, 76}, {13, 79}};

} // namespace

TEST(SignatureBlock, NamesTheCapacityUnderEverySigner)
{
    // A person signs on a line, then a line break, then the name reference and capacity.
    const QString line = kLine + s("\\line ");
    // An entity (empty gender) is written as its name reference followed by a comma and its
    // capacity, with no line. One "By:" and "Its:" pair for its officer closes the whole block,
    // after every signer.
    const QString byAndIts = s("\\line\\line By: ") + QString(29, QLatin1Char('_')) + s("\\line Its: ") +
                             QString(28, QLatin1Char('_'));
    const struct
    {
        const char* name;
        std::initializer_list<Row> rows;
        QString block;
    } cases[] = {
        {"nobody", {}, QString()},
        {"one woman", {{"Mary Smith", "F"}}, line + s("/*10/\\line Trustee (she) of /*8/")},
        {"a man and a woman, each with a capacity of his or her own",
         {{"John Smith", "M"}, {"Mary Smith", "F"}},
         line + s("/*10/\\line Trustee of /*8/\\par ") + line + s("/*11/\\line Trustee (she) of /*8/")},
        {"a company signs through an officer",
         {{"Ohio Trust Co.", ""}},
         s("/*10/,\\line Trustee of /*8/") + byAndIts},
        {"a person and a company",
         {{"Mary Smith", "f"}, {"Ohio Trust Co.", ""}},
         line + s("/*10/\\line Trustee (she) of /*8/\\par /*11/,\\line Trustee of /*8/") + byAndIts},
        // Every named row signs, wherever it stands: an empty row 2 leaves no
        // empty signature, and row 3 is not left out.
        {"rows 1 and 3",
         {{"John Smith", "M"}, {"", ""}, {"Ann Lee", "F"}},
         line + s("/*10/\\line Trustee of /*8/\\par ") + line + s("/*12/\\line Trustee (she) of /*8/")},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fillBlock(store, c.rows);
        // signersOf skips unnamed rows and asks testCapacity for each signer's capacity; the
        // lower-case "f" of "a person and a company" still gives the "(she)" wording.
        const QList<Signer> signers = signersOf(PageAnswers(store, 5), kCapitals, testCapacity);
        EXPECT_EQ(signatureBlockWithCapacities(signers), c.block) << c.name;
    }

    // Ten signers: ten signature lines, each with the capacity under the name.
    constexpr CopyRow tenCapitals[] = {
        {10, 70}, {11, 73}, {12, 76}, {13, 79}, {14, 82}, {15, 85}, {16, 88}, {17, 91}, {18, 94}, {19, 97}};
    TAnswer ten;
    for (int row = 0; row < PartyRows; ++row) {
        ten.setText(5, nameAnswer(kFirst, row), QStringLiteral("Heir %1").arg(row + 1));
        ten.setText(5, nameAnswer(kFirst, row) + 1, s("M"));
    }
    const QString block =
        signatureBlockWithCapacities(signersOf(PageAnswers(ten, 5), tenCapitals, testCapacity));
    // Unlike signatureBlock, the first signer here also gets a line, giving ten lines for ten
    // signers.
    EXPECT_EQ(block.count(kLine), 10);
    EXPECT_EQ(block.count(s("Trustee of /*8/")), 10);
    EXPECT_TRUE(block.endsWith(s("/*19/\\line Trustee of /*8/")));
}

// The third argument comes back unchanged when only persons sign. Otherwise names join in row
// order with ", " and a final " and ", and each entity gets officer blanks and an entity phrase.
// An "X" gender marks an entity just as an empty one does.
TEST(SignatureBlock, AcknowledgementNamesACompanysOfficer)
{
    // Blanks for the officer's name and title, ending in " of " before the entity's name.
    const QString officer =
        QString(20, QLatin1Char('_')) + s(", ") + QString(20, QLatin1Char('_')) + s(" of ");
    const QString corporation =
        s(", a ") + QString(12, QLatin1Char('_')) + s(" corporation, on behalf of the corporation");
    const struct
    {
        const char* name;
        std::initializer_list<Row> rows;
        QString named;
    } cases[] = {
        {"persons only: the joined names", {{"John Smith", "M"}, {"Mary Smith", "F"}}, s("/*54/")},
        {"a company", {{"Ohio Trust Co.", ""}}, officer + s("Ohio Trust Co.") + corporation},
        {"a person and a company",
         {{"Mary Smith", "F"}, {"Ohio Trust Co.", ""}},
         s("Mary Smith and ") + officer + s("Ohio Trust Co.") + corporation},
        {"three, the company first",
         {{"Ohio Trust Co.", "X"}, {"John Smith", "M"}, {"Mary Smith", "F"}},
         officer + s("Ohio Trust Co.") + corporation + s(", John Smith and Mary Smith")},
        // The kind of entity the name says it is.
        {"a limited liability company",
         {{"Harborview Holdings, L.L.C.", ""}},
         officer + s("Harborview Holdings, L.L.C.") + s(", a ") + QString(12, QLatin1Char('_')) +
             s(" limited liability company, on behalf of the company")},
        {"a partnership",
         {{"Reyes Family Partners LP", ""}},
         officer + s("Reyes Family Partners LP") + s(", a ") + QString(12, QLatin1Char('_')) +
             s(" limited partnership, on behalf of the partnership")},
        {"a kind the name does not tell",
         {{"First National Bank of Ohio", ""}},
         officer + s("First National Bank of Ohio, on its behalf")},
        {"not an LLC by accident", {{"Allcorp Inc.", ""}}, officer + s("Allcorp Inc.") + corporation},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fillBlock(store, c.rows);
        EXPECT_EQ(acknowledgingSigners(PageAnswers(store, 5), kCapitals, s("/*54/")), c.named) << c.name;
    }
}

// writeAmountPair reads the amount typed at 21 and rewrites it as a figure. It drops "$" and
// commas, adds thousands separators and pads to two decimals, so "$1,250.5" becomes "1,250.50". It
// puts the words, with cents over 100, in 20. Empty input gives zero silently, while unreadable
// input gives zero and one message.
TEST(SharedWording, AmountPairsAndClosingPeriods)
{
    const struct
    {
        const char* typed;
        const char* figure;
        const char* words;
        int messages;
    } amounts[] = {
        {"12500", "12,500.00", "Twelve Thousand Five Hundred and 00/100", 0},
        {"$1,250.5", "1,250.50", "One Thousand Two Hundred Fifty and 50/100", 0},
        {"", "0.00", "No and 00/100", 0},
        {"twelve", "0.00", "No and 00/100", 1},
    };
    for (const auto& c : amounts) {
        // Recorder made per case, so its count covers only this case's messages.
        MessageRecorder recorder;
        TAnswer store;
        PageAnswers answers(store, 5);
        answers.set(21, s(c.typed));
        writeAmountPair(answers, 21, 20);
        EXPECT_EQ(answers[21], s(c.figure)) << c.typed;
        EXPECT_EQ(answers[20], s(c.words)) << c.typed;
        EXPECT_EQ(recorder.texts().size(), c.messages) << c.typed;
        // Running again on its own result changes nothing and reports nothing more.
        writeAmountPair(answers, 21, 20);
        EXPECT_EQ(answers[21], s(c.figure)) << c.typed;
        EXPECT_EQ(recorder.texts().size(), c.messages) << c.typed;
    }

    // A period is added unless the text is empty or already ends in ".", "?" or "!"; whitespace is
    // not trimmed, so " " becomes " .".
    const struct
    {
        const char* text;
        const char* closed;
    } periods[] = {{"", ""},
                   {"Volume 12, Page 4", "Volume 12, Page 4."},
                   {"Lot 42.", "Lot 42."},
                   {" ", " ."},
                   {"Can you call me?", "Can you call me?"},
                   {"Thank you!", "Thank you!"}};
    for (const auto& c : periods) {
        TAnswer store;
        PageAnswers answers(store, 5);
        answers.set(8, s(c.text));
        addClosingPeriod(answers, 8);
        EXPECT_EQ(answers[8], s(c.closed)) << c.text;
    }
}

// Answer 4 keeps its typed text. The Capitals form upper-cases the county for answer 3. Month is
// never set in globals, so answer 5 stays empty. TodayInWords ignores globals and writes today's
// date, starting with the English month name and ending with the year.
TEST(Defaults, FillOnlyEmptyAnswers)
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::County, s("Franklin"));
    globals.setValue(GlobalDefault::Notary, s("Nora Public"));
    const DefaultsRow list[] = {
        {2, GlobalDefault::County},
        {3, GlobalDefault::County, DefaultsRow::Form::Capitals},
        {4, GlobalDefault::Notary},
        {5, GlobalDefault::Month},
        {6, GlobalDefault::Month, DefaultsRow::Form::TodayInWords},
    };
    TAnswer store;
    PageAnswers answers(store, 5);
    answers.set(4, s("typed by the preparer"));
    applyDefaults(answers, list, globals);
    EXPECT_EQ(answers[2], s("Franklin"));
    EXPECT_EQ(answers[3], s("FRANKLIN"));
    EXPECT_EQ(answers[4], s("typed by the preparer"));
    EXPECT_EQ(answers[5], QString());
    EXPECT_TRUE(answers[6].endsWith(QString::number(QDate::currentDate().year())));
    EXPECT_TRUE(answers[6].startsWith(QLocale(QLocale::English).monthName(QDate::currentDate().month())));

    // Guarded defaults pass over an answer typed over, even one typed empty.
    TAnswer guarded;
    // Flags answer 2 as overridden while its text is empty; the guarded call must still pass over
    // it, while answer 3, unflagged, is filled.
    guarded.setOvRide(5, 2, true);
    PageAnswers guardedAnswers(guarded, 5);
    // first(2) limits the guarded run to the two county rows.
    applyDefaultsUnlessOverridden(guardedAnswers, std::span(list).first(2), globals);
    EXPECT_EQ(guardedAnswers[2], QString());
    EXPECT_EQ(guardedAnswers[3], s("FRANKLIN"));
}

TEST(TransferGlobals, WarnsWithoutAPreparerAndFillsTheCurrentPageOnce)
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::County, s("Franklin"));
    {
        MessageRecorder recorder;
        TAnswer store;
        // With no attorney name set, one message is expected, yet page 0, the page passed in, is
        // still filled. Page 1 is left alone.
        TransferGlobals(store, 0, globals);
        EXPECT_EQ(recorder.texts(), QStringList({CreateErrorString(11300)}));
        EXPECT_EQ(store.text(0, 2), s("Franklin"));
        EXPECT_EQ(store.text(0, 52), s("FRANKLIN"));
        EXPECT_TRUE(store.text(1, 9).isEmpty());
    }
    globals.setValue(GlobalDefault::AttorneyName, s("Alice Attorney"));
    {
        MessageRecorder recorder;
        TAnswer store;
        // Once an attorney name is set, no message is raised and page 1 takes the name in answer
        // 38.
        TransferGlobals(store, 1, globals);
        const QByteArray firstRun;
        EXPECT_TRUE(recorder.texts().isEmpty());
        EXPECT_EQ(store.text(1, 38), s("Alice Attorney"));
        store.setText(1, 9, s("Delaware"));
        // A second transfer keeps the county the preparer typed in answer 9.
        TransferGlobals(store, 1, globals);
        EXPECT_EQ(store.text(1, 9), s("Delaware"));

        // No page on screen, or a page without defaults: nothing is written.
        TAnswer untouched;
        // -1 stands for no page on screen; page 5 has no defaults routine.
        TransferGlobals(untouched, -1, globals);
        TransferGlobals(untouched, 5, globals);
        for (int page : {0, 1, 5})
            EXPECT_TRUE(untouched.text(page, 2).isEmpty() && untouched.text(page, 9).isEmpty());
    }
}

TEST(DocumentPages, OneTableOfEveryDocument)
{
    // 60 pages, though numbers reach 78: 38, 45 and 57 are gaps, and 79 and up are outside the
    // table.
    EXPECT_EQ(documentPages().size(), 60u);
    const DocumentPage* executorsDeed = documentPage(0);
    ASSERT_NE(executorsDeed, nullptr);
    EXPECT_STREQ(executorsDeed->name, "Deed, Executor's Under Will");
    EXPECT_EQ(executorsDeed->category, DocumentPage::Category::RealEstate);
    EXPECT_STREQ(documentPage(78)->name, "Gift, Anatomical");
    EXPECT_EQ(documentPage(78)->category, DocumentPage::Category::EstatePlanning);
    EXPECT_TRUE(documentPage(5)->menuOnly);
    EXPECT_TRUE(documentPage(76)->menuOnly);
    // The first field of a page: an answer's edit, a party button, or none.
    EXPECT_EQ(documentPage(0)->firstFocusTag, 1001);
    // 1001, 216, 2001 and 0 are the tags the table holds for these pages, and 0 means the page has
    // no first field.
    EXPECT_EQ(documentPage(9)->firstFocusTag, 216);
    EXPECT_EQ(documentPage(63)->firstFocusTag, 2001);
    EXPECT_EQ(documentPage(44)->firstFocusTag, 0);
    for (int pageNo : {-1, 38, 45, 57, 79, 99, 100})
        EXPECT_EQ(documentPage(pageNo), nullptr) << pageNo;
    EXPECT_NE(ruleSetFor(0), nullptr);
    EXPECT_NE(defaultsRoutineFor(1), nullptr);
    // Pages that only fill defaults, and numbers that are no calculating page.
    for (const int pageNo : {-1, 5, 38, 56, 71, 72, 78, 99, 100})
        EXPECT_EQ(ruleSetFor(pageNo), nullptr) << pageNo;
}

// Only the exact text "X" selects the clause; "x", " X" and "" write the alternative. The stale
// target is overwritten even when the alternative is empty.
TEST(RuleFramework, AClauseSwitchTakesTheClauseOnlyForAnExactX)
{
    const struct
    {
        const char* check;
        const char* otherwise;
        const char* clause;
    } cases[] = {
        {"X", "", "the clause"},
        {"x", "", ""},
        {" X", "", ""},
        {"", "", ""},
        {"", "the other", "the other"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        PageAnswers answers(store, 2);
        answers.set(69, QString::fromUtf8(c.check));
        // A stale value proves the switch always writes answer 190 rather than filling it only
        // when empty.
        answers.set(190, QStringLiteral("stale"));
        writeClauseSwitch(answers, 69, 190, QStringLiteral("the clause"), QString::fromUtf8(c.otherwise));
        EXPECT_EQ(answers[190], QString::fromUtf8(c.clause)) << c.check;
    }
}

TEST(RuleFramework, TheDowerReleaseNamesTheSpouseInBoldAndTheGrantees)
{
    // The first argument is set in bold between \b and \b0, the second follows "the said", and the
    // third comes before "heirs and assigns". The clause ends with two paragraph marks.
    EXPECT_EQ(
        dowerReleaseClause(QStringLiteral("/*34/"), QStringLiteral("/*36/"), QStringLiteral("/*37/")),
        QStringLiteral("\\tab\\b AND FOR VALUABLE CONSIDERATION /*34/ \\b0 does hereby remise, release and "
                       "forever quit-claim unto the said /*36/, /*37/ heirs and assigns, all right and "
                       "expectancy of Dower in the above-described premises.\\par\\par"));
}

TEST(RuleFramework, AnOverriddenAnswerKeepsThePreparersTextUntilTheOverrideIsCancelled)
{
    TAnswer store;
    PageAnswers answers(store, 35);
    answers.setUnlessOverridden(20, QStringLiteral("Executrix"));
    EXPECT_EQ(answers[20], QStringLiteral("Executrix"));

    store.setOvRide(35, 20, true);
    // Plain set writes regardless of the flag, standing in for the preparer's typing.
    answers.set(20, QStringLiteral("Personal Representative")); // what the preparer typed
    answers.setUnlessOverridden(20, QStringLiteral("Executrix"));
    EXPECT_EQ(answers[20], QStringLiteral("Personal Representative"));
    EXPECT_TRUE(store.ovRide(35, 20)); // writing never touches the flag

    store.setOvRide(35, 20, false);
    // Once the flag is cleared, the guarded write replaces the typed text again.
    answers.setUnlessOverridden(20, QStringLiteral("Executrix"));
    EXPECT_EQ(answers[20], QStringLiteral("Executrix"));
}
