#pragma once

#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// What the game settings page shows below its header while the configuration loads: a header,
// four tabs, a card of five settings (switch, input and select shapes in turn) and the button.
class GameSettingsSkeleton : public QWidget {
    Q_OBJECT
public:
    explicit GameSettingsSkeleton(QWidget* parent = nullptr);

    PlaceholderAnimation& animation() const { return *m_animation; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlaceholderAnimation* m_animation;
};

} // namespace orvo
