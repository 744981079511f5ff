#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the game hall shell page until that screen is built.
class GamePage : public PlaceholderPage {
    Q_OBJECT
public:
    GamePage(const QString& category, QWidget* child, QWidget* parent = nullptr);
    QString category() const { return argument(QStringLiteral("category")).value_or(QString()); }
    void setCategory(const QString& category);
};

} // namespace orvo
