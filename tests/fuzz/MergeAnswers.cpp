#include "MergeAnswers.h"

#include "core/FileError.h"
#include "core/TAnswer.h"
#include "core/TypedAnswers.h"

#include <QList>

#include <utility>

namespace scrivix::fuzz {

namespace {

struct FixedAnswer
{
    int answerNo;
    const char* text;
    bool overridden;
};

// A name, amounts readable and not, dates short and written out, check
// boxes, answers holding variables (nested, self-referring, fanning out),
// stray braces and a multi-line answer.
constexpr FixedAnswer kFixedAnswers[] = {
    {1, "John Smith", false},
    {2, "1,250.50", false},
    {3, "X", false},
    {4, "1/5/2018", true},
    {5, "January 5, 2018", false},
    {6, "/*1/ and /$2/", false},
    {7, "/*7/", false},
    {8, "/*9//*9/", false},
    {9, "/*10//*10/", false},
    {10, "/^4/", true},
    {11, "first | second", false},
    {12, "{\\b bold} }{", true},
    {13, "abc", false},
    {14, "(300)", false},
    {15, "Tomorrow", false},
    {16, "x", false},
    {24, "\\tab\\b AND FOR VALUABLE CONSIDERATION /*25/ /*1/ does hereby remise", false},
    {25, "Executrix", true},
};

} // namespace

MergeAnswers MergeAnswers::of(const QByteArray& answers, bool given)
{
    static TAnswer store;
    static QList<int> filled;
    for (const int pageNo : std::as_const(filled)) {
        for (TAnswer::Entry& entry : store.answers(pageNo))
            entry = {};
    }
    filled = {0};

    if (!given) {
        for (const FixedAnswer& answer : kFixedAnswers) {
            store.setText(0, answer.answerNo, QString::fromUtf8(answer.text));
            store.setOvRide(0, answer.answerNo, answer.overridden);
        }
        return {store, 0};
    }
    const QString text = QString::fromUtf8(answers);
    for (const int pageNo : TypedAnswers::pages(text)) {
        if (pageNo >= 0 && pageNo < TAnswer::PageCount && !filled.contains(pageNo))
            filled.append(pageNo);
    }
    try {
        TypedAnswers::read(text, store);
    } catch (const FileError&) {
        // Answers set before the line it could not read stay set.
    }
    // The first page the answers name, else page 0.
    return {store, filled.size() > 1 ? filled.at(1) : 0};
}

} // namespace scrivix::fuzz
