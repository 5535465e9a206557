// The do-not-resuscitate screen: the declaration asks for one protocol, so
// choosing one clears the other, on the screen and in the stored answers.
#include "MainWindowFixture.h"
#include "QtPrinters.h"
#include "core/TAnswer.h"

#include <QCheckBox>

namespace {

constexpr int kPage = 56;
constexpr int kComfortCare = 1;
constexpr int kComfortCareArrest = 2;

} // namespace

TEST_F(MainWindowTest, DoNotResuscitateAsksForOneProtocolOnly)
{
    const struct
    {
        int chosen;
        const char* comfortCare;
        const char* arrest;
    } steps[] = {
        {kComfortCare, "X", ""},
        {kComfortCareArrest, "", "X"},
        {kComfortCare, "X", ""},
    };
    showPage(kPage);
    for (const auto& step : steps) {
        QCheckBox* chosen = control<QCheckBox>(step.chosen);
        ASSERT_NE(chosen, nullptr) << step.chosen;
        chosen->click();
        // Leaving the page stores its answers; coming back shows them.
        showPage(28);
        EXPECT_EQ(window->answers().text(kPage, kComfortCare), QString::fromLatin1(step.comfortCare));
        EXPECT_EQ(window->answers().text(kPage, kComfortCareArrest), QString::fromLatin1(step.arrest));
        showPage(kPage);
        EXPECT_EQ(control<QCheckBox>(kComfortCare)->isChecked(), *step.comfortCare == 'X');
        EXPECT_EQ(control<QCheckBox>(kComfortCareArrest)->isChecked(), *step.arrest == 'X');
    }
}
