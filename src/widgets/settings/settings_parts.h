#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QWidget;
class QLabel;

namespace orvo {

// Pieces shared by the settings pages: the page title (24 px bold), a plain-text label in a theme
// colour, and a 1 px divider line.
QLabel* settingsTitle(const QString& text, QWidget* parent);
QLabel* settingsText(const QString& text, int pixelSize, bool secondary, QWidget* parent, bool bold = false);
QWidget* settingsDivider(QWidget* parent);
// Fills `widget`'s background with a theme colour, again after every theme change.
void fillFromTheme(QWidget* widget, QColor (*color)());

// A plain rounded surface in a theme colour (cards and dialog bodies).
class RoundedSurface : public QWidget {
public:
    RoundedSurface(qreal radius, QColor (*color)(), QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_radius;
    QColor (*m_color)();
};

} // namespace orvo
