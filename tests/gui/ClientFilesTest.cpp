/*
 * Tests of the main window's client-file commands: Save As, Save, New, Open and Re-open, the
 * recent list and the default answer file. Each test sets the fixture's prompts to answer the
 * dialogs and questions ahead of a command, runs it, then checks the window's current file, page,
 * modified flag, title and Re-open menu, the message texts recorded, and the bytes on disk. The
 * file-local helpers read a file whole, collect the visible Re-open entries, and lock or unlock a
 * folder. refuseWrites may leave a folder read-only or immutable even when it returns false, so
 * each use is followed by allowWrites.
 */
#include "MainWindowFixture.h"
#include "QtPrinters.h"
#include "core/AnswerFile.h"
#include "core/TAnswer.h"
#include "text/Messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QProcess>

#include <functional>

using namespace scrivix;

namespace {

QByteArray contents(const QString& path)
{
    // A file that cannot be opened gives an empty array, the same as an empty file; callers that
    // need a real file check for non-empty first.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList recentMenuTexts(QMainWindow* window)
{
    QStringList texts;
    // Looks up entries mnuRecent0 to mnuRecent8 in menu order; a missing or hidden entry is left
    // out, so the result has exactly as many names as the menu shows.
    for (int i = 0; i < 9; ++i) {
        auto* entry = window->findChild<QAction*>(QStringLiteral("mnuRecent%1").arg(i));
        if (entry && entry->isVisible())
            texts.append(entry->text());
    }
    return texts;
}

// Makes a folder refuse new files: by its permissions, or, for root, by the
// immutable attribute. False when neither works here.
bool refuseWrites(const QString& folder)
{
    // Owner read and search only; for a process that permission bits do not bind, such as root,
    // the probe below still opens, and the immutable attribute is tried next.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.close();
    probe.remove();
    // Any non-zero result from chattr, including a program that cannot start, means the folder
    // cannot be locked here.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) != 0)
        return false;
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.close();
    probe.remove();
    // Even immutable, the folder took a file; the caller must still undo both changes.
    return false;
}

void allowWrites(const QString& folder)
{
    // The attribute is cleared first: while it is set, the permissions cannot be changed. Its
    // result is ignored because the attribute may never have been set.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

TEST_F(MainWindowTest, SaveAsOpenAndReopenRoundTrips)
{
    const QDir files(window->settings().clientFilesFolder);
    showPage(0);
    edit(1007)->setText(QStringLiteral("Robert Smith"));
    window->setModified(true);

    // A name that does not end in .scx is changed, with a message.
    prompts.saveFile = files.filePath(QStringLiteral("Smith.doc"));
    window->SaveAsClick();
    // Exactly one message, the numbered one for the changed extension.
    EXPECT_EQ(messages->texts(), QStringList({CreateErrorString(11010)}));
    const QString smith = files.filePath(QStringLiteral("Smith.scx"));
    EXPECT_EQ(window->currentFile(), smith);
    EXPECT_FALSE(window->isModified());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Smith.scx"));
    EXPECT_EQ(recentMenuTexts(window.get()), QStringList({QStringLiteral("Smith.scx")}));

    // New starts an empty client with no page.
    window->NewClick();
    EXPECT_EQ(window->currentPageNo(), -1);
    EXPECT_EQ(window->currentFile(), QStringLiteral("Untitled.scx"));
    EXPECT_TRUE(window->answers().text(0, 7).isEmpty());

    // Open shows the page that was on screen at saving, with its answers.
    prompts.openFile = smith;
    window->OpenClick();
    EXPECT_EQ(window->currentPageNo(), 0);
    ASSERT_NE(edit(1007), nullptr);
    EXPECT_EQ(edit(1007)->text(), QStringLiteral("Robert Smith"));
    EXPECT_FALSE(window->isModified());

    // Change, answer No to saving, and re-open: the change is gone, asked once.
    edit(1007)->setText(QStringLiteral("changed"));
    window->setModified(true);
    prompts.saveAnswer = QMessageBox::No;
    // Index 0 is the newest recent entry, Smith.scx; the No answer discards the change without
    // saving and the file is read again.
    window->ReOpenClick(0);
    EXPECT_EQ(prompts.saveQuestions, 1);
    EXPECT_EQ(edit(1007)->text(), QStringLiteral("Robert Smith"));
    EXPECT_EQ(window->answers().text(0, 7), QStringLiteral("Robert Smith"));

    // Save writes the same file again.
    edit(1007)->setText(QStringLiteral("Robert A. Smith"));
    window->setModified(true);
    window->SaveFile();
    EXPECT_FALSE(window->isModified());
    TAnswer saved;
    // Loaded from disk into a separate store, so the check proves SaveFile wrote the file rather
    // than that the window kept the text.
    AnswerFile::load(smith, saved);
    EXPECT_EQ(saved.text(0, 7), QStringLiteral("Robert A. Smith"));
}

TEST_F(MainWindowTest, TheDefaultAnswerFilePresetsNewClientsAndShowsNoPage)
{
    const QString defaults =
        QDir(window->settings().clientFilesFolder).filePath(QStringLiteral("default.scx"));
    window->answers().setText(0, 64, QStringLiteral("Alice Attorney"));
    showPage(0);
    prompts.saveFile = defaults;
    window->SaveAsClick();
    // Lines are split on '\n' alone, so each keeps its '\r'; the third line holds the page, and
    // the default file records -1 even though page 0 was on screen. value(2) gives an empty array
    // for a shorter file, which fails the check.
    EXPECT_EQ(contents(defaults).split('\n').value(2), QByteArray("-1\r"));

    window->NewClick();
    EXPECT_EQ(window->answers().text(0, 64), QStringLiteral("Alice Attorney"));
    // The renamed upper-case name shows that the default file is recognized whatever its letter
    // case: opening it shows no page.
    prompts.openFile = QDir(window->settings().clientFilesFolder).filePath(QStringLiteral("DEFAULT.SCX"));
    QFile::rename(defaults, prompts.openFile);
    window->OpenClick();
    EXPECT_EQ(window->currentPageNo(), -1);
    EXPECT_EQ(edit(1064), nullptr);
}

TEST_F(MainWindowTest, CancellingSaveAsKeepsTheModifiedFlag)
{
    showPage(1);
    window->setModified(true);
    // An empty name makes the save dialog come back with nothing, as a cancel does; an untitled
    // client's Save goes through that dialog.
    prompts.saveFile.clear();
    window->SaveFile();
    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(window->currentFile(), QStringLiteral("Untitled.scx"));
    // The next New still asks.
    prompts.saveAnswer = QMessageBox::Cancel;
    // Cancel on the save question stops New, so page 1 stays on screen.
    window->NewClick();
    EXPECT_EQ(prompts.saveQuestions, 1);
    EXPECT_EQ(window->currentPageNo(), 1);
}

TEST_F(MainWindowTest, TheRecentListMovesReopenedFilesToTheFrontAndKeepsNine)
{
    const QDir files(window->settings().clientFilesFolder);
    TAnswer store;
    QStringList paths;
    // Eleven files are opened, and the list keeps the nine newest: Client10 down to Client2, so
    // Client0 and Client1 fall off.
    for (int i = 0; i < 11; ++i) {
        paths.append(files.filePath(QStringLiteral("Client%1.scx").arg(i)));
        AnswerFile::save(paths.last(), store, -1);
        prompts.openFile = paths.last();
        window->OpenClick();
    }
    QStringList expected;
    for (int i = 10; i >= 2; --i)
        expected.append(QStringLiteral("Client%1.scx").arg(i));
    EXPECT_EQ(recentMenuTexts(window.get()), expected);

    // A path that differs only in letter case moves the entry instead of adding one.
    prompts.openFile = files.filePath(QStringLiteral("CLIENT5.SCX"));
    // The copy under the upper-case name opens as Client5: it moves to the front and the list
    // stays at nine.
    ASSERT_TRUE(QFile::copy(paths.at(5), prompts.openFile));
    window->OpenClick();
    expected.removeAll(QStringLiteral("Client5.scx"));
    expected.prepend(QStringLiteral("Client5.scx"));
    EXPECT_EQ(recentMenuTexts(window.get()), expected);
    EXPECT_EQ(window->settings().recentFiles.size(), 9);
}

TEST_F(MainWindowTest, AFailedSaveKeepsTheOldFileAndTheModifiedFlag)
{
    // A folder of its own under home, so locking it leaves the client files folder writable.
    const QString folder = QDir(home.path()).filePath(QStringLiteral("locked"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("Jones.scx"));
    showPage(0);
    edit(1007)->setText(QStringLiteral("first version"));
    prompts.saveFile = path;
    window->SaveAsClick();
    const QByteArray before = contents(path);
    // The first save must have written something, or the unchanged comparison at the end would
    // prove nothing.
    ASSERT_FALSE(before.isEmpty());

    // Undo whatever refuseWrites managed to change before skipping, so the folder is not left
    // locked.
    if (!refuseWrites(folder)) {
        allowWrites(folder);
        GTEST_SKIP() << "cannot make a folder refuse writes on this machine";
    }
    edit(1007)->setText(QStringLiteral("second version"));
    window->setModified(true);
    const qsizetype shown = messages->texts().size();
    window->SaveFile();
    // Unlocked right after the save, before any check, so the folder is writable again whatever
    // the checks find.
    allowWrites(folder);

    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(messages->texts().size(), shown + 1);
    EXPECT_EQ(contents(path), before);
    // Only the old file remains: the failed save left no other file beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({QStringLiteral("Jones.scx")}));
}

TEST_F(MainWindowTest, SavingCharactersTheFileCannotHoldAsksFirst)
{
    showPage(0);
    edit(1007)->setText(QString::fromUtf8("Nguy\u1ec5n Van An"));
    prompts.saveFile = QDir(window->settings().clientFilesFolder).filePath(QStringLiteral("Nguyen.scx"));
    window->setModified(true);
    // Refusing the question about characters the file cannot hold stops the save; lossyDetails
    // keeps what the question named: the page and the answer number.
    prompts.saveLossy = false;
    window->SaveAsClick();
    EXPECT_TRUE(prompts.lossyDetails.contains(QStringLiteral("Deed, Executor's Under Will, answer 7")))
        << prompts.lossyDetails.toStdString();
    EXPECT_TRUE(window->isModified());
    EXPECT_FALSE(QFileInfo::exists(prompts.saveFile));

    prompts.saveLossy = true;
    window->SaveFile();
    EXPECT_FALSE(window->isModified());
    TAnswer saved;
    AnswerFile::load(prompts.saveFile, saved);
    // The character the file cannot hold is written as a question mark.
    EXPECT_EQ(saved.text(0, 7), QStringLiteral("Nguy?n Van An"));
}

TEST_F(MainWindowTest, SaveAsGivesEveryNameTheScxExtension)
{
    const QDir files(window->settings().clientFilesFolder);
    const struct
    {
        const char* chosen;
        const char* saved;
        bool message;
    } cases[] = {
        {"Smith.doc", "Smith.scx", true},
        {"Jones", "Jones.scx", true},
        {"Smith, Robert A. estate", "Smith, Robert A. estate.scx", true},
        {"Lee.SCX", "Lee.SCX", false},
    };
    // The message count is taken before each case, so each save's messages are counted alone;
    // Lee.SCX keeps its upper-case extension with no message, so the check ignores case.
    for (const auto& c : cases) {
        const qsizetype shown = messages->texts().size();
        prompts.saveFile = files.filePath(QString::fromUtf8(c.chosen));
        window->SaveAsClick();
        EXPECT_EQ(window->currentFile(), files.filePath(QString::fromUtf8(c.saved))) << c.chosen;
        EXPECT_TRUE(QFileInfo::exists(files.filePath(QString::fromUtf8(c.saved)))) << c.chosen;
        EXPECT_EQ(messages->texts().size() - shown, c.message ? 1 : 0) << c.chosen;
    }
}

// A default answer file that cannot be read is reported and gives a clean
// client: never the old client's name over a fresh store, never half its
// answers, never a wait cursor left behind.
TEST_F(MainWindowTest, ADamagedDefaultAnswerFileLeavesACleanClient)
{
    const QDir files(window->settings().clientFilesFolder);
    const QString smith = files.filePath(QStringLiteral("Smith.scx"));
    {
        TAnswer client;
        client.setText(0, 7, QStringLiteral("Robert Smith"));
        AnswerFile::save(smith, client, 0);
        // The default's answers are read up to a flag that is no number.
        TAnswer defaults;
        defaults.setText(0, 1, QStringLiteral("read before the damage"));
        defaults.setText(0, 64, QStringLiteral("Alice Attorney"));
        QList<QByteArray> lines =
            AnswerFile::toBytes(defaults, QStringLiteral("default.scx"), -1).split('\n');
        // The flag line follows the answer's text line; a result of 0 or -1 would mean the text is
        // missing.
        const qsizetype attorney = lines.indexOf(QByteArray("Alice Attorney\r"));
        ASSERT_GT(attorney, 0);
        lines[attorney + 1] = "not a flag\r";
        QFile file(files.filePath(QStringLiteral("default.scx")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join('\n'));
    }
    const QByteArray smithBefore = contents(smith);

    const struct
    {
        const char* command;
        std::function<void()> run;
        QString file;
        int page;
        const char* decedent;
    } cases[] = {
        {"New",
         [this] { window->findChild<QAction*>(QStringLiteral("actNew"))->trigger(); },
         QStringLiteral("Untitled.scx"),
         -1,
         ""},
        {"Open",
         [this] { window->findChild<QAction*>(QStringLiteral("actOpen"))->trigger(); },
         smith,
         0,
         "Robert Smith"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        prompts.openFile = smith;
        window->OpenClick(); // the default's damage is reported here too
        ASSERT_EQ(window->currentFile(), smith);
        // Counted after the Open above, so only the command's own messages are checked.
        const qsizetype shown = messages->texts().size();

        c.run();
        EXPECT_EQ(messages->texts().size(), shown + 1);
        // The reader's message for the flag that is no number.
        EXPECT_EQ(messages->texts().value(shown), QStringLiteral("Invalid numeric input"));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(window->currentFile(), c.file);
        EXPECT_EQ(window->windowTitle(), QFileInfo(c.file).fileName());
        EXPECT_EQ(window->currentPageNo(), c.page);
        EXPECT_EQ(edit(1007) != nullptr, c.page == 0);
        EXPECT_EQ(window->answers().text(0, 7), QString::fromUtf8(c.decedent));
        // Answer 1 comes before the damaged flag in the default file; an empty answer 1 shows that
        // nothing read before the damage was kept.
        EXPECT_TRUE(window->answers().text(0, 1).isEmpty()) << "no half-read default";
        EXPECT_FALSE(window->isModified());
    }
    // The untitled client left by New is saved only under a new name.
    window->findChild<QAction*>(QStringLiteral("actNew"))->trigger();
    window->setModified(true);
    // A cancelled Save As: the untitled client must not be written over Smith.scx.
    prompts.saveFile.clear();
    window->SaveFile();
    EXPECT_EQ(contents(smith), smithBefore);
}

// Whatever the order of the commands, the Re-open entries show the recent
// files as the list holds them, and each opens the file it names.
TEST_F(MainWindowTest, TheReopenMenuFollowsTheRecentListAfterEveryCommand)
{
    const QDir files(window->settings().clientFilesFolder);
    const auto path = [&files](const char* name) { return files.filePath(QString::fromLatin1(name)); };
    // The recent list as settings hold it, by file name, so the menu and the list are checked
    // against each other.
    const auto listed = [this] {
        QStringList names;
        for (const QString& recent : window->settings().recentFiles)
            names.append(QFileInfo(recent).fileName());
        return names;
    };
    showPage(0);
    const struct
    {
        const char* command;
        std::function<void()> run;
        const char* menu; // the file names, newest first
    } steps[] = {
        {"Save As A",
         [&] {
             prompts.saveFile = path("A.scx");
             window->SaveAsClick();
         },
         "A.scx"},
        {"Save As B",
         [&] {
             prompts.saveFile = path("B.scx");
             window->SaveAsClick();
         },
         "B.scx A.scx"},
        {"Save As A again",
         [&] {
             prompts.saveFile = path("A.scx");
             window->SaveAsClick();
         },
         "A.scx B.scx"},
        {"Open B",
         [&] {
             prompts.openFile = path("B.scx");
             window->OpenClick();
         },
         "B.scx A.scx"},
        {"Re-open A",
         [&] { window->findChild<QAction*>(QStringLiteral("mnuRecent1"))->trigger(); },
         "A.scx B.scx"},
    };
    // After each step both the menu and the list must match. Saving or opening a listed file moves
    // it to the front without a second entry; after Open B, mnuRecent1 is A.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        step.run();
        // The expected names, newest first, separated by spaces.
        const QStringList menu = QString::fromLatin1(step.menu).split(QLatin1Char(' '));
        EXPECT_EQ(recentMenuTexts(window.get()), menu);
        EXPECT_EQ(listed(), menu);
    }
    // The second entry names B and opens B.
    window->findChild<QAction*>(QStringLiteral("mnuRecent1"))->trigger();
    // After Re-open A the list is A then B, so the second entry opens B.
    EXPECT_EQ(window->currentFile(), path("B.scx"));
}
