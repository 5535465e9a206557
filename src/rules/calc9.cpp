// Lease, Commercial: the lessors lease business premises to the lessees for a
// term, as a net or a gross lease; each side signs and acknowledges, so that a
// lease of more than three years can be recorded.

#include "rules/AcknowledgedByName.h"
#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/SignersByName.h"

namespace scrivix {

namespace {

// The page number under which every answer of the lease is read and written.
constexpr int kPage = 9;
// The lessor list starts at answer 70 and each party row takes three answers, as kLessorCapitals
// shows: row 1 at 70, row 2 at 73, up to row 10 at 97.
constexpr int kLessors = 70;
// The lessee list starts at answer 130, again three answers a row: row 10 at 157.
constexpr int kLessees = 130;
constexpr int kNetLease = 13;    // "X": the lessees bear taxes, insurance and upkeep
constexpr int kRentChanges = 18; // how the base rent changes during the term; may be empty
// The box that decides whether answer 25 carries the exhibits sentence built in Calc9.
constexpr int kExhibitsAttached = 69;
// The typed list of exhibits; Calc9 ends it with a period before copying it into the exhibits
// sentence, so that sentence ends with the period too.
constexpr int kExhibits = 21;

// The parties' number only, never a gender: the lists hold names alone.
constexpr WordingRow kLessorWording[] = {{23, "LESSORS", "LESSOR", "LESSOR", "LESSOR"}};
// The first text is the plural; the three singular texts are the same, so the gender passed to
// writeWording cannot change the result.
constexpr WordingRow kLesseeWording[] = {{24, "LESSEES", "LESSEE", "LESSEE", "LESSEE"}};

// The names in capitals, rows 1 to 10, for the signature lines.
constexpr CopyRow kLessorCapitals[] = {
    {28, 70},
    {60, 73},
    {61, 76},
    {62, 79},
    {63, 82},
    {64, 85},
    {65, 88},
    {66, 91},
    {67, 94},
    {68, 97},
};
// These two tables also serve as the name lists of signersByName and acknowledgingSignersByName,
// so a row added here reaches the signature and acknowledgment blocks as well as the capitals.
constexpr CopyRow kLesseeCapitals[] = {
    {26, 130},
    {50, 133},
    {51, 136},
    {52, 139},
    {53, 142},
    {54, 145},
    {55, 148},
    {56, 151},
    {57, 154},
    {58, 157},
};

// The first rent and the possession fall on the commencement date.
constexpr CopyRow kCommencementCopies[] = {{45, 44}, {46, 44}};

// What the net-lease box decides: who bears the taxes, the upkeep and the
// building's insurance.
struct NetOrGrossClause
{
    // The answer that receives the net or the gross text.
    int answer;
    const char* net;
    const char* gross;
};
// Four answers follow the one box at kNetLease: 164 states the lease's kind, 160 the taxes, 161
// the upkeep and 162 the insurance, so the four always agree with each other.
constexpr NetOrGrossClause kNetOrGrossClauses[] = {
    {164,
     "This is a net lease: the base rent shall come to Lessor free of the taxes, insurance and upkeep of the "
     "Premises, which Lessee bears as this lease provides, and Lessee shall pay it without deduction or "
     "set-off.",
     "This is a gross lease: the base rent includes the real estate taxes, the insurance of the building and "
     "the repairs that Lessor bears as this lease provides."},
    {160,
     "Lessee shall pay, as additional rent and before they become delinquent, all real estate taxes and "
     "assessments levied against the Premises that fall due during the term, prorated for the first and last "
     "years of the term. Where the Premises are part of a larger tax parcel, Lessee shall pay the share of "
     "those taxes and assessments that the floor area of the Premises bears to the floor area of all the "
     "buildings on the parcel, within thirty (30) days after Lessor bills it with a copy of the tax bill.",
     "Lessor shall pay all real estate taxes and assessments levied against the Premises during the term."},
    {161,
     "Lessee, at its own expense, shall keep the Premises, including their doors, windows, interior walls "
     "and "
     "floors and the heating, ventilating, air-conditioning, plumbing and electrical systems serving them, "
     "in "
     "good order, condition and repair, and shall make every repair and replacement needed to do so. Lessor "
     "shall keep the roof, foundation and structural walls in repair, at Lessee's expense where the repair "
     "is "
     "made necessary by the act or neglect of Lessee or its employees, agents or invitees.",
     "Lessor, at its own expense, shall keep the roof, foundation, exterior and structural walls and common "
     "areas of the building, and the heating, ventilating, air-conditioning, plumbing and electrical systems "
     "serving the Premises, in good order, condition and repair. Lessee shall keep the interior of the "
     "Premises clean, safe and in good condition, and shall pay for every repair made necessary by the act "
     "or "
     "neglect of Lessee or its employees, agents or invitees."},
    {162,
     "Lessor shall keep the building of which the Premises are part insured against loss by fire and the "
     "other perils of a special form (all risk) policy for its full replacement cost, and Lessee shall pay "
     "Lessor the premiums of that insurance (or, where the Premises are part of a larger building, the share "
     "of them that the floor area of the Premises bears to the floor area of the building) as additional "
     "rent "
     "within thirty (30) days after Lessor bills them.",
     "Lessor, at its own expense, shall keep the building of which the Premises are part insured against "
     "loss "
     "by fire and the other perils of a special form (all risk) policy for its full replacement cost."},
};

// Filled only by Defaults9; Calc9 never applies these rows.
constexpr DefaultsRow kDefaults[] = {
    {3, GlobalDefault::City},
    {4, GlobalDefault::County},
    {22, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {29, GlobalDefault::PoliticalSubdivision},
    {30, GlobalDefault::AttorneyName},
    {31, GlobalDefault::BuildingDesignation},
    {32, GlobalDefault::StreetAddress},
    {33, GlobalDefault::CityStateZip},
    {34, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

} // namespace

// Builds the page's derived answers. The lists are counted before their names are copied in
// capitals, and each typed text gets its closing period before any sentence copies it.
void Calc9(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    // Plurality and count are read from the typed lists before any copying, and the signature
    // block prints one entry a party up to that count.
    const bool lessorsPlural = isPlural(answers, kLessors);
    const int lessorCount = partyCount(answers, kLessors);
    writeCapitalisedCopies(answers, kLessorCapitals);
    // In RTF, \pard starts a fresh paragraph format and \tx4680 sets a tab stop at 4680 twips.
    // Only the lessors' block at 199 gets this prefix; the lessees' block at 198 does not.
    answers.set(199, QStringLiteral("\\pard\\tx4680 ") + signatureBlock(answers, kLessors, lessorCount));

    const bool lesseesPlural = isPlural(answers, kLessees);
    const int lesseeCount = partyCount(answers, kLessees);
    writeCapitalisedCopies(answers, kLesseeCapitals);
    answers.set(198, signatureBlock(answers, kLessees, lesseeCount));

    // Each pair puts a figure into words: 40 into 9, 41 into 16 and 42 into 19.
    writeAmountPair(answers, 40, 9);
    addClosingPeriod(answers, 12);
    writeAmountPair(answers, 41, 16);
    writeAmountPair(answers, 42, 19);
    addClosingPeriod(answers, kExhibits);
    // The commencement date at 44 is copied into 45 and 46; the first of each pair is the answer
    // written.
    writeCopies(answers, kCommencementCopies);
    // Runs after the period is added at 335, so answers[kExhibits] already carries it when the
    // sentence is built.
    writeClauseSwitch(
        answers,
        kExhibitsAttached,
        25,
        QStringLiteral("The following Exhibits have been made part of this lease before the parties' "
                       "execution hereof: ") +
            answers[kExhibits]);
    // Plurality was fixed at 321 and 326 from the lists as typed, not from the capitalised copies.
    writeWording(answers, kLessorWording, lessorsPlural, GenderClass::Neuter);
    writeWording(answers, kLesseeWording, lesseesPlural, GenderClass::Neuter);

    // Every clause is chosen by the same box, so no answer can show a net text beside a gross one.
    for (const NetOrGrossClause& clause : kNetOrGrossClauses)
        writeClauseSwitch(answers,
                          kNetLease,
                          clause.answer,
                          QString::fromLatin1(clause.net),
                          QString::fromLatin1(clause.gross));
    // Answer 163 gets the fixed sentence only when answer 18 is empty; otherwise it gets the
    // introducing sentence.
    addClosingPeriod(answers, kRentChanges);
    answers.set(163,
                answers.isEmpty(kRentChanges)
                    ? QStringLiteral("The base rent stays the same for the whole term.")
                    : QStringLiteral("The base rent changes during the term as follows: /*18/"));

    // Each side signs with its capacity under every name, a company through
    // its officer, and acknowledges in the form for its kind of signer.
    answers.set(
        193, signatureBlockWithCapacities(signersByName(answers, kLessorCapitals, QStringLiteral("Lessor"))));
    answers.set(
        194, signatureBlockWithCapacities(signersByName(answers, kLesseeCapitals, QStringLiteral("Lessee"))));
    // Acknowledgments go to 195 for the lessors and 196 for the lessees.
    answers.set(195, acknowledgingSignersByName(answers, kLessorCapitals, QStringLiteral("/*1/")));
    answers.set(196, acknowledgingSignersByName(answers, kLesseeCapitals, QStringLiteral("/*2/")));
}

// Fills the page's defaults from the global settings, apart from Calc9.
void Defaults9(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
