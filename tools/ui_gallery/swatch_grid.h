#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <vector>

namespace orvo::gallery {

// The ThemeHelper colours as labelled chips, read at painting time so they follow the theme.
class SwatchGrid : public QWidget {
    Q_OBJECT
public:
    explicit SwatchGrid(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Swatch {
        QString name;
        std::function<QColor()> color;
    };
    std::vector<Swatch> m_swatches;
};

} // namespace orvo::gallery
