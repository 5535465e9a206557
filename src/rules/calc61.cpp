// Attorney's Retainer Agreement: the terms on which a client engages the
// attorney for a matter billed by the hour, on the attorney's letterhead,
// signed by both.

#include "rules/Calcs.h"
#include "rules/EngagementWording.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 61;
constexpr int kClientName = 7;
constexpr int kClientInCapitals = 20;

// The fee figures and their words: the retainer, then the hourly rates of the
// attorney, of associate attorneys and of paralegals.
struct AmountPair
{
    int figure;
    int words;
};
constexpr AmountPair kAmounts[] = {{14, 23}, {15, 24}, {16, 25}, {17, 26}};

// A retainer that is earned upon receipt must tell the client of a refund
// when the attorney does not finish the work; otherwise it is a deposit held
// in trust and drawn on as fees are earned.
constexpr int kEarnedOnReceipt = 11;
constexpr int kRetainerClause = 12;
const char* const kRetainerEarned =
    "Client pays Attorney on signing a retainer of $/*14/ (/*23/ Dollars). The retainer is earned by "
    "Attorney upon receipt and is not credited against the hourly fees below. If Attorney does not complete "
    "the representation for any reason, Client may be entitled to a refund of all or part of the fee based "
    "upon the value of the representation.";
const char* const kRetainerDeposit =
    "Client pays Attorney on signing an advance deposit of $/*14/ (/*23/ Dollars) against the fees and "
    "expenses of this agreement. Attorney holds the deposit in Attorney's client trust account and draws on "
    "it only as fees are earned and expenses incurred, as each statement to Client shows. Whatever part of "
    "the deposit has not been earned or spent when the representation ends is refunded to Client.";

// The notice an attorney without malpractice insurance of the amounts the
// Rules of Professional Conduct name gives the client on a separate form,
// which the client signs.
constexpr int kUninsured = 13;
constexpr int kInsuranceNotice = 28;
const char* const kNoticeToClient =
    "\\page\\pard\\plain\\qc\\sb720\\sa360\\f0\\fs28\\b NOTICE TO CLIENT\\b0\\par"
    "\\pard\\plain\\qj\\sa240\\f0\\fs24 Pursuant to Rule 1.4 of the Ohio Rules of Professional "
    "Conduct, I am required to notify you that I do not maintain professional liability (malpractice) "
    "insurance of at least $100,000 per occurrence and $300,000 in the aggregate.\\par"
    "\\pard\\plain\\ql\\keepn\\li4320\\sb480\\sa480\\f0\\fs24 "
    "_________________________________\\line /*18/\\line Attorney's Signature\\par"
    "\\pard\\plain\\qc\\keepn\\sb240\\sa360\\f0\\fs28\\b CLIENT ACKNOWLEDGEMENT\\b0\\par"
    "\\pard\\plain\\qj\\keepn\\sa240\\f0\\fs24 I acknowledge receipt of the notice required by "
    "Rule 1.4 of the Ohio Rules of Professional Conduct that /*1/ does not maintain professional liability "
    "(malpractice) insurance of at least $100,000 per occurrence and $300,000 in the aggregate.\\par"
    "\\pard\\plain\\ql\\keepn\\li4320\\sb480\\sa0\\f0\\fs24 /*30/\\par"
    "\\pard\\plain\\ql\\li4320\\sb480\\sa0\\f0\\fs24 _________________________________\\line "
    "Date\\par";

constexpr int kLetterheadStreet = 27;
constexpr int kAttorneySignature = 29;
constexpr int kClientSignature = 30;

// Besides the letterhead and the date.
constexpr DefaultsRow kDefaults[] = {
    {18, GlobalDefault::AttorneyName, DefaultsRow::Form::Capitals},
    {19, GlobalDefault::SupremeCtRegNo},
    {21, GlobalDefault::EMail},
    {22, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
};

} // namespace

void Calc61(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    answers.set(kClientInCapitals, answers[kClientName].toUpper());
    for (const AmountPair& amount : kAmounts)
        writeAmountPair(answers, amount.figure, amount.words);

    writeClauseSwitch(answers,
                      kEarnedOnReceipt,
                      kRetainerClause,
                      QLatin1String(kRetainerEarned),
                      QLatin1String(kRetainerDeposit));
    writeClauseSwitch(answers, kUninsured, kInsuranceNotice, QLatin1String(kNoticeToClient));
    answers.set(kLetterheadStreet, buildingAndStreetLines(answers, 2, 3));

    // The attorney signs, then the client, a company through its officer.
    answers.set(kAttorneySignature,
                signatureBlockWithCapacities(
                    {{QStringLiteral("/*18/"),
                      QStringLiteral("Attorney at Law\\line Supreme Court Registration No. /*19/")}}));
    answers.set(
        kClientSignature,
        signatureBlockWithCapacities(signersByName(
            answers, std::to_array<CopyRow>({{kClientInCapitals, kClientName}}), QStringLiteral("Client"))));
}

void Defaults61(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kLetterheadDefaults, globals);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
