// The document converter turns an assembled deed into PDF and DOCX that
// LibreOffice reads back with the parties' names, through the warm helper
// when it runs and through a fresh LibreOffice run when it is missing,
// crashes, never becomes ready or hangs.

#include "convert/DocumentConverter.h"
#include "QtPrinters.h"
#include "core/TAnswer.h"
#include "rules/PageRules.h"
#include "template/DocumentAssembly.h"
#include "template/DocumentWriter.h"
#include "template/PdfConverter.h"
#include "template/TemplateMerge.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace scrivix;

namespace {

const QString kHelper = QStringLiteral(SCRIVIX_CONVERT_PATH);

QString pdfText(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

QString plainText(const QString& document)
{
    const QString text = document + QStringLiteral(".txt");
    const QString problem = PdfConverter::convert(document, QStringLiteral("txt:Text (encoded):UTF8"), text);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    QFile file(text);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).simplified() : QString();
}

class DocumentConverterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        deed = writeDeed(QStringLiteral("deed"), QStringLiteral("Margaret Oduya"));
    }

    // The executor's deed of a decedent whose executrix sells to a buyer.
    QString writeDeed(const QString& name, const QString& executrix)
    {
        TAnswer store(ruleSetFor);
        store.setText(0, 7, QStringLiteral("Harold Ebbert"));
        store.setText(0, 70, executrix);
        store.setText(0, 71, QStringLiteral("F"));
        store.setText(0, 6, executrix);
        store.setText(0, 21, QStringLiteral("412500"));
        TemplateMerge merge;
        const QString path = work.filePath(name + QStringLiteral(".rtf"));
        DocumentWriter::writeTo(path,
                                assembleDocument(store, 0, QStringLiteral(SCRIVIX_TEMPLATES_DIR), merge));
        return path;
    }

    QTemporaryDir work;
    QString deed;
};

} // namespace

// One warm converter for several documents and both formats: LibreOffice is
// loaded once.
TEST_F(DocumentConverterTest, WarmConverterWritesPdfAndDocxWithThePartiesNames)
{
    DocumentConverter converter(kHelper, {});
    const QString pdf = work.filePath(QStringLiteral("deed.pdf"));
    ASSERT_EQ(converter.convert(deed, QStringLiteral("pdf"), pdf), QString());
    EXPECT_EQ(converter.lastRoute(), DocumentConverter::Route::Warm) << converter.warmProblem().toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("MARGARET ODUYA"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Four Hundred Twelve Thousand Five Hundred and 00/100")))
        << text.toStdString();

    const QString docx = work.filePath(QStringLiteral("deed.docx"));
    ASSERT_EQ(converter.convert(deed, QStringLiteral("docx"), docx), QString());
    EXPECT_EQ(converter.lastRoute(), DocumentConverter::Route::Warm);
    EXPECT_TRUE(plainText(docx).contains(QStringLiteral("Margaret Oduya"), Qt::CaseInsensitive));

    // A batch lands in the folder under each document's own name; a second
    // client's names are that client's, not the first one's.
    const QString second = writeDeed(QStringLiteral("second"), QStringLiteral("Rosa Delgado"));
    const QString folder = work.filePath(QStringLiteral("batch"));
    ASSERT_EQ(converter.convertAll({deed, second}, QStringLiteral("pdf"), folder), QString());
    EXPECT_EQ(converter.lastRoute(), DocumentConverter::Route::Warm);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("deed.pdf"), QStringLiteral("second.pdf")}));
    const QString secondText = pdfText(QDir(folder).filePath(QStringLiteral("second.pdf")));
    EXPECT_TRUE(secondText.contains(QStringLiteral("ROSA DELGADO"), Qt::CaseInsensitive));
    EXPECT_FALSE(secondText.contains(QStringLiteral("ODUYA"), Qt::CaseInsensitive));
}

// However the helper fails, the document is converted by a fresh LibreOffice
// run, and the caller hears why the helper was passed over.
TEST_F(DocumentConverterTest, BrokenHelperFallsBackToAFreshLibreOfficeRun)
{
    const struct
    {
        const char* what;
        QString program;
        QStringList arguments;
        const char* problem;
    } cases[] = {
        {"missing", work.filePath(QStringLiteral("no-such-converter")), {}, "could not be started"},
        {"never ready",
         QStringLiteral("/bin/sh"),
         {QStringLiteral("-c"), QStringLiteral("exit 3")},
         "status 3"},
        {"crashes on the document",
         QStringLiteral("/bin/sh"),
         {QStringLiteral("-c"), QStringLiteral("echo ready; read request; kill -SEGV $$")},
         "crashed"},
        {"hangs on the document",
         QStringLiteral("/bin/sh"),
         {QStringLiteral("-c"), QStringLiteral("echo ready; read request; exec sleep 600")},
         "no answer in time"},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.what);
        DocumentConverter converter(broken.program, broken.arguments, {10000, 1000});
        const QString pdf = work.filePath(QStringLiteral("%1.pdf").arg(QString::fromUtf8(broken.what)));
        ASSERT_EQ(converter.convert(deed, QStringLiteral("pdf"), pdf), QString());
        EXPECT_EQ(converter.lastRoute(), DocumentConverter::Route::Fresh);
        EXPECT_TRUE(converter.warmProblem().contains(QString::fromUtf8(broken.problem)))
            << converter.warmProblem().toStdString();
        EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("MARGARET ODUYA"), Qt::CaseInsensitive));
    }
}
