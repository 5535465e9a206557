/*
 * Zooms a loaded screen panel: on first sight of each control it stores the control's designed
 * point size, minimum and maximum sizes and grid column minimum widths as dynamic properties, then
 * sets each of them to its designed value times the factor. The panel's current factor is kept as
 * a property too, so a later apply can recover the designed font of a control added while zoomed.
 * Call reset before a new screen is loaded into the panel, then apply.
 */
#include "screens/ScreenZoom.h"

#include <QApplication>
#include <QGridLayout>
#include <QWidget>

#include <cmath>

namespace scrivix {

namespace {

// The factor the panel is shown at, and what a control or layout had at the
// plain size.
constexpr const char* kFactor = "zoomFactor";
constexpr const char* kDesignedPointSize = "designedPointSize";
constexpr const char* kDesignedMinimum = "designedMinimumSize";
constexpr const char* kDesignedMaximum = "designedMaximumSize";
constexpr const char* kDesignedColumns = "designedColumnMinimumWidths";

int scaled(int size, double factor)
{
    // Zero and QWIDGETSIZE_MAX mean no limit and stay as they are; 120 at a factor of 1.25 gives
    // 150.
    if (size <= 0 || size >= QWIDGETSIZE_MAX)
        return size;
    return int(std::lround(size * factor));
}

QSize scaled(const QSize& size, double factor)
{
    return {scaled(size.width(), factor), scaled(size.height(), factor)};
}

// A control seen for the first time shows its font at the panel's factor and
// its sizes as designed.
void remember(QWidget* control, double shownFactor)
{
    // Designed values are taken only once, so every later apply scales from them and never from an
    // already scaled size.
    if (control->property(kDesignedPointSize).isValid())
        return;
    // Dividing by the shown factor undoes the current zoom: 15 points seen while the panel is at
    // 1.5 is stored as 10.
    control->setProperty(kDesignedPointSize, control->font().pointSizeF() / shownFactor);
    control->setProperty(kDesignedMinimum, control->minimumSize());
    control->setProperty(kDesignedMaximum, control->maximumSize());
    if (auto* grid = qobject_cast<QGridLayout*>(control->layout())) {
        QVariantList widths;
        for (int column = 0; column < grid->columnCount(); ++column)
            widths.append(grid->columnMinimumWidth(column));
        grid->setProperty(kDesignedColumns, widths);
    }
}

void scale(QWidget* control, double factor)
{
    const double pointSize = control->property(kDesignedPointSize).toDouble();
    // A font sized in pixels reports -1 points and is stored as a negative size, so its font is
    // left unscaled.
    if (pointSize > 0) {
        QFont font = control->font();
        font.setPointSizeF(pointSize * factor);
        control->setFont(font);
    }
    control->setMinimumSize(scaled(control->property(kDesignedMinimum).toSize(), factor));
    control->setMaximumSize(scaled(control->property(kDesignedMaximum).toSize(), factor));
    if (auto* grid = qobject_cast<QGridLayout*>(control->layout())) {
        const QVariantList widths = grid->property(kDesignedColumns).toList();
        for (int column = 0; column < widths.size(); ++column)
            grid->setColumnMinimumWidth(column, scaled(widths.at(column).toInt(), factor));
    }
}

} // namespace

void ScreenZoom::reset(QWidget* panel)
{
    panel->setFont(QFont());
    panel->setProperty(kFactor, 1.0);
}

void ScreenZoom::apply(QWidget* panel, double factor)
{
    const double shownFactor = panel->property(kFactor).isValid() ? panel->property(kFactor).toDouble() : 1.0;
    const QList<QWidget*> controls = panel->findChildren<QWidget*>();
    for (QWidget* control : controls)
        remember(control, shownFactor);
    // Starting from the application font rather than the panel's keeps repeated applies from
    // compounding.
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    panel->setFont(font);
    for (QWidget* control : controls)
        scale(control, factor);
    panel->setProperty(kFactor, factor);
}

} // namespace scrivix
