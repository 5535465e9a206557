#pragma once

#include "check/DocumentCheck.h"

#include <QList>
#include <QString>

namespace scrivix {

// The reviewed findings of the document check that are right by design: one
// line each, "PAGE KIND SUBJECT  reason", with "#" starting a comment line.
// A finding the list names is not reported; a line that names no finding is.
class AllowList
{
public:
    struct Entry
    {
        QString key; // "0 unprinted-output 13"
        QString reason;
        int line;
        mutable bool used = false;
    };

    // Throws FileError when the file cannot be read or a line lacks its reason.
    static AllowList read(const QString& path);
    static AllowList parse(const QString& text);

    bool allows(const DocumentCheck::Finding& finding) const;
    // The entries no finding has matched since the list was read.
    QList<Entry> unused() const;

private:
    QList<Entry> m_entries;
};

} // namespace scrivix
