#include "screens/ScreenLoader.h"

#include "core/FileError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>

#include <optional>

namespace scrivix {

namespace {

// QUiLoader builds a layout of a class it does not know as none and then sets
// that layout's margins, which crashes; such a screen file is refused here.
std::optional<QString> unknownLayoutClass(const QByteArray& bytes, const QStringList& known)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("layout")) {
            const QString layoutClass = xml.attributes().value(QLatin1String("class")).toString();
            if (!known.contains(layoutClass))
                return layoutClass;
        }
    }
    return std::nullopt;
}

} // namespace

QString ScreenLoader::path(const QString& screensFolder, int pageNo)
{
    return QDir(screensFolder).filePath(QStringLiteral("page%1.psf").arg(pageNo));
}

QWidget* ScreenLoader::load(const QString& path, QWidget* parent)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    QUiLoader loader;
    if (const auto layoutClass = unknownLayoutClass(bytes, loader.availableLayouts()))
        throw FileError(QStringLiteral("%1: unknown layout class \"%2\"")
                            .arg(QDir::toNativeSeparators(path), *layoutClass));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QWidget* screen = loader.load(&buffer, parent);
    if (!screen)
        throw FileError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), loader.errorString()));
    return screen;
}

} // namespace scrivix
