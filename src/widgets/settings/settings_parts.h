#pragma once

#include <QString>

class QWidget;
class QLabel;

namespace orvo {

// Pieces shared by the settings pages: the page title (24 px bold), a plain-text label in a theme
// colour, and a 1 px divider line.
QLabel* settingsTitle(const QString& text, QWidget* parent);
QLabel* settingsText(const QString& text, int pixelSize, bool secondary, QWidget* parent, bool bold = false);
QWidget* settingsDivider(QWidget* parent);

} // namespace orvo
