#pragma once

#include <QString>
#include <QStringList>

namespace scrivix {

// The fixed wording of the lettered powers of a power of attorney: one list of
// paragraphs a power section, kept as plain text files a template author can
// read and correct (src/rules/power-texts), compiled into the program.
class PowerTexts
{
public:
    // The powers of a section, by its file's name without ".txt"
    // ("real-property"), in the order they print, each with its paragraph
    // break; empty for a section without a file.
    static const QStringList& powers(const QString& section);

    // The powers one file holds: a paragraph a power, ended by a blank line;
    // its lines joined with one blank; lines beginning with "#" are notes.
    // Each power ends in "\par\par ", unless it ends in its own "\par\par".
    static QStringList parse(const QString& text);
};

} // namespace scrivix
