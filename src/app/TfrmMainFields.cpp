/*
 * Handles what the input screen's fields do: leaving a field formats it and runs the calculation,
 * entering one scrolls it into view and makes it current, and Override switches a calculated field
 * between its computed and a typed value. overrideOffer reads a field's read-only state or style
 * to decide whether Override or Cancel Override applies; SetOverride shows the menus and buttons
 * from it, and KeyDown checks the same offer before acting on Ctrl+E or Ctrl+U. m_calcGuard is set
 * while a calculation runs, so CalcOnExit does not start another and ControlChange does not count
 * the calculation's own changes as edits. eventFilter sends key presses of focused widgets in this
 * window to KeyDown.
 */
#include "app/TfrmMain.h"

#include "core/TAnswer.h"
#include "screens/DialogDispatch.h"
#include "screens/ScreenControl.h"
#include "text/EditFormats.h"
#include "text/Messages.h"
#include "text/ShortDate.h"
#include "text/Wording.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace scrivix {

// ---------------------------------------------------------------------------
// Field behaviours

namespace {

// Which of Override and Cancel Override a field offers: a calculated edit or
// check box offers one of them, by whether it is overridden now.
struct OverrideOffer
{
    // override: the field is calculated now and may be overridden; cancel: it is overridden and
    // may return to its calculated value.
    bool override = false;
    bool cancel = false;
};

OverrideOffer overrideOffer(const QObject* field)
{
    if (!field)
        return {};
    if (ScreenControl::isCalculatedEdit(field)) {
        // A calculated edit is read-only while calculated, so an editable one is overridden.
        const bool overridden = !static_cast<const QLineEdit*>(field)->isReadOnly();
        return {!overridden, overridden};
    }
    if (ScreenControl::isCalculatedCheckBox(field)) {
        // A calculated check box carries its state only in its style name.
        const bool overridden =
            ScreenControl::style(field) == QLatin1String(ScreenControl::CheckBoxOverridden);
        return {!overridden, overridden};
    }
    // A null field or any other kind offers neither command.
    return {};
}

} // namespace

void TfrmMain::SetOverride(QObject* sender)
{
    const auto showMenus = [this](const OverrideOffer& offer) {
        m_mnuOverride->setVisible(offer.override);
        m_popOverride->setVisible(offer.override);
        m_mnuCancelOverride->setVisible(offer.cancel);
        m_popCancelOverride->setVisible(offer.cancel);
    };
    const auto showButtons = [this](const OverrideOffer& offer) {
        m_toolOverride->setVisible(offer.override);
        m_labelOverride->setVisible(offer.override);
        m_toolCancelOverride->setVisible(offer.cancel);
        m_labelCancelOverride->setVisible(offer.cancel);
    };
    // A field of the screen offers its own commands, or none; any other
    // sender (a command, the calculation) takes them from the menus and
    // leaves the buttons to the current field.
    const ScreenControl::Kind kind = sender ? ScreenControl::kindOf(sender) : ScreenControl::Kind::Other;
    // Only these kinds set the buttons; other senders hide the menu entries and leave the buttons
    // as the current field set them.
    if (kind == ScreenControl::Kind::Edit || kind == ScreenControl::Kind::CheckBox ||
        kind == ScreenControl::Kind::Memo || kind == ScreenControl::Kind::Button) {
        const OverrideOffer offer = overrideOffer(sender);
        showMenus(offer);
        showButtons(offer);
    } else {
        showMenus({});
    }
    // The separators follow the menu entries, hiding when neither command is shown.
    const bool offered = m_mnuOverride->isVisible() || m_mnuCancelOverride->isVisible();
    m_mnuOverrideSeparator->setVisible(offered);
    m_popOverrideSeparator->setVisible(offered);
}

void TfrmMain::CalcOnExit(QWidget* field)
{
    // Without a store or a page there is nothing to calculate; the guard stops a focus change
    // during the calculation from starting another.
    if (!m_store || m_calcGuard || m_currentPageNo == NoPage)
        return;
    m_calcGuard = true;
    try {
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            // The tag carries the format in its thousands: tag 12034 gives format 12 here and
            // answer 34 for OverrideClick's tag % 1000.
            QString text = EditFormats::onExit(ScreenControl::tag(edit) / 1000, edit->text());
            // Fields marked "Ordinal" have their day turned into its ordinal form after
            // formatting.
            if (edit->property("Ordinal").toBool())
                text = EditFormats::ordinalDay(text);
            // The edit is rewritten only when formatting changed its text.
            if (text != edit->text())
                edit->setText(text);
        }
        m_store->Calculate(m_currentPageNo, true);
        Components2Answers();
    } catch (const std::exception&) {
        // Any std::exception from formatting or calculating becomes message 16030, and the guard
        // is cleared after either path.
        ShowNumberedMessage(16030);
    }
    m_calcGuard = false;
}

void TfrmMain::ScrollOnEnter(QWidget* field)
{
    if (m_screen && m_screen->isAncestorOf(field)) {
        // The field's top in panel coordinates, compared with the visible band from the scroll
        // value to value plus viewport height.
        const int top = field->mapTo(m_panel, QPoint(0, 0)).y();
        const int offset = m_scroll->verticalScrollBar()->value();
        const int height = m_scroll->viewport()->height();
        // Only a field outside the band scrolls, centred: viewport 400, value 1000, field top 1600
        // is past 1400, so the view scrolls to 1400.
        if (top > offset + height || top < offset) {
            m_scroll->horizontalScrollBar()->setValue(0);
            scrollTo(top - height / 2);
        }
    }
    // Every field entered becomes the current one, memos and buttons too, so
    // that no command acts on a field the user has already left.
    m_currentField = field;
    UpdateMenuItems(field);
}

void TfrmMain::scrollTo(int y)
{
    m_scroll->verticalScrollBar()->setValue(y);
}

void TfrmMain::ControlChange(QWidget*)
{
    // Changes made while the guard is set come from the calculation or an override, not from the
    // user.
    if (!m_calcGuard)
        m_modified = true;
}

void TfrmMain::OverrideCurrentField()
{
    OverrideClick(m_currentField);
}

void TfrmMain::OverrideClick(QWidget* field)
{
    if (!field)
        return;
    int answerNo = 0;
    // A calculated edit's answer number is its tag modulo 1000; a calculated check box's tag is
    // its answer number itself.
    if (ScreenControl::isCalculatedEdit(field)) {
        auto* edit = static_cast<QLineEdit*>(field);
        ScreenControl::showOverride(
            edit, ScreenControl::style(edit) != QLatin1String(ScreenControl::EditOverridden));
        answerNo = ScreenControl::tag(edit) % 1000;
    } else if (ScreenControl::isCalculatedCheckBox(field)) {
        const bool override = ScreenControl::style(field) != QLatin1String(ScreenControl::CheckBoxOverridden);
        ScreenControl::setStyle(field,
                                QLatin1String(override ? ScreenControl::CheckBoxOverridden
                                                       : ScreenControl::CheckBoxOverrideable));
        answerNo = ScreenControl::tag(field);
    } else {
        return;
    }
    // The store's override flag flips to match the style just flipped on screen.
    const bool overridden = !m_store->ovRide(m_currentPageNo, answerNo);
    m_store->setOvRide(m_currentPageNo, answerNo, overridden);
    // Guarded so the values the calculation changes are not marked as edits; the change is marked
    // modified explicitly below.
    m_calcGuard = true;
    m_store->Calculate(m_currentPageNo, true);
    m_calcGuard = false;
    m_modified = true;
    UpdateMenuItems(field);
    // Focus returns to the field so its commands stay offered.
    field->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::InsertTodayClick()
{
    // Today in the short date form, passed through ConvertDate before insertion.
    const QString today = ConvertDate(ShortDate::format(QDate::currentDate()));
    if (auto* edit = qobject_cast<QLineEdit*>(m_currentField.data())) {
        edit->setText(today);
        ControlChange(edit);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(m_currentField.data())) {
        memo->insertPlainText(today);
    }
}

void TfrmMain::InsertUnderlineClick()
{
    auto* edit = qobject_cast<QLineEdit*>(m_currentField.data());
    if (!edit)
        return;
    const QString text = edit->text();
    // Only text made wholly of underscores, empty included, grows by five: "" becomes "_____",
    // "_____" becomes ten; any other text is left alone.
    if (text.count(QLatin1Char('_')) == text.size()) {
        edit->setText(text + QStringLiteral("_____"));
        ControlChange(edit);
    }
}

void TfrmMain::mnuGhostPromptsClick()
{
    // Ghost prompts need the screen rebuilt, so the page is refreshed; shrinking fonts changes
    // only the menu check here.
    m_settings.ghostPrompts = !m_settings.ghostPrompts;
    RefreshClick();
    UpdateMenuItems();
}

void TfrmMain::mnuShrinkFontsClick()
{
    m_settings.shrinkFonts = !m_settings.shrinkFonts;
    UpdateMenuItems();
}

void TfrmMain::CalloutDispatch(QWidget* helpButton)
{
    // The callout is built once and kept on the help button's "callout" property; later clicks
    // only toggle it.
    auto* callout = helpButton->property("callout").value<QWidget*>();
    if (!callout) {
        const QString text = helpButton->property("HelpText").toString();
        if (text.isEmpty() || !m_screen)
            return;
        auto* frame = new QFrame(m_screen);
        frame->setObjectName(QStringLiteral("CalloutPanel"));
        frame->setProperty("StyleLookup", QStringLiteral("CALLOUTPANELSTYLE"));
        auto* layout = new QVBoxLayout(frame);
        auto* label = new QLabel(text, frame);
        label->setObjectName(QStringLiteral("CalloutLabel"));
        label->setWordWrap(true);
        layout->addWidget(label);
        frame->setFixedWidth(320);
        // Zoom is applied after the frame exists so the callout's text takes the screen's scale.
        applyZoom(); // the callout reads at the screen's size
        frame->adjustSize();
        frame->hide();
        callout = frame;
        helpButton->setProperty("callout", QVariant::fromValue<QWidget*>(frame));
    }
    const bool show = !callout->isVisible();
    if (show) {
        // The callout's right edge meets the button's bottom-right corner, held within the screen:
        // width 800, callout 320, corner x 900 gives min(580, 480) = 480.
        const QPoint below = helpButton->mapTo(m_screen, QPoint(helpButton->width(), helpButton->height()));
        callout->move(
            std::max(0, std::min(below.x() - callout->width(), m_screen->width() - callout->width())),
            below.y());
        callout->raise();
    }
    callout->setVisible(show);
}

void TfrmMain::DialogDispatch(QWidget* button)
{
    // Anything thrown by the dialog is shown by guarded rather than reaching the event loop.
    guarded([this, button] {
        const bool confirmed = scrivix::DialogDispatch::run(
            qobject_cast<QAbstractButton*>(button), *m_store, m_currentPageNo, this);
        // The page's rules see the new list, and the screen shows it.
        m_store->Calculate(m_currentPageNo, false);
        // The page is recalculated whether or not the dialog was confirmed; only a confirmed one
        // marks the client modified.
        if (confirmed)
            m_modified = true;
    });
}

void TfrmMain::showPopup(QWidget* field, const QPoint& globalPos)
{
    // The popup offers only the override commands this field allows.
    SetOverride(field);
    m_popup->popup(globalPos);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the focused widget of this window reach KeyDown; everything else goes to
    // the base filter.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this && widget->hasFocus())
            return KeyDown(widget, static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::KeyDown(QWidget* target, QKeyEvent* event)
{
    if (target == m_tree && treeKeyDown(event))
        return true;
    // The popup offers Override as Ctrl+E and Cancel Override as Ctrl+U: the
    // keys work in any field, and only for the command the field offers.
    if (m_panel->isAncestorOf(target) && event->modifiers() == Qt::ControlModifier &&
        (event->key() == Qt::Key_E || event->key() == Qt::Key_U)) {
        // The offer is read from the current field, not from the widget that took the key.
        const OverrideOffer offer = overrideOffer(m_currentField);
        if (event->key() == Qt::Key_E ? offer.override : offer.cancel)
            guarded([this] { OverrideCurrentField(); });
        // Consumed even when the command is not offered, so these keys do nothing else inside the
        // panel.
        return true;
    }
    const bool inMemo = qobject_cast<QPlainTextEdit*>(target) != nullptr;
    const int half = m_scroll->viewport()->height() / 2;
    QScrollBar* bar = m_scroll->verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter moves to the next field, as Tab does; in a memo it starts a new line.
        if (inMemo || !m_panel->isAncestorOf(target))
            return false;
        // A synthesized Tab sent to the field moves focus as Tab would.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(target, &tab);
        return true;
    }
    case Qt::Key_Home:
        if (!(event->modifiers() & Qt::ControlModifier) || inMemo)
            return false;
        bar->setValue(0);
        return true;
    case Qt::Key_End:
        if (!(event->modifiers() & Qt::ControlModifier) || inMemo)
            return false;
        // The panel's height is past the scroll range, and the scroll bar clamps it to the bottom.
        bar->setValue(m_panel->height());
        return true;
    case Qt::Key_PageUp:
        if (inMemo)
            return false;
        // Page Up and Page Down move by half the viewport outside memos.
        bar->setValue(bar->value() - half);
        return true;
    case Qt::Key_PageDown:
        if (inMemo)
            return false;
        bar->setValue(bar->value() + half);
        return true;
    default:
        return false;
    }
}

// Enter runs the tree's item as a click does; a double-click is only a click,
// so it never runs a command twice.
bool TfrmMain::treeKeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (QTreeWidgetItem* item = m_tree->currentItem())
        treeItemClicked(item);
    // Enter is consumed in the tree even when no item is current.
    return true;
}

} // namespace scrivix
