#pragma once

#include <QList>
#include <QString>

namespace scrivix {

// A screen file (pageN.psf, Qt Designer UI XML) read without building it:
// its controls with their class, Tag, style name and caption, and what each
// binds by the Tag conventions of the input screens. Headless, so the
// command-line tool and the document check can read screens.
class ScreenFile
{
public:
    enum class Kind { Other, Label, Edit, Memo, CheckBox, RadioButton, Button };

    struct Control
    {
        QString className;
        QString name;
        Kind kind = Kind::Other;
        int tag = 0;
        QString style; // upper case, as the program compares it
        QString text;  // caption, title or placeholder
        QString buddy; // a label's buddy
        QString group; // the title of the group box it stands in
        bool helpButton = false;
    };

    // Throws FileError when the file cannot be opened or is not well-formed XML.
    static ScreenFile read(const QString& path);
    static ScreenFile parse(const QByteArray& xml);

    const QList<Control>& controls() const { return m_controls; }

    // The answer a control takes the user's typing into (edits of kinds 1 to
    // 5, memos, check boxes, radio buttons), or -1.
    static int inputAnswer(const Control& control);
    // The answer a control shows, inputs and labels with a Tag; -1 for none.
    static int shownAnswer(const Control& control);
    // An edit whose answer the rules compute (read-only until overridden).
    static bool isComputed(const Control& control);
    // A Tag that no binding rule gives a meaning: an edit kind of 6 or more,
    // an answer number above 1000.
    static bool tagOutOfRange(const Control& control);

    // The dialog buttons: buttons with a Tag that are no help buttons.
    QList<const Control*> dialogButtons() const;
    // A control with the Tag that can take the focus, or null.
    const Control* focusableByTag(int tag) const;
    // What the screen calls an answer: the label beside its field, or the
    // caption of the party button that fills it; empty when it has none.
    QString labelFor(int answerNo) const;

private:
    QList<Control> m_controls;
};

} // namespace scrivix
