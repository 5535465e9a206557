/*
 * Reads a Qt Designer UI XML screen into a flat list of controls without building any widget, then
 * works out which answer each control binds from its Tag. parse walks the XML once and keeps two
 * stacks: the names of the open elements and the indexes of the open widgets. With them, each
 * property lands on the widget that directly encloses it, and each widget takes the title of its
 * nearest enclosing group box. read opens the file and puts the path in front of any parse error.
 * The static Tag rules use the two limits below, and labelFor combines them with label buddies,
 * group titles and party-list buttons.
 */
#include "check/ScreenFile.h"

#include "core/FileError.h"
#include "rules/PartyLists.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

namespace scrivix {

namespace {

// A check box's Tag may be raised by this offset, and inputAnswer takes it off again, so Tag 1012
// and Tag 12 both bind answer 12.
constexpr int kEstOffset = 1000;
// The highest answer number a Tag may bind; Tags above it bind nothing.
constexpr int kLastAnswer = 1000;

// Maps a widget class to the kinds the Tag rules know; any other class, such as QGroupBox or
// QWidget, is Other and binds no answer.
ScreenFile::Kind kindOfClass(QStringView className)
{
    using Kind = ScreenFile::Kind;
    if (className == u"QLabel")
        return Kind::Label;
    if (className == u"QLineEdit")
        return Kind::Edit;
    if (className == u"QPlainTextEdit" || className == u"QTextEdit")
        return Kind::Memo;
    if (className == u"QCheckBox")
        return Kind::CheckBox;
    if (className == u"QRadioButton")
        return Kind::RadioButton;
    if (className == u"QPushButton" || className == u"QToolButton" || className == u"QCommandLinkButton")
        return Kind::Button;
    return Kind::Other;
}

// "&County:" and "Executors…" as a sentence names them.
QString plainCaption(QString text)
{
    // Mnemonic ampersands go first, then a trailing "..." and a trailing ":" are chopped, each
    // checked once in that order: "&County:" gives "County".
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    for (const QLatin1String end : {QLatin1String("..."), QLatin1String(":")}) {
        if (text.endsWith(end))
            text.chop(end.size());
    }
    // The single ellipsis character is chopped as well, so "Executors…" gives "Executors".
    if (text.endsWith(QChar(0x2026)))
        text.chop(1);
    return text.trimmed();
}

} // namespace

ScreenFile ScreenFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    try {
        return parse(file.readAll());
    } catch (const FileError& e) {
        throw FileError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), e.message()));
    }
}

ScreenFile ScreenFile::parse(const QByteArray& xml)
{
    ScreenFile screen;
    QXmlStreamReader reader(xml);
    // The open elements; a property belongs to a widget when a widget element
    // encloses it directly, not a layout or an item.
    QList<QString> names;
    QList<qsizetype> widgets; // indexes into m_controls of the open widgets
    // Start tags push their name on names and end tags pop it, so names always mirrors the path of
    // open elements; a property read in full below is the one start tag never pushed.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString element = reader.name().toString();
            // The Control is appended as soon as its start tag is read, before any of its
            // properties; those then reach it through widgets.last().
            if (element == QLatin1String("widget")) {
                Control control;
                control.className = reader.attributes().value(QLatin1String("class")).toString();
                control.name = reader.attributes().value(QLatin1String("name")).toString();
                control.kind = kindOfClass(control.className);
                // Any button whose object name holds "help" in any case, such as "btnHelp", is a
                // help button, and dialogButtons leaves it out.
                control.helpButton =
                    control.kind == Kind::Button && control.name.toUpper().contains(QLatin1String("HELP"));
                // The loop walks the open widgets from the innermost outward and stops at the
                // first group box with a non-empty title; a box whose title is still empty is
                // passed over for the next one out. The title is whatever that box's properties
                // set before this widget started.
                for (auto it = widgets.crbegin(); it != widgets.crend() && control.group.isEmpty(); ++it) {
                    const Control& outer = screen.m_controls.at(*it);
                    if (outer.className == QLatin1String("QGroupBox"))
                        control.group = plainCaption(outer.text);
                }
                // The index is taken before the append, so it is the new control's position;
                // indexes, unlike references, stay valid while m_controls grows.
                widgets.append(screen.m_controls.size());
                screen.m_controls.append(control);
            } else if (element == QLatin1String("property") && !names.isEmpty() &&
                       names.last() == QLatin1String("widget")) {
                const QString property = reader.attributes().value(QLatin1String("name")).toString();
                // The value is the property's one child element.
                QString value;
                // readNextStartElement steps into the value element (a <string> or <number>),
                // readElementText reads it to its end tag, and skipCurrentElement then reads on to
                // the property's own end tag. Without a child, readNextStartElement stops on that
                // end tag and the value stays empty.
                if (reader.readNextStartElement()) {
                    value = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                    reader.skipCurrentElement();
                }
                // widgets is not empty here, because names.last() is "widget" only while a widget
                // is open.
                Control& control = screen.m_controls[widgets.last()];
                // toInt gives 0 for a Tag that is not a number, the same as having no Tag.
                if (property == QLatin1String("Tag"))
                    control.tag = value.trimmed().toInt();
                else if (property == QLatin1String("StyleLookup"))
                    control.style = value.trimmed().toUpper();
                else if (property == QLatin1String("buddy"))
                    control.buddy = value.trimmed();
                else if (property == QLatin1String("text") || property == QLatin1String("title") ||
                         (property == QLatin1String("placeholderText") && control.text.isEmpty()))
                    control.text = value;
                continue; // the property element is closed
            }
            names.append(element);
        } else if (reader.isEndElement()) {
            if (!names.isEmpty()) {
                // Closing a widget pops its index, so later properties go back to the widget that
                // encloses it.
                if (names.last() == QLatin1String("widget"))
                    widgets.removeLast();
                names.removeLast();
            }
        }
    }
    // QXmlStreamReader stops at the first malformed token, and reports that token's line.
    if (reader.hasError())
        throw FileError(QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    return screen;
}

int ScreenFile::inputAnswer(const Control& control)
{
    switch (control.kind) {
    case Kind::Edit: {
        // An edit's Tag holds a kind in its thousands and an answer in the rest: Tag 2045 is kind
        // 2 and binds answer 45, while Tag 45 (kind 0) and Tag 6045 (kind 6) bind nothing.
        const int editKind = control.tag / 1000;
        return editKind >= 1 && editKind <= 5 ? control.tag % 1000 : -1;
    }
    case Kind::Memo:
        // A memo's Tag is its answer number as it stands, up to 1000.
        return control.tag <= kLastAnswer ? control.tag : -1;
    case Kind::CheckBox: {
        // Tag 1012 and Tag 12 both give answer 12; Tag 2500 gives 1500, which is above the limit
        // and so binds nothing.
        const int answerNo = control.tag >= kEstOffset ? control.tag - kEstOffset : control.tag;
        return answerNo <= kLastAnswer ? answerNo : -1;
    }
    case Kind::RadioButton:
        // A radio button with Tag 0 binds nothing.
        return control.tag != 0 && control.tag <= kLastAnswer ? control.tag : -1;
    // Labels, buttons and other widgets take no typing; shownAnswer handles labels itself.
    case Kind::Label:
    case Kind::Button:
    case Kind::Other:
        break;
    }
    return -1;
}

int ScreenFile::shownAnswer(const Control& control)
{
    // A label shows the answer of its Tag, from 1 to 1000; any other control shows the answer it
    // takes.
    if (control.kind == Kind::Label)
        return control.tag != 0 && control.tag <= kLastAnswer ? control.tag : -1;
    return inputAnswer(control);
}

bool ScreenFile::isComputed(const Control& control)
{
    // parse upper-cases StyleLookup, so a style written as "EditOverridden" still matches.
    return control.kind == Kind::Edit && (control.style == QLatin1String("EDITOVERRIDEABLE") ||
                                          control.style == QLatin1String("EDITOVERRIDDEN"));
}

bool ScreenFile::tagOutOfRange(const Control& control)
{
    switch (control.kind) {
    case Kind::Edit:
        // Tags of 6000 and above are edit kinds 6 and up. An edit with Tag 45 (kind 0) is in range
        // here, even though inputAnswer binds it to nothing.
        return control.tag >= 6000 || control.tag < 0;
    case Kind::Memo:
    case Kind::RadioButton:
    case Kind::Label:
        return control.tag < 0 || control.tag > kLastAnswer;
    case Kind::CheckBox:
        // A check box may go up to 2000, which is answer 1000 in its offset form.
        return control.tag < 0 || control.tag > kEstOffset + kLastAnswer;
    case Kind::Button:
    case Kind::Other:
        break;
    }
    return false;
}

QList<const ScreenFile::Control*> ScreenFile::dialogButtons() const
{
    QList<const Control*> buttons;
    for (const Control& control : m_controls) {
        // The pointers point into m_controls, so they stay valid only while this ScreenFile lives
        // and its list is not changed.
        if (control.kind == Kind::Button && !control.helpButton && control.tag != 0)
            buttons.append(&control);
    }
    return buttons;
}

const ScreenFile::Control* ScreenFile::focusableByTag(int tag) const
{
    // The first match in screen order wins; labels and radio buttons are never returned. With tag
    // 0, the first untagged edit, check box, button or memo is returned.
    for (const Control& control : m_controls) {
        const bool focusable = control.kind == Kind::Edit || control.kind == Kind::CheckBox ||
                               control.kind == Kind::Button || control.kind == Kind::Memo;
        if (focusable && control.tag == tag)
            return &control;
    }
    return nullptr;
}

QString ScreenFile::labelFor(int answerNo) const
{
    // Each control that binds the answer is tried in screen order. A label whose buddy is that
    // control gives the caption; failing that, a check box or radio button gives its own text. An
    // edit or memo without a buddy label lets the search go on to the next control, and after all
    // of them to the party buttons.
    for (const Control& control : m_controls) {
        if (inputAnswer(control) != answerNo)
            continue;
        for (const Control& label : m_controls) {
            if (label.kind != Kind::Label || control.name.isEmpty() || label.buddy != control.name)
                continue;
            // "Day" may stand in two groups: "Signing: Day", "Acknowledgement: Day".
            const QString caption = plainCaption(label.text);
            // The count includes this label, so more than 1 means another label has the same plain
            // caption; only then is the group title put in front.
            const bool shared =
                std::count_if(m_controls.begin(), m_controls.end(), [&caption](const Control& other) {
                    return other.kind == Kind::Label && plainCaption(other.text) == caption;
                }) > 1;
            return shared && !label.group.isEmpty() ? label.group + QStringLiteral(": ") + caption : caption;
        }
        if (control.kind == Kind::CheckBox || control.kind == Kind::RadioButton)
            return plainCaption(control.text);
    }
    // PartyLists::partyListFor maps a dialog button's Tag to its party list; when that list's
    // TheEditTag is the answer, the button's caption names it.
    for (const Control* button : dialogButtons()) {
        if (const PartyListParams* list = PartyLists::partyListFor(button->tag)) {
            if (list->TheEditTag == answerNo)
                return plainCaption(button->text);
        }
    }
    // An empty string means no label, check box, radio button or party button names the answer.
    return {};
}

} // namespace scrivix
