/*
 * Reads an allow-list file as UTF-8 and turns each line that is neither blank nor a comment into
 * an entry. An entry holds a "PAGE KIND SUBJECT" key, its reason and its line number. allows()
 * marks the entry that matches a finding's key as used, so unused() gives meaningful results only
 * after every finding has been passed to allows().
 */
#include "check/AllowList.h"

#include "core/FileError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace scrivix {

AllowList AllowList::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    try {
        return parse(QString::fromUtf8(file.readAll()));
    } catch (const FileError& e) {
        // Parse errors name only the line, so the file path is put in front here.
        throw FileError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), e.message()));
    }
}

AllowList AllowList::parse(const QString& text)
{
    // Page digits, a lowercase hyphenated kind, a subject that may be negative (-1 for the page),
    // then a reason ending in a non-space; a line without a reason fails to match.
    static const QRegularExpression entry(QStringLiteral(R"(^(\d+)\s+([a-z-]+)\s+(-?\d+)\s+(.*\S)\s*$)"));
    AllowList allowList;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch())
            throw FileError(
                QStringLiteral("line %1 is not \"PAGE KIND SUBJECT reason\": %2").arg(i + 1).arg(line));
        // The parts are joined with single spaces, so "0  unprinted-output   13  why" keys as "0
        // unprinted-output 13", matching Finding::key(); the line number is 1-based.
        allowList.m_entries.append(
            {match.captured(1) + QLatin1Char(' ') + match.captured(2) + QLatin1Char(' ') + match.captured(3),
             match.captured(4),
             i + 1});
    }
    return allowList;
}

bool AllowList::allows(const DocumentCheck::Finding& finding) const
{
    const QString key = finding.key();
    for (const Entry& entry : m_entries) {
        if (entry.key == key) {
            // used is mutable so this const method can record the match; only the first entry with
            // the key is marked, and a duplicate stays unused.
            entry.used = true;
            return true;
        }
    }
    return false;
}

QList<AllowList::Entry> AllowList::unused() const
{
    QList<Entry> left;
    for (const Entry& entry : m_entries) {
        if (!entry.used)
            left.append(entry);
    }
    return left;
}

} // namespace scrivix
