/*
 * Finds the shipped data beside the executable when a PSF or Templates folder lies there, and
 * otherwise in ../share/scrivix beside it, so /usr/bin gives /usr/share/scrivix. The subfolders
 * hang off that.
 */
#include "core/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>

namespace scrivix {

QString ProgramFolders::dataFolder()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    if (programFolder.exists(QStringLiteral("PSF")) || programFolder.exists(QStringLiteral("Templates")))
        return programFolder.path();
    return QDir::cleanPath(programFolder.filePath(QStringLiteral("../share/scrivix")));
}

QString ProgramFolders::shippedTemplatesFolder()
{
    return QDir(dataFolder()).filePath(QStringLiteral("Templates"));
}

QString ProgramFolders::shippedScreensFolder()
{
    return QDir(dataFolder()).filePath(QStringLiteral("PSF"));
}

} // namespace scrivix
