#pragma once

#include "models/cloud_server/egg.h"
#include "widgets/form/tinted_icon.h"

#include <QWidget>

namespace orvo {

class CoverPicture;
class SafeTextBrowser;

// One official package: its picture covering the card under a shade, the name and the HTML
// description (scrolling within 80 px, links inert) at the bottom, framed and checked in the
// primary colour while chosen. A click anywhere on it reports the package.
class EggCard : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{160, 240};

    explicit EggCard(const Egg& egg, QWidget* parent = nullptr);

    const Egg& egg() const { return m_egg; }
    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }
    SafeTextBrowser* description() const { return m_description; }

    // The description's style: white 13 px body, spaced paragraphs, orange bold spans, blue links.
    static QString descriptionStyle();

signals:
    void clicked(const QString& eggId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF nameRect() const;
    void placeDescription();

    Egg m_egg;
    bool m_chosen = false;
    bool m_pressed = false;
    CoverPicture* m_picture;
    SafeTextBrowser* m_description;
    TintedIcon m_check;
};

} // namespace orvo
