#pragma once

namespace scrivix {

// Told of every answer text that is read or written through the store's
// text() and setText(): the document check watches rule sets with it to learn
// which answers each one reads and writes.
class AnswerObserver
{
public:
    virtual ~AnswerObserver() = default;
    virtual void answerRead(int pageNo, int answerNo) = 0;
    virtual void answerWritten(int pageNo, int answerNo) = 0;
};

} // namespace scrivix
