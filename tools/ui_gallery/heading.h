#pragma once

#include <QFont>
#include <QLabel>

namespace orvo::gallery {

// A bold title line of a section or a card.
inline QLabel* makeHeading(const QString& text, int pixelSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::DemiBold);
    label->setFont(f);
    return label;
}

} // namespace orvo::gallery
