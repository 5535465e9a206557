// Deposition, Notice of: a party gives notice of the oral examination of a
// witness, with the documents the witness is to bring under a subpoena duces
// tecum.

#include "rules/Calcs.h"
#include "rules/CourtPaperWording.h"

namespace scrivix {

namespace {

constexpr int kPage = 69;
constexpr int kDocuments = 22;

// The title and the caption in capitals.
constexpr CopyRow kInCapitals[] = {{1, 1}, {2, 2}, {3, 3}, {10, 10}};
// The deponent named again in the documents paragraph; the noticing party and
// its counsel under the signature and the certificate of service.
constexpr CopyRow kCopies[] = {{21, 11}, {24, 20}};
constexpr CopyRow kCertificateCopies[] = {{31, 23}, {32, 20}};

// The sentence that asks the deponent to bring the documents, with their list
// set in as a paragraph of its own; written only when documents are named, so
// no subpoena is mentioned when none is served.
constexpr int kDocumentsParagraph = 35;
constexpr auto kDocumentsWording =
    " Under the subpoena duces tecum served with this notice, the deponent, /*21/, is to produce at the "
    "deposition the following documents and things, which are designated as Civ.R. 30(B)(1) requires:"
    "\\par\\pard\\plain\\ql\\li1440\\ri720\\sb0\\sa240\\f0\\fs24 /*22/";

constexpr DefaultsRow kDefaults[] = {
    {3, GlobalDefault::County},
    {23, GlobalDefault::AttorneyName},
    {25, GlobalDefault::StreetAddress},
    {26, GlobalDefault::CityStateZip},
    {27, GlobalDefault::TelephoneFax},
    {30, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {33, GlobalDefault::SupremeCtRegNo},
    {34, GlobalDefault::EMail},
};

} // namespace

void Calc69(TAnswer& store)
{
    PageAnswers answers(store, kPage);
    const bool documents = !answers.isEmpty(kDocuments);
    answers.set(10, documents ? QStringLiteral("SUBPOENA DUCES TECUM") : QString());
    writeCapitalisedCopies(answers, kInCapitals);
    writeCopies(answers, kCopies);
    addClosingPeriod(answers, kDocuments);
    writeCopies(answers, kCertificateCopies);
    answers.set(kDocumentsParagraph, documents ? QString::fromLatin1(kDocumentsWording) : QString());
}

void Defaults69(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
