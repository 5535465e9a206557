// The preview shows the assembled documents as pages in the window, offscreen:
// the executor's deed of the Ebbert estate with its pages, rendered, printed,
// saved as PDF and Word, opened in Writer, and refreshed after an edit; the
// documents chosen in the selected-forms dialog previewed and exported under
// the client's and the documents' names. LibreOffice is loaded once a test.

#include "app/DocumentPreview.h"
#include "MainWindowFixture.h"
#include "QtPrinters.h"
#include "app/OutputPrompts.h"
#include "check/ScreenFile.h"
#include "core/TAnswer.h"
#include "core/TypedAnswers.h"
#include "dialogs/TfrmSelectedForms.h"
#include "rules/PartyLists.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace scrivix;

namespace {

// Answers the export and print questions in the user's place.
class ScriptedOutputPrompts : public OutputPrompts
{
public:
    QString chooseExportFile(QWidget*, const QString&, const QString& suggestedPath, const QString&) override
    {
        suggested.append(suggestedPath);
        return exportFile;
    }
    bool choosePrinter(QWidget*, QPrinter& printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile);
        return !printFile.isEmpty();
    }
    QString exportFile;
    QString printFile;
    QStringList suggested;
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString pdfText(QPdfDocument& pdf)
{
    QString text;
    for (int page = 0; page < pdf.pageCount(); ++page)
        text += pdf.getAllText(page).text() + QLatin1Char('\n');
    return text.simplified();
}

// The share of a picture's pixels that are dark: type on a page.
double inkShare(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_Grayscale8);
    qint64 dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            dark += line[x] < 128;
    }
    return double(dark) / (qint64(image.width()) * image.height());
}

class DocumentPreviewTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // The warm converter of this build; the window starts it on first use.
        qputenv("SCRIVIX_CONVERTER", QByteArrayLiteral(SCRIVIX_CONVERT_PATH));
        MainWindowTest::SetUp();
        ASSERT_TRUE(out.isValid());
        window->setOutputPrompts(&output);
    }

    // The Ebbert estate as the preparer typed it, party lists joined.
    void typeEbbertEstate()
    {
        TAnswer& store = window->answers();
        ASSERT_GE(TypedAnswers::read(
                      QString::fromUtf8(contents(QStringLiteral(SCRIVIX_FIXTURES_DIR "/ebbert-estate.txt"))),
                      store),
                  -1);
        for (const int pageNo : {0, 1}) {
            const ScreenFile screen =
                ScreenFile::read(QStringLiteral(SCRIVIX_DATA_DIR "/PSF/page%1.psf").arg(pageNo));
            for (const ScreenFile::Control* button : screen.dialogButtons()) {
                if (const PartyListParams* list = PartyLists::partyListFor(button->tag))
                    PartyLists::writeJoinedNames(store, pageNo, *list);
            }
        }
    }
    void trigger(const char* name)
    {
        QAction* action = window->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        QApplication::processEvents();
    }
    QString outPath(const char* name) const { return out.filePath(QString::fromUtf8(name)); }

    QTemporaryDir out;
    ScriptedOutputPrompts output;
};

} // namespace

TEST_F(DocumentPreviewTest, ShowsTheDeedAsPagesCarriesOutItsCommandsAndLeavesAScreenshot)
{
    typeEbbertEstate();
    window->resize(1400, 900);
    showPage(0);
    trigger("actPreview");
    ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(window->isPreviewShown());
    DocumentPreview* preview = window->preview();
    QPdfDocument& pdf = *preview->pdf();
    ASSERT_EQ(pdf.status(), QPdfDocument::Status::Ready);
    // The recorder's format puts the signatures and certificate on a page of their own.
    const int pages = pdf.pageCount();
    EXPECT_GE(pages, 2);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Harold J. Ebbert"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Four Hundred Twelve Thousand Five Hundred and 00/100")));
    EXPECT_TRUE(text.contains(QStringLiteral("Núñez"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_EQ(preview->findChild<QLabel*>(QStringLiteral("lblPreviewPage"))->text().trimmed(),
              QStringLiteral("Page 1 of %1").arg(pages));

    // The page drawn in the window carries type, on white paper. The view
    // renders pages on a thread of its own: wait for the page to arrive.
    QImage drawn;
    QDeadlineTimer rendered(60000);
    do {
        QTest::qWait(50);
        drawn = preview->view()->viewport()->grab().toImage();
    } while (inkShare(drawn) <= 0.002 && !rendered.hasExpired());
    EXPECT_GT(inkShare(drawn), 0.002);
    EXPECT_LT(inkShare(drawn), 0.5);
    const QByteArray pictures = qgetenv("SCRIVIX_SCREENSHOT_DIR");
    if (!pictures.isEmpty())
        window->grab().save(
            QDir(QString::fromLocal8Bit(pictures)).filePath(QStringLiteral("preview-executors-deed.png")));

    // Navigation and zoom.
    trigger("actPreviewNextPage");
    EXPECT_EQ(preview->currentPage(), 1);
    trigger("actPreviewNextPage");
    EXPECT_EQ(preview->currentPage(), std::min(2, pages - 1));
    trigger("actPreviewFitWidth");
    trigger("actPreviewZoomIn");
    EXPECT_EQ(preview->view()->zoomMode(), QPdfView::ZoomMode::Custom);
    const double zoomed = preview->view()->zoomFactor();
    trigger("actPreviewZoomOut");
    EXPECT_LT(preview->view()->zoomFactor(), zoomed);

    // Print: every page on the paper the printer was given.
    output.printFile = outPath("printed.pdf");
    trigger("actPreviewPrint");
    QPdfDocument printed;
    ASSERT_EQ(printed.load(output.printFile), QPdfDocument::Error::None);
    EXPECT_EQ(printed.pageCount(), pages);

    // Save as PDF and as Word, suggested under the client's and the document's names.
    output.exportFile = outPath("deed.pdf");
    trigger("actPreviewSavePdf");
    EXPECT_EQ(QFileInfo(output.suggested.last()).fileName(),
              QStringLiteral("Untitled - Executor's Deed.pdf"));
    EXPECT_TRUE(contents(output.exportFile).startsWith("%PDF"));
    output.exportFile = outPath("deed.docx");
    trigger("actPreviewSaveDocx");
    EXPECT_EQ(QFileInfo(output.suggested.last()).fileName(),
              QStringLiteral("Untitled - Executor's Deed.docx"));
    EXPECT_TRUE(contents(output.exportFile).startsWith("PK"));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QLatin1Char('\n')).toStdString();

    // Open in Writer: today's Print, on the document the preview shows.
    trigger("actPreviewOpenInWriter");
    ASSERT_EQ(launcher.started.size() + launcher.opened.size(), 1);
    const QString sent = QDir(window->settings().tempFolder).filePath(QStringLiteral("send_temp.rtf"));
    EXPECT_TRUE(contents(sent).contains("Harold J. Ebbert"));

    // Back on the screen the preparer corrects the decedent's name; the
    // preview then shows the correction.
    trigger("actPreviewBack");
    EXPECT_FALSE(window->isPreviewShown());
    ASSERT_NE(edit(1007), nullptr);
    edit(1007)->setText(QStringLiteral("Harold James Ebbert"));
    trigger("actPreview");
    ASSERT_TRUE(window->isPreviewShown());
    EXPECT_TRUE(pdfText(*preview->pdf()).contains(QStringLiteral("Harold James Ebbert")));

    // A page chosen in the tree takes the preview's place.
    window->DisplayAPage(1);
    EXPECT_FALSE(window->isPreviewShown());
}

TEST_F(DocumentPreviewTest, DocumentsChosenInTheDialogArePreviewedAndExportedByName)
{
    typeEbbertEstate();
    prompts.onDialog = [](QDialog& dialog) {
        auto& forms = dynamic_cast<TfrmSelectedForms&>(dialog);
        forms.boxForPage(1)->setChecked(true);
        forms.boxForPage(0)->setChecked(true);
        forms.OkClick();
        return forms.result();
    };
    trigger("actPreview");
    ASSERT_TRUE(window->isPreviewShown()) << messages->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window->currentPageNo(), -1); // the screen stays empty
    DocumentPreview* preview = window->preview();
    ASSERT_EQ(preview->documents().size(), 2);
    EXPECT_EQ(preview->documents()[0].title, QStringLiteral("Executor's Deed"));
    EXPECT_EQ(preview->documents()[1].title, QStringLiteral("Fiduciary's Deed"));
    EXPECT_TRUE(preview->findChild<QComboBox*>(QStringLiteral("cboPreviewDocument"))->isVisible());
    EXPECT_TRUE(pdfText(*preview->pdf()).contains(QStringLiteral("Harold J. Ebbert")));
    preview->setCurrentIndex(1);
    EXPECT_TRUE(pdfText(*preview->pdf()).contains(QStringLiteral("Marchetti"), Qt::CaseInsensitive));

    // Several documents go into the folder the preparer picks, by client and document.
    prompts.folder = outPath("client");
    ASSERT_TRUE(QDir().mkpath(prompts.folder));
    trigger("actExportDocx");
    EXPECT_EQ(QDir(prompts.folder).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Untitled - Executor's Deed.docx"),
                           QStringLiteral("Untitled - Fiduciary's Deed.docx")}));

    // One document on screen goes to the file the preparer names.
    showPage(1);
    output.exportFile = outPath("fiduciary.pdf");
    trigger("actExportPdf");
    EXPECT_EQ(QFileInfo(output.suggested.last()).fileName(),
              QStringLiteral("Untitled - Fiduciary's Deed.pdf"));
    QPdfDocument exported;
    ASSERT_EQ(exported.load(output.exportFile), QPdfDocument::Error::None);
    EXPECT_TRUE(pdfText(exported).contains(QStringLiteral("Marchetti"), Qt::CaseInsensitive));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QLatin1Char('\n')).toStdString();
}
