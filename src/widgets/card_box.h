#pragma once

#include <QWidget>

namespace orvo {

// A rounded box filled with the theme's card colour, optionally outlined 1 px in the divider
// colour, with an optional soft drop shadow: the panels and cards that pages lay their content on.
class CardBox : public QWidget {
    Q_OBJECT
public:
    enum class Edge { None, Outline };

    explicit CardBox(int radius, Edge edge = Edge::None, QWidget* parent = nullptr);

    // A black shadow of `alpha` under the box, `blur` px soft and 2 px down.
    void addShadow(qreal blur, int alpha);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_radius;
    Edge m_edge;
};

} // namespace orvo
