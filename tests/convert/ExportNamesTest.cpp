// Exported documents are named after the client and the document, and every
// name is one file a desktop and the client's Windows machine both accept.

#include "convert/ExportNames.h"
#include "QtPrinters.h"
#include "core/DocumentPages.h"

#include <QSet>

#include <gtest/gtest.h>

using scrivix::ExportNames;

TEST(ExportNamesTest, NamesTheClientAndTheDocument)
{
    const struct
    {
        QString clientFile;
        int page;
        const char* extension;
        QString name;
    } cases[] = {
        {QStringLiteral("/home/ann/Tessivar/Scrivix/Files/Smith estate.scx"),
         0,
         "pdf",
         QStringLiteral("Smith estate - Executor's Deed.pdf")},
        {QStringLiteral("Smith estate.scx"),
         13,
         "docx",
         QStringLiteral("Smith estate - Satisfaction of Mortgage.docx")},
        {QStringLiteral("Untitled.scx"),
         16,
         "pdf",
         QStringLiteral("Untitled - Notice to Leave the Premises.pdf")},
        {QString(), 1, "pdf", QStringLiteral("Untitled - Fiduciary's Deed.pdf")},
        // Characters that Windows refuses in a name.
        {QStringLiteral("Lee: \"A|B\".scx"), 6, "pdf", QStringLiteral("Lee- -A-B- - Warranty Deed.pdf")},
        // The Durable/Non-Durable power of attorney is no folder.
        {QStringLiteral("Kay.scx"), 29, "pdf", QStringLiteral("Kay - Durable Power of Attorney.pdf")},
        {QStringLiteral("Jones.v2.scx"), 99, "pdf", QStringLiteral("Jones.v2 - Page 99.pdf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clientFile.toStdString());
        EXPECT_EQ(ExportNames::fileName(c.clientFile, c.page, QString::fromLatin1(c.extension)), c.name);
    }
}

// Every document of the page table has a title of its own, so documents
// exported together into one folder never overwrite each other.
TEST(ExportNamesTest, EveryDocumentHasATitleOfItsOwn)
{
    QSet<QString> seen;
    for (const scrivix::DocumentPage& page : scrivix::documentPages()) {
        if (page.number == 76)
            continue; // reserved, no document
        const QString name =
            ExportNames::fileName(QStringLiteral("Smith.scx"), page.number, QStringLiteral("pdf"));
        EXPECT_FALSE(name.contains(QLatin1String("Page "))) << page.name;
        EXPECT_FALSE(seen.contains(name)) << name.toStdString();
        seen.insert(name);
    }
}
