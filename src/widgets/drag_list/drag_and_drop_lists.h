#pragma once

#include "widgets/drag_list/drag_list_section.h"
#include "widgets/drag_list/expansion_state_store.h"

#include <QByteArray>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMimeData;
class QPainter;
class QVBoxLayout;

namespace orvo {

class DragListSectionFrame;

// A reorderable list of sections whose entries are dragged within a section and between
// sections, and whose sections are dragged as a whole (where they allow it). Drags carry the
// list's own MIME types with a token of this list, so drops from another list or program are
// refused. A line shows where a drop would land; the view scrolls near its edges while dragging.
//
// A drop moves the entry or section in the sections' own data, rebuilds the section widgets
// after the event, and then reports the move: new indexes are the final positions.
class DragAndDropLists : public QScrollArea {
    Q_OBJECT
public:
    static constexpr const char* kItemMime = "application/x-orvo-drag-list-item";
    static constexpr const char* kSectionMime = "application/x-orvo-drag-list-section";
    static constexpr int kIndicatorHeight = 2;

    // How a screen dresses its drags; what is left unset keeps the plain look (the dragged widget
    // slightly see-through, a line where the drop would land).
    struct DragLook {
        // Painted over the picture that follows the pointer, in the dragged widget's coordinates.
        std::function<void(QPainter&, const QRect&)> entryFeedback;
        std::function<void(QPainter&, const QRect&)> sectionFeedback;
        // Shown where a dragged section would land, in place of the line (made once, owned here).
        std::function<QWidget*()> sectionTarget;
    };

    explicit DragAndDropLists(QWidget* parent = nullptr);
    ~DragAndDropLists() override;

    void setSections(std::vector<std::shared_ptr<DragListSection>> sections);
    const std::vector<std::shared_ptr<DragListSection>>& sections() const { return m_sections; }
    // The widget the section built, or null before it is built.
    QWidget* sectionWidget(int index) const;
    void setSectionSpacing(int spacing);
    // Empty room above the first section, scrolling with the sections.
    void setLeadingSpace(int height);
    void setDragLook(DragLook look);
    ExpansionStateStore& stateStore() { return m_store; }

    // Drag payloads of this list, and their reading (nothing for payloads of other lists).
    QMimeData* itemMime(int section, int item) const;
    QMimeData* sectionMime(int section) const;
    std::optional<std::pair<int, int>> readItem(const QMimeData* mime) const;
    std::optional<int> readSection(const QMimeData* mime) const;

    // Moves an entry to `insertAt` in the target section's list as it is before the move (what
    // a drop before or after an entry gives); reports the final index. Same place: nothing.
    void dropItem(int fromSection, int fromItem, int toSection, int insertAt);
    void dropSection(int fromSection, int insertAt);

    // Whether the entries and the end target of a section take dropped entries (a closed
    // section refuses them, also while its closing animation still shows them). True by default.
    void setSectionTakesEntries(int section, bool takes);
    bool sectionTakesEntries(int section) const;

    // The insertion line at the top or the bottom edge of `target` (a widget inside the list); for a
    // dragged section the look's section target when there is one, centred on that edge.
    void showIndicator(QWidget* target, bool atTop, bool section = false);
    void hideIndicator();
    QWidget* indicator() const { return m_indicator; }
    QWidget* sectionTargetIndicator() const { return m_sectionTarget; }
    // Drop targets report the pointer while an entry or section moves over them.
    void dragMovedAt(const QPoint& globalPos);

    // Runs a drag of this list; the widgets stay until it ends.
    void runDrag(QMimeData* mime, const QPixmap& pixmap, const QPoint& hotSpot);
    // What a drag shows under the pointer: the dragged widget, slightly see-through, dressed as
    // the look says for an entry or a section.
    QPixmap dragPixmap(QWidget* source, bool section) const;
    bool isDragging() const { return m_dragging; }

signals:
    void itemReordered(int oldItemIndex, int oldSectionIndex, int newItemIndex, int newSectionIndex);
    void sectionReordered(int oldSectionIndex, int newSectionIndex);
    // A drag started here ended (dropped anywhere or cancelled).
    void dragFinished();

private:
    void rebuild();
    void scheduleRebuild();
    DragListBuildParams paramsFor(int index);

    std::vector<std::shared_ptr<DragListSection>> m_sections;
    std::vector<QPointer<DragListSectionFrame>> m_frames;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_indicator = nullptr;
    QWidget* m_sectionTarget = nullptr;
    DragLook m_look;
    ExpansionStateStore m_store;
    QList<bool> m_takesEntries;
    QByteArray m_token;
    bool m_dragging = false;
    bool m_rebuildQueued = false;
    QTimer m_autoScroll;
    int m_autoScrollStep = 0;
};

} // namespace orvo
