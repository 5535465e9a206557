/*
 * Sets up the answer table, gives access to its lists, and runs the calculation cycle. The cycle
 * copies the screen into the answers, runs the page's rule set, then copies the answers back,
 * showing the wait cursor throughout.
 */
#include "core/TAnswer.h"

#include "core/CalcScreen.h"

#include <stdexcept>

namespace scrivix {

namespace {

// Shows the wait cursor for the length of a calculation, and puts the default
// cursor back however the calculation ends.
class WaitCursor
{
public:
    explicit WaitCursor(CalcScreen* screen) : m_screen(screen)
    {
        if (m_screen)
            m_screen->showWaitCursor();
    }
    ~WaitCursor()
    {
        if (m_screen)
            m_screen->showDefaultCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    CalcScreen* m_screen;
};

} // namespace

TAnswer::TAnswer(RuleSetLookup ruleSets)
    : PAnsw(std::make_unique<RAnswer>()), ProgramName(QStringLiteral("Scrivix")), m_ruleSetLookup(ruleSets)
{
    // Only continuation 0 of each page is sized, to 1001 empty entries, because every accessor
    // reads that continuation.
    for (auto& continuations : PAnsw->Page)
        continuations[0].resize(AnswersPerPage);
}

TAnswer::~TAnswer() = default;

const TAnswer::AnswerList& TAnswer::answers(int pageNo) const
{
    if (!PAnsw)
        throw std::logic_error("the answer store has no table");
    return PAnsw->Page.at(pageNo)[0];
}

TAnswer::AnswerList& TAnswer::answers(int pageNo)
{
    return const_cast<AnswerList&>(std::as_const(*this).answers(pageNo));
}

void TAnswer::Calculate(int TheRequestedPageNo, bool ComponentTransferRequested)
{
    if (!PAnsw)
        return;
    // Created before any step that can throw, so the default cursor returns even if a rule set
    // throws.
    const WaitCursor cursor(m_screen);
    ErrFlag = false;
    if (ComponentTransferRequested && m_screen)
        m_screen->Components2Answers();
    if (const RuleSet rules = m_ruleSetLookup ? m_ruleSetLookup(TheRequestedPageNo) : nullptr)
        rules(*this);
    // When a rule set sets ErrFlag, the screen is neither refilled nor given a menu update.
    if (ErrFlag)
        return;
    if (m_screen) {
        m_screen->Answer2Components();
        m_screen->UpdateMenuItems();
    }
}

} // namespace scrivix
