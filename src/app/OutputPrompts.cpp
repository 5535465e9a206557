/*
 * Asks through Qt's standard dialogs. The save dialog gives back the chosen path, or an empty
 * string on cancel. The print dialog sets up the given printer in place and reports whether it was
 * accepted.
 */
#include "app/OutputPrompts.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace scrivix {

QString DialogOutputPrompts::chooseExportFile(QWidget* parent,
                                              const QString& title,
                                              const QString& suggestedPath,
                                              const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, suggestedPath, filter);
}

bool DialogOutputPrompts::choosePrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace scrivix
