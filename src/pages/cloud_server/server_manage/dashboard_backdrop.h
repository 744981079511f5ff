#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace orvo {

// The dashboard's background: the game's picture covering the area, darkened by black at 70 %;
// without a server nothing is drawn. The content scrolls in front of it while it stays in place.
class DashboardBackdrop : public QWidget {
    Q_OBJECT
public:
    explicit DashboardBackdrop(QWidget* parent = nullptr);

    // The picture's web address; `shown` false draws nothing.
    void setPicture(const QString& address, bool shown);
    QString picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picture;
    bool m_shown = false;
};

// The small dark chip under the server's name: a game-controller icon and the game's name.
class DashboardGameChip : public QWidget {
    Q_OBJECT
public:
    explicit DashboardGameChip(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_label;
};

} // namespace orvo
