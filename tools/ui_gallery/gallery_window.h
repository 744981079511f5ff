#pragma once

#include <QWidget>

class QBoxLayout;
class QVBoxLayout;

namespace orvo::gallery {

// The gallery page: one section per kit part, drawn in the current theme. Later controls add a
// section with addSection().
class GalleryWindow : public QWidget {
    Q_OBJECT
public:
    explicit GalleryWindow(QWidget* parent = nullptr);

    // A titled section; its row layout receives the demo widgets.
    QBoxLayout* addSection(const QString& title);

    void openDemoModal(bool dismissible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildThemeSection();
    void buildToastSection();
    void buildModalSection();
    void buildSwatches();

    QVBoxLayout* m_sections = nullptr;
};

} // namespace orvo::gallery
