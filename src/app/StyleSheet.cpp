/*
 * Returns the style sheet for the whole application. Most rules select widgets by the value of
 * their dynamic StyleLookup property, so a widget takes a look when that property is set to one of
 * these names. The other rules style group boxes and two panels chosen by object name.
 */
#include "app/StyleSheet.h"

namespace scrivix {

QString scrivixStyleSheet()
{
    // Qt does not re-style a widget by itself when a property it is selected by changes later; the
    // widget needs to be polished again. The group box rule makes titles bold, and the child rule
    // sets the listed controls back to normal weight.
    return QStringLiteral(R"(
QLineEdit[StyleLookup="EDITOVERRIDEABLE"] { background: #f0ffff; color: #000000; }
QLineEdit[StyleLookup="EDITOVERRIDDEN"] { background: #f0ffff; color: #ff0000; }
QLineEdit[StyleLookup="EDITREADONLY"] { background: #fff8dc; }
QLineEdit[StyleLookup="NONESSENTIALEDITSTYLE"] { color: #1f4e9c; }
QLabel[StyleLookup="NONESSENTIALLABELSTYLE"] { color: #1f4e9c; }
QPlainTextEdit[StyleLookup="MEMOREADONLY"] { background: #fff8dc; }
QCheckBox[StyleLookup="CHECKBOXOVERRIDDEN"] { color: #ff0000; }
QFrame[StyleLookup="CALLOUTPANELSTYLE"] {
    background: #ffdead; border: 1px solid #808080; border-radius: 4px; padding: 6px;
}
QFrame[StyleLookup="CALLOUTPANELSTYLE"] QLabel { background: transparent; }
QGroupBox {
    font-weight: bold; border: 1px solid #c8c8c0; border-radius: 4px;
    margin-top: 0.8em; padding: 0.5em 4px 4px 4px;
}
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 8px; padding: 0 4px; }
QGroupBox QLabel, QGroupBox QCheckBox, QGroupBox QLineEdit, QGroupBox QPlainTextEdit, QGroupBox QPushButton {
    font-weight: normal;
}
QWidget#pnlMainForm { background: #fbfbf8; }
QToolBar#pnlCaptionButtonBar QToolButton { padding: 1px 6px; }
)");
}

} // namespace scrivix
