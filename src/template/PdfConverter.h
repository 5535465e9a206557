#pragma once

#include <QString>
#include <QStringList>

namespace scrivix {

// Turns documents into PDF or text with LibreOffice, headless.
class PdfConverter
{
public:
    // The LibreOffice program: the first of soffice or libreoffice found on
    // the usual paths, or empty.
    static QString findOffice();

    // Converts a document to the given format ("pdf", or a filter spec such as
    // "txt:Text (encoded):UTF8") at outputPath. Returns an empty string on
    // success, else what went wrong in one line.
    static QString convert(const QString& inputPath, const QString& format, const QString& outputPath);

    // Converts many documents in one LibreOffice run, each into outputFolder
    // under its own base name with the format's extension: one start of
    // LibreOffice and one profile for the lot. Returns an empty string when
    // every document was converted, else what went wrong in one line.
    static QString
    convertAll(const QStringList& inputPaths, const QString& format, const QString& outputFolder);
};

} // namespace scrivix
