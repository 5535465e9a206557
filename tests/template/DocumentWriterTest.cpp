/*
 * Tests the writer that turns RTF text into seven-bit bytes and saves it under a fixed name in a
 * given folder. toAscii escapes every non-ASCII character. write returns the path it used: it
 * replaces send_temp.rtf when it can and falls back to a numbered name when it cannot. A folder
 * that does not exist raises FileError.
 */
#include "template/DocumentWriter.h"
#include "QtPrinters.h"
#include "core/FileError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace scrivix;

TEST(DocumentWriter, WritesSevenBitAsciiWithUnicodeEscapes)
{
    const struct
    {
        const char* text;
        QByteArray ascii;
    } cases[] = {
        {"{\\rtf1 plain}", "{\\rtf1 plain}"},
        {"Jos\u00e9", "Jos{\\uc1\\u233?}"},
        {"\u20ac 5", "{\\uc1\\u8364?} 5"},
        {"\u2610", "{\\uc1\\u9744?}"},
        {"\uffe9", "{\\uc1\\u-23?}"},
        {"\U0001F600", "{\\uc1\\u-10179?\\u-8704?}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentWriter::toAscii(QString::fromUtf8(c.text)), c.ascii) << c.text;
}

TEST(DocumentWriter, UsesAnotherNameWhenTheLastDocumentIsStillOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString usual = dir.filePath(QStringLiteral("send_temp.rtf"));

    // Two writes in a row both use the usual name, and the second write's bytes replace the
    // first's.
    EXPECT_EQ(DocumentWriter::write(dir.path(), QStringLiteral("{\\rtf1 first}")), usual);
    EXPECT_EQ(DocumentWriter::write(dir.path(), QStringLiteral("{\\rtf1 second}")), usual);
    QFile written(usual);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("{\\rtf1 second}"));
    written.close();

    // A send_temp.rtf that cannot be deleted (here a folder with something in it).
    ASSERT_TRUE(QFile::remove(usual));
    // A non-empty folder under the usual name cannot be removed, so write must pick send_temp
    // followed by one to three digits.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("send_temp.rtf/held")));
    const QString other = DocumentWriter::write(dir.path(), QStringLiteral("{\\rtf1 third}"));
    EXPECT_NE(other, usual);
    EXPECT_TRUE(
        QFileInfo(other).fileName().contains(QRegularExpression(QStringLiteral("^send_temp\\d{1,3}\\.rtf$"))))
        << other.toStdString();
    EXPECT_TRUE(QFile::exists(other));

    EXPECT_THROW(DocumentWriter::write(dir.filePath(QStringLiteral("no/such/folder")), QStringLiteral("x")),
                 FileError);
}

TEST(DocumentWriter, LeavesADocumentThatLibreOfficeHasOpenAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString usual = DocumentWriter::write(dir.path(), QStringLiteral("{\\rtf1 first}"));
    // LibreOffice opens it and puts its lock file beside it.
    QFile lock(dir.filePath(QStringLiteral(".~lock.send_temp.rtf#")));
    // A lock file named .~lock.send_temp.rtf# beside the document marks it as open. write then
    // leaves the document untouched and chooses another name.
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(",Ann,host,11.12.2026 10:00,file:///home/ann/.config/libreoffice/4;");
    lock.close();

    const QString other = DocumentWriter::write(dir.path(), QStringLiteral("{\\rtf1 second}"));
    EXPECT_NE(other, usual);
    QFile first(usual);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), QByteArray("{\\rtf1 first}"));
    first.close();

    // Closed in LibreOffice, the usual name serves again.
    ASSERT_TRUE(lock.remove());
    EXPECT_EQ(DocumentWriter::write(dir.path(), QStringLiteral("{\\rtf1 third}")), usual);
}
