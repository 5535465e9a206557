#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace scrivix::fuzz {

// One fuzz input in two parts, answers and a document, split at the first NUL
// byte; without one the whole input is the document.
struct SplitInput
{
    QByteArray answers;
    QByteArray document;
    bool hasAnswers = false;

    static SplitInput of(const std::uint8_t* data, std::size_t size)
    {
        const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
        const qsizetype nul = bytes.indexOf('\0');
        if (nul < 0)
            return {{}, bytes, false};
        return {bytes.left(nul), bytes.mid(nul + 1), true};
    }
};

} // namespace scrivix::fuzz
