/*
 * Tests for document output from the main window: previewing and printing merged templates, the
 * forced desktop RTF application, editing and repairing templates, the help and manual entries,
 * the search for the word processor, and the notice of printed answers left empty. Each test
 * drives public slots or actions and then inspects the fixture's recorders rather than a real
 * desktop. Those recorders are `launcher.started` and `launcher.opened` for programs and files
 * handed to the system, `prompts` for dialogs and information boxes, and `messages` for error
 * texts. The files written into the temp and templates folders are read back to check what was
 * merged.
 */
#include "MainWindowFixture.h"
#include "QtPrinters.h"
#include "core/TAnswer.h"
#include "dialogs/TfrmSelectedForms.h"
#include "text/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>

using namespace scrivix;

namespace {

// Returns an empty array when the file cannot be opened, so a missing output makes the later
// `contains` checks fail instead of crashing.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ticks a page in the selected-forms dialog and confirms it.
std::function<int(QDialog&)> choose(int pageNo)
{
    // `pageNo` is captured by value so the returned handler outlives the call. The reference
    // `dynamic_cast` throws `std::bad_cast` if another dialog type arrives. `result()` is returned
    // as the dialog's answer, as if its own loop had ended.
    return [pageNo](QDialog& dialog) {
        auto& forms = dynamic_cast<TfrmSelectedForms&>(dialog);
        forms.boxForPage(pageNo)->setChecked(true);
        forms.OkClick();
        return forms.result();
    };
}

} // namespace

TEST_F(MainWindowTest, PreviewWithoutAPageChoosesTheDocumentAndWritesTheMergedTemplate)
{
    // Field 5 holds 1250, which the merged template must spell out as "One Thousand Two Hundred
    // Fifty and 00/100". The name in field 70 must come out in capitals.
    window->answers().setText(1, 70, QStringLiteral("Ann Able"));
    window->answers().setText(1, 71, QStringLiteral("F"));
    window->answers().setText(1, 5, QStringLiteral("1250"));
    prompts.onDialog = choose(1);
    window->PreviewPrint();
    EXPECT_EQ(prompts.dialogs, QStringList({QStringLiteral("frmSelectedForms")}));
    // The chosen page becomes current, but its screen is never built, so edit 1003 does not exist.
    EXPECT_EQ(window->currentPageNo(), 1);
    EXPECT_EQ(edit(1003), nullptr); // the page's screen is not loaded

    const QString output = QDir(window->settings().tempFolder).filePath(QStringLiteral("send_temp.rtf"));
    const QByteArray document = contents(output);
    EXPECT_TRUE(document.contains("One Thousand Two Hundred Fifty and 00/100"))
        << document.left(400).toStdString();
    EXPECT_TRUE(document.contains("ANN ABLE"));
    EXPECT_FALSE(document.contains("/*"));
    // One start is expected only when the launcher succeeds and the forced RTF setting is off;
    // otherwise the document is opened rather than started.
    ASSERT_EQ(launcher.started.size(), launcher.succeeds && !window->settings().forceWordPad ? 1 : 0);
    EXPECT_TRUE(launcher.started.first().endsWith(QStringLiteral("--writer send_temp.rtf in ") +
                                                  window->settings().tempFolder));

    // While the word processor holds the last document, the next one gets another name.
    ASSERT_TRUE(QFile::remove(output));
    // Creating a directory inside the output path makes "send_temp.rtf" a folder, so nothing can
    // be written under that name, as when a word processor keeps the file open.
    ASSERT_TRUE(QDir().mkpath(QDir(output).filePath(QStringLiteral("held"))));
    window->PreviewPrint();
    ASSERT_EQ(launcher.started.size(), 2);
    // The third space-separated word of the launch record is the file name, the same position
    // EveryDocumentTest reads.
    const QString second = launcher.started.last().section(QLatin1Char(' '), 2, 2);
    EXPECT_TRUE(second.startsWith(QStringLiteral("send_temp")) && second != QStringLiteral("send_temp.rtf"))
        << second.toStdString();
    EXPECT_TRUE(contents(QDir(window->settings().tempFolder).filePath(second)).contains("ANN ABLE"));
}

TEST_F(MainWindowTest, PreviewCancelledInTheDialogDoesNothing)
{
    prompts.onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    window->PreviewPrint();
    // Cancelling leaves no page current (-1) and starts nothing.
    EXPECT_EQ(window->currentPageNo(), -1);
    EXPECT_TRUE(launcher.started.isEmpty());
}

TEST_F(MainWindowTest, ForcedWordPadOpensTheDesktopsRtfApplication)
{
    showPage(0);
    QAction* wordPad = nullptr;
    // The action has no object name to look it up by, so it is found by its visible text.
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->text() == QLatin1String("Force WordPad"))
            wordPad = action;
    }
    ASSERT_NE(wordPad, nullptr);
    wordPad->trigger();
    EXPECT_TRUE(wordPad->isChecked());
    window->PreviewPrint();
    // With the setting checked, the document goes to `opened` for the desktop's RTF handler and
    // nothing is started.
    EXPECT_TRUE(launcher.started.isEmpty());
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(QFileInfo(launcher.opened.first()).fileName(), QStringLiteral("send_temp.rtf"));

    launcher.succeeds = false;
    window->PreviewPrint();
    // A failed open reports the error text built by `CreateErrorString(11500)`.
    EXPECT_EQ(messages->texts().last(), CreateErrorString(11500));
}

TEST_F(MainWindowTest, TemplatesAreOpenedAndRepairedInTheUsersFolder)
{
    const QString page1 = QDir(window->settings().templatesFolder).filePath(QStringLiteral("page1.rtf"));
    prompts.onDialog = choose(1);
    window->findChild<QAction*>(QStringLiteral("mnuModifyTemplates"))->trigger();
    // Choosing page 1 in the dialog starts the word processor on page1.rtf in the templates
    // folder.
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_TRUE(launcher.started.first().contains(QStringLiteral("--writer page1.rtf in ") +
                                                  window->settings().templatesFolder));

    // A word processor splits an answer variable of two digits, /*13/ say,
    // with formatting of its own between them.
    QByteArray broken = contents(page1);
    const QRegularExpressionMatch variable =
        QRegularExpression(QStringLiteral("/\\*(\\d)(\\d+)/")).match(QString::fromLatin1(broken));
    ASSERT_TRUE(variable.hasMatch());
    const QByteArray whole = variable.captured(0).toLatin1();
    broken.replace(whole,
                   "/*" + variable.captured(1).toLatin1() + "{\\rtlch\\fcs1 " +
                       variable.captured(2).toLatin1() + "}/");
    ASSERT_FALSE(broken.contains(whole));
    QFile file(page1);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(broken);
    file.close();
    // The check reports completion, and the file again holds the unbroken variable with no trace
    // of the inserted group.
    window->mnuCheckTemplateClick();
    EXPECT_EQ(prompts.information, QStringList({QStringLiteral("Check and fix complete.")}));
    EXPECT_TRUE(contents(page1).contains(whole)) << whole.constData();
    EXPECT_FALSE(contents(page1).contains("rtlch"));
}

TEST_F(MainWindowTest, HelpAndManualOpenFromTheHelpMenu)
{
    window->TableofContentsClick();
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_TRUE(launcher.opened.first().endsWith(QStringLiteral("help/scrivix/default.htm")));

    // Without a manual in the program folder, the click only shows a not-found message and opens
    // nothing.
    window->ManualClick();
    EXPECT_EQ(messages->texts(), QStringList({QStringLiteral("The specified file was not found.")}));
    EXPECT_EQ(launcher.opened.size(), 1);

    QDir().mkpath(window->folders().program);
    QFile manual(QDir(window->folders().program).filePath(QStringLiteral("scrivix.pdf")));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.write("%PDF-1.4\n");
    manual.close();
    // Once a file with a PDF header exists, it is opened and no further message is added.
    window->ManualClick();
    EXPECT_EQ(messages->texts().size(), 1);
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_TRUE(launcher.opened.last().endsWith(QStringLiteral("scrivix.pdf")));
}

TEST_F(MainWindowTest, FindWordSearchesAndASecondClickForgetsThePath)
{
    const QString root = QDir(home.path()).filePath(QStringLiteral("opt"));
    const QString office = QDir(root).filePath(QStringLiteral("office7/program/SOFFICE"));
    QDir().mkpath(QFileInfo(office).path());
    QFile file(office);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The first root does not exist, so the search must carry on into the second, where the
    // program file was created.
    window->setWordSearchRoots({QDir(home.path()).filePath(QStringLiteral("nothing-here")), root});

    window->FindWordClick();
    EXPECT_EQ(window->settings().wordPath, office);
    EXPECT_EQ(prompts.information, QStringList({QStringLiteral("Found Word installation.")}));
    // A second click clears the stored path without a new information box.
    window->FindWordClick();
    EXPECT_TRUE(window->settings().wordPath.isEmpty());
    EXPECT_EQ(prompts.information.size(), 1);

    window->setWordSearchRoots({QDir(home.path()).filePath(QStringLiteral("nothing-here"))});
    window->FindWordClick();
    EXPECT_EQ(prompts.information.last(), QStringLiteral("Did not find Word installation."));
}

TEST_F(MainWindowTest, PrintNamesThePrintedAnswersLeftEmptyWithoutStoppingTheDocument)
{
    showPage(0);
    edit(1007)->setText(QStringLiteral("Harold J. Ebbert"));
    // Only the decedent's name is typed, yet the document is still launched; the notice lists
    // printed answers still empty, such as the probate case number, but not the filled one.
    window->PreviewPrint();
    ASSERT_EQ(launcher.started.size(), 1); // the document went out all the same
    const QString notice = window->notice();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Before this document goes out: "))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Probate case number"))) << notice.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("Decedent"))) << notice.toStdString();

    // Dismissed, it stays away until the next Print finds something.
    window->findChild<QToolButton*>(QStringLiteral("noticeClose"))->click();
    EXPECT_EQ(window->notice(), QString());
}
