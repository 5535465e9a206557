/*
 * Checks one document page by loading its template variables and screen controls and by running
 * its rule set and defaults routine through RuleProbe with sample answers. It builds what the
 * screen fills, what the rules read and write, and what the template prints, including variables
 * nested inside printed computed answers. It then compares these sets and records each mismatch as
 * a Finding through a PageCheck. A missing or unreadable file becomes a finding rather than an
 * exception.
 */
#include "check/DocumentCheck.h"

#include "check/RuleProbe.h"
#include "check/ScreenFile.h"
#include "check/TemplateVariables.h"
#include "core/DocumentPages.h"
#include "core/FileError.h"
#include "rules/PageRules.h"
#include "rules/PartyLists.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <optional>
#include <tuple>

namespace scrivix {

namespace {

// The answers of page 44 that specific bequest k keeps.
constexpr int kBequestPage = 44;
constexpr int kBequestAnswers = 9;
int firstBequestAnswer(int k)
{
    // Bequest k owns nine answers in a row: k = 1 gives 75..83 and k = 2 gives 84..92.
    return 75 + kBequestAnswers * (k - 1);
}

// Stamps every finding with the page number and appends it to the caller's list, which it holds by
// reference and must not outlive.
class PageCheck
{
public:
    PageCheck(int pageNo, QList<DocumentCheck::Finding>& findings) : m_pageNo(pageNo), m_findings(findings) {}

    void add(const QString& kind, int subject, const QString& detail, bool warning = false)
    {
        m_findings.append({m_pageNo, kind, subject, detail, warning});
    }

private:
    int m_pageNo;
    QList<DocumentCheck::Finding>& m_findings;
};

} // namespace

QString DocumentCheck::Finding::key() const
{
    return QStringLiteral("%1 %2 %3").arg(pageNo).arg(kind).arg(subject);
}

DocumentCheck::DocumentCheck(QString templatesFolder, QString screensFolder)
    : m_templates(std::move(templatesFolder)), m_screens(std::move(screensFolder))
{
}

QList<DocumentCheck::Finding> DocumentCheck::checkPage(int pageNo, bool named) const
{
    QList<Finding> findings;
    PageCheck check(pageNo, findings);
    const RuleSet rules = ruleSetFor(pageNo);
    const DefaultsRoutine defaults = defaultsRoutineFor(pageNo);
    const QString templatePath = QDir(m_templates).filePath(QStringLiteral("page%1.rtf").arg(pageNo));
    const QString screenPath = QDir(m_screens).filePath(QStringLiteral("page%1.psf").arg(pageNo));
    const bool hasTemplate = QFileInfo::exists(templatePath);
    const bool hasScreen = QFileInfo::exists(screenPath);
    // An unnamed page with no rule set, defaults, template or screen is skipped silently; a named
    // one goes on and reports both missing files.
    if (!named && !rules && !defaults && !hasTemplate && !hasScreen)
        return findings;
    if (!hasScreen)
        check.add(QStringLiteral("missing-screen"),
                  -1,
                  QStringLiteral("the page has no screen page%1.psf").arg(pageNo));
    if (!hasTemplate)
        check.add(QStringLiteral("missing-template"),
                  -1,
                  QStringLiteral("the page has no template page%1.rtf").arg(pageNo));

    // A template that fails to read is reported, and checking goes on with the screen alone; the
    // template checks below are then skipped.
    std::optional<TemplateVariables> document;
    if (hasTemplate) {
        try {
            document = TemplateVariables::read(templatePath);
        } catch (const FileError& e) {
            check.add(QStringLiteral("unreadable-template"), -1, e.message());
        }
    }
    std::optional<ScreenFile> screen;
    if (hasScreen) {
        try {
            screen = ScreenFile::read(screenPath);
        } catch (const FileError& e) {
            check.add(QStringLiteral("unreadable-screen"), -1, e.message());
        }
    }
    // Party blocks let the probe also run with only the first party filled (see RuleProbe).
    QList<RuleProbe::PartyBlock> blocks;
    if (screen) {
        for (const ScreenFile::Control* button : screen->dialogButtons()) {
            if (const PartyListParams* party = PartyLists::partyListFor(button->tag))
                blocks.append({party->TheFirstPartyTag, party->MaxParties});
        }
    }
    const RuleProbe::RuleUse ruleUse = RuleProbe::probeRuleSet(rules, pageNo, blocks);
    const QMap<int, QString> defaultFills = RuleProbe::probeDefaults(defaults, pageNo);

    // What the screen fills: its fields, its party lists and bequests.
    QMap<int, QString> screenFills; // answer -> what fills it
    // Counts the input controls per answer; more than one on the same answer is reported below.
    QMap<int, int> boundTwice;      // answer -> number of input controls
    if (screen) {
        for (const ScreenFile::Control& control : screen->controls()) {
            if (ScreenFile::tagOutOfRange(control))
                check.add(QStringLiteral("tag-out-of-range"),
                          control.tag,
                          QStringLiteral("%1 \"%2\" has Tag %3, which binds no answer")
                              .arg(control.className, control.name)
                              .arg(control.tag));
            const int answerNo = ScreenFile::inputAnswer(control);
            if (answerNo < 0)
                continue;
            // When several fields bind one answer, the last field's name is the one kept.
            screenFills.insert(answerNo, QStringLiteral("field \"%1\"").arg(control.name));
            ++boundTwice[answerNo];
        }
        for (const ScreenFile::Control* button : screen->dialogButtons()) {
            if (const PartyListParams* party = PartyLists::partyListFor(button->tag)) {
                screenFills.insert(party->TheEditTag, QStringLiteral("party list %1").arg(button->tag));
                // A party list fills its edit answer plus three answers per party: a first tag of
                // 100 with at most 4 parties covers 100..111.
                for (int n = party->TheFirstPartyTag; n < party->TheFirstPartyTag + 3 * party->MaxParties;
                     ++n)
                    screenFills.insert(n, QStringLiteral("party list %1").arg(button->tag));
            } else if (const int k = PartyLists::bequestFor(button->tag)) {
                // Bequest buttons fill answers only on page 44; on other pages they fill nothing
                // but are not reported either.
                if (pageNo == kBequestPage) {
                    for (int n = firstBequestAnswer(k); n < firstBequestAnswer(k) + kBequestAnswers; ++n)
                        screenFills.insert(n, QStringLiteral("bequest %1").arg(k));
                }
            } else {
                check.add(QStringLiteral("no-dialog"),
                          button->tag,
                          QStringLiteral("button \"%1\" has Tag %2, which opens no dialog")
                              .arg(button->name)
                              .arg(button->tag));
            }
        }
        for (auto it = boundTwice.cbegin(); it != boundTwice.cend(); ++it) {
            if (it.value() > 1)
                check.add(QStringLiteral("bound-twice"),
                          it.key(),
                          QStringLiteral("%1 fields of the screen are bound to answer %2")
                              .arg(it.value())
                              .arg(it.key()));
        }
        // A page without a DocumentPage entry, or with firstFocusTag 0, gets no first-focus check.
        const DocumentPage* page = documentPage(pageNo);
        const int focusTag = page ? page->firstFocusTag : 0;
        const ScreenFile::Control* focused = focusTag != 0 ? screen->focusableByTag(focusTag) : nullptr;
        if (focusTag != 0 && !focused)
            check.add(QStringLiteral("no-first-focus"),
                      focusTag,
                      QStringLiteral("no field or button of the screen has Tag %1, the page's first field")
                          .arg(focusTag));
        // The page opens with the cursor in its first field: a computed one takes no typing.
        else if (focused && ScreenFile::isComputed(*focused))
            check.add(
                QStringLiteral("computed-first-focus"),
                focusTag,
                QStringLiteral("the page's first field, Tag %1, is computed: the preparer cannot type there")
                    .arg(focusTag));
    }

    // This early return, like the one above, hands back findings unsorted; only the full path
    // reaches the sort.
    if (!document)
        return findings;
    for (const TemplateVariables::Broken& broken : document->broken())
        check.add(QStringLiteral("broken-variable"),
                  broken.line,
                  QStringLiteral("line %1 holds \"%2\", which looks like an answer variable but is none")
                      .arg(broken.line)
                      .arg(broken.text));

    // What the document prints: the template's variables, and the variables
    // inside the computed answers those print, as the merge inserts them.
    QMap<int, int> printed; // answer -> template line it prints from
    // Worklist of printed answers whose computed text may insert further variables; each answer
    // enters it once, which also stops cycles.
    QList<int> pending;
    for (const TemplateVariables::Variable& variable : document->variables()) {
        if (!printed.contains(variable.answerNo)) {
            printed.insert(variable.answerNo, variable.line);
            pending.append(variable.answerNo);
        }
    }
    while (!pending.isEmpty()) {
        const int n = pending.takeLast();
        for (const int inner : ruleUse.variablesIn.value(n)) {
            if (!printed.contains(inner)) {
                printed.insert(inner, printed.value(n));
                pending.append(inner);
            }
        }
    }
    const auto prints = [&printed](int n) { return printed.contains(n); };

    for (auto it = printed.cbegin(); it != printed.cend(); ++it) {
        const int n = it.key();
        // A printed answer needs at least one source: a screen field, a party list or bequest, a
        // rule output, or a default.
        if (!screenFills.contains(n) && !ruleUse.outputs.contains(n) && !defaultFills.contains(n))
            check.add(
                QStringLiteral("unfilled-variable"),
                n,
                QStringLiteral("the template prints answer %1 (line %2), but no screen field, party list, "
                               "rule or default fills it")
                    .arg(n)
                    .arg(it.value()));
    }
    if (screen) {
        for (const ScreenFile::Control& control : screen->controls()) {
            const int n = ScreenFile::inputAnswer(control);
            // Computed fields and answers the rules write are left to the output check below.
            if (n < 0 || ScreenFile::isComputed(control) || ruleUse.outputs.contains(n))
                continue;
            // usedOutputs is not filled for answers the rules never write, which are all that
            // reach here, so in practice this tests printing and rule inputs.
            if (!prints(n) && !ruleUse.inputs.contains(n) && !ruleUse.usedOutputs.contains(n))
                check.add(QStringLiteral("unprinted-question"),
                          n,
                          QStringLiteral("field \"%1\" asks for answer %2, which the template does not print "
                                         "and the rules do not read")
                              .arg(control.name)
                              .arg(n));
        }
        for (const ScreenFile::Control* button : screen->dialogButtons()) {
            const PartyListParams* party = PartyLists::partyListFor(button->tag);
            if (!party)
                continue;
            QSet<int> block = {party->TheEditTag};
            for (int n = party->TheFirstPartyTag; n < party->TheFirstPartyTag + 3 * party->MaxParties; ++n)
                block.insert(n);
            // A party list counts as used if any one answer of its block is printed or read by the
            // rules.
            const bool used = std::any_of(
                block.begin(), block.end(), [&](int n) { return prints(n) || ruleUse.inputs.contains(n); });
            if (!used)
                check.add(
                    QStringLiteral("unused-party-list"),
                    button->tag,
                    QStringLiteral("button \"%1\" (Tag %2) fills answers %3 and %4 to %5, which neither "
                                   "the template nor the rules use")
                        .arg(button->name)
                        .arg(button->tag)
                        .arg(party->TheEditTag)
                        .arg(party->TheFirstPartyTag)
                        .arg(party->TheFirstPartyTag + 3 * party->MaxParties - 1));
        }
    }
    // Rule outputs that nothing prints or reads are only warnings.
    for (const int n : ruleUse.outputs) {
        if (!prints(n) && !ruleUse.usedOutputs.contains(n))
            check.add(
                QStringLiteral("unprinted-output"),
                n,
                QStringLiteral("the rules write answer %1, which the template does not print and no other "
                               "output reads")
                    .arg(n),
                true);
    }
    for (auto it = defaultFills.cbegin(); it != defaultFills.cend(); ++it) {
        const int n = it.key();
        // A default is kept if it is printed or read by the rules; being read as a rule output
        // does not count.
        if (!prints(n) && !ruleUse.inputs.contains(n))
            check.add(
                QStringLiteral("unprinted-default"),
                n,
                QStringLiteral("the defaults fill answer %1 from %2, which the template does not print and "
                               "the rules do not read")
                    .arg(n)
                    .arg(it.value()),
                true);
    }
    // Groups findings by kind and then subject; all share the page number. std::sort is not
    // stable, so the order of findings with equal kind and subject is unspecified.
    std::sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.kind, a.subject) < std::tie(b.kind, b.subject);
    });
    return findings;
}

} // namespace scrivix
