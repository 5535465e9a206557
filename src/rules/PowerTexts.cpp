/*
 * Loads the power texts held among the resources under :/power-texts, one section per .txt file,
 * keyed by the file's complete base name, and splits each file into powers. powers() reads every
 * file on its first call and returns an empty list for an unknown section. parse makes each block
 * of lines separated by blank lines into one power ending in a paragraph break.
 */
#include "rules/PowerTexts.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace scrivix {

namespace {

const QString kParagraphBreak = QStringLiteral("\\par\\par");

// Every section's powers, read once from the compiled-in texts.
QHash<QString, QStringList> readAll()
{
    QHash<QString, QStringList> sections;
    QDirIterator files(QStringLiteral(":/power-texts"), {QStringLiteral("*.txt")}, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        // A file that cannot be opened is skipped, and asking for its section then gives the empty
        // list.
        if (file.open(QIODevice::ReadOnly))
            sections.insert(QFileInfo(file).completeBaseName(),
                            PowerTexts::parse(QString::fromUtf8(file.readAll())));
    }
    return sections;
}

} // namespace

const QStringList& PowerTexts::powers(const QString& section)
{
    // A function-local static, so the files are read once, on the first call.
    static const QHash<QString, QStringList> sections = readAll();
    // A static empty list, so the reference returned for an unknown section stays valid.
    static const QStringList none;
    const auto it = sections.constFind(section);
    return it == sections.constEnd() ? none : *it;
}

QStringList PowerTexts::parse(const QString& text)
{
    QStringList powers;
    QStringList lines;
    // "To sell" and "real estate" give "To sell real estate\par\par "; a power already ending in
    // \par\par gets nothing added.
    const auto endPower = [&powers, &lines] {
        if (lines.isEmpty())
            return;
        QString power = lines.join(QLatin1Char(' '));
        if (!power.endsWith(kParagraphBreak))
            power += kParagraphBreak + QLatin1Char(' ');
        powers.append(power);
        lines.clear();
    };
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        // A comment line is dropped without ending the power, so it does not split one power in
        // two.
        if (trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.isEmpty())
            endPower();
        else
            lines.append(trimmed);
    }
    // Keeps the last power when the text has no blank line after it.
    endPower();
    return powers;
}

} // namespace scrivix
