#pragma once

#include "rules/PageRules.h"

#include <QMap>
#include <QSet>
#include <QString>

namespace scrivix {

// What a page's rule set and defaults routine touch, learned by running them:
// the rule set over sample answers (empty, "X", genders, an amount, a text)
// with the store watched, the defaults routine over an empty page with a
// recognisable text in every global default.
class RuleProbe
{
public:
    struct RuleUse
    {
        QSet<int> inputs;      // read before the rule set wrote them
        QSet<int> outputs;     // written
        QSet<int> usedOutputs; // written, then read again for another output
        // The answer variables an output's text holds (a signature block of
        // "/*45/" lines), which the merge prints wherever the output prints.
        QMap<int, QSet<int>> variablesIn;
    };

    // A party list of the page, as its screen's button fills it.
    struct PartyBlock
    {
        int firstAnswer;
        int rows;
    };
    // Each sample is run twice: with every answer filled, and with only the
    // first row of each party list, so that the singular wording runs too.
    static RuleUse probeRuleSet(RuleSet rules, int pageNo, const QList<PartyBlock>& blocks = {});
    // The answers the defaults routine fills, with the global default (and
    // form) each one takes: "County", "County in capitals", "today's date".
    static QMap<int, QString> probeDefaults(DefaultsRoutine defaults, int pageNo);
};

} // namespace scrivix
