#include "MainWindowFixture.h"
#include "core/FileFaults.h"

#include <QDir>
#include <QFile>

using namespace scrivix;
using namespace filefaults;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A save into a file system that fills up: the window says so, the client
// stays marked as changed, the file keeps its previous version; with room
// again the same command saves.
TEST_F(MainWindowTest, SavingIntoAFullFileSystemTellsTheUserAndKeepsTheClientChanged)
{
    const QString path = QDir(window->settings().clientFilesFolder).filePath(QStringLiteral("Jones.scx"));
    showPage(0);
    edit(1007)->setText(QStringLiteral("first version"));
    prompts.saveFile = path;
    window->SaveAsClick();
    const QByteArray before = contents(path);
    ASSERT_FALSE(before.isEmpty());

    edit(1007)->setText(QStringLiteral("second version"));
    window->setModified(true);
    const qsizetype shown = messages->texts().size();
    {
        const FileSizeLimit full(rlim_t(before.size() / 2));
        window->SaveFile();
    }
    EXPECT_TRUE(window->isModified());
    ASSERT_EQ(messages->texts().size(), shown + 1);
    EXPECT_FALSE(messages->texts().last().isEmpty());
    EXPECT_EQ(contents(path), before);
    EXPECT_EQ(QDir(window->settings().clientFilesFolder).entryList(QDir::Files),
              QStringList({QStringLiteral("Jones.scx")}));

    window->SaveFile();
    EXPECT_FALSE(window->isModified());
    EXPECT_NE(contents(path), before);
}

// Closing with Yes to saving, into a full file system: the save fails, so the
// window stays open with the client still changed rather than lose it.
TEST_F(MainWindowTest, ClosingIntoAFullFileSystemKeepsTheWindowAndTheChangedClient)
{
    const QString path = QDir(window->settings().clientFilesFolder).filePath(QStringLiteral("Jones.scx"));
    showPage(0);
    edit(1007)->setText(QStringLiteral("first version"));
    prompts.saveFile = path;
    window->SaveAsClick();
    const QByteArray before = contents(path);

    edit(1007)->setText(QStringLiteral("second version"));
    window->setModified(true);
    prompts.saveAnswer = QMessageBox::Yes;
    const qsizetype shown = messages->texts().size();
    {
        const FileSizeLimit full(0);
        EXPECT_FALSE(window->close());
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(messages->texts().size(), shown + 1);
    EXPECT_EQ(contents(path), before);
    EXPECT_EQ(edit(1007)->text(), QStringLiteral("second version"));
}

// The settings file written at closing, into a full file system: the window
// says so and the previous settings file stays as it was.
TEST_F(MainWindowTest, SettingsThatCannotBeWrittenAtClosingAreReportedAndTheOldFileStays)
{
    const QString settingsFile = folders().settingsFile();
    const QByteArray before = contents(settingsFile);
    ASSERT_FALSE(before.isEmpty());
    // Saving a client puts it on the recent list, which the settings keep.
    prompts.saveFile = QDir(window->settings().clientFilesFolder).filePath(QStringLiteral("Smith.scx"));
    window->SaveAsClick();
    ASSERT_FALSE(window->settings().recentFiles.isEmpty());

    const qsizetype shown = messages->texts().size();
    {
        const FileSizeLimit full(rlim_t(before.size() / 2));
        window->close();
    }
    EXPECT_EQ(messages->texts().size(), shown + 1);
    EXPECT_EQ(contents(settingsFile), before);
}
