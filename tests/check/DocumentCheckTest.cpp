/*
 * Tests the document check against copies of the shipped screens and templates. Each case of the
 * seam table spoils one file of a page and expects a finding, compared by prefix as "kind
 * subject", that is absent before the spoil and present after it. The other tests cover how
 * template variables are scanned, how a screen file reads its controls and labels, and how the
 * allow list is parsed. Every check is built fresh on the work folder, so it always sees the files
 * as they are when it is called.
 */
#include "check/DocumentCheck.h"

#include "QtPrinters.h"
#include "check/AllowList.h"
#include "check/ScreenFile.h"
#include "check/TemplateVariables.h"
#include "core/FileError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace scrivix;

namespace {

// SCRIVIX_DATA_DIR must expand to a string literal, since QStringLiteral takes it as one.
const QString kData = QStringLiteral(SCRIVIX_DATA_DIR);

// The shipped screens and templates of the two deeds, copied so a test can
// spoil one side of a page and see the check find the seam.
class DocumentCheckTest : public ::testing::Test
{
public:
    // Fresh copies of the shipped files, whatever an earlier case spoiled.
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        for (const char* folder : {"PSF", "Templates"}) {
            const QString name = QLatin1String(folder);
            // QFile::copy does not overwrite an existing file, so each folder is emptied first;
            // otherwise a spoiled file from an earlier case would survive.
            QDir(work.filePath(name)).removeRecursively();
            QDir().mkpath(work.filePath(name));
            for (const QString& file : QDir(kData + QLatin1Char('/') + name).entryList(QDir::Files))
                QFile::copy(kData + QLatin1Char('/') + name + QLatin1Char('/') + file,
                            work.filePath(name + QLatin1Char('/') + file));
        }
    }

    QString screen(int pageNo) const { return work.filePath(QStringLiteral("PSF/page%1.psf").arg(pageNo)); }
    QString document(int pageNo) const
    {
        return work.filePath(QStringLiteral("Templates/page%1.rtf").arg(pageNo));
    }

    // An ASSERT here returns only from this helper, not from the test. If the file cannot be
    // opened, it is left unchanged and the test fails.
    void edit(const QString& path, const std::function<void(QByteArray&)>& change)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        // The change works on the raw bytes of the file, so a search text must match its bytes and
        // whitespace exactly.
        change(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // The findings of a page as "kind subject".
    QStringList findings(int pageNo, bool named = true) const
    {
        QStringList keys;
        const DocumentCheck check(work.filePath(QStringLiteral("Templates")),
                                  work.filePath(QStringLiteral("PSF")));
        for (const DocumentCheck::Finding& finding : check.checkPage(pageNo, named))
            keys.append(finding.kind + QLatin1Char(' ') + QString::number(finding.subject));
        return keys;
    }

    QTemporaryDir work;
};

// A text edit bound to an answer, as a screen designer would add one.
QByteArray editWithTag(const char* name, int tag)
{
    // The thousands digit of the Tag is the edit kind and the rest is the answer. 1500 is a text
    // edit on answer 500, 1005 a second field on answer 5, and 7001 a kind no binding knows.
    return QByteArrayLiteral("<widget class=\"QLineEdit\" name=\"") + name +
           QByteArrayLiteral("\"><property name=\"Tag\" stdset=\"0\"><number>") + QByteArray::number(tag) +
           QByteArrayLiteral("</number></property></widget>");
}

QByteArray buttonWithTag(const char* name, int tag)
{
    // A button's whole tag is the finding's subject, such as 281 or 249.
    return QByteArrayLiteral("<widget class=\"QPushButton\" name=\"") + name +
           QByteArrayLiteral("\"><property name=\"Tag\" stdset=\"0\"><number>") + QByteArray::number(tag) +
           QByteArrayLiteral("</number></property></widget>");
}

// Puts a control into the screen's top widget.
void addControl(QByteArray& psf, const QByteArray& control)
{
    // The last closing tag in the file is the top widget's, so the control is inserted as its
    // child.
    const qsizetype end = psf.lastIndexOf("</widget>");
    psf.insert(end, control);
}

void addToTemplate(QByteArray& rtf, const QByteArray& text)
{
    // The last brace closes the RTF document, so the text is inserted inside it, in a paragraph of
    // its own.
    const qsizetype end = rtf.lastIndexOf('}');
    rtf.insert(end, "\\par " + text + "\\par\r\n");
}

} // namespace

TEST_F(DocumentCheckTest, FindsEachKindOfSeam)
{
    const struct
    {
        const char* seam;
        int pageNo;
        std::function<void(DocumentCheckTest&)> spoil;
        const char* finding;
    } cases[] = {
        {"a template variable nothing fills",
         0,
         [](DocumentCheckTest& t) {
             t.edit(t.document(0), [](QByteArray& rtf) { addToTemplate(rtf, "Witness: /*500/"); });
         },
         "unfilled-variable 500"},
        {"a screen question nothing prints",
         0,
         [](DocumentCheckTest& t) {
             t.edit(t.screen(0), [](QByteArray& psf) { addControl(psf, editWithTag("edtSpare", 1500)); });
         },
         "unprinted-question 500"},
        {"a variable broken by formatting",
         1,
         [](DocumentCheckTest& t) {
             // A formatting group inside a variable breaks it, and such a finding has no answer
             // number; the expectation therefore gives the kind alone and matches by prefix.
             t.edit(t.document(1), [](QByteArray& rtf) { addToTemplate(rtf, "Parcel /*2{\\b 1}/"); });
         },
         "broken-variable"},
        {"a page with rules but no screen",
         1,
         [](DocumentCheckTest& t) { QFile::remove(t.screen(1)); },
         "missing-screen -1"},
        {"a page with rules but no template",
         0,
         [](DocumentCheckTest& t) { QFile::remove(t.document(0)); },
         "missing-template -1"},
        {"a party list whose answers nobody uses",
         1,
         [](DocumentCheckTest& t) {
             t.edit(t.screen(1), [](QByteArray& psf) { addControl(psf, buttonWithTag("btnSpare", 281)); });
         },
         "unused-party-list 281"},
        {"a dialog button that opens nothing",
         1,
         [](DocumentCheckTest& t) {
             t.edit(t.screen(1), [](QByteArray& psf) { addControl(psf, buttonWithTag("btnNothing", 249)); });
         },
         "no-dialog 249"},
        {"an edit kind no binding knows",
         0,
         [](DocumentCheckTest& t) {
             t.edit(t.screen(0), [](QByteArray& psf) { addControl(psf, editWithTag("edtOdd", 7001)); });
         },
         "tag-out-of-range 7001"},
        {"two fields on one answer",
         0,
         [](DocumentCheckTest& t) {
             t.edit(t.screen(0), [](QByteArray& psf) { addControl(psf, editWithTag("edtAgain", 1005)); });
         },
         "bound-twice 5"},
        {"a first field the preparer cannot type in",
         0,
         [](DocumentCheckTest& t) {
             t.edit(t.screen(0), [](QByteArray& psf) {
                 // This relies on the exact line break and indentation after Tag 1001 in the
                 // shipped page0.psf. If that layout changes, nothing is replaced and the after
                 // check fails.
                 psf.replace("<number>1001</number>\n        </property>",
                             "<number>1001</number>\n        </property><property name=\"StyleLookup\" "
                             "stdset=\"0\"><string>EditOverrideable</string></property>");
             });
         },
         "computed-first-focus 1001"},
        // The executors' names print through the signature block's own variables.
        {"the signature block the template lost",
         0,
         [](DocumentCheckTest& t) {
             t.edit(t.document(0), [](QByteArray& rtf) { rtf.replace("/*193/", ""); });
         },
         "unprinted-output 45"},
        {"a rule output the template lost",
         0,
         [](DocumentCheckTest& t) {
             t.edit(t.document(0), [](QByteArray& rtf) { rtf.replace("/*20/", "the price"); });
         },
         "unprinted-output 20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seam);
        // SetUp is called again for each case to restore the shipped files before that case's
        // spoil.
        SetUp();
        // Taking the findings before the spoil proves the change causes the finding rather than
        // the shipped files.
        const QStringList before = findings(c.pageNo);
        c.spoil(*this);
        const QStringList after = findings(c.pageNo);
        const QString expected = QString::fromUtf8(c.finding);
        // A prefix match lets a page-wide finding (subject -1) or a subjectless kind match
        // whatever follows it.
        const auto found = [&expected](const QStringList& keys) {
            return std::any_of(
                keys.begin(), keys.end(), [&](const QString& key) { return key.startsWith(expected); });
        };
        EXPECT_FALSE(found(before)) << before.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(found(after)) << after.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(DocumentCheckTest, APageWithNoneOfItsPartsIsSkippedUnlessNamed)
{
    // Page 76 is reserved: no rule set, defaults, screen or template.
    EXPECT_TRUE(findings(76, false).isEmpty());
    // Asked for by name, an empty page still reports both its missing screen and its missing
    // template.
    EXPECT_EQ(findings(76, true),
              (QStringList{QStringLiteral("missing-screen -1"), QStringLiteral("missing-template -1")}));
}

TEST(TemplateVariables, ReadsVariablesAsTheMergeDoesAndFlagsBrokenOnes)
{
    const TemplateVariables scan = TemplateVariables::scan(QStringLiteral(
        "{\\rtf1{\\*\\generator x}\\par Sold /*3/ for $/%5/, day /^13\r\n1/ and/or 50%, 1/5/2018,\n"
        "/*2{\\b 4}/ /$12345/ /&7/"));
    QStringList variables;
    for (const TemplateVariables::Variable& v : scan.variables())
        variables.append(QStringLiteral("%1%2@%3").arg(v.kindCharacter).arg(v.answerNo).arg(v.line));
    EXPECT_EQ(variables,
              (QStringList{QStringLiteral("*3@1"),
                           QStringLiteral("%5@1"),
                           QStringLiteral("^131@1"),
                           QStringLiteral("&7@3")}));
    QStringList broken;
    for (const TemplateVariables::Broken& b : scan.broken())
        broken.append(b.text.left(4));
    // Only the first four characters are compared, enough to tell the broken variables apart.
    EXPECT_EQ(broken, (QStringList{QStringLiteral("/*2{"), QStringLiteral("/$12")}));
}

TEST(ScreenFile, ReadsControlsTagsAndLabels)
{
    // Reads the shipped file itself, since no case here spoils it.
    const ScreenFile screen = ScreenFile::read(kData + QStringLiteral("/PSF/page0.psf"));
    const ScreenFile::Control* day = screen.focusableByTag(1009);
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->kind, ScreenFile::Kind::Edit);
    EXPECT_EQ(ScreenFile::inputAnswer(*day), 9);
    EXPECT_FALSE(screen.labelFor(5).isEmpty());               // the probate case number's label
    EXPECT_FALSE(screen.labelFor(6).contains(QChar(0x2026))); // the executors' button, without its ellipsis
    EXPECT_THROW(ScreenFile::parse("<ui><widget class=\"QWidget\"></ui>"), FileError);
}

TEST(AllowList, NamesFindingsWithTheirReasonAndKeepsTrackOfUnusedLines)
{
    // A line holds a page, a kind, a subject and a reason. A line starting with "#" is skipped,
    // though it still counts toward the line numbers.
    const AllowList list =
        AllowList::parse(QStringLiteral("# reviewed\n"
                                        "0 unprinted-output 45  names print in the captions\n"
                                        "1 unprinted-output 44  kept for older templates\n"));
    EXPECT_TRUE(list.allows({0, QStringLiteral("unprinted-output"), 45, {}, true}));
    EXPECT_FALSE(list.allows({1, QStringLiteral("unprinted-output"), 45, {}, true}));
    ASSERT_EQ(list.unused().size(), 1);
    EXPECT_EQ(list.unused().constFirst().line, 3);
    EXPECT_THROW(AllowList::parse(QStringLiteral("0 unprinted-output 45\n")), FileError); // no reason
}
