/*
 * Prepares a screen's controls: it walks the widget tree, upper-cases style names, wires each
 * control's signals to the ScreenHandlers and installs the ScreenEventFilter. It also finds a
 * control by Tag to focus it. The connections capture the handlers by reference, so the handlers
 * must outlive the controls that can still emit.
 */
#include "screens/ScreenControls.h"

#include "core/DocumentPages.h"
#include "core/TAnswer.h"
#include "dialogs/TfrmSpecBeqDlg.h"
#include "rules/PartyLists.h"
#include "screens/ScreenControl.h"
#include "screens/ScreenEventFilter.h"
#include "screens/ScreenHandlers.h"
#include "text/Messages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <exception>

namespace scrivix {

namespace {

using Kind = ScreenControl::Kind;

void wireButton(QAbstractButton* button, ScreenHandlers& handlers, const TAnswer& store)
{
    const bool help = ScreenControl::isHelpButton(button);
    // Whether the button is for help is decided once, at wiring time.
    QObject::connect(button, &QAbstractButton::clicked, button, [&handlers, button, help] {
        if (help)
            handlers.CalloutDispatch(button);
        else
            handlers.DialogDispatch(button);
    });
    // A bequest button's caption is set from the store here and renewed after its dialog by
    // DialogDispatch.
    if (const int k = PartyLists::bequestFor(ScreenControl::tag(button)))
        button->setText(TfrmSpecBeqDlg::caption(store, k));
}

void wirePopup(QWidget* field, ScreenHandlers& handlers)
{
    // With CustomContextMenu the widget emits customContextMenuRequested instead of showing Qt's
    // own menu; the position comes in widget coordinates, hence mapToGlobal.
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        field, &QWidget::customContextMenuRequested, field, [&handlers, field](const QPoint& pos) {
            handlers.showPopup(field, field->mapToGlobal(pos));
        });
}

void treat(QWidget* control,
           ScreenHandlers& handlers,
           ScreenEventFilter& events,
           const ScreenControls::Options& options,
           const TAnswer& store)
{
    // Style names are compared in upper case; the style sheet matches them so.
    if (control->property("StyleLookup").isValid())
        control->setProperty("StyleLookup", ScreenControl::style(control));

    switch (ScreenControl::kindOf(control)) {
    case Kind::Label: {
        auto* label = static_cast<QLabel*>(control);
        label->setWordWrap(true);
        if (options.shrinkFonts) {
            QFont font = label->font();
            // Each run takes another half point off, so a screen must be treated only once.
            font.setPointSizeF(font.pointSizeF() - 0.5);
            label->setFont(font);
        }
        break;
    }
    case Kind::Memo: {
        auto* memo = static_cast<QPlainTextEdit*>(control);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->installEventFilter(&events);
        QObject::connect(
            memo, &QPlainTextEdit::textChanged, memo, [&handlers, memo] { handlers.ControlChange(memo); });
        break;
    }
    case Kind::Button:
        wireButton(static_cast<QAbstractButton*>(control), handlers, store);
        control->installEventFilter(&events);
        break;
    case Kind::Edit: {
        auto* edit = static_cast<QLineEdit*>(control);
        const QString style = ScreenControl::style(edit);
        // An overrideable edit starts out as calculated; a read-only edit gets NoFocus, so neither
        // Tab nor a click enters it.
        if (style == QLatin1String(ScreenControl::EditOverrideable))
            ScreenControl::showOverride(edit, false);
        else if (style == QLatin1String(ScreenControl::EditReadOnly))
            edit->setFocusPolicy(Qt::NoFocus);
        QObject::connect(
            edit, &QLineEdit::textEdited, edit, [&handlers, edit] { handlers.ControlChange(edit); });
        edit->installEventFilter(&events);
        wirePopup(edit, handlers);
        // With ghost prompts off, the placeholder texts set on the screen are cleared.
        if (!options.ghostPrompts)
            edit->setPlaceholderText(QString());
        break;
    }
    case Kind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(control);
        // StrongFocus lets the box take focus by Tab as well as by click.
        box->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(box, &QCheckBox::clicked, box, [&handlers, box] { handlers.ControlChange(box); });
        box->installEventFilter(&events);
        wirePopup(box, handlers);
        break;
    }
    // Radio buttons get no change signal; their state reaches the store only through
    // Components2Answers.
    case Kind::RadioButton:
    case Kind::Other:
        break;
    }
}

} // namespace

void ScreenControls::DisplayControls(QWidget* container,
                                     ScreenHandlers& handlers,
                                     ScreenEventFilter& events,
                                     const Options& options,
                                     const TAnswer& store)
{
    try {
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A container's children are treated before the container itself.
            if (!child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
                DisplayControls(child, handlers, events, options, store);
            treat(child, handlers, events, options, store);
        }
    } catch (const std::exception&) {
        ShowNumberedMessage(14030);
    }
}

// Returns 0 when the page number has no document page.
int ScreenControls::firstFocusTag(int pageNo)
{
    const DocumentPage* page = documentPage(pageNo);
    return page ? page->firstFocusTag : 0;
}

bool ScreenControls::FocusControlByTag(QWidget* container, int tag)
{
    bool found = false;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The recursive call comes first so it runs even once a match is found; every match
        // receives focus, so the last one visited keeps it.
        found = FocusControlByTag(child, tag) || found;
        const Kind kind = ScreenControl::kindOf(child);
        const bool focusable =
            kind == Kind::Edit || kind == Kind::CheckBox || kind == Kind::Button || kind == Kind::Memo;
        // The Tag is compared whole: an edit for answer 42 of kind 3 is found only by 3042.
        if (focusable && ScreenControl::tag(child) == tag) {
            child->setFocus(Qt::OtherFocusReason);
            found = true;
        }
    }
    return found;
}

} // namespace scrivix
