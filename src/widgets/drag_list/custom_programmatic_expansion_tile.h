#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>

class QAbstractButton;

namespace orvo {

class ExpansionStateStore;

// The expandable tile of a CustomDragAndDropListExpansion: a header row in the section colour
// that toggles the tile when clicked and shows a "+" button while the pointer is over it, and the
// section's content below, revealed over 200 ms (height ease-in, background ease-out). The open
// state is remembered in the screen's store under the section key and reported after every
// change. A closed tile at rest holds no content at all.
class CustomProgrammaticExpansionTile : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAnimationMs = 200;

    struct Options {
        QString sectionKey;
        QWidget* header = nullptr;              // taken over
        int titleShift = 0;                     // added to the title's left inset (not below 0)
        std::function<QWidget*()> buildContent; // the content column, made when the tile opens
        QColor sectionColor;
        bool startExpanded = false;
        std::function<void(bool)> onExpandedChanged;
        std::function<void()> onAdd;
        bool showAdd = false;
        ExpansionStateStore* stateStore = nullptr;
    };

    explicit CustomProgrammaticExpansionTile(Options options, QWidget* parent = nullptr);
    ~CustomProgrammaticExpansionTile() override;

    bool isExpanded() const { return m_expanded; }
    bool isHovered() const { return m_hovered; }
    void expand();
    void toggle();

    QWidget* headerRow() const { return m_headerRow; }
    QAbstractButton* addButton() const { return m_add; }
    // The content while it exists (open, or closing).
    QWidget* content() const { return m_content; }
    QVariantAnimation* animation() { return &m_animation; }
    // 0 closed .. 1 open, before the curves.
    double progress() const { return m_progress; }
    double heightFactor() const;
    QColor backgroundColor() const;

    void setHovered(bool hovered);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setExpanded(bool expanded);
    void ensureContent();
    void dropContent();
    void animateTo(double target);
    void setProgress(double progress);
    void layoutContent();
    void applyHeaderStyle();

    Options m_options;
    bool m_expanded = false;
    bool m_hovered = false;
    double m_progress = 0.0;
    QVariantAnimation m_animation;
    QWidget* m_headerRow = nullptr;
    QAbstractButton* m_add = nullptr;
    QWidget* m_addTip = nullptr; // the button with its hint
    QWidget* m_clip = nullptr;
    QPointer<QWidget> m_content;
};

} // namespace orvo
