#include "FuzzHarnesses.h"
#include "FuzzLocales.h"

#include "core/Cp1252Codec.h"
#include "text/Wording.h"

#include <cmath>

namespace scrivix::fuzz {

// An amount as typed, in one of several locales: every reader gives a finite
// number; an amount of money the program writes is storable in an answer
// file and reads back to the same value; its words end with the cents.
int amounts(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const LocaleForInput locale(fuzzLocale(data[0]));
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const double unrounded = Str2Float_P(typed);
    const double whole = Str2Float_0(typed);
    const double cents = Str2Float_2(typed);
    require(std::isfinite(unrounded) && std::isfinite(whole) && std::isfinite(cents),
            "an amount reads as no number");
    RemoveCommasAndSigns(typed);

    const QString written = Float2Amount(cents);
    require(Cp1252Codec::canEncode(written), "a written amount cannot be stored in an answer file");
    // Below a thousand billion the cents are exact in a double.
    if (std::fabs(cents) < 1e12)
        require(Str2Float_2(written) == cents, "a written amount reads back to another value");

    const QString words = Float2Dollar(cents);
    require(words.endsWith(QLatin1String("/100")), "the words of an amount do not end with its cents");
    if (cents >= 1 && cents <= 999999999)
        require(NumberToWords(cents).endsWith(QLatin1Char(' ')),
                "the words of a number do not end in a blank");
    return 0;
}

} // namespace scrivix::fuzz
