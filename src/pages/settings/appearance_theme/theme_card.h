#pragma once

#include "widgets/form/tinted_icon.h"

#include <QAbstractButton>

namespace orvo {

// One card of the appearance page: a circle in its accent colour with its icon, the title over
// the description, and the round selection mark at the right.
class ThemeCard : public QAbstractButton {
    Q_OBJECT
public:
    ThemeCard(QString title, QString description, QColor accent, const QString& icon,
              QWidget* parent = nullptr);

    QString title() const { return m_title; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QSize sizeHint() const override { return {520, 76}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_title;
    QString m_description;
    QColor m_accent;
    TintedIcon m_icon;
    bool m_selected = false;
};

} // namespace orvo
