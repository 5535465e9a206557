#pragma once

#include <QString>

namespace scrivix {

// What exported documents are called: the client and the document as a
// preparer names them in a letter ("Smith estate - Executor's Deed.pdf").
class ExportNames
{
public:
    // The document's title ("Executor's Deed"), or "Page N" for a number that is no document.
    static QString title(int pageNo);
    // "CLIENT - TITLE.EXTENSION", CLIENT being the client file's name without
    // its folder and .scx; characters a file name cannot hold become "-".
    static QString fileName(const QString& clientFile, int pageNo, const QString& extension);
};

} // namespace scrivix
