/*
 * Classifies widgets by their Qt class and reads their Tag and StyleLookup dynamic properties. It
 * also changes style names that the style sheet matches and re-polishes the widget so the new look
 * shows. An edit or check box counts as calculated only by its style name, and showOverride
 * switches an edit between its calculated and overridden states.
 */
#include "screens/ScreenControl.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>

namespace scrivix {

const char* const ScreenControl::EditOverrideable = "EDITOVERRIDEABLE";
const char* const ScreenControl::EditOverridden = "EDITOVERRIDDEN";
const char* const ScreenControl::EditReadOnly = "EDITREADONLY";
const char* const ScreenControl::CheckBoxOverrideable = "CHECKBOXOVERRIDEABLE";
const char* const ScreenControl::CheckBoxOverridden = "CHECKBOXOVERRIDDEN";

// QCheckBox and QRadioButton derive from QAbstractButton, so they must be tested before the Button
// case or they would be reported as plain buttons.
ScreenControl::Kind ScreenControl::kindOf(const QObject* control)
{
    if (qobject_cast<const QLabel*>(control))
        return Kind::Label;
    if (qobject_cast<const QLineEdit*>(control))
        return Kind::Edit;
    if (qobject_cast<const QPlainTextEdit*>(control))
        return Kind::Memo;
    if (qobject_cast<const QCheckBox*>(control))
        return Kind::CheckBox;
    if (qobject_cast<const QRadioButton*>(control))
        return Kind::RadioButton;
    if (qobject_cast<const QAbstractButton*>(control))
        return Kind::Button;
    return Kind::Other;
}

int ScreenControl::tag(const QObject* control)
{
    // A control with no Tag property yields an invalid QVariant, whose toInt is 0, so untagged
    // controls have Tag 0.
    return control->property("Tag").toInt();
}

QString ScreenControl::style(const QObject* control)
{
    return control->property("StyleLookup").toString().toUpper();
}

void ScreenControl::setStyle(QWidget* control, const QString& style)
{
    // Compares the stored name unchanged (style() upper-cases it), and skips the costly re-polish
    // when nothing would change.
    if (control->property("StyleLookup").toString() == style)
        return;
    control->setProperty("StyleLookup", style);
    // The style sheet does not re-evaluate property selectors by itself when a dynamic property
    // changes, so the style is removed and applied again.
    control->style()->unpolish(control);
    control->style()->polish(control);
    control->update();
}

bool ScreenControl::isHelpButton(const QObject* control)
{
    // Any button whose object name contains HELP, in any case, is a help button.
    return kindOf(control) == Kind::Button && control->objectName().toUpper().contains(QLatin1String("HELP"));
}

bool ScreenControl::isCalculatedEdit(const QObject* control)
{
    const QString s = style(control);
    return kindOf(control) == Kind::Edit &&
           (s == QLatin1String(EditOverrideable) || s == QLatin1String(EditOverridden));
}

bool ScreenControl::isCalculatedCheckBox(const QObject* control)
{
    const QString s = style(control);
    return kindOf(control) == Kind::CheckBox &&
           (s == QLatin1String(CheckBoxOverrideable) || s == QLatin1String(CheckBoxOverridden));
}

void ScreenControl::showOverride(QLineEdit* edit, bool overridden)
{
    // Calculated: read-only and ClickFocus, so Tab passes over it but a click still enters it.
    // Overridden: editable with StrongFocus.
    edit->setReadOnly(!overridden);
    edit->setFocusPolicy(overridden ? Qt::StrongFocus : Qt::ClickFocus);
    setStyle(edit, QLatin1String(overridden ? EditOverridden : EditOverrideable));
}

} // namespace scrivix
