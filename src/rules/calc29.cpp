// Power of Attorney, Durable or Non-Durable: a principal appoints one or more
// attorneys in fact and grants them the power sections ticked, each printed
// as a numbered article with its lettered powers; the template's fixed
// articles are numbered on after them, without a gap.

#include "rules/Calcs.h"
#include "rules/PowerTexts.h"
#include "rules/RuleFramework.h"
#include "rules/SignersByName.h"
#include "text/Wording.h"

#include <algorithm>
#include <iterator>

namespace scrivix {

namespace {

constexpr int kPage = 29;
constexpr int kPrincipal = 130;
constexpr int kAgents = 133;
constexpr int kAgentRows = 5;

const QString kTicked = QStringLiteral("X");

// Only the exact answer "X" counts as ticked; a blank, a lowercase "x" or any other text leaves
// the box unticked.
bool ticked(const PageAnswers& answers, int check)
{
    return answers[check] == kTicked;
}

// A power section: the box that grants it, the answer it prints through, its
// heading, the sentence that opens it, and the file of its lettered powers
// (none for the delegation, which the opening sentence grants whole).
struct PowerSection
{
    int gate;
    int output;
    const char* heading;
    const char* opening;
    // Names the list passed to PowerTexts::powers; its entries are joined with nothing between
    // them, so each entry must carry its own spacing and paragraph codes.
    const char* powers;
};

// The order of this table is the order in which granted sections are numbered: each ticked section
// takes the next Roman numeral after Article I, so ticking only 100 and 104 prints REAL PROPERTY
// as II and BANK AND FINANCIAL INSTITUTIONS as III. Every gate is distinct, and outputs 61 to 63
// are left free for the retirement elections.
constexpr PowerSection kPowerSections[] = {
    {100,
     12,
     "REAL PROPERTY",
     "My Attorney in Fact shall have the following powers with respect to any real property: \\par\\par ",
     "real-property"},
    {101,
     53,
     "TANGIBLE PERSONAL PROPERTY",
     "My Attorney in Fact shall have the following powers with respect to any tangible personal "
     "property:\\par\\par ",
     "tangible-personal-property"},
    {102,
     54,
     "STOCKS AND BONDS",
     "My Attorney in Fact shall have the following powers with respect to any stocks and bonds:\\par\\par ",
     "stocks-and-bonds"},
    {103,
     55,
     "COMMODITIES AND OPTIONS",
     "My Attorney in Fact shall have the following powers with respect to any commodities and "
     "options:\\par\\par ",
     "commodities-and-options"},
    {104,
     56,
     "BANK AND FINANCIAL INSTITUTIONS",
     "My Attorney in Fact shall have the following powers with respect to any banking or other "
     "financial institution transactions:\\par\\par ",
     "banks-and-financial-institutions"},
    {105,
     57,
     "BUSINESSES",
     "My Attorney in Fact shall have the following powers with respect to any businesses:\\par\\par ",
     "businesses"},
    {106,
     58,
     "PROPRIETARY INTERESTS AND MATERIALS TRANSACTIONS",
     "My Attorney in Fact shall have the following powers with respect to any proprietary interests and "
     "materials transactions including without limitation any artistic, domestic, intellectual, literary, "
     "mechanical, scientific, or other proprietary interest or materials transactions:\\par\\par ",
     "proprietary-interests"},
    {107,
     59,
     "INSURANCE AND ANNUITIES",
     "My Attorney in Fact shall have the following powers with respect to any insurance and "
     "annuities:\\par\\par ",
     "insurance-and-annuities"},
    {108,
     60,
     "RETIREMENT PLANS & ANNUITIES",
     "My Attorney in Fact shall have the following powers with respect to any retirement plan "
     "transactions:\\par\\par ",
     "retirement-plans"},
    {109,
     64,
     "SAFE DEPOSIT TRANSACTIONS",
     "My Attorney in Fact shall have the following powers with respect to any safe deposit "
     "transactions:\\par\\par ",
     "safe-deposit"},
    {110,
     65,
     "ESTATES, TRUSTS, GIFTS AND OTHER RELATIONSHIPS",
     "My Attorney in Fact shall have the following powers with respect to any estates, trusts, and other "
     "relationships in which I am a beneficiary including without limitation the authority to act for me in "
     "all matters that affect a trust, probate estate, guardianship, conservatorship, escrow, custodianship, "
     "or other fund from which I am, may become, or claim to be entitled as a beneficiary to a share or "
     "payment:\\par\\par ",
     "estates-trusts-gifts"},
    {111,
     66,
     "BORROWING TRANSACTIONS",
     "My Attorney in Fact shall have the following powers with respect to any borrowing "
     "transactions:\\par\\par ",
     "borrowing"},
    {112,
     67,
     "FIDUCIARY TRANSACTIONS",
     "My Attorney in Fact shall have the following powers with respect to any fiduciary "
     "transactions:\\par\\par ",
     "fiduciary-transactions"},
    {113,
     68,
     "PERSONAL AND FAMILY MAINTENANCE",
     "My Attorney in Fact is hereby authorized to do all of the following with respect to me, my spouse, "
     "my children, and other individuals customarily or legally entitled to be supported by me:\\par\\par ",
     "personal-and-family-maintenance"},
    {114,
     69,
     "SOCIAL SECURITY, MEDICARE AND MEDICAID",
     "My Attorney in Fact shall have the following powers with respect to any benefits from Social Security, "
     "Medicare, Medicaid, other governmental programs, or civil or military service:\\par\\par ",
     "government-benefits"},
    {115,
     70,
     "RECORDS, REPORTS AND STATEMENTS",
     "My Attorney in Fact shall have the following duties and powers with respect to any records, reports, "
     "and statements:\\par\\par ",
     "records-reports-statements"},
    {116,
     71,
     "TAX MATTERS",
     "My Attorney in Fact shall have the following duties and powers with respect to any tax "
     "matters:\\par\\par ",
     "tax-matters"},
    {117,
     72,
     "LICENSES",
     "My Attorney in Fact shall have the following powers with respect to any licensing issues including "
     "without limitation obtaining, renewing, or transferring:\\par\\par ",
     "licenses"},
    {118,
     73,
     "ACCESS TO DOCUMENTS",
     "My Attorney in Fact shall have the following powers when it is reasonable or necessary to have access "
     "to certain documents in the course of exercising the powers set forth in this \\b Power of "
     "Attorney\\b0 :\\par\\par ",
     "access-to-documents"},
    {119,
     74,
     "EMPLOYMENT OF AGENTS",
     "My Attorney in Fact shall have the following powers with respect to the employment of "
     "agents:\\par\\par ",
     "employment-of-agents"},
    {120,
     75,
     "DELEGATION OF AUTHORITY",
     "My Attorney in Fact is hereby authorized to delegate any or all of the powers granted by me to any "
     "person or persons whom the Attorney in Fact selects.\\par\\par ",
     nullptr},
    {121,
     76,
     "CLAIMS AND LITIGATION",
     "With respect to claims and litigation, I hereby grant to my Attorney in Fact the power "
     "to do all of the following:\\par\\par ",
     "claims-and-litigation"},
    {129,
     223,
     "DIGITAL ASSETS",
     "With respect to access to and management of digital assets and information as those terms "
     "are defined in Ohio Revised Code Chapter 2137, I hereby grant to my Attorney in Fact the authority "
     "to do all of the following:\\par\\par ",
     "digital-assets"},
};

// The further retirement elections, granted one by one. They belong to the
// retirement section: they print only with it, after its last power (F),
// lettered on in this order.
struct RetirementElection
{
    int gate;
    int output;
};
// Must equal the gate of the RETIREMENT PLANS entry in kPowerSections, so that the elections print
// only when that section does.
constexpr int kRetirementGate = 108;
// Elections are lettered on from here, and only the ticked ones consume a letter: with 122
// unticked and 123 and 124 ticked, they print as (G) and (H).
constexpr char kLastRetirementLetter = 'F';
// The position of each row matches the position of its text in the retirement-elections list;
// QList::value returns an empty string if that list is shorter.
constexpr RetirementElection kRetirementElections[] = {{122, 61}, {123, 62}, {124, 63}};

// The template's fixed articles right after the power sections, in the order
// they print; the later ones follow the alternate attorney's article.
constexpr int kArticlesAfterPowers[] = {13, 16, 18, 20, 21, 22, 24, 26};

// A clause chosen by a pair of boxes: the second wins when both are ticked,
// and with neither the clause stays as it was. A clause may end with the text
// of another answer (the property excepted from the scope).
struct ChoiceClause
{
    int firstBox;
    int secondBox;
    int clause;
    const char* first;
    const char* second;
    // Zero means nothing is appended, since the value is tested for truth before answers is read.
    int appended = 0;
};

// Pair 202/203 appends answer 204, the property excepted from the scope. Pair 220/221 shares box
// 221 with kNotDurable, so the clause and the durability wording agree whenever 221 is ticked.
constexpr ChoiceClause kChoiceClauses[] = {
    {125,
     126,
     17,
     "My Attorney in Fact shall be treated as my personal representative for all purposes relating to my "
     "Personal Health Information as provided in 45 CFR 164.502(g)(2) and for the Health Insurance "
     "Portability and Accountability Act of 1996.",
     "My Attorney in Fact shall not be treated as my personal representative for all purposes relating to my "
     "Personal Health Information as provided in 45 CFR 164.502(g)(2) and for the Health Insurance "
     "Portability and Accountability Act of 1996."},
    {127,
     128,
     19,
     "My Attorney in Fact is entitled to reasonable compensation for services rendered as Attorney in Fact "
     "under this \\b Power of Attorney\\b0 .",
     "My Attorney in Fact shall not receive compensation for services rendered under this \\b Power of "
     "Attorney\\b0 ."},
    {200,
     201,
     23,
     "My Attorney in Fact can enter into transactions with me or on my behalf in which my Attorney in Fact "
     "is "
     "personally interested as long as the terms of the transactions are fair to me, notwithstanding any law "
     "prohibiting acts of self dealing. ",
     "My Attorney in Fact cannot enter into transactions with me or on my behalf in which my Attorney in "
     "Fact "
     "is personally interested either directly or indirectly. "},
    {202,
     203,
     25,
     "This instrument will apply to all of my property, real or personal, wherever located. ",
     "This instrument will apply to all of my property, real or personal, wherever located except for the "
     "following: ",
     204},
    {220,
     221,
     222,
     "This Power of Attorney shall be considered a durable power of attorney pursuant to Ohio Revised Code "
     "Section 1337.24 and shall not be affected by my disability or incapacity. ",
     "This Power of Attorney is not a durable power of attorney and shall terminate on my disability or "
     "incapacity. "},
};

// What the title and the notice to the principal say of a power of attorney
// that is durable, as the law presumes, or that is not (box 221 ticked).
struct DurabilityWording
{
    int answer;
    const char* durable;
    const char* notDurable;
};
// Durability is decided by this box alone: with neither 220 nor 221 ticked, the title and notice
// still read as durable while clause 222 keeps its earlier text.
constexpr int kNotDurable = 221;
constexpr DurabilityWording kDurabilityWording[] = {
    {197, "DURABLE POWER OF ATTORNEY", "NON-DURABLE POWER OF ATTORNEY"},
    {195,
     "Your agent will be able to make decisions and act with respect to your property (including your "
     "money) whether or not you are able to act for yourself.",
     "Your agent will be able to make decisions and act with respect to your property (including your "
     "money) only while you are able to act for yourself: this power of attorney is not durable and ends "
     "if you become incapacitated."},
    {196,
     "Unless you specify otherwise, generally the agent's authority will continue until you die or revoke "
     "the power of attorney or the agent resigns or is unable to act for you.",
     "Unless you specify otherwise, generally the agent's authority will continue until you die, become "
     "incapacitated, or revoke the power of attorney or the agent resigns or is unable to act for you."},
};

// A guardian is nominated for the person, the estate or both, by two boxes;
// with neither ticked the nomination is for any guardianship.
struct GuardianKind
{
    bool person;
    bool estate;
    const char* neededFor;
    const char* guardianOf;
};
// The four rows cover every pair of box values, so the search below always finds a row. guardianOf
// starts with a space, or is empty, because it is joined straight onto "as guardian".
constexpr GuardianKind kGuardianKinds[] = {
    {true, true, "my person or estate", " of my person and estate"},
    {true, false, "my person", " of my person"},
    {false, true, "my estate", " of my estate"},
    {false, false, "my person or estate", ""},
};

// Returns a reference into the static table, so the result stays valid for the whole run.
const GuardianKind& guardianKind(const PageAnswers& answers, int personBox, int estateBox)
{
    const bool person = ticked(answers, personBox);
    const bool estate = ticked(answers, estateBox);
    for (const GuardianKind& kind : kGuardianKinds) {
        if (kind.person == person && kind.estate == estate)
            return kind;
    }
    // Names the row for neither box ticked, the same row the loop would have found for that case.
    return kGuardianKinds[3];
}

// The principal's pronouns; a blank gender leaves them as typed.
constexpr WordingRow kPrincipalPronouns[] = {
    {41, "", "he", "she", ""},
    {42, "", "his", "her", ""},
};

// The attorneys' names in capitals, one a row, for their acceptance.
constexpr CopyRow kAgentCapitals[] = {{90, 133}, {91, 136}, {92, 139}, {93, 142}, {94, 145}};

// The names the document prints again: the principal's, and the attorneys'
// as the acceptance names them.
constexpr CopyRow kNamesAgain[] = {{40, 1}, {77, 1}, {78, 1}, {79, 7}};
// The principal's name under the signature, and the answers printed in capitals.
constexpr CopyRow kCapitals[] = {{36, 1}, {37, 37}, {38, 38}, {39, 39}, {47, 47}};

// Only applyDefaults in Defaults29 reads these rows; Calc29 does not use them.
constexpr DefaultsRow kDefaults[] = {
    {3, GlobalDefault::PoliticalSubdivision},
    {4, GlobalDefault::City},
    {5, GlobalDefault::County},
    {32, GlobalDefault::City},
    {34, GlobalDefault::Month},
    {35, GlobalDefault::Year},
    {39, GlobalDefault::County},
    {43, GlobalDefault::City},
    {45, GlobalDefault::Month},
    {46, GlobalDefault::Year},
    {47, GlobalDefault::Notary},
    {48, GlobalDefault::AttorneyName},
    {49, GlobalDefault::BuildingDesignation},
    {50, GlobalDefault::StreetAddress},
    {51, GlobalDefault::CityStateZip},
    {52, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

// Counts the attorney rows whose name is filled, wherever they stand: names in rows one and three
// give two.
int agentCount(const PageAnswers& answers)
{
    return static_cast<int>(
        std::count_if(std::begin(kAgentCapitals), std::end(kAgentCapitals), [&answers](const CopyRow& row) {
            return !answers.isEmpty(row.source);
        }));
}

// "\b Name\b0  of street, city" for every attorney named, wherever the row
// stands, joined with " and "; several are appointed jointly and severally.
QString agentsAppointed(const PageAnswers& answers)
{
    // Builds the appointment clause. For example, "Ann Roe" with two address answers "1 Main St"
    // and "Springfield", plus "Bo Lee" with none, gives "\b Ann Roe\b0  of 1 Main St, Springfield
    // and \b Bo Lee\b0 , referred herein both jointly and severally as ...". A single attorney
    // ends with a bare comma, and so does an empty list.
    QStringList agents;
    for (int row = 0; row < kAgentRows; ++row) {
        const int name = nameAnswer(kAgents, row);
        if (answers.isEmpty(name))
            continue;
        QStringList address;
        // The two answers right after a name are read as its address lines; either may be blank
        // and is then left out of the join.
        for (const int line : {name + 1, name + 2}) {
            if (!answers.isEmpty(line))
                address.append(answers[line]);
        }
        QString agent = QStringLiteral("\\b ") + answers[name] + QStringLiteral("\\b0 ");
        if (!address.isEmpty())
            agent += QStringLiteral(" of ") + address.join(QStringLiteral(", "));
        agents.append(agent);
    }
    return agents.join(QStringLiteral(" and ")) +
           (agents.size() > 1
                ? QStringLiteral(
                      ", referred herein both jointly and severally as \"attorney-in-fact\" or \"agent,\"")
                : QStringLiteral(","));
}

// Yields "\b II. REAL PROPERTY \b0\par\par " followed by the opening sentence and then the
// lettered powers. The delegation section has no powers list, so its opening sentence stands
// alone.
QString powerSection(const PowerSection& section, int number)
{
    QString text = QStringLiteral("\\b ") + RomanNumeral(number) + QStringLiteral(". ") +
                   QLatin1String(section.heading) + QStringLiteral(" \\b0\\par\\par ") +
                   QLatin1String(section.opening);
    if (section.powers)
        text += PowerTexts::powers(QLatin1String(section.powers)).join(QString());
    return text;
}

// Every election output is written on each run, cleared when either box is unticked, so an
// election whose box or section is no longer ticked leaves no text behind.
void writeRetirementElections(PageAnswers& answers)
{
    const QStringList& elections = PowerTexts::powers(QStringLiteral("retirement-elections"));
    char letter = kLastRetirementLetter;
    for (qsizetype i = 0; i < qsizetype(std::size(kRetirementElections)); ++i) {
        const RetirementElection& election = kRetirementElections[i];
        if (ticked(answers, kRetirementGate) && ticked(answers, election.gate))
            answers.set(election.output,
                        QStringLiteral("(%1) ").arg(QLatin1Char(++letter)) + elections.value(i));
        else
            answers.set(election.output, QString());
    }
}

// When neither box is ticked the clause is not written, and its template or earlier text remains.
// When both are ticked the second wording wins, because it is tested first.
void writeChoice(PageAnswers& answers, const ChoiceClause& choice)
{
    if (ticked(answers, choice.secondBox))
        answers.set(choice.clause,
                    QLatin1String(choice.second) + (choice.appended ? answers[choice.appended] : QString()));
    else if (ticked(answers, choice.firstBox))
        answers.set(choice.clause, QLatin1String(choice.first));
}

// All four answers 82 to 85 print, each on its own tabbed line, even when blank.
QString alternateAttorneyArticle(const PageAnswers& answers, int number)
{
    QString article =
        QStringLiteral("\\b ") + RomanNumeral(number) +
        QStringLiteral(". DESIGNATION OF ALTERNATE ATTORNEY IN FACT\\b0\\par\\par "
                       "Because I wish that an Attorney in Fact shall be available to exercise "
                       "the authorities granted hereunder at all times, I designate the following "
                       "individual to succeed such authorities and to serve under this instrument "
                       "in the event the first named Attorney in Fact dies, resigns or is "
                       "unable to serve or to continue to serve:\\par\\par ");
    QStringList lines;
    for (const int line : {82, 83, 84, 85})
        lines.append(QStringLiteral("\\tab ") + answers[line]);
    return article + lines.join(QStringLiteral("\\par ")) + QStringLiteral("\\par\\par ");
}

// Prints the guardian as "name of A, B (Phone - P)" from answers 207 to 210. The wording for
// person, estate or both comes from boxes 211 and 212.
QString guardianNomination(const PageAnswers& answers)
{
    const GuardianKind& kind = guardianKind(answers, 211, 212);
    return QStringLiteral("If a guardian is ever needed for ") + QLatin1String(kind.neededFor) +
           QStringLiteral(", I nominate as guardian") + QLatin1String(kind.guardianOf) + QLatin1Char(' ') +
           answers[207] + QStringLiteral(" of ") + answers[208] + QStringLiteral(", ") + answers[209] +
           QStringLiteral(" (Phone - ") + answers[210] +
           QStringLiteral("). This nomination revokes any other nomination I may have made in any "
                          "other document dated prior to the date of this Power of Attorney, "
                          "including any nomination set forth in a Health Care Power "
                          "of Attorney.");
}

// Same layout as the nomination, from answers 214 to 217 with boxes 218 and 219, but as a numbered
// article that must be given its numeral by the caller.
QString successorGuardianArticle(const PageAnswers& answers, int number)
{
    const GuardianKind& kind = guardianKind(answers, 218, 219);
    return QStringLiteral("\\b ") + RomanNumeral(number) +
           QStringLiteral(". SUCCESSOR/ALTERNATE GUARDIAN \\b0\\par\\par I hereby appoint and designate ") +
           answers[214] + QStringLiteral(" of ") + answers[215] + QStringLiteral(", ") + answers[216] +
           QStringLiteral(" (Phone - ") + answers[217] + QStringLiteral(") as my alternate guardian") +
           QLatin1String(kind.guardianOf) +
           QStringLiteral(" in the event that my primary guardian refuses or is unable to serve as my "
                          "guardian.\\par\\par ");
}

} // namespace

// Article numbering is threaded through a single counter, so the order of the writes below fixes
// the numerals. Moving or removing any step that increments it would shift every article after it.
void Calc29(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    // Read before any answer is written. It comes from the answer right after the principal's
    // name.
    const GenderClass principal = genderClass(answers, kPrincipal + 1);
    // Answer 8 must be written before 7, which is its copy passed through RemoveBoldCodes. Answer
    // 7 is later copied to 79 by kNamesAgain.
    answers.set(8, agentsAppointed(answers));
    answers.set(7, RemoveBoldCodes(answers[8]));

    // Article I appoints the attorneys; every granted section takes the next
    // number, and the fixed articles go on from the last.
    int article = 1;
    // Sections left unticked are cleared rather than skipped, so stale text from an earlier run
    // does not print. With all 23 ticked, the last section is numbered XXIV.
    for (const PowerSection& section : kPowerSections)
        answers.set(section.output,
                    ticked(answers, section.gate) ? powerSection(section, ++article) : QString());
    // Runs after the sections, but gates itself on box 108, so it does not depend on the output
    // written for that section.
    writeRetirementElections(answers);
    // The eight fixed articles continue the count: after granting only two sections (II and III),
    // they run IV through XI.
    for (const int number : kArticlesAfterPowers)
        answers.set(number, RomanNumeral(++article));

    // Must run before the choice clauses, so that the exception text appended from 204 already
    // ends with a period.
    addClosingPeriod(answers, 204);
    for (const ChoiceClause& choice : kChoiceClauses)
        writeChoice(answers, choice);
    // Each durability answer is rewritten on every run, unlike the choice clauses, so the title
    // and notice always follow box 221.
    const bool notDurable = ticked(answers, kNotDurable);
    for (const DurabilityWording& wording : kDurabilityWording)
        answers.set(wording.answer, QLatin1String(notDurable ? wording.notDurable : wording.durable));

    // An alternate attorney no longer named leaves no article behind.
    answers.set(86, ticked(answers, 80) ? alternateAttorneyArticle(answers, ++article) : QString());
    // Takes the numeral after the alternate attorney's article, or right after the last fixed
    // article when box 80 is unticked.
    answers.set(27, RomanNumeral(++article));
    // Box 206 (nominate) takes precedence over 205 (decline); with neither ticked, answer 28 keeps
    // its earlier text.
    if (ticked(answers, 206))
        answers.set(28, guardianNomination(answers));
    else if (ticked(answers, 205))
        answers.set(28,
                    QStringLiteral("I choose not to nominate any person as the guardian or conservator of my "
                                   "estate under this \\b Power of Attorney\\b0 . "));
    // The successor guardian's article takes a number only when box 213 is ticked. Otherwise 30
    // and 31 close up behind 27: with no alternate attorney and no successor, after XI come XII,
    // XIII and XIV.
    answers.set(29, ticked(answers, 213) ? successorGuardianArticle(answers, ++article) : QString());
    answers.set(30, RomanNumeral(++article));
    answers.set(31, RomanNumeral(++article));

    // Skipped for the Neuter class, so answers 41 and 42 keep what was typed instead of being
    // overwritten with the table's empty entries.
    if (principal != GenderClass::Neuter)
        writeWording(answers, kPrincipalPronouns, false, principal);
    // Must come before the copies below: kCapitals and kNamesAgain read answer 1 as the source for
    // 36, 40, 77 and 78.
    answers.set(1, answers[kPrincipal].toUpper());
    // Runs after the choice clauses, so clauses 17 and 19 just written by writeChoice are also
    // given their closing period.
    for (const int free : {14, 15, 19, 17})
        addClosingPeriod(answers, free);

    writeCapitalisedCopies(answers, kCapitals);
    writeCopies(answers, kNamesAgain);
    // Fills 90 to 94 with the attorneys' names in capitals; these are the rows that signersByName
    // reads for the acceptance block.
    writeCapitalisedCopies(answers, kAgentCapitals);
    // The count is of filled name rows, not of the position of the last filled row.
    answers.set(199, signatureBlock(answers, kAgents, agentCount(answers)));

    // The principal signs as Principal; each attorney accepts under his or her
    // own name, a trust company through its officer.
    answers.set(193, signatureBlockWithCapacities({{QStringLiteral("/*36/"), QStringLiteral("Principal")}}));
    // Each attorney's capacity line reads "Attorney in Fact", then a line break, then "Date: "
    // followed by twenty underscores for a handwritten date.
    answers.set(194,
                signatureBlockWithCapacities(signersByName(answers,
                                                           kAgentCapitals,
                                                           QStringLiteral("Attorney in Fact\\line Date: ") +
                                                               QString(20, QLatin1Char('_')))));
}

void Defaults29(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    // Fills the place, date, notary and attorney answers from the global defaults, as listed in
    // kDefaults.
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
