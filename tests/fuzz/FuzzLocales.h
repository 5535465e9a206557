#pragma once

#include <QLocale>

#include <cstddef>
#include <cstdint>

namespace scrivix::fuzz {

// Amounts and dates follow the user's locale; the first byte of an input
// picks one of locales that differ in order, separators and digits.
inline QLocale fuzzLocale(std::uint8_t choice)
{
    static const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::C),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Persian, QLocale::Iran),
        QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::Hungarian, QLocale::Hungary),
        QLocale(QLocale::Hindi, QLocale::India),
    };
    return locales[choice % (sizeof locales / sizeof locales[0])];
}

// Sets the locale for one input and puts the usual one back afterwards.
class LocaleForInput
{
public:
    explicit LocaleForInput(const QLocale& locale) : m_previous(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleForInput() { QLocale::setDefault(m_previous); }
    LocaleForInput(const LocaleForInput&) = delete;
    LocaleForInput& operator=(const LocaleForInput&) = delete;

private:
    QLocale m_previous;
};

} // namespace scrivix::fuzz
