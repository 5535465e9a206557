/*
 * Learns what a page's rule set and defaults routine touch by running them on throwaway answer
 * stores. probeRuleSet fills every answer with each sample and watches reads and writes through a
 * Recorder, first with all answers set and then with only the first party of each block set.
 * probeDefaults feeds sentinel global values and traces each filled answer back to the global it
 * came from. Messages raised during the rule runs are silenced by QuietMessages.
 */
#include "check/RuleProbe.h"

#include "check/TemplateVariables.h"
#include "core/AnswerObserver.h"
#include "core/GlobalDefaults.h"
#include "text/Messages.h"

#include <array>

namespace scrivix {

namespace {

// Every answer of the page takes one of these in turn, so that each branch a
// rule set takes on a check box, a gender, an amount or a text is run once.
const std::array<const char*, 6> kSamples = {"", "X", "F", "M", "12,500.00", "Sample Text"};

// A read of an answer already written during the same run counts as a used output, otherwise as an
// input; events for other pages are ignored.
class Recorder : public AnswerObserver
{
public:
    Recorder(int pageNo, RuleProbe::RuleUse& use) : m_pageNo(pageNo), m_use(use) {}

    void answerRead(int pageNo, int answerNo) override
    {
        if (pageNo != m_pageNo)
            return;
        if (m_written.contains(answerNo))
            m_use.usedOutputs.insert(answerNo);
        else
            m_use.inputs.insert(answerNo);
    }
    void answerWritten(int pageNo, int answerNo) override
    {
        if (pageNo != m_pageNo)
            return;
        m_written.insert(answerNo);
        m_use.outputs.insert(answerNo);
    }

private:
    int m_pageNo;
    RuleProbe::RuleUse& m_use;
    // One Recorder is made per run, so the written set starts empty each time while the RuleUse
    // gathers results across all runs.
    QSet<int> m_written;
};

// Messages about the sample amounts and dates are not the user's business.
class QuietMessages
{
public:
    // Installs a presenter that ignores messages and restores the previous one on destruction,
    // even when a rule throws.
    QuietMessages() : m_previous(setMessagePresenter([](const QString&) {})) {}
    ~QuietMessages() { setMessagePresenter(m_previous); }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

private:
    MessagePresenter m_previous;
};

const std::array<std::pair<GlobalDefault, const char*>, GlobalDefaults::Count> kGlobalNames = {{
    {GlobalDefault::AttorneyName, "AttorneyName"},
    {GlobalDefault::BuildingDesignation, "BuildingDesignation"},
    {GlobalDefault::StreetAddress, "StreetAddress"},
    {GlobalDefault::CityStateZip, "CityStateZip"},
    {GlobalDefault::TelephoneFax, "TelephoneFax"},
    {GlobalDefault::EMail, "EMail"},
    {GlobalDefault::SupremeCtRegNo, "SupremeCtRegNo"},
    {GlobalDefault::PoliticalSubdivision, "PoliticalSubdivision"},
    {GlobalDefault::City, "City"},
    {GlobalDefault::County, "County"},
    {GlobalDefault::State, "State"},
    {GlobalDefault::Month, "Month"},
    {GlobalDefault::Year, "Year"},
    {GlobalDefault::Notary, "Notary"},
}};

QString sentinel(const char* name)
{
    // A global named County becomes "<<County>>", which no real default text would equal.
    return QStringLiteral("<<%1>>").arg(QLatin1String(name));
}

} // namespace

RuleProbe::RuleUse RuleProbe::probeRuleSet(RuleSet rules, int pageNo, const QList<PartyBlock>& blocks)
{
    RuleUse use;
    if (!rules)
        return use;
    const QuietMessages quiet;
    // Six samples times two party settings give twelve runs.
    for (const char* sample : kSamples)
        for (const bool singular : {false, true}) {
            TAnswer store;
            for (int answerNo = 0; answerNo < TAnswer::AnswersPerPage; ++answerNo)
                store.setText(pageNo, answerNo, QString::fromUtf8(sample));
            if (singular) {
                for (const PartyBlock& block : blocks) {
                    // Party rows hold three answers each, so everything after the first row is
                    // cleared: a block starting at 100 with 4 rows clears 103..111.
                    for (int n = block.firstAnswer + 3; n < block.firstAnswer + 3 * block.rows; ++n)
                        store.setText(pageNo, n, QString());
                }
            }
            Recorder recorder(pageNo, use);
            store.setObserver(&recorder);
            rules(store);
            store.setObserver(nullptr);
            // Nested variables are scanned in the text each output holds after this run, so a
            // branch taken with any sample adds its variables.
            for (const int n : std::as_const(use.outputs)) {
                const TemplateVariables inside = TemplateVariables::scan(store.text(pageNo, n));
                for (const TemplateVariables::Variable& variable : inside.variables())
                    use.variablesIn[n].insert(variable.answerNo);
            }
        }
    return use;
}

QMap<int, QString> RuleProbe::probeDefaults(DefaultsRoutine defaults, int pageNo)
{
    QMap<int, QString> filled;
    if (!defaults)
        return filled;
    GlobalDefaults globals;
    for (const auto& [which, name] : kGlobalNames)
        globals.setValue(which, sentinel(name));
    TAnswer store;
    defaults(store, globals);
    for (int answerNo = 0; answerNo < TAnswer::AnswersPerPage; ++answerNo) {
        const QString& text = store.text(pageNo, answerNo);
        if (text.isEmpty())
            continue;
        // Non-empty text that matches no sentinel is attributed to the date, the only other value
        // the routine receives.
        QString source = QStringLiteral("today's date");
        for (const auto& [which, name] : kGlobalNames) {
            if (text == sentinel(name))
                source = QLatin1String(name);
            else if (text == sentinel(name).toUpper())
                source = QLatin1String(name) + QStringLiteral(" in capitals");
        }
        filled.insert(answerNo, source);
    }
    return filled;
}

} // namespace scrivix
