/*
 * Reads and writes page<N>.rtf templates as Windows-1252 bytes through Cp1252Codec, turning an
 * open or write failure into FileError with the native path.
 */
#include "template/TemplateFile.h"

#include "core/Cp1252Codec.h"
#include "core/FileError.h"
#include "core/WholeFile.h"

#include <QDir>
#include <QFile>

namespace scrivix {

QString TemplateFile::path(const QString& templatesFolder, int pageNo)
{
    return QDir(templatesFolder).filePath(QStringLiteral("page%1.rtf").arg(pageNo));
}

QString TemplateFile::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    return Cp1252Codec::decode(file.readAll());
}

void TemplateFile::save(const QString& path, const QString& text)
{
    const QByteArray bytes = Cp1252Codec::encode(text);
    // WholeFile::write reports failure as a returned text rather than throwing; a non-empty text
    // becomes FileError here.
    if (const QString error = WholeFile::write(path, bytes); !error.isEmpty())
        throw FileError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), error));
}

} // namespace scrivix
