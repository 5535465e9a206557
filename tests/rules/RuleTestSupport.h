#pragma once

// What the rule-set tests share: answers typed into a page, answers expected
// of it, and the check that a second run of the rules changes nothing.

#include "core/TAnswer.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace scrivix::ruletests {

// Answer number -> text, as typed (UTF-8).
using Answers = std::map<int, const char*>;

inline QString s(const char* text)
{
    return QString::fromUtf8(text);
}

inline void fill(TAnswer& store, int pageNo, const Answers& answers)
{
    for (const auto& [answerNo, text] : answers)
        store.setText(pageNo, answerNo, s(text));
}

inline void expectAnswers(const TAnswer& store, int pageNo, const Answers& expected, const char* name)
{
    for (const auto& [answerNo, text] : expected)
        EXPECT_EQ(store.text(pageNo, answerNo), s(text)) << name << ": answer " << answerNo;
}

// Runs a rule set twice: the second run must change nothing.
inline void runTwice(void (*rules)(TAnswer&), TAnswer& store, int pageNo, const char* name)
{
    rules(store);
    QStringList first;
    for (const auto& entry : store.answers(pageNo))
        first.append(entry.text);
    rules(store);
    for (int n = 0; n < TAnswer::AnswersPerPage; ++n)
        ASSERT_EQ(store.text(pageNo, n), first.at(n))
            << name << ": answer " << n << " changed on a second run";
}

// Types the input into a fresh store, runs the rule set twice and checks the
// answers expected of the page.
inline void expectRulesGive(
    void (*rules)(TAnswer&), int pageNo, const Answers& input, const Answers& expected, const char* name)
{
    TAnswer store;
    fill(store, pageNo, input);
    runTwice(rules, store, pageNo, name);
    expectAnswers(store, pageNo, expected, name);
}

} // namespace scrivix::ruletests
