// The commercial and the residential lease: the parties' number wording, the
// names-only signature blocks, every signer's capacity with a company signing
// through its officer, the acknowledgement of the commercial lease, the
// clauses switched by the answers, and the amounts.

#include "MessageRecorder.h"
#include "QtPrinters.h"
#include "core/TAnswer.h"
#include "rules/AcknowledgedByName.h"
#include "rules/Calcs.h"
#include "rules/RuleTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>

using namespace scrivix;

namespace {

// Page under which every commercial-lease answer is filled and read. The tests pass it to fill, to
// store.text and to the Calc9 helpers.
constexpr int kCommercial = 9;
constexpr int kResidential = 10;

using ruletests::Answers;
using ruletests::expectAnswers;
using ruletests::expectRulesGive;
using ruletests::fill;
using ruletests::runTwice;
using ruletests::s;

// The paragraphs of a signature block with capacities, one a signer.
QStringList signersOf(const QString& block)
{
    // QString::split on an empty string yields one empty part, so an empty block is mapped to no
    // signers at all. Otherwise each paragraph, separated by the RTF "\par " break, counts as one
    // signer.
    return block.isEmpty() ? QStringList() : block.split(QStringLiteral("\\par "));
}

// Signature line of 33 underscores. Tests compare whole signer paragraphs against it and count it
// to learn how many signers a names-only block holds.
const QString kLine = QString(33, QLatin1Char('_'));

} // namespace

TEST(CommercialLease, NamesOnlySignatureBlocksAndCaptionsFollowTheNumberOfParties)
{
    // Each case pairs the party names typed with the answers Calc9 must leave.
    const struct
    {
        const char* name;
        // Lessors begin at answer 70 and lessees at 130, with one row every three answers. The
        // cases at 73, 76 and 133 fill later rows.
        Answers parties;
        // Names come back upper-cased in the names-only blocks 199 (lessors) and 198 (lessees).
        // The captions at 23 and 24 turn plural once a second row is filled.
        Answers expected;
    } cases[] = {
        {"nobody listed", {}, {{199, "\\pard\\tx4680 "}, {198, ""}, {23, "LESSOR"}, {24, "LESSEE"}}},
        {"one lessor, one lessee",
         {{70, "Mary Hale"}, {130, "Kowalczyk Dental Group, Inc."}},
         {{199, "\\pard\\tx4680 MARY HALE"},
          {198, "KOWALCZYK DENTAL GROUP, INC."},
          {28, "MARY HALE"},
          {26, "KOWALCZYK DENTAL GROUP, INC."},
          {23, "LESSOR"},
          {24, "LESSEE"}}},
        {"two of each",
         {{70, "Mary Hale"}, {73, "John Hale"}, {130, "Ann Peña"}, {133, "Joaquín Peña"}},
         {{60, "JOHN HALE"}, {50, "JOAQUÍN PEÑA"}, {23, "LESSORS"}, {24, "LESSEES"}}},
        // The plural reads the second row alone; the count takes the rows by position.
        {"lessors in rows 1 and 3",
         {{70, "Mary Hale"}, {76, "John Hale"}},
         {{23, "LESSOR"}, {60, ""}, {61, "JOHN HALE"}}},
    };
    // An empty party list still leaves the "\pard\tx4680 " prefix in 199 but an empty 198, so the
    // two blocks are built differently when empty.
    for (const auto& c : cases) {
        expectRulesGive(Calc9, kCommercial, c.parties, c.expected, c.name);
    }

    // Two lessors show how block 199 joins signers: after the first name come "\par\par\tab", a
    // signature line and "\par\tab" with the next name.
    TAnswer store;
    fill(store, kCommercial, {{70, "Mary Hale"}, {73, "John Hale"}});
    Calc9(store);
    EXPECT_EQ(store.text(kCommercial, 199),
              s("\\pard\\tx4680 MARY HALE\\par\\par\\tab ") + kLine + s("\\par\\tab JOHN HALE"));
}

TEST(CommercialLease, EverySignerSignsAsLessorOrLesseeAndACompanyThroughItsOfficer)
{
    // Each case lists a substring that each signer's paragraph in 193 (lessors) and 194 (lessees)
    // must contain, in row order.
    const struct
    {
        const char* name;
        Answers parties;
        std::vector<const char*> lessors;
        std::vector<const char*> lessees;
        const char* lessorsAcknowledged;
        const char* lesseesAcknowledged;
    } cases[] = {
        {"persons only",
         {{70, "Mary Hale"}, {73, "John Hale"}, {130, "Ann Peña"}},
         {"/*28/\\line Lessor", "/*60/\\line Lessor"},
         {"/*26/\\line Lessee"},
         "/*1/",
         "/*2/"},
        {"a company lessor beside a person, wherever the rows stand",
         {{70, "Renée Dubois"},
          {76, "Maplewood Plaza Holdings, L.L.C."},
          {130, "Kowalczyk Dental Group, Inc."}},
         {"/*28/\\line Lessor", "/*61/,\\line Lessor\\line\\line By: "},
         {"/*26/,\\line Lessee\\line\\line By: "},
         "Renée Dubois; and ____________________, ____________________ of Maplewood Plaza Holdings, L.L.C., "
         "a "
         "____________ limited liability company, on behalf of the company",
         "____________________, ____________________ of Kowalczyk Dental Group, Inc., a ____________ "
         "corporation, on behalf of the corporation"},
        {"two companies",
         {{70, "Hale Realty Co."}, {73, "Hale Family Trust"}, {130, "Ann Peña"}},
         {"/*28/,\\line Lessor", "/*60/,\\line Lessor"},
         {"/*26/\\line Lessee"},
         "____________________, ____________________ of Hale Realty Co., a ____________ corporation, on "
         "behalf "
         "of the corporation; and ____________________, ____________________ of Hale Family Trust, a "
         "____________ trust, on behalf of the trust",
         "/*2/"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kCommercial, c.parties);
        runTwice(Calc9, store, kCommercial, c.name);
        const QStringList lessors = signersOf(store.text(kCommercial, 193));
        // ASSERT rather than EXPECT, because the loop below indexes c.lessors by the count of
        // actual signers. A longer actual list would read past the expected vector.
        ASSERT_EQ(lessors.size(), qsizetype(c.lessors.size())) << c.name;
        for (qsizetype n = 0; n < lessors.size(); ++n)
            EXPECT_TRUE(lessors[n].contains(s(c.lessors[n]))) << c.name << ": " << lessors[n].toStdString();
        const QStringList lessees = signersOf(store.text(kCommercial, 194));
        // This guards the c.lessees index in the same way for the lessee paragraphs.
        ASSERT_EQ(lessees.size(), qsizetype(c.lessees.size())) << c.name;
        for (qsizetype n = 0; n < lessees.size(); ++n)
            EXPECT_TRUE(lessees[n].contains(s(c.lessees[n]))) << c.name << ": " << lessees[n].toStdString();
        // In the "two companies" case a trust is named "a ____________ trust, on behalf of the
        // trust". The kind is reused in both places.
        EXPECT_EQ(store.text(kCommercial, 195), s(c.lessorsAcknowledged)) << c.name;
        EXPECT_EQ(store.text(kCommercial, 196), s(c.lesseesAcknowledged)) << c.name;
    }
}

TEST(CommercialLease, AcknowledgementNamesTheKindOfEntityByItsDesignator)
{
    const struct
    {
        const char* name;
        const char* kind; // null: no kind known
    } cases[] = {
        {"Maplewood Plaza Holdings, LLC", "limited liability company"},
        {"Maplewood Plaza Holdings, L.L.C.", "limited liability company"},
        {"Buckeye Storage Limited Liability Company", "limited liability company"},
        {"Hale Properties, Ltd.", "limited liability company"},
        {"Olentangy Partners Limited Partnership", "limited partnership"},
        {"Olentangy Partners, L.P.", "limited partnership"},
        {"Reyes & Castellano, P.L.L.", "limited liability partnership"},
        {"Dubois Realty, Inc.", "corporation"},
        {"Dubois & Co.", "corporation"},
        {"First Buckeye Trust Company", "corporation"},
        {"The Hale Family Trust", "trust"},
        // An estate signs through its fiduciary, who completes the blanks.
        {"Estate of Harold Ebbert", nullptr},
        {"Coco Lindqvist", nullptr},
        {"Mary Colt", nullptr},
    };
    // The table shows the kind is read from the name's wording, not its exact spelling. "Trust
    // Company" counts as a corporation while "Family Trust" is a trust, and "Ltd." is taken as a
    // limited liability company.
    for (const auto& c : cases) {
        const EntityKind* kind = entityKindOf(s(c.name));
        if (!c.kind) {
            EXPECT_EQ(kind, nullptr) << c.name;
            continue;
        }
        // ASSERT is required here because the next line dereferences kind.
        ASSERT_NE(kind, nullptr) << c.name;
        EXPECT_STREQ(kind->kind, c.kind) << c.name;
    }

    // An estate has no known kind, so its acknowledgement drops the ", a ____ kind" clause. It
    // ends "on its behalf" instead of "on behalf of the" plus the kind.
    TAnswer store;
    fill(store, kCommercial, {{70, "Estate of Harold Ebbert"}});
    Calc9(store);
    EXPECT_EQ(store.text(kCommercial, 195),
              s("____________________, ____________________ of Estate of Harold Ebbert, on its behalf"));
}

TEST(CommercialLease, ClausesFollowTheNetLeaseAndExhibitBoxes)
{
    const struct
    {
        const char* name;
        Answers answers;
        Answers expected;
        const char* leaseKind; // how the rent paragraph's last sentence begins
        // This is how the taxes clause at 160 begins: Lessee pays under a net lease and Lessor
        // under a gross one.
        const char* taxesBegin;
    } cases[] = {
        {"net lease with exhibits",
         {{13, "X"}, {69, "X"}, {21, "Exhibit A, Floor Plan"}},
         {{21, "Exhibit A, Floor Plan."},
          {25,
           "The following Exhibits have been made part of this lease before the parties' execution hereof: "
           "Exhibit A, Floor Plan."}},
         "This is a net lease",
         "Lessee shall pay"},
        {"gross lease, exhibits listed but not ticked",
         {{13, ""}, {69, ""}, {21, "Exhibit A, Floor Plan"}},
         {{25, ""}},
         "This is a gross lease",
         "Lessor shall pay"},
        {"a lower-case x ticks nothing",
         {{13, "x"}, {69, "x"}, {21, "Exhibit A"}},
         {{25, ""}},
         "This is a gross lease",
         "Lessor shall pay"},
    };
    // The net-lease and exhibit boxes 13 and 69 tick only with an upper-case "X". A lower-case "x"
    // gives the same gross lease and empty exhibit sentence as blank boxes.
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kCommercial, c.answers);
        runTwice(Calc9, store, kCommercial, c.name);
        // When ticked, the exhibit list at 21 gains a closing period and is quoted in sentence 25.
        // Unticked, 25 is emptied even though 21 holds text.
        expectAnswers(store, kCommercial, c.expected, c.name);
        EXPECT_TRUE(store.text(kCommercial, 164).startsWith(s(c.leaseKind))) << c.name;
        EXPECT_TRUE(store.text(kCommercial, 160).startsWith(s(c.taxesBegin))) << c.name;
        // Clauses 161 and 162 are filled whatever the boxes hold.
        EXPECT_FALSE(store.text(kCommercial, 161).isEmpty()) << c.name;
        EXPECT_FALSE(store.text(kCommercial, 162).isEmpty()) << c.name;
    }
}

TEST(CommercialLease, AmountsCommencementAndRentChanges)
{
    TAnswer store;
    fill(store,
         kCommercial,
         {{40, "57600"},
          {41, "4800"},
          {42, ""},
          {44, "5/1/2025"},
          {12, "Suite 120"},
          {18, "Three percent a year"}});
    runTwice(Calc9, store, kCommercial, "amounts");
    // Amounts are reformatted with a thousands separator and two decimals, and each gets a words
    // form ending in "and 00/100". An empty amount becomes "0.00", worded "No and 00/100".
    // Commencement 44 is copied to 45 and 46, and answers 12 and 18 gain a period.
    expectAnswers(store,
                  kCommercial,
                  {{40, "57,600.00"},
                   {9, "Fifty Seven Thousand Six Hundred and 00/100"},
                   {41, "4,800.00"},
                   {16, "Four Thousand Eight Hundred and 00/100"},
                   {42, "0.00"},
                   {19, "No and 00/100"},
                   {45, "5/1/2025"},
                   {46, "5/1/2025"},
                   {12, "Suite 120."},
                   {18, "Three percent a year."},
                   {163, "The base rent changes during the term as follows: /*18/"}},
                  "amounts");

    // Clearing the rent-change answer after a run switches 163 to the fixed sentence on the next
    // single Calc9 run. This shows 163 is rebuilt each time rather than kept.
    store.setText(kCommercial, 18, QString());
    Calc9(store);
    EXPECT_EQ(store.text(kCommercial, 163), s("The base rent stays the same for the whole term."));
}

TEST(ResidentialLease, WordingFollowsTheNumberOfLandlordsAndTenants)
{
    const struct
    {
        const char* name;
        Answers parties;
        // Captions carry a colon and turn plural as on the commercial lease. The "as" wording at 2
        // and 4 becomes "both individually and jointly as" once a second row is filled.
        Answers expected;
    } cases[] = {
        {"one of each",
         {{70, "Søren Bjørnstad"}, {130, "Noémie Laurent"}},
         {{2, "as"},
          {20, "LANDLORD:"},
          {4, "as"},
          {17, "TENANT:"},
          {21, "SØREN BJØRNSTAD"},
          {18, "NOÉMIE LAURENT"}}},
        {"two landlords, three tenants",
         {{70, "Søren Bjørnstad"},
          {73, "Inês Bjørnstad"},
          {130, "Noémie Laurent"},
          {133, "Björn Åkesson"},
          {136, "Siobhán Ó Dálaigh"}},
         {{2, "both individually and jointly as"},
          {20, "LANDLORDS:"},
          {4, "both individually and jointly as"},
          {17, "TENANTS:"},
          {60, "INÊS BJØRNSTAD"},
          {50, "BJÖRN ÅKESSON"},
          {51, "SIOBHÁN Ó DÁLAIGH"}}},
        {"nobody listed", {}, {{2, "as"}, {20, "LANDLORD:"}, {198, ""}, {199, ""}, {193, ""}, {194, ""}}},
    };
    // With nobody listed, residential blocks 193, 194, 198 and 199 all stay empty, unlike the
    // commercial 199, which keeps its tab-stop prefix.
    for (const auto& c : cases) {
        expectRulesGive(Calc10, kResidential, c.parties, c.expected, c.name);
    }
}

TEST(ResidentialLease, MonthlyRentIsATwelfthOfTheYearlyRent)
{
    const struct
    {
        const char* yearly;
        const char* yearlyAfter;
        const char* monthly;
        const char* monthlyWords;
        // This is the number of messages Calc10 must report for this case.
        int messages;
    } cases[] = {
        {"12000", "12,000.00", "1,000.00", "One Thousand and 00/100", 0},
        {"16,200", "16,200.00", "1,350.00", "One Thousand Three Hundred Fifty and 00/100", 0},
        {"1000", "1,000.00", "83.33", "Eighty Three and 33/100", 0},
        {"", "0.00", "0.00", "No and 00/100", 0},
        // Reported once, for the yearly rent; the monthly rent is figured from its 0.00.
        {"about twelve thousand", "0.00", "0.00", "No and 00/100", 1},
    };
    for (const auto& c : cases) {
        MessageRecorder recorder;
        TAnswer store;
        // The monthly answer 22 is fixed at 1350 so that every case also checks its formatting and
        // its words at 12, independent of the yearly rent.
        fill(store, kResidential, {{19, c.yearly}, {22, "1350"}});
        // The monthly rent is yearly/12 rounded to cents. For example, 1000 / 12 = 83.333…, giving
        // "83.33" and "Eighty Three and 33/100", and 16,200 / 12 gives 1,350.00.
        Calc10(store);
        expectAnswers(store,
                      kResidential,
                      {{19, c.yearlyAfter},
                       {41, c.monthly},
                       {40, c.monthlyWords},
                       {22, "1,350.00"},
                       {12, "One Thousand Three Hundred Fifty and 00/100"}},
                      c.yearly);
        // ASSERT guards the constFirst call below from running on an empty list. The one message
        // must quote the text the user typed.
        ASSERT_EQ(recorder.texts().size(), c.messages) << c.yearly;
        if (c.messages) {
            EXPECT_TRUE(recorder.texts().constFirst().contains(s(c.yearly))) << c.yearly;
        }
    }
}

TEST(ResidentialLease, TenTenantsAllSign)
{
    TAnswer store;
    // Rows step by three from 130, so ten tenants fill answers 130 through 157.
    for (int row = 0; row < 10; ++row)
        store.setText(kResidential, 130 + 3 * row, QStringLiteral("Tenant %1").arg(row + 1));
    Calc10(store);

    const QString block = store.text(kResidential, 199);
    EXPECT_TRUE(block.startsWith(s("TENANT 1\\par\\par\\tab ")));
    // Ten signers give nine signature lines, because the first name sits on the block's opening
    // line without one.
    EXPECT_EQ(block.count(kLine), 9);
    EXPECT_TRUE(block.endsWith(s("\\par\\tab TENANT 10")));
    // Upper-cased names go to 50 onward, so tenants 8, 9 and 10 land in 56, 57 and 58.
    expectAnswers(
        store, kResidential, {{56, "TENANT 8"}, {57, "TENANT 9"}, {58, "TENANT 10"}}, "ten tenants");

    const QStringList signers = signersOf(store.text(kResidential, 194));
    ASSERT_EQ(signers.size(), 10);
    EXPECT_EQ(signers.first(), kLine + s("\\line /*18/\\line Tenant"));
    EXPECT_EQ(signers.last(), kLine + s("\\line /*58/\\line Tenant"));
}

TEST(ResidentialLease, ACompanyLandlordSignsThroughItsOfficer)
{
    TAnswer store;
    fill(store,
         kResidential,
         {{70, "Bjørnstad Rentals, LLC"}, {73, "Inês Bjørnstad"}, {130, "Noémie Laurent"}});
    Calc10(store);
    const QStringList landlords = signersOf(store.text(kResidential, 193));
    ASSERT_EQ(landlords.size(), 2);
    EXPECT_TRUE(landlords[0].startsWith(s("/*21/,\\line Landlord\\line\\line By: ")));
    EXPECT_TRUE(landlords[0].contains(s("\\line Its: ")));
    EXPECT_EQ(landlords[1], kLine + s("\\line /*60/\\line Landlord"));
}

TEST(ResidentialLease, PetsAndTheOwnersAgentPrintOnlyWhenGiven)
{
    const struct
    {
        const char* name;
        Answers answers;
        Answers expected;
        const char* petsBegin;
    } cases[] = {
        {"no pets, no agent",
         {},
         {{161, "The owner has no agent for the Premises."}},
         "Tenant shall keep no animal on the Premises without Landlord's written consent"},
        {"a cat and an agent",
         {{13, "one spayed cat"}, {31, "Heights Management, Inc."}, {32, "2250 Lee Road"}},
         {{13, "one spayed cat."},
          {160, "Tenant may keep on the Premises the following pets, and no others: /*13/"},
          {161, "The owner's agent for the Premises is /*31/, whose address is /*32/."}},
         "Tenant may keep"},
    };
    // Without pets, clause 160 forbids animals without consent. With a pets answer, 13 gains a
    // period and 160 refers to it by marker. Clause 161 switches on the agent answers 31 and 32 in
    // the same way.
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kResidential, c.answers);
        runTwice(Calc10, store, kResidential, c.name);
        expectAnswers(store, kResidential, c.expected, c.name);
        EXPECT_TRUE(store.text(kResidential, 160).startsWith(s(c.petsBegin))) << c.name;
    }
}
