#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

class QLabel;

namespace orvo {

// The title row at the top of a management page: icon, title and a one-line subtitle cut with an
// ellipsis, above a divider line across the width.
class CloudServerPageTitle : public QWidget {
    Q_OBJECT
public:
    CloudServerPageTitle(const QString& title, const QString& subtitle, const QIcon& icon,
                         QWidget* parent = nullptr);

    QString title() const;
    QString subtitle() const { return m_subtitle; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elideSubtitle();

    QString m_subtitle;
    QLabel* m_title;
    QLabel* m_subtitleLabel;
};

} // namespace orvo
