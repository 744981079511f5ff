#pragma once

#include "widgets/drag_list/custom_programmatic_expansion_tile.h"
#include "widgets/drag_list/drag_list_section.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>

namespace orvo {

// The expandable section type of the channel group tree for DragAndDropLists. Besides what the
// list gives every section, it opens by itself when an entry is held over it for 400 ms while it
// is closed (a closed section refuses dropped entries), shows a "+" button on its header while the
// pointer is over it, hands secondary-button presses anywhere on it to the caller, and reports
// and remembers its open state (per screen, under `sectionKey`).
class CustomDragAndDropListExpansion : public QObject, public DragListSection {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kExpansionDelay{400};

    struct Options {
        std::function<QWidget*()> header; // the title content (made with each section widget)
        int titleShift = 0;               // moves the title along the header row (negative: left)
        QList<DragListItem> items;
        std::function<QWidget*()> emptyContent; // shown instead of the entries when there are none
        bool startExpanded = false;
        QColor sectionColor;
        QString sectionKey;
        bool sectionDraggable = false;
        std::function<void(bool)> onExpandedChanged;
        std::function<void()> onAdd;
        bool showAdd = false;
        std::function<void(const DragListPointerDown&)> onContextMenu;
        // How long an entry is held over the closed section before it opens (tests shorten it).
        std::chrono::milliseconds expansionDelay = kExpansionDelay;
    };

    explicit CustomDragAndDropListExpansion(Options options);
    ~CustomDragAndDropListExpansion() override;

    QList<DragListItem>& items() override { return m_options.items; }
    bool sectionDraggable() const override { return m_options.sectionDraggable; }
    QWidget* generateWidget(const DragListBuildParams& params) override;

    bool isExpanded() const { return m_expanded; }
    // Opens the section when it is closed (the tile animates when it is on screen).
    void expand();

    // The tile of the widget built last, while it exists.
    CustomProgrammaticExpansionTile* tile() const { return m_tile; }
    bool isExpansionTimerActive() const { return m_expansionTimer.isActive(); }
    // The hover timer, run by an entry dragged into and out of the closed section.
    void startExpansionTimer();
    void stopExpansionTimer();

signals:
    void expandedStateChanged(bool expanded);

private:
    void onSetExpansion(bool expanded);
    void setExpandedState(bool expanded);

    Options m_options;
    bool m_expanded = false;
    QPointer<CustomProgrammaticExpansionTile> m_tile;
    QTimer m_expansionTimer;
    DragListBuildParams m_params;
};

} // namespace orvo
