#pragma once

#include <QWidget>

namespace orvo {

// The template step while the templates load: its two columns with still blocks (the texts, one
// template button and a row of four more; the structure panel with three sub-channel rows and
// three role placeholders).
class ChannelTemplateSkeleton : public QWidget {
    Q_OBJECT
public:
    explicit ChannelTemplateSkeleton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo
