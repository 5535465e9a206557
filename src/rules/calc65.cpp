// Contingency Fee Contract: one or more clients engage the attorney on a fee
// contingent on recovery, with the percentages by the stage of the claim; an
// optional paragraph divides the fees with another attorney, and the
// paragraphs after it are numbered on from it.

#include "rules/Calcs.h"
#include "rules/EngagementWording.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 65;

// How the clients are named, by their number only.
constexpr WordingRow kClientWording[] = {
    {3, "jointly and individually as", "as", "as", "as"},
    {12, "CLIENTS", "CLIENT", "CLIENT", "CLIENT"},
};

// The attorney's name under the signature, the other attorney's name again,
// and the other attorney's firm, in capitals.
constexpr CopyRow kAttorneyInCapitals[] = {{13, 1}, {14, 14}};
constexpr CopyRow kOtherAttorneyAgain[] = {{11, 10}};

// The division of fees with another attorney (answer 10) is paragraph 6 when
// it is ticked; the paragraphs after it take their numbers from here on.
constexpr int kDivisionTick = 69;
constexpr int kDivisionParagraph = 68;
constexpr int kDivisionNumber = 6;
constexpr int kNumbersAfterDivision[] = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};

// Each attorney assumes joint responsibility: a division of fees that is not
// in proportion to the services each performs is allowed on no other terms.
const char* const kDivision =
    "\\b 6.  DIVISION OF ATTORNEY'S FEES. \\b0 Attorney will divide the attorney's fees received for the "
    "legal services provided under this agreement with /*10/. The terms of the division are as follows: "
    "Attorney will pay to /*10/ one third of all attorney's fees received. Each attorney assumes joint "
    "responsibility for the representation of Client and agrees to be available for consultation with "
    "Client. Client is informed that such a division may be made only with the Client's written consent "
    "after a full disclosure to the Client in writing that a division of fees will be made and of the terms "
    "of such division. Client hereby expressly consents to the division. The enlistment of another attorney "
    "to assist in Client's representation shall not increase the attorney fees computed under paragraph "
    "5.\\par\\par ";

// The other attorney signs the consent to the division and to joint
// responsibility, under the clients.
constexpr int kOtherAttorneySigns = 67;
const char* const kOtherAttorneyConsent =
    "\\pard\\plain\\qj\\keepn\\sb480\\sa0\\f0\\fs24 The undersigned attorney agrees to the division of "
    "attorney's fees in paragraph 6 and assumes joint responsibility for the representation of Client.\\par"
    "\\pard\\plain\\ql\\keepn\\li4320\\sb240\\sa0\\f0\\fs24 /*14/\\par"
    "\\pard\\plain\\ql\\li4320\\sb480\\sa0\\f0\\fs24 _________________________________\\line /*11/\\line "
    "Attorney at Law\\par";

// Whether the client repays the expenses advanced when nothing is recovered.
constexpr int kExpensesOwedAnyway = 20;
constexpr int kExpensesWithoutRecovery = 21;
const char* const kExpensesRepaid =
    "Client remains responsible for the expenses Attorney has advanced whether or not anything is "
    "recovered, and will repay them within thirty days of Attorney's statement of them.";
const char* const kExpensesForgiven =
    "If nothing is recovered, Client owes Attorney nothing for the expenses Attorney has advanced.";

constexpr int kLetterheadStreet = 47;

constexpr DefaultsRow kDefaults[] = {
    {1, GlobalDefault::AttorneyName},
    {13, GlobalDefault::AttorneyName},
    {15, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    // The letterhead, which the contract is written on.
    {41, GlobalDefault::BuildingDesignation},
    {42, GlobalDefault::StreetAddress},
    {43, GlobalDefault::CityStateZip},
    {44, GlobalDefault::TelephoneFax},
    {45, GlobalDefault::EMail},
    {46, GlobalDefault::SupremeCtRegNo},
};

} // namespace

void Calc65(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeWording(answers, kClientWording, isPlural(answers, kClients), GenderClass::Neuter);
    addClosingPeriod(answers, 4);
    addClosingPeriod(answers, 5);
    writeCapitalisedCopies(answers, kAttorneyInCapitals);
    writeCopies(answers, kOtherAttorneyAgain);

    const bool divided = answers[kDivisionTick] == QLatin1String("X");
    writeClauseSwitch(answers, kDivisionTick, kDivisionParagraph, QLatin1String(kDivision));
    writeClauseSwitch(answers, kDivisionTick, kOtherAttorneySigns, QLatin1String(kOtherAttorneyConsent));
    int number = divided ? kDivisionNumber + 1 : kDivisionNumber;
    for (const int answer : kNumbersAfterDivision)
        answers.set(answer, QString::number(number++));

    writeClauseSwitch(answers,
                      kExpensesOwedAnyway,
                      kExpensesWithoutRecovery,
                      QLatin1String(kExpensesRepaid),
                      QLatin1String(kExpensesForgiven));
    answers.set(kLetterheadStreet, buildingAndStreetLines(answers, 41, 42));

    writeClientsSigning(answers);
}

void Defaults65(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
