#pragma once

#include <QByteArray>
#include <QString>

namespace scrivix {

// Writes one of the program's files whole or not at all: into a temporary
// file beside it that is renamed over it once every byte is on disk, so a full
// disk, a folder turned read-only or a process killed halfway leaves the
// previous file as it was.
class WholeFile
{
public:
    // The file system's words when the file could not be written, else empty.
    static QString write(const QString& path, const QByteArray& bytes);
};

} // namespace scrivix
