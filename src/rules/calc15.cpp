// Purchase Agreement: one or more buyers agree to buy residential real
// property from one or more sellers; both sides sign before a witness.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/SignersByName.h"
#include "text/Wording.h"

namespace scrivix {

namespace {

constexpr int kPage = 15;
constexpr int kBuyers = 70;
constexpr int kSellers = 130;

constexpr WordingRow kSellerWording[] = {
    {2, "both jointly and individually as", "as", "as", "as"},
    {27, "Sellers:", "Seller:", "Seller:", "Seller:"},
};

constexpr WordingRow kBuyerWording[] = {
    {5, "both jointly and individually as", "as", "as", "as"},
    {24, "Buyers:", "Buyer:", "Buyer:", "Buyer:"},
};

constexpr CopyRow kCaptionsInCapitals[] = {{24, 24}, {27, 27}};

// The buyers' and the sellers' names in capitals, rows 1 to 10 of each.
constexpr const auto& kBuyerCapitals = kNamesInCapitals;
constexpr CopyRow kSellerCapitals[] = {
    {60, 130},
    {61, 133},
    {62, 136},
    {63, 139},
    {64, 142},
    {65, 145},
    {66, 148},
    {67, 151},
    {68, 154},
    {69, 157},
};

// Today's date needs no global default.
constexpr DefaultsRow kDefaults[] = {
    {23, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {30, GlobalDefault::PoliticalSubdivision},
    {31, GlobalDefault::City},
    {32, GlobalDefault::County},
    {45, GlobalDefault::AttorneyName},
    {46, GlobalDefault::BuildingDesignation},
    {47, GlobalDefault::StreetAddress},
    {48, GlobalDefault::CityStateZip},
    {49, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

// The federal disclosure for housing built before 1978: the Lead Warning
// Statement in the words the federal rules prescribe, and the buyer's receipt.
const QString kLeadPaintDisclosure = QStringLiteral(
    "The dwelling on the Property was built before 1978. {\\b Lead Warning Statement:} Every purchaser of "
    "any "
    "interest in residential real property on which a residential dwelling was built prior to 1978 is "
    "notified that such property may present exposure to lead from lead-based paint that may place young "
    "children at risk of developing lead poisoning. Lead poisoning in young children may produce permanent "
    "neurological damage, including learning disabilities, reduced intelligence quotient, behavioral "
    "problems, and impaired memory. Lead poisoning also poses a particular risk to pregnant women. The "
    "seller of any interest in residential real property is required to provide the buyer with any "
    "information on lead-based paint hazards from risk assessments or inspections in the seller's "
    "possession and notify the buyer of any known lead-based paint hazards. A risk assessment or "
    "inspection for possible lead-based paint hazards is recommended prior to purchase.\\par "
    "Before signing this agreement, Buyer received from Seller the Disclosure of Information on "
    "Lead-Based Paint and/or Lead-Based Paint Hazards, completed and signed by Seller, with any records "
    "and reports available to Seller, and the pamphlet {\\i Protect Your Family From Lead in Your Home}. "
    "Buyer shall have ten (10) days after Seller's acceptance to have the Property assessed or inspected "
    "for lead-based paint and lead-based paint hazards, unless Buyer waives that opportunity in writing, "
    "and may terminate this agreement by written notice to Seller within that time if such a hazard is "
    "found.");
const QString kNoLeadPaintDisclosure = QStringLiteral(
    "The dwelling on the Property was built in 1978 or later; the federal disclosure of lead-based paint "
    "and lead-based paint hazards does not apply to this sale.");

// A line for a signature or a witness's signature.
const QString kLine = QString(33, QLatin1Char('_'));

// The witnessed signature lines of the rows after the first, under the
// template's own first pair of lines: row 1's name in capitals, then for each
// further row a signer's line and a witness's line side by side, with WITNESS
// under the one and the name in capitals under the other.
QString witnessedSignatureBlock(const PageAnswers& answers, int firstAnswer, int count)
{
    if (count <= 0)
        return {};
    QString block = answers[nameAnswer(firstAnswer, 0)].toUpper();
    for (int row = 1; row < count; ++row) {
        block += QLatin1String("\\par\\par ") + kLine + QLatin1String("\\tab ") + kLine +
                 QLatin1String("\\par WITNESS \\tab ") + answers[nameAnswer(firstAnswer, row)].toUpper();
    }
    return block;
}

// The whole witnessed block, each signer in paragraphs of his own that set
// their own indents under the template's tab stop: the witness signs on the
// left and the signer on the right, the name and capacity under the signer's
// line and wrapping under it; a company's name and capacity stand above its
// officer's "By:" and "Its:" lines, the witness's line beside them.
QString witnessedSignatureBlockWithCapacities(const QList<Signer>& signers)
{
    static const QString lines = QLatin1String("\\li0\\fi0\\sb360 ") + kLine + QLatin1String("\\tab ");
    static const QString underLines = QLatin1String("\\par\\li4320\\fi-4320\\sb0 WITNESS\\tab ");
    QStringList paragraphs;
    for (const Signer& signer : signers) {
        if (signer.entity) {
            paragraphs.append(QLatin1String("\\li4320\\fi0\\sb360 ") + signer.name +
                              QLatin1String(",\\line ") + signer.capacity + QLatin1String("\\par") + lines +
                              QLatin1String("By: ") + QString(29, QLatin1Char('_')) + underLines +
                              QLatin1String("Its: ") + QString(28, QLatin1Char('_')));
        } else {
            paragraphs.append(lines + kLine + underLines + signer.name + QLatin1String("\\line ") +
                              signer.capacity);
        }
    }
    return paragraphs.join(QLatin1String("\\par "));
}

} // namespace

void Calc15(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const int sellerCount = partyCount(answers, kSellers);
    writeWording(answers, kSellerWording, isPlural(answers, kSellers), GenderClass::Neuter);
    const int buyerCount = partyCount(answers, kBuyers);
    writeWording(answers, kBuyerWording, isPlural(answers, kBuyers), GenderClass::Neuter);

    addClosingPeriod(answers, 8);
    // The cash due at closing: the price less the earnest money and the loan;
    // the three figures stay as typed.
    answers.set(11,
                Float2Amount(Str2Float_2(answers[9]) - Str2Float_2(answers[10]) - Str2Float_2(answers[43])));
    addClosingPeriod(answers, 16);
    addClosingPeriod(answers, 19);
    addClosingPeriod(answers, 22);
    writeCapitalisedCopies(answers, kCaptionsInCapitals);
    addClosingPeriod(answers, 38);
    answers.set(41, answers[44]);
    addClosingPeriod(answers, 42);

    writeCapitalisedCopies(answers, kBuyerCapitals);
    answers.set(198, witnessedSignatureBlock(answers, kBuyers, buyerCount));
    writeCapitalisedCopies(answers, kSellerCapitals);
    answers.set(199, witnessedSignatureBlock(answers, kSellers, sellerCount));

    // The agreement prints every signer with the capacity under the name, and
    // the lead-based paint paragraph that fits the age of the dwelling.
    answers.set(196,
                witnessedSignatureBlockWithCapacities(
                    signersByName(answers, kBuyerCapitals, QStringLiteral("Buyer"))));
    answers.set(197,
                witnessedSignatureBlockWithCapacities(
                    signersByName(answers, kSellerCapitals, QStringLiteral("Seller"))));
    writeClauseSwitch(answers, 20, 3, kLeadPaintDisclosure, kNoLeadPaintDisclosure);
}

void Defaults15(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
