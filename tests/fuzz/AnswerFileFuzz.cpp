#include "FuzzHarnesses.h"

#include "core/AnswerFile.h"
#include "core/FileError.h"
#include "core/TAnswer.h"

#include <QByteArray>

namespace scrivix::fuzz {

namespace {

bool sameAnswers(const TAnswer& a, const TAnswer& b)
{
    for (int pageNo = 0; pageNo < TAnswer::PageCount; ++pageNo) {
        const TAnswer::AnswerList& left = a.answers(pageNo);
        const TAnswer::AnswerList& right = b.answers(pageNo);
        for (std::size_t n = 0; n < left.size(); ++n) {
            if (left[n].text != right[n].text || left[n].obj.OvRide != right[n].obj.OvRide)
                return false;
        }
    }
    return true;
}

} // namespace

// Any bytes as a client file: read, or refused with "Invalid numeric input";
// what was read is written and read back to the same answers and the same
// bytes.
int answerFile(const std::uint8_t* data, std::size_t size)
{
    // Reading sets every answer of the store, so the stores live on between
    // inputs: building two hundred thousand empty answers is most of the work.
    static TAnswer read;
    static TAnswer reread;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        require(AnswerFile::fromBytes(bytes, read), "the reader says false");
    } catch (const FileError& e) {
        require(e.message() == QLatin1String("Invalid numeric input"), "a read fails with another message");
        return 0;
    }
    require(read.VersionNo == TAnswer::CurrentVersionNo, "the version is not set back");
    require(read.LastDocNo >= -1 && read.LastDocNo < TAnswer::PageCount, "the page to return to is no page");

    const QByteArray written = AnswerFile::toBytes(read, QStringLiteral("client.scx"), read.LastDocNo);
    require(AnswerFile::fromBytes(written, reread), "the written file does not read");
    require(sameAnswers(read, reread), "the written file reads back to other answers");
    require(reread.ProgramName == read.ProgramName, "the program name changes");
    require(reread.LastDocNo == read.LastDocNo, "the page to return to changes");
    require(AnswerFile::toBytes(reread, QStringLiteral("client.scx"), reread.LastDocNo) == written,
            "writing again gives other bytes");
    return 0;
}

} // namespace scrivix::fuzz
