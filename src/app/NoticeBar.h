#pragma once

#include <QFrame>

class QLabel;

namespace scrivix {

// A line of news above the screen that does not stop the preparer's work
// ("Probate case number is empty") and goes away when closed.
class NoticeBar : public QFrame
{
    Q_OBJECT

public:
    explicit NoticeBar(QWidget* parent = nullptr);

    void showNotice(const QString& text);
    QString text() const;

private:
    QLabel* m_text;
};

} // namespace scrivix
