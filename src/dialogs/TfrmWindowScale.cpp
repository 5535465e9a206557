/*
 * A zoom dialog that holds the scale as a whole percent on a slider limited to
 * MinimumPercent..MaximumPercent. The constructor turns the given factor into that percent, and
 * the label under the slider follows it through valueChanged. value() turns the percent back into
 * a factor. A factor outside the range comes back clamped, because QSlider keeps its value inside
 * its range; for example 3.0 becomes 300 on the way in and 2.0 on the way out.
 */
#include "dialogs/TfrmWindowScale.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace scrivix {

TfrmWindowScale::TfrmWindowScale(double zoomFactor, QWidget* parent)
    : QDialog(parent), m_trackBar(new QSlider(Qt::Horizontal)), m_value(new QLabel)
{
    setObjectName(QStringLiteral("frmWindowScale"));
    setWindowTitle(QStringLiteral("Zoom"));
    resize(411, 235);

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    // The bounds in the text come from the same constants as the slider range, so the words and
    // the slider always agree.
    auto* explanation = new QLabel(QStringLiteral("Drag the sliding cursor toward %1% to shrink form, toward "
                                                  "%2% to enlarge. Try to stay near 100%.")
                                       .arg(MinimumPercent)
                                       .arg(MaximumPercent),
                                   panel);
    explanation->setWordWrap(true);
    QFont big = explanation->font();
    big.setPointSize(12);
    explanation->setFont(big);
    m_trackBar->setObjectName(QStringLiteral("TrackBar1"));
    // Below half size the screen is unreadable, and the window that shrinks
    // with it hard to get back.
    m_trackBar->setRange(MinimumPercent, MaximumPercent);
    m_value->setObjectName(QStringLiteral("lblValue"));
    m_value->setAlignment(Qt::AlignCenter);
    grid->addWidget(explanation, 0, 0, 1, 3);
    // The end labels show the two bounds on either side of the slider.
    grid->addWidget(new QLabel(QStringLiteral("%1%").arg(MinimumPercent), panel), 1, 0);
    grid->addWidget(m_trackBar, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("%1%").arg(MaximumPercent), panel), 1, 2);
    grid->addWidget(m_value, 2, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ok"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(buttons);

    // The label is tied to the slider before the first value is set, so the value set next shows
    // at once.
    connect(m_trackBar, &QSlider::valueChanged, this, &TfrmWindowScale::TrackBar1Change);
    setValue(zoomFactor);
    // Called directly because setValue emits no signal when the value does not change: after
    // setRange the slider already sits at 50, so a factor of 0.5 would leave the label empty.
    TrackBar1Change();
}

double TfrmWindowScale::value() const
{
    // The slider holds whole percents, so the factor always has at most two decimals: 123 gives
    // 1.23.
    return m_trackBar->value() / 100.0;
}

void TfrmWindowScale::setValue(double factor)
{
    // The factor is rounded to the nearest whole percent, halves away from zero: 1.234 becomes 123
    // and 1.235 becomes 124.
    m_trackBar->setValue(int(std::lround(factor * 100)));
}

QString TfrmWindowScale::valueText() const
{
    return m_value->text();
}

void TfrmWindowScale::TrackBar1Change()
{
    // The label shows the whole percent with a sign, for example "125%".
    m_value->setText(QString::number(m_trackBar->value()) + QLatin1Char('%'));
}

} // namespace scrivix
