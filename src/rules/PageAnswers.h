#pragma once

#include "core/TAnswer.h"

namespace scrivix {

// The answers of one document page, as its rule set and defaults routine see
// them: read as text, written without touching the override flag, or left
// alone while overridden where a document says so.
class PageAnswers
{
public:
    PageAnswers(TAnswer& store, int pageNo) : m_store(store), m_pageNo(pageNo) {}

    const QString& operator[](int answerNo) const { return m_store.text(m_pageNo, answerNo); }
    void set(int answerNo, const QString& text) { m_store.setText(m_pageNo, answerNo, text); }
    bool isEmpty(int answerNo) const { return (*this)[answerNo].isEmpty(); }

    // Whether the preparer has typed over the answer the rules compute.
    bool overridden(int answerNo) const { return m_store.ovRide(m_pageNo, answerNo); }
    // A write that leaves the preparer's own text standing ("unless
    // overridden"): the answer takes the text only while it is not overridden.
    void setUnlessOverridden(int answerNo, const QString& text)
    {
        if (!overridden(answerNo))
            set(answerNo, text);
    }
    int pageNo() const { return m_pageNo; }

private:
    TAnswer& m_store;
    int m_pageNo;
};

} // namespace scrivix
