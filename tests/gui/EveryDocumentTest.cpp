// Every document a fixture client fills, used as a preparer uses it: opened
// from the tree and from the Display menu, shown filled from the client,
// printed; and a picture of each screen, written to SCRIVIX_SCREENSHOT_DIR
// when set (make screenshots sets it to docs/screenshots).

#include "MainWindowFixture.h"
#include "app/DocumentMenus.h"
#include "check/ScreenFile.h"
#include "core/AnswerFile.h"
#include "core/DocumentPages.h"
#include "core/TAnswer.h"
#include "core/TypedAnswers.h"
#include "rules/PageRules.h"
#include "rules/PartyLists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

using namespace scrivix;

namespace {

const QString kFixtures = QStringLiteral(SCRIVIX_FIXTURES_DIR);

QString screenshotFolder(const QTemporaryDir& fallback)
{
    const QByteArray configured = qgetenv("SCRIVIX_SCREENSHOT_DIR");
    return configured.isEmpty() ? fallback.path() : QString::fromLocal8Bit(configured);
}

// "Deed, Executor's Under Will" as a file name: deed-executors-under-will.
QString slug(const char* name)
{
    QString text = QString::fromUtf8(name).toLower().remove(QLatin1Char('\''));
    text.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    return text.remove(QRegularExpression(QStringLiteral("^-|-$")));
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixture as the party list dialog would leave it: rows typed, names joined.
void joinPartyLists(TAnswer& store, int pageNo)
{
    const ScreenFile screen =
        ScreenFile::read(QStringLiteral(SCRIVIX_DATA_DIR "/PSF/page%1.psf").arg(pageNo));
    for (const ScreenFile::Control* button : screen.dialogButtons()) {
        if (const PartyListParams* list = PartyLists::partyListFor(button->tag))
            PartyLists::writeJoinedNames(store, pageNo, *list);
    }
}

QTreeWidgetItem* treeItem(QTreeWidget* tree, int pageNo)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->childCount() == 0 && (*it)->data(0, Qt::UserRole).toInt() == pageNo)
            return *it;
    }
    return nullptr;
}

QAction* displayEntry(QMainWindow* window, int pageNo)
{
    auto* display = window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuDisplay"));
    for (QAction* entry : display ? display->findChildren<QAction*>() : QList<QAction*>()) {
        if (!entry->menu() && entry->data().isValid() && entry->data().toInt() == pageNo)
            return entry;
    }
    return nullptr;
}

} // namespace

TEST_F(MainWindowTest, EveryFixtureDocumentOpensFillsPrintsAndLeavesAScreenshot)
{
    QTemporaryDir fallback;
    const QString pictures = screenshotFolder(fallback);
    QDir().mkpath(pictures);
    window->resize(1400, 900);
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    ASSERT_NE(tree, nullptr);

    const QStringList fixtures =
        QDir(kFixtures).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(fixtures.isEmpty());
    for (const QString& fixture : fixtures) {
        const QString text = QString::fromUtf8(read(QDir(kFixtures).filePath(fixture)));
        TAnswer typed(ruleSetFor);
        TypedAnswers::read(text, typed);
        const QList<int> pages = TypedAnswers::pages(text);
        for (const int pageNo : pages)
            joinPartyLists(typed, pageNo);
        const QString client = home.filePath(QFileInfo(fixture).completeBaseName() + QStringLiteral(".scx"));
        AnswerFile::save(client, typed, pages.constFirst());
        prompts.openFile = client;
        window->OpenClick();

        for (const int pageNo : pages) {
            const DocumentPage* page = documentPage(pageNo);
            ASSERT_NE(page, nullptr);
            SCOPED_TRACE(QStringLiteral("%1, page %2").arg(fixture).arg(pageNo).toStdString());
            // From the tree, where the page stands in it, and from the Display menu.
            if (QTreeWidgetItem* item = treeItem(tree, pageNo)) {
                tree->collapseAll();
                for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
                    up->setExpanded(true);
                tree->scrollToItem(item);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
                EXPECT_EQ(window->currentPageNo(), pageNo);
                window->DisplayAPage(pageNo == 0 ? 1 : 0); // away again, for the menu to bring it back
            }
            QAction* entry = displayEntry(window.get(), pageNo);
            ASSERT_NE(entry, nullptr);
            entry->trigger();
            window->finishFadeIn();
            QApplication::processEvents();
            ASSERT_EQ(window->currentPageNo(), pageNo);

            // Filled from the client: every text field and memo shows its answer.
            int shown = 0;
            for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
                const int tag = field->property("Tag").toInt();
                if (tag / 1000 == 1 && !window->answers().text(pageNo, tag % 1000).isEmpty()) {
                    EXPECT_EQ(field->text(), window->answers().text(pageNo, tag % 1000)) << tag;
                    ++shown;
                }
            }
            EXPECT_GT(shown, 0);

            QTest::qWait(50); // the screen's layout settles before its picture is taken
            const QImage image = window->grab().toImage();
            const QString picture =
                QDir(pictures).filePath(QStringLiteral("page%1-%2.png").arg(pageNo).arg(slug(page->name)));
            EXPECT_TRUE(image.save(picture)) << picture.toStdString();

            // Printed whole: nothing left blank, no variable left over.
            const qsizetype started = launcher.started.size();
            window->PreviewPrint();
            ASSERT_EQ(launcher.started.size(), started + 1);
            const QString output = QDir(window->settings().tempFolder)
                                       .filePath(launcher.started.last().section(QLatin1Char(' '), 2, 2));
            const QByteArray document = read(output);
            EXPECT_TRUE(document.startsWith("{\\rtf1"));
            EXPECT_FALSE(QString::fromLatin1(document).contains(
                QRegularExpression(QStringLiteral(R"(/[*$%#&@^<+]\d{1,3}/)"))));
            EXPECT_EQ(window->notice(), QString());
        }
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QLatin1Char('\n')).toStdString();
    }
}
