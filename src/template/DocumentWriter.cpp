#include "template/DocumentWriter.h"

#include "core/FileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace scrivix {

namespace {

void appendEscape(QByteArray& out, char16_t unit)
{
    // \u takes a signed 16-bit number.
    out += "\\u" + QByteArray::number(int(qint16(unit))) + '?';
}

// LibreOffice keeps a lock file beside a document it has open. Linux would
// let the document be deleted and written anew under it all the same, and the
// word processor would go on showing the old text.
bool heldByWordProcessor(const QDir& folder, const QString& name)
{
    return QFileInfo::exists(folder.filePath(QStringLiteral(".~lock.%1#").arg(name)));
}

} // namespace

QByteArray DocumentWriter::toAscii(const QString& rtf)
{
    QByteArray out;
    out.reserve(rtf.size());
    const char16_t* text = reinterpret_cast<const char16_t*>(rtf.constData());
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x80) {
            out += char(c);
            continue;
        }
        // A group of its own, with one fallback character per escape whatever
        // \uc the text around it has set.
        out += "{\\uc1";
        appendEscape(out, c);
        if (QChar::isHighSurrogate(c) && i + 1 < rtf.size() && QChar::isLowSurrogate(text[i + 1]))
            appendEscape(out, text[++i]);
        out += '}';
    }
    return out;
}

QString DocumentWriter::outputPath(const QString& tempFolder)
{
    const QDir folder(tempFolder);
    const QString usual = QStringLiteral("send_temp.rtf");
    if (!heldByWordProcessor(folder, usual) &&
        (QFile::remove(folder.filePath(usual)) || !QFileInfo::exists(folder.filePath(usual))))
        return folder.filePath(usual);
    // Another name, preferably one the word processor does not hold either.
    QString other;
    for (int attempt = 0; attempt < 10 && (other.isEmpty() || heldByWordProcessor(folder, other)); ++attempt)
        other = QStringLiteral("send_temp%1.rtf").arg(QRandomGenerator::global()->bounded(999));
    return folder.filePath(other);
}

QString DocumentWriter::write(const QString& tempFolder, const QString& rtf)
{
    const QString path = outputPath(tempFolder);
    writeTo(path, rtf);
    return path;
}

void DocumentWriter::writeTo(const QString& path, const QString& rtf)
{
    const QByteArray bytes = toAscii(rtf);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw FileError(QStringLiteral("Cannot write file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
}

} // namespace scrivix
