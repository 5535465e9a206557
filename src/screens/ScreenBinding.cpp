/*
 * Copies answers between the answer store and a screen's controls, in either direction, and walks
 * the widget tree to any depth. A control's Tag names its answer. An edit's Tag carries a format
 * kind in its thousands and the answer number in the remainder. A check-box Tag from 1000 up marks
 * an EST box for the answer 1000 below it. Answer2Components fills the controls, and
 * Components2Answers reads them back into the store.
 */
#include "screens/ScreenBinding.h"

#include "core/TAnswer.h"
#include "screens/ScreenControl.h"
#include "text/EditFormats.h"
#include "text/Messages.h"
#include "text/Wording.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <exception>

namespace scrivix {

namespace {

using Kind = ScreenControl::Kind;

// A ticked box or radio button is stored as "X"; an unticked one is stored as the empty string.
const QLatin1String kChecked("X");
// For example, Tag 1025 is the EST box of answer 25.
constexpr int kEstOffset = 1000;

QList<QWidget*> childWidgets(QWidget* container)
{
    return container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// Stored memo text is split into lines, and CRLF becomes LF for the editor; JoinLines in
// storeAnswer turns it back.
QString memoText(const QString& answer)
{
    return SplitLines(answer).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

void showAnswer(QWidget* control, const TAnswer& store, int pageNo)
{
    const int tag = ScreenControl::tag(control);
    switch (ScreenControl::kindOf(control)) {
    case Kind::Label:
        // A label shows the answer as it reads in print: a relationship
        // list's bold names without their codes, line separators as breaks.
        if (tag != 0)
            static_cast<QLabel*>(control)->setText(SplitLines(RemoveBoldCodes(store.text(pageNo, tag))));
        break;
    case Kind::RadioButton:
        if (tag != 0)
            static_cast<QRadioButton*>(control)->setChecked(store.text(pageNo, tag) == kChecked);
        break;
    case Kind::Memo: {
        auto* memo = static_cast<QPlainTextEdit*>(control);
        const QString text = memoText(store.text(pageNo, tag));
        // setPlainText would emit textChanged, which is wired to the change handler, and would
        // also move the cursor, so unchanged text is left alone.
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
        break;
    }
    case Kind::Edit: {
        auto* edit = static_cast<QLineEdit*>(control);
        // For example, Tag 3042 gives kind 3 and answer 42; an edit whose kind is not bound is
        // left untouched.
        const int kind = tag / 1000;
        if (!EditFormats::isBound(kind))
            break;
        const int answerNo = tag % 1000;
        const QString text = EditFormats::display(kind, store.text(pageNo, answerNo));
        // Comparing first keeps the cursor where it is when the stored text already matches the
        // display.
        if (edit->text() != text)
            edit->setText(text);
        // Only a calculated edit shows whether its answer is overridden: read-only while
        // calculated, editable once overridden.
        if (ScreenControl::isCalculatedEdit(edit))
            ScreenControl::showOverride(edit, store.ovRide(pageNo, answerNo));
        break;
    }
    case Kind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(control);
        const bool est = tag >= kEstOffset;
        const int answerNo = est ? tag - kEstOffset : tag;
        box->setChecked(store.text(pageNo, answerNo) == kChecked);
        // An EST box shows its "EST" caption only while it is ticked; other boxes keep their text.
        if (est)
            box->setText(box->isChecked() ? QStringLiteral("EST") : QString());
        else if (ScreenControl::isCalculatedCheckBox(box))
            ScreenControl::setStyle(box,
                                    QLatin1String(store.ovRide(pageNo, answerNo)
                                                      ? ScreenControl::CheckBoxOverridden
                                                      : ScreenControl::CheckBoxOverrideable));
        break;
    }
    case Kind::Button:
    case Kind::Other:
        break;
    }
}

// Does the reverse of showAnswer. Labels and buttons store nothing, and a radio button with Tag 0
// is skipped; memos, edits and check boxes are stored whatever their Tag.
void storeAnswer(QWidget* control, TAnswer& store, int pageNo)
{
    const int tag = ScreenControl::tag(control);
    switch (ScreenControl::kindOf(control)) {
    case Kind::RadioButton:
        if (tag != 0)
            store.setText(
                pageNo, tag, static_cast<QRadioButton*>(control)->isChecked() ? kChecked : QString());
        break;
    case Kind::Memo:
        store.setText(pageNo, tag, JoinLines(static_cast<QPlainTextEdit*>(control)->toPlainText()));
        break;
    case Kind::Edit: {
        const int kind = tag / 1000;
        if (EditFormats::isBound(kind))
            store.setText(
                pageNo, tag % 1000, EditFormats::store(kind, static_cast<QLineEdit*>(control)->text()));
        break;
    }
    case Kind::CheckBox: {
        // An EST box and a plain box with the same answer number write the same answer.
        const int answerNo = tag >= kEstOffset ? tag - kEstOffset : tag;
        store.setText(pageNo, answerNo, static_cast<QCheckBox*>(control)->isChecked() ? kChecked : QString());
        break;
    }
    case Kind::Label:
    case Kind::Button:
    case Kind::Other:
        break;
    }
}

} // namespace

void ScreenBinding::Answer2Components(QWidget* container, const TAnswer& store, int pageNo)
{
    if (!container || !store.hasTable())
        return;
    // Each level catches for itself: a failure deep down shows the message and returns, and the
    // outer levels carry on with the next siblings.
    try {
        for (QWidget* child : childWidgets(container)) {
            showAnswer(child, store, pageNo);
            // The child is shown first and then its own children, so controls inside nested
            // containers are filled too.
            Answer2Components(child, store, pageNo);
        }
    } catch (const std::exception&) {
        ShowNumberedMessage(14010);
    }
}

// A failure here shows message 14020 and, as on the way in, the outer levels go on.
void ScreenBinding::Components2Answers(QWidget* container, TAnswer& store, int pageNo)
{
    if (!container || !store.hasTable())
        return;
    try {
        for (QWidget* child : childWidgets(container)) {
            storeAnswer(child, store, pageNo);
            Components2Answers(child, store, pageNo);
        }
    } catch (const std::exception&) {
        ShowNumberedMessage(14020);
    }
}

} // namespace scrivix
