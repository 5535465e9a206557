/*
 * A pale yellow bar of wrapped, selectable text with a close button. It starts hidden, showNotice
 * replaces the text and shows the bar, and the close button only hides it. text() therefore still
 * returns the last notice after it has been dismissed.
 */
#include "app/NoticeBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace scrivix {

NoticeBar::NoticeBar(QWidget* parent) : QFrame(parent), m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("noticeBar"));
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("QFrame#noticeBar { background: #fff4ce; border: 1px solid #e0c060; }"
                                 "QFrame#noticeBar QLabel { background: transparent; }"));
    m_text->setObjectName(QStringLiteral("noticeText"));
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("noticeClose"));
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setToolTip(QStringLiteral("Dismiss"));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 4, 4, 4);
    layout->addWidget(m_text, 1);
    layout->addWidget(close, 0, Qt::AlignTop);
    // The bar stays hidden until the first showNotice.
    hide();
}

void NoticeBar::showNotice(const QString& text)
{
    m_text->setText(text);
    show();
}

QString NoticeBar::text() const
{
    return m_text->text();
}

} // namespace scrivix
