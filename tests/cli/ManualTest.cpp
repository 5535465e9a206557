// The user manual is made at build time beside the program; it must be a
// real PDF that reads as the manual. It and the help list every finished
// document.

#include "QtPrinters.h"
#include "cli/CliRun.h"
#include "core/DocumentPages.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

TEST(Manual, IsBuiltBesideTheProgramAsARealManual)
{
    const QString path = QStringLiteral(SCRIVIX_BUILD_DIR "/scrivix.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString manual = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* topic : {"Scrivix User Manual",
                              "Getting started",
                              "Party",
                              "Override",
                              "Global",
                              "Template",
                              "Check/Fix",
                              "Transfer Global Defaults",
                              "scrivix-cli"})
        EXPECT_TRUE(manual.contains(QString::fromLatin1(topic), Qt::CaseInsensitive)) << topic;

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString pages =
        QString::fromUtf8(info.readAllStandardOutput()).section(QStringLiteral("Pages:"), 1).trimmed();
    EXPECT_GE(pages.section(QLatin1Char('\n'), 0, 0).trimmed().toInt(), 8);
}

TEST(HelpAndManual, ListEveryFinishedDocumentWithWhatItIsFor)
{
    // A page is finished when its template is shipped; tools/document-list.py
    // writes the lists from the pages' descriptions.
    const QString help =
        QString::fromUtf8(contentsOf(QStringLiteral(SCRIVIX_DATA_DIR "/help/scrivix/documents.htm")));
    const QString manual =
        QString::fromUtf8(contentsOf(QStringLiteral(SCRIVIX_SOURCE_DIR "/docs/manual/scrivix-manual.html")));
    for (const scrivix::DocumentPage& page : scrivix::documentPages()) {
        if (!QFileInfo::exists(QStringLiteral(SCRIVIX_TEMPLATES_DIR "/page%1.rtf").arg(page.number)))
            continue;
        const QString entry = QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(page.name).toHtmlEscaped());
        EXPECT_TRUE(help.contains(entry)) << page.name;
        EXPECT_TRUE(manual.contains(entry)) << page.name;
    }
}
