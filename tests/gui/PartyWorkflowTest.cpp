// The whole workflow of a deed by hand: parties entered in the party list,
// wording and signature block following them, global defaults set and
// transferred, the deed produced.

#include "MainWindowFixture.h"
#include "QtPrinters.h"
#include "core/TAnswer.h"
#include "dialogs/DialogDriver.h"
#include "dialogs/TfrmGlobalsDlg.h"
#include "dialogs/TfrmPartyID.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace scrivix;

namespace {

// Returns an empty array when the file cannot be opened, so a deed that was not written makes the
// contains checks fail.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fills the party list that the next click opens, row by row, and presses Ok.
void fillPartyList(const QList<QStringList>& rows, bool confirm = true)
{
    // Registers a handler for the next modal widget, which must be the party list; qobject_cast
    // gives null for any other dialog. A failed ASSERT_NE only returns from this lambda.
    DialogDriver::whenModal([rows, confirm](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmPartyID*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Row r and column c of the grid get rows[r][c]. Rows and columns beyond those given are
        // left as they are.
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c)
                dialog->grid()->setItem(r, c, new QTableWidgetItem(rows[r][c]));
        }
        if (confirm)
            dialog->OKBtnClick();
        else
            dialog->reject();
    });
}

} // namespace

TEST_F(MainWindowTest, GrantorsEnteredInThePartyListWordTheFiduciarysDeed)
{
    showPage(1);
    auto* grantors = control<QPushButton>(206);
    auto* names = control<QLabel>(1);
    ASSERT_TRUE(grantors && names);
    ASSERT_FALSE(window->isModified());

    fillPartyList({{QStringLiteral("Ann Able"), QStringLiteral("F")},
                   {QStringLiteral("Bob Baker"), QStringLiteral("M")}});
    // The click opens the party list, and the handler registered just above fills it and presses
    // Ok.
    grantors->click();
    EXPECT_EQ(window->answers().text(1, 70), QStringLiteral("Ann Able"));
    EXPECT_EQ(window->answers().text(1, 74), QStringLiteral("M"));
    // Two grantors are joined with "and" into answer 1, and label 1 shows the same text. The
    // wording turns plural: "Grantors", "their hands".
    EXPECT_EQ(window->answers().text(1, 1), QStringLiteral("Ann Able and Bob Baker"));
    EXPECT_EQ(names->text(), QStringLiteral("Ann Able and Bob Baker"));
    EXPECT_EQ(edit(1002)->text(), QStringLiteral("Grantors"));
    EXPECT_EQ(edit(1016)->text(), QStringLiteral("their hands"));
    // The signature block stored in answer 199 ends with an RTF paragraph and tab before the last
    // grantor's name in capitals.
    EXPECT_TRUE(window->answers().text(1, 199).endsWith(QStringLiteral("\\par\\tab BOB BAKER")));
    EXPECT_TRUE(window->isModified());

    // Cancel changes nothing and leaves the flag, but the page is still calculated.
    window->setModified(false);
    edit(2005)->setText(QStringLiteral("1250")); // typed, the field not yet left
    fillPartyList({{QStringLiteral("Someone Else"), QStringLiteral("F")}}, false);
    grantors->click();
    // The cancelled list leaves the grantors and the cleared flag as they were.
    EXPECT_EQ(window->answers().text(1, 70), QStringLiteral("Ann Able"));
    EXPECT_FALSE(window->isModified());
    EXPECT_EQ(edit(1004)->text(), QStringLiteral("One Thousand Two Hundred Fifty and 00/100"));

    // The deed is produced with the new grantors.
    window->PreviewPrint();
    // PreviewPrint writes the merged deed to send_temp.rtf in the temp folder, and the test
    // searches its raw bytes for the new wording.
    const QByteArray deed =
        contents(QDir(window->settings().tempFolder).filePath(QStringLiteral("send_temp.rtf")));
    EXPECT_TRUE(deed.contains("Ann Able and Bob Baker"));
    EXPECT_TRUE(deed.contains("BOB BAKER"));
    EXPECT_TRUE(deed.contains("their hands"));
}

TEST_F(MainWindowTest, GlobalDefaultsSurviveARestartAndFillOnlyEmptyAnswers)
{
    prompts.onDialog = [](QDialog& dialog) {
        auto& globals = dynamic_cast<TfrmGlobalsDlg&>(dialog);
        globals.field(GlobalDefault::AttorneyName)->setText(QStringLiteral("Alice Attorney"));
        globals.field(GlobalDefault::County)->setText(QStringLiteral("Franklin"));
        globals.field(GlobalDefault::Notary)->setText(QStringLiteral("Nora Public"));
        globals.btnOkClick();
        return dialog.result();
    };
    window->SetGlobalDefaults();
    ASSERT_EQ(window->settings().globals.value(GlobalDefault::AttorneyName),
              QStringLiteral("Alice Attorney"));
    // Closing must succeed without a save prompt, since no client answers were changed.
    ASSERT_TRUE(window->close());

    // A new start reads them back from scrivix.ini.
    window = std::make_unique<TfrmMain>(folders(), &prompts, &launcher);
    window->show();
    EXPECT_EQ(window->settings().globals.value(GlobalDefault::County), QStringLiteral("Franklin"));
    EXPECT_EQ(window->settings().globals.value(GlobalDefault::Notary), QStringLiteral("Nora Public"));

    showPage(0);
    edit(1002)->setText(QStringLiteral("Delaware"));
    // Components2Answers moves the typed "Delaware" into the answers, so the transfer sees answer
    // 2 as filled and keeps it.
    window->Components2Answers();
    window->TransferGlobalsClick();
    EXPECT_EQ(edit(1002)->text(), QStringLiteral("Delaware"));
    EXPECT_EQ(edit(1033)->text(), QStringLiteral("Franklin"));
    EXPECT_EQ(edit(1063)->text(), QStringLiteral("Nora Public"));
    EXPECT_EQ(edit(1064)->text(), QStringLiteral("Alice Attorney"));
    // Field 1053 receives the notary default in capitals.
    EXPECT_EQ(edit(1053)->text(), QStringLiteral("NORA PUBLIC"));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QLatin1Char('|')).toStdString();
}
