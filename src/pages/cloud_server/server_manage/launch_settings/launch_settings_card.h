#pragma once

#include "widgets/card_box.h"

class QVBoxLayout;

namespace orvo {

// One card of the launch settings: the theme's card colour, a slight elevation, its content in a
// column 16 inside the edge.
class LaunchSettingsCard : public CardBox {
    Q_OBJECT
public:
    explicit LaunchSettingsCard(QWidget* parent = nullptr);

    QVBoxLayout* body() const { return m_body; }

private:
    QVBoxLayout* m_body;
};

} // namespace orvo
