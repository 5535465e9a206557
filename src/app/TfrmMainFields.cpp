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
#include <QVBoxLayout>

#include <exception>

namespace scrivix {

// ---------------------------------------------------------------------------
// Field behaviours

void TfrmMain::SetOverride(QObject* sender)
{
    const auto showMenus = [this](bool override, bool cancel) {
        m_mnuOverride->setVisible(override);
        m_popOverride->setVisible(override);
        m_mnuCancelOverride->setVisible(cancel);
        m_popCancelOverride->setVisible(cancel);
    };
    const auto showButtons = [this](bool override, bool cancel) {
        m_toolOverride->setVisible(override);
        m_labelOverride->setVisible(override);
        m_toolCancelOverride->setVisible(cancel);
        m_labelCancelOverride->setVisible(cancel);
    };
    const ScreenControl::Kind kind = sender ? ScreenControl::kindOf(sender) : ScreenControl::Kind::Other;
    if (kind == ScreenControl::Kind::Edit) {
        if (ScreenControl::isCalculatedEdit(sender)) {
            const bool overridden = !static_cast<QLineEdit*>(sender)->isReadOnly();
            showMenus(!overridden, overridden);
            showButtons(!overridden, overridden);
        } else {
            showButtons(false, false);
        }
    } else if (kind == ScreenControl::Kind::CheckBox) {
        showButtons(false, false);
        if (ScreenControl::isCalculatedCheckBox(sender)) {
            const bool overridden =
                ScreenControl::style(sender) == QLatin1String(ScreenControl::CheckBoxOverridden);
            showMenus(!overridden, overridden);
            showButtons(!overridden, overridden);
        }
    } else {
        showMenus(false, false);
    }
    const bool offered = m_mnuOverride->isVisible() || m_mnuCancelOverride->isVisible();
    m_mnuOverrideSeparator->setVisible(offered);
    m_popOverrideSeparator->setVisible(offered);
}

void TfrmMain::CalcOnExit(QWidget* field)
{
    if (!m_store || m_calcGuard || m_currentPageNo == NoPage)
        return;
    m_calcGuard = true;
    try {
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            QString text = EditFormats::onExit(ScreenControl::tag(edit) / 1000, edit->text());
            if (edit->property("Ordinal").toBool())
                text = EditFormats::ordinalDay(text);
            if (text != edit->text())
                edit->setText(text);
        }
        m_store->Calculate(m_currentPageNo, true);
        Components2Answers();
    } catch (const std::exception&) {
        ShowNumberedMessage(16030);
    }
    m_calcGuard = false;
}

void TfrmMain::ScrollOnEnter(QWidget* field)
{
    if (m_screen && m_screen->isAncestorOf(field)) {
        const int top = field->mapTo(m_panel, QPoint(0, 0)).y();
        const int offset = m_scroll->verticalScrollBar()->value();
        const int height = m_scroll->viewport()->height();
        if (top > offset + height || top < offset) {
            m_scroll->horizontalScrollBar()->setValue(0);
            scrollTo(top - height / 2);
        }
    }
    const ScreenControl::Kind kind = ScreenControl::kindOf(field);
    if (kind == ScreenControl::Kind::Edit || kind == ScreenControl::Kind::CheckBox)
        m_currentField = field;
    UpdateMenuItems(field);
}

void TfrmMain::scrollTo(int y)
{
    m_scroll->verticalScrollBar()->setValue(y);
}

void TfrmMain::ControlChange(QWidget*)
{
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
    if (ScreenControl::isCalculatedEdit(field)) {
        auto* edit = static_cast<QLineEdit*>(field);
        const bool override = ScreenControl::style(edit) != QLatin1String(ScreenControl::EditOverridden);
        ScreenControl::setStyle(
            edit, QLatin1String(override ? ScreenControl::EditOverridden : ScreenControl::EditOverrideable));
        edit->setReadOnly(!override);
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
    const bool overridden = !m_store->ovRide(m_currentPageNo, answerNo);
    m_store->setOvRide(m_currentPageNo, answerNo, overridden);
    m_calcGuard = true;
    m_store->Calculate(m_currentPageNo, true);
    m_calcGuard = false;
    m_modified = true;
    UpdateMenuItems(field);
    field->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::InsertTodayClick()
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_currentField.data())) {
        edit->setText(ConvertDate(ShortDate::format(QDate::currentDate())));
        ControlChange(edit);
    }
}

void TfrmMain::InsertUnderlineClick()
{
    auto* edit = qobject_cast<QLineEdit*>(m_currentField.data());
    if (!edit)
        return;
    const QString text = edit->text();
    if (text.count(QLatin1Char('_')) == text.size()) {
        edit->setText(text + QStringLiteral("_____"));
        ControlChange(edit);
    }
}

void TfrmMain::mnuGhostPromptsClick()
{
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
        frame->adjustSize();
        frame->hide();
        callout = frame;
        helpButton->setProperty("callout", QVariant::fromValue<QWidget*>(frame));
    }
    const bool show = !callout->isVisible();
    if (show) {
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
    guarded([this, button] {
        const bool confirmed = scrivix::DialogDispatch::run(
            qobject_cast<QAbstractButton*>(button), *m_store, m_currentPageNo, this);
        // The page's rules see the new list, and the screen shows it.
        m_store->Calculate(m_currentPageNo, false);
        if (confirmed)
            m_modified = true;
    });
}

void TfrmMain::showPopup(QWidget* field, const QPoint& globalPos)
{
    SetOverride(field);
    m_popup->popup(globalPos);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this && widget->hasFocus())
            return KeyDown(widget, static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::KeyDown(QWidget* target, QKeyEvent* event)
{
    const bool inMemo = qobject_cast<QPlainTextEdit*>(target) != nullptr;
    const int half = m_scroll->viewport()->height() / 2;
    QScrollBar* bar = m_scroll->verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter moves to the next field, as Tab does; in a memo it starts a new line.
        if (inMemo || !m_panel->isAncestorOf(target))
            return false;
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
        bar->setValue(m_panel->height());
        return true;
    case Qt::Key_PageUp:
        if (inMemo)
            return false;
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

} // namespace scrivix
