#pragma once

#include <QString>

namespace scrivix {

// Template files page<N>.rtf: RTF in Windows-1252 (\ansicpg1252), so that a
// template's own curly quotes, dashes and euro signs print as such. Every
// byte maps to one character and back, so whatever a word processor saved
// survives a repair unchanged.
class TemplateFile
{
public:
    static QString path(const QString& templatesFolder, int pageNo);
    // Throws FileError with the file system's words.
    static QString load(const QString& path);
    static void save(const QString& path, const QString& text);
};

} // namespace scrivix
