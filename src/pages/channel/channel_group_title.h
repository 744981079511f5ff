#pragma once

#include "widgets/form/tinted_icon.h"

#include <QVariantAnimation>
#include <QWidget>

namespace orvo {

// The title of a group section of the channel tree: an expand arrow (16 px, secondary text
// colour, turned a quarter turn back while the group is closed, over 200 ms), 4 px and the
// group name at 12 px.
class ChannelGroupTitle : public QWidget {
    Q_OBJECT
public:
    ChannelGroupTitle(QString name, bool expanded, QWidget* parent = nullptr);

    const QString& name() const { return m_name; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // The arrow's angle now in degrees: 0 open, -90 closed.
    qreal arrowAngle() const { return m_angle; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    bool m_expanded;
    qreal m_angle;
    TintedIcon m_arrow;
    QVariantAnimation m_turn;
    QFont m_font;
};

} // namespace orvo
