#include "screens/ScreenLoader.h"

#include "core/FileError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUiLoader>
#include <QWidget>

#include <optional>

namespace scrivix {

namespace {

// QUiLoader builds a layout of a class it does not know as none and then sets
// that layout's margins, which crashes; such a screen file is refused here.
// The layout tags are found in the bytes rather than by a second XML parse of
// the whole screen, which would double the reading of every page shown.
std::optional<QString> unknownLayoutClass(const QByteArray& bytes, const QStringList& known)
{
    static const QRegularExpression classAttribute(QStringLiteral(R"(\sclass\s*=\s*["']([^"']*)["'])"));
    for (qsizetype at = bytes.indexOf("<layout"); at >= 0; at = bytes.indexOf("<layout", at + 1)) {
        const char next = at + 7 < bytes.size() ? bytes.at(at + 7) : '>';
        if (next != '>' && next != '/' && !QChar::isSpace(next))
            continue; // <layoutdefault>, <layoutfunction>
        const qsizetype end = bytes.indexOf('>', at);
        const QString tag = QString::fromUtf8(bytes.mid(at, end < 0 ? -1 : end - at));
        const QString layoutClass = classAttribute.match(tag).captured(1);
        if (!known.contains(layoutClass))
            return layoutClass;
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
    static const QStringList knownLayouts = loader.availableLayouts(); // the same for every screen
    if (const auto layoutClass = unknownLayoutClass(bytes, knownLayouts))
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
