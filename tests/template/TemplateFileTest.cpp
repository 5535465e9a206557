#include "template/TemplateFile.h"
#include "QtPrinters.h"
#include "core/TAnswer.h"
#include "template/DocumentWriter.h"
#include "template/TemplateMerge.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace scrivix;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(TemplateFile, ReadsTheTemplatesOwnCharactersAsWindows1252)
{
    QTemporaryDir dir;
    const QString path = TemplateFile::path(dir.path(), 6);
    // Curly quotes, an en and an em dash, the euro sign and a Latin-1 letter,
    // as a word processor saves them unescaped.
    writeFile(path, "{\\rtf1\\ansi\\ansicpg1252 \x93Grantor\x94 \x96 /*3/ \x97 \x80 caf\xe9}");
    const QString text = TemplateFile::load(path);
    EXPECT_EQ(text,
              QString::fromUtf8(
                  "{\\rtf1\\ansi\\ansicpg1252 \u201cGrantor\u201d \u2013 /*3/ \u2014 \u20ac caf\u00e9}"));

    // Merged and written out they print as such, not as control characters.
    TAnswer store;
    store.setText(6, 3, QStringLiteral("Ann"));
    TemplateMerge merge;
    EXPECT_EQ(
        DocumentWriter::toAscii(merge.TransferAnswers(text, store, 6)),
        QByteArray("{\\rtf1\\ansi\\ansicpg1252 {\\uc1\\u8220?}Grantor{\\uc1\\u8221?} {\\uc1\\u8211?} Ann "
                   "{\\uc1\\u8212?} {\\uc1\\u8364?} caf{\\uc1\\u233?}}"));
}

TEST(TemplateFile, WritesBackEveryByteAsItWasRead)
{
    QTemporaryDir dir;
    const QString path = TemplateFile::path(dir.path(), 0);
    QByteArray everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte += char(b);
    writeFile(path, everyByte);
    TemplateFile::save(path, TemplateFile::load(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), everyByte);
}
