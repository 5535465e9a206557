/*
 * Exercises three small dialogs through their accessors without showing them. TfrmSelectedForms is
 * checked for its title per mode, the box and tab preselected for the page on screen, and the page
 * OK reports. TfrmWindowScale is checked for clamping its factor and for its percentage text.
 * TfrmAboutDlg is checked for its title and size.
 */
#include "QtPrinters.h"
#include "dialogs/TfrmAboutDlg.h"
#include "dialogs/TfrmSelectedForms.h"
#include "dialogs/TfrmWindowScale.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace scrivix;

TEST(SelectedForms, ModesPreselectionAndTheLastCheckedBox)
{
    // Each mode with the window title it must give; a page of -1 puts no page on screen.
    const struct
    {
        TfrmSelectedForms::Mode mode;
        const char* caption;
    } modes[] = {
        {TfrmSelectedForms::PreviewPrint, "Preview and Print"},
        {TfrmSelectedForms::ModifyTemplate, "Modify Template"},
        {TfrmSelectedForms::CheckTemplate, "Check Template"},
    };
    for (const auto& m : modes)
        EXPECT_EQ(TfrmSelectedForms(m.mode, -1, 0).windowTitle(), QString::fromLatin1(m.caption));

    // The page on screen is checked, on its tab.
    TfrmSelectedForms onPage12(TfrmSelectedForms::PreviewPrint, 12, 0);
    // The constructor takes the mode, the page on screen and the previous choice, which OK keeps
    // when nothing is checked.
    EXPECT_TRUE(onPage12.boxForPage(12)->isChecked());
    EXPECT_EQ(onPage12.tabs()->currentIndex(), 0);
    // Page 33 is expected on the second tab, index 1.
    TfrmSelectedForms onPage33(TfrmSelectedForms::PreviewPrint, 33, 0);
    EXPECT_EQ(onPage33.tabs()->currentIndex(), 1);
    TfrmSelectedForms onPage44(TfrmSelectedForms::PreviewPrint, 44, 0);
    // Page 44, though on screen, is expected to start unchecked.
    EXPECT_FALSE(onPage44.boxForPage(44)->isChecked());

    // Mortgage (3) comes after Quit-Claim (4) in the order OK reads the boxes.
    TfrmSelectedForms two(TfrmSelectedForms::PreviewPrint, -1, 0);
    // With boxes 3 and 4 checked, OK reports 3, the box it reads last.
    two.boxForPage(3)->setChecked(true);
    two.boxForPage(4)->setChecked(true);
    two.OkClick();
    EXPECT_EQ(two.selectedPage(), 3);

    // Nothing checked: the previous choice stands.
    TfrmSelectedForms none(TfrmSelectedForms::ModifyTemplate, -1, 17);
    // No box is checked, so OK keeps the 17 given at construction.
    none.OkClick();
    EXPECT_EQ(none.selectedPage(), 17);

    TfrmSelectedForms all(TfrmSelectedForms::CheckTemplate, -1, 0);
    // With every box checked, OK is expected to report 77, the last box in its reading order.
    all.CheckAll();
    all.OkClick();
    EXPECT_EQ(all.selectedPage(), 77);
}

TEST(WindowScale, ShowsTheFactorAsAPercentage)
{
    TfrmWindowScale dialog(1.0);
    EXPECT_EQ(dialog.valueText(), QStringLiteral("100%"));
    dialog.setValue(0.5);
    EXPECT_EQ(dialog.valueText(), QStringLiteral("50%"));
    EXPECT_DOUBLE_EQ(dialog.value(), 0.5);
}

// The slider keeps the screen usable: no zoom to nothing, nor past 200 %.
TEST(WindowScale, StaysWithinAUsableRange)
{
    const struct
    {
        double asked;
        double kept;
    } cases[] = {{0.0, 0.5}, {0.2, 0.5}, {0.5, 0.5}, {1.25, 1.25}, {2.0, 2.0}, {3.0, 2.0}};
    for (const auto& c : cases) {
        TfrmWindowScale dialog(c.asked);
        EXPECT_DOUBLE_EQ(dialog.value(), c.kept) << c.asked;
    }
    // What the dialog says matches the ends of the slider.
    TfrmWindowScale dialog(1.0);
    QStringList texts;
    // All label texts are gathered and joined with '|', so a failure prints the dialog's whole
    // wording at once.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts.append(label->text());
    const QString all = texts.join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(QStringLiteral("toward 50% to shrink"))) << all.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("50%"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("-0-"))) << all.toStdString();
}

TEST(AboutBox, NamesTheVersion)
{
    TfrmAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Scrivix - Version 6.15"));
    EXPECT_EQ(about.size(), QSize(500, 500));
}
