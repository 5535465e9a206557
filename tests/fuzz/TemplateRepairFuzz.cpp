#include "FuzzHarnesses.h"
#include "FuzzInput.h"
#include "MergeAnswers.h"

#include "core/Cp1252Codec.h"
#include "core/TAnswer.h"
#include "template/TemplateMerge.h"
#include "template/TemplateRepair.h"

#include <QRegularExpression>

namespace scrivix::fuzz {

namespace {

// What a word processor does to a variable typed in two steps: the digits in
// a group with formatting, or a bold run opened and closed inside it.
QString damaged(const QString& kind, const QString& digits, int which)
{
    if (which % 2 == 0)
        return QLatin1Char('/') + kind + QLatin1String("{\\rtlch\\fcs1 ") + digits + QLatin1String("}/");
    return QLatin1Char('/') + kind + digits.left(1) + QLatin1String("\\b ") + digits.mid(1) +
           QLatin1String("\\b0 /");
}

// Every whole variable of a repaired kind, damaged.
QString damageVariables(const QString& text)
{
    static const QRegularExpression variable(QStringLiteral("/([$*+])(\\d{1,3})/"));
    QString out;
    qsizetype at = 0;
    int count = 0;
    for (QRegularExpressionMatchIterator it = variable.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(at, match.capturedStart() - at);
        out += damaged(match.captured(1), match.captured(2), count++);
        at = match.capturedEnd();
    }
    out += QStringView(text).mid(at);
    return out;
}

} // namespace

// Any text as a template: the repair ends and only ever removes; and a
// template whose variables a word processor split is repaired into one that
// merges like the original.
int templateRepair(const std::uint8_t* data, std::size_t size)
{
    const SplitInput input = SplitInput::of(data, size);
    const QString raw = Cp1252Codec::decode(input.document);
    QString repaired = raw;
    const bool changed = TemplateRepair::repair(repaired);
    require(changed == (repaired != raw), "the repair reports a change it did not make");
    require(repaired.size() <= raw.size(), "the repair adds text");

    // A template is RTF, in one group; one that needs no repair is damaged
    // the way a word processor damages it, and repaired again.
    const QString original = QLatin1String("{\\rtf1 ") + raw + QLatin1String("}\r\n");
    QString untouched = original;
    if (TemplateRepair::repair(untouched))
        return 0;
    QString mended = damageVariables(original);
    TemplateRepair::repair(mended);

    const MergeAnswers answers = MergeAnswers::of(input.answers, input.hasAnswers);
    const TAnswer& store = answers.store;
    const int pageNo = answers.pageNo;
    TemplateMerge mergeOriginal;
    TemplateMerge mergeMended;
    require(mergeMended.TransferAnswers(mended, store, pageNo) ==
                mergeOriginal.TransferAnswers(original, store, pageNo),
            "a repaired template merges unlike the original");
    return 0;
}

} // namespace scrivix::fuzz
