#include "FuzzHarnesses.h"
#include "FuzzLocales.h"

#include "text/ShortDate.h"
#include "text/TextLocale.h"
#include "text/Wording.h"

namespace scrivix::fuzz {

// A date as typed, in one of several locales: a short date that reads is
// written back in the locale's form and reads again to the same day; a date
// written out turns back into a short date of the same day; what the program
// writes for a date it cannot read is today, readable again.
int dates(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const LocaleForInput forInput(fuzzLocale(data[0]));
    const QLocale locale = TextLocale::conventions();
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QDate today = QDate::currentDate();

    const QDate date = ShortDate::parse(typed, locale, today);
    if (date.isValid())
        require(ShortDate::parse(ShortDate::format(date, locale), locale, today) == date,
                "a short date written back reads as another day");

    const QString writtenOut = ConvertDate(typed);
    if (date.isValid()) {
        require(writtenOut != typed || typed.isEmpty(), "a short date is not written out");
        // The written-out date turns back into a short date; in a locale that
        // puts the month first, as the United States does, of the same day.
        const NormalizedDate back = NormalizeDate(writtenOut);
        require(back.ok, "a written-out date does not turn back");
        if (locale.dateFormat(QLocale::ShortFormat).startsWith(QLatin1Char('M')) && date.year() >= 1000)
            require(ShortDate::parse(back.text, locale, today) == date,
                    "a written-out date turns back into another day");
    }

    const NormalizedDate normalized = NormalizeDate(typed);
    if (!normalized.ok)
        require(ShortDate::parse(normalized.text, locale, today) == today,
                "the date written in place of an unreadable one is not today");
    return 0;
}

} // namespace scrivix::fuzz
