#pragma once

#include <QString>

class QWidget;

namespace orvo {

// A fresh page for an entry of the settings overlay; null for a label without a page.
QWidget* createSettingsPage(const QString& label);

} // namespace orvo
