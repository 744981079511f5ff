#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QWidget>
#include <optional>
#include <utility>

namespace orvo {

class PlaceholderAnimation;

// The loading look of a chat view while its host loads the first page: eight placeholder
// message rows (a round 40 px avatar beside a name bar and a line of text bars) above a 60 px
// editor bar. Every shape shares one colour that pulses from the divider colour at 50 % to the
// card colour at 80 % in 1.5 s and back while shown; the pair is read from the theme once, when
// the placeholder is first shown.
class ChatSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 8;

    explicit ChatSkeleton(QWidget* parent = nullptr);

    // The shapes for the current size: per row the avatar, the name bar and the text bars, then
    // the editor bar. Ellipses for avatars, rounded bars for the others.
    struct Shape {
        QRectF rect;
        bool round;
    };
    QList<Shape> shapes() const;
    // The colour every shape is drawn with now (invalid before the first show).
    QColor color() const;
    bool isPulsing() const;
    PlaceholderAnimation& pulse() const { return *m_pulse; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    PlaceholderAnimation* m_pulse;
    std::optional<std::pair<QColor, QColor>> m_colors;
};

} // namespace orvo
