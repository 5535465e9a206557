#pragma once

#include "convert/ConverterProcess.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace scrivix {

// Turns RTF documents into PDF or DOCX. The warm converter (scrivix-convert,
// LibreOffice loaded once) does the work; when it cannot start, crashes or
// hangs, a fresh headless LibreOffice run (soffice --convert-to) does it
// instead, so a document is converted either way. The window and
// scrivix-cli each keep one for as long as they run.
class DocumentConverter
{
public:
    enum class Route { None, Warm, Fresh };

    // The helper beside the program (or in ../libexec/scrivix when installed),
    // on the LibreOffice that PdfConverter::findOffice finds.
    DocumentConverter();
    // Another helper program and its arguments: tests give a broken one.
    DocumentConverter(const QString& helperProgram,
                      const QStringList& helperArguments,
                      ConverterProcess::Timeouts timeouts = {});
    ~DocumentConverter();

    // Converts one document to format ("pdf" or "docx") at outputPath.
    // Returns an empty string on success, else what went wrong in one line.
    QString convert(const QString& inputPath, const QString& format, const QString& outputPath);
    // Converts many documents into outputFolder, each under its own base name
    // with the format's extension.
    QString convertAll(const QStringList& inputPaths, const QString& format, const QString& outputFolder);

    // How the last document was converted.
    Route lastRoute() const { return m_lastRoute; }
    // Why the warm converter was passed over the last time it was, or empty.
    const QString& warmProblem() const { return m_warmProblem; }

    // The helper program: the one SCRIVIX_CONVERTER names, else the one beside
    // the running program, else the installed ../libexec/scrivix/scrivix-convert.
    static QString helperProgram();

private:
    // A running helper, started on first use; null when it cannot be had.
    ConverterProcess* warm();

    QString m_program;
    QStringList m_arguments;
    ConverterProcess::Timeouts m_timeouts;
    std::unique_ptr<QTemporaryDir> m_profile;
    std::unique_ptr<ConverterProcess> m_process;
    int m_failedStarts = 0;
    int m_crashes = 0;
    Route m_lastRoute = Route::None;
    QString m_warmProblem;
};

} // namespace scrivix
