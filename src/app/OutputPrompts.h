#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace scrivix {

// The questions the preview and the export commands ask: where to save a
// document, and which printer to print on. The program asks with the
// platform's dialogs; tests answer in their place.
class OutputPrompts
{
public:
    virtual ~OutputPrompts() = default;

    // A file to write, starting at suggestedPath, or empty when cancelled.
    virtual QString chooseExportFile(QWidget* parent,
                                     const QString& title,
                                     const QString& suggestedPath,
                                     const QString& filter) = 0;
    // Sets the printer up; false when cancelled.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The prompts as the platform's file and print dialogs.
class DialogOutputPrompts : public OutputPrompts
{
public:
    QString chooseExportFile(QWidget* parent,
                             const QString& title,
                             const QString& suggestedPath,
                             const QString& filter) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
};

} // namespace scrivix
