/*
 * Lists the answers a page's template prints that are still empty in the store, limited to answers
 * the preparer types on the screen. Each blank is named by the screen's label for it, and
 * sentence() joins the labels into one warning. sentenceFor() reads the screen and template files
 * itself and returns an empty string when either is missing or unreadable.
 */
#include "check/PrintBlanks.h"

#include "check/ScreenFile.h"
#include "check/TemplateVariables.h"
#include "core/FileError.h"
#include "core/TAnswer.h"
#include "rules/PartyLists.h"
#include "template/TemplateFile.h"
#include "template/TemplateMerge.h"

#include <QDir>
#include <QFileInfo>

#include <QSet>
#include <QStringList>

namespace scrivix {

namespace {

// A check box prints its box and an amount 0.00 whatever the answer holds.
bool printsSomethingWhenEmpty(int kind)
{
    return kind == TemplateMerge::CheckBox || kind == TemplateMerge::Amount ||
           kind == TemplateMerge::AmountColumn;
}

// The answers the preparer fills on this screen.
QSet<int> typedAnswers(const ScreenFile& screen)
{
    // Computed fields are left out, since the preparer cannot fill them; a party list counts
    // through its edit answer only.
    QSet<int> typed;
    for (const ScreenFile::Control& control : screen.controls()) {
        const int n = ScreenFile::inputAnswer(control);
        if (n >= 0 && !ScreenFile::isComputed(control))
            typed.insert(n);
    }
    for (const ScreenFile::Control* button : screen.dialogButtons()) {
        if (const PartyListParams* party = PartyLists::partyListFor(button->tag))
            typed.insert(party->TheEditTag);
    }
    return typed;
}

} // namespace

QList<PrintBlanks::Blank> PrintBlanks::find(const TAnswer& store,
                                            int pageNo,
                                            const TemplateVariables& document,
                                            const ScreenFile& screen)
{
    const QSet<int> typed = typedAnswers(screen);
    QList<Blank> blanks;
    QSet<int> listed;
    for (const TemplateVariables::Variable& variable : document.variables()) {
        const int n = variable.answerNo;
        // Skipped: kinds that print something when empty, answers the preparer does not type,
        // answers already listed (a variable printed twice is named once), and answers that hold
        // text.
        if (printsSomethingWhenEmpty(variable.kind) || !typed.contains(n) || listed.contains(n) ||
            !store.text(pageNo, n).isEmpty())
            continue;
        listed.insert(n);
        const QString label = screen.labelFor(n);
        // With no label on the screen, answer 48 is named "answer 48".
        blanks.append({n, label.isEmpty() ? QStringLiteral("answer %1").arg(n) : label});
    }
    return blanks;
}

QString PrintBlanks::sentence(const QList<Blank>& blanks)
{
    if (blanks.isEmpty())
        return {};
    QStringList labels;
    for (const Blank& blank : blanks)
        labels.append(blank.label);
    // Labels "County" and "Case number" give "County, Case number are empty"; one label gives "...
    // is empty".
    return labels.join(QStringLiteral(", ")) +
           (blanks.size() == 1 ? QStringLiteral(" is empty") : QStringLiteral(" are empty"));
}

QString PrintBlanks::sentenceFor(const TAnswer& store,
                                 int pageNo,
                                 const QString& templatesFolder,
                                 const QString& screensFolder)
{
    const QString screenFile = QDir(screensFolder).filePath(QStringLiteral("page%1.psf").arg(pageNo));
    // A page without a screen has no typed answers, so there is nothing to name.
    if (!QFileInfo::exists(screenFile))
        return {};
    try {
        const TemplateVariables document =
            TemplateVariables::read(TemplateFile::path(templatesFolder, pageNo));
        return sentence(find(store, pageNo, document, ScreenFile::read(screenFile)));
    } catch (const FileError&) {
        return {};
    }
}

} // namespace scrivix
