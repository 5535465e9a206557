/*
 * Maps a document page to its rule set and its defaults routine through one constant table. Both
 * lookups go through rulesOf, a linear search on the page number, so the table needs no particular
 * order. A page missing from the table, such as 5 or -1, gives null for both. A page listed with a
 * null rule set, such as 56, 71, 72 or 78, has defaults but no calculation.
 */
#include "rules/PageRules.h"

#include "rules/Calcs.h"

#include <algorithm>
#include <iterator>

namespace scrivix {

namespace {

// The pages that calculate, with their rule set and defaults routine; a page
// missing here, or with null, has none.
struct PageRules
{
    // The lookup key; were a page listed twice, only its first entry would ever be found.
    int page;
    RuleSet ruleSet;
    DefaultsRoutine defaults;
};

// Kept in page order for reading only; the search does not depend on it.
constexpr PageRules kPageRules[] = {
    {0, Calc0, Defaults0},
    {1, Calc1, Defaults1},
    {2, Calc2, Defaults2},
    {3, Calc3, Defaults3},
    {4, Calc4, Defaults4},
    {6, Calc6, Defaults6},
    {7, Calc7, Defaults7},
    {8, Calc8, Defaults8},
    {9, Calc9, Defaults9},
    {10, Calc10, Defaults10},
    {11, Calc11, Defaults11},
    {12, Calc12, Defaults12},
    {13, Calc13, Defaults13},
    {14, Calc14, Defaults14},
    {15, Calc15, Defaults15},
    {16, Calc16, Defaults16},
    {17, Calc17, Defaults17},
    {18, Calc18, Defaults18},
    {19, Calc19, Defaults19},
    {20, Calc20, Defaults20},
    {21, Calc21, Defaults21},
    {22, Calc22, Defaults22},
    {23, Calc23, Defaults23},
    {24, Calc24, Defaults24},
    {25, Calc25, Defaults25},
    {26, Calc26, Defaults26},
    {27, Calc27, Defaults27},
    {28, Calc28, Defaults28},
    {29, Calc29, Defaults29},
    {30, Calc30, Defaults30},
    {31, Calc31, Defaults31},
    {32, Calc32, Defaults32},
    {33, Calc33, Defaults33},
    {34, Calc34, Defaults34},
    {35, Calc35, Defaults35},
    {36, Calc36, Defaults36},
    {37, Calc37, Defaults37},
    {44, Calc44, Defaults44},
    {56, nullptr, Defaults56},
    {59, Calc59, Defaults59},
    {60, Calc60, Defaults60},
    {61, Calc61, Defaults61},
    {62, Calc62, Defaults62},
    {63, Calc63, Defaults63},
    {64, Calc64, Defaults64},
    {65, Calc65, Defaults65},
    {66, Calc66, Defaults66},
    {67, Calc67, Defaults67},
    {68, Calc68, Defaults68},
    {69, Calc69, Defaults69},
    {70, Calc70, Defaults70},
    {71, nullptr, Defaults71},
    {72, nullptr, Defaults72},
    {73, Calc73, Defaults73},
    {74, Calc74, Defaults74},
    {75, Calc75, Defaults75},
    {77, Calc77, Defaults77},
    {78, nullptr, Defaults78},
};

const PageRules* rulesOf(int pageNo)
{
    const auto it = std::find_if(std::begin(kPageRules),
                                 std::end(kPageRules),
                                 [pageNo](const PageRules& rules) { return rules.page == pageNo; });
    // Points into the static table, so the pointer stays valid for the life of the program.
    return it == std::end(kPageRules) ? nullptr : &*it;
}

} // namespace

RuleSet ruleSetFor(int pageNo)
{
    const PageRules* rules = rulesOf(pageNo);
    // Null both for a missing page and for a page listed without a rule set.
    return rules ? rules->ruleSet : nullptr;
}

DefaultsRoutine defaultsRoutineFor(int pageNo)
{
    const PageRules* rules = rulesOf(pageNo);
    // Each listed page has a defaults routine, so null here means only a page the table lacks.
    return rules ? rules->defaults : nullptr;
}

} // namespace scrivix
