#include "widgets/drag_list/custom_drag_and_drop_list_expansion.h"

#include "widgets/drag_list/custom_programmatic_expansion_tile.h"
#include "widgets/drag_list/drag_and_drop_lists.h"

#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kEndTargetHeight = 10;

// The section's outer widget: hands secondary-button presses to the caller, and while the
// section is closed it is the drop target over its whole area that starts the hover timer for a
// dragged entry and never accepts anything.
class SectionBody : public QWidget {
public:
    SectionBody(CustomDragAndDropListExpansion* section,
                std::function<void(const DragListPointerDown&)> onContextMenu)
        : m_section(section), m_onContextMenu(std::move(onContextMenu)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    void setClosed(bool closed) {
        setAcceptDrops(closed);
        if (!closed)
            m_section->stopExpansionTimer();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton && m_onContextMenu) {
            m_onContextMenu(
                {event->globalPosition().toPoint(), mapTo(window(), event->position().toPoint())});
            event->accept();
            return;
        }
        event->ignore();
    }
    void dragEnterEvent(QDragEnterEvent* event) override {
        // Only entries reach the timer; a dragged section goes on to the list around.
        if (!event->mimeData()->hasFormat(QLatin1String(DragAndDropLists::kItemMime))) {
            event->ignore();
            return;
        }
        m_section->startExpansionTimer();
        // Taken only to hear the moves and the leave; every move answers that nothing lands here.
        event->accept();
    }
    void dragMoveEvent(QDragMoveEvent* event) override { event->ignore(); }
    void dragLeaveEvent(QDragLeaveEvent*) override { m_section->stopExpansionTimer(); }
    void dropEvent(QDropEvent* event) override {
        m_section->stopExpansionTimer();
        event->ignore();
    }

private:
    CustomDragAndDropListExpansion* m_section;
    std::function<void(const DragListPointerDown&)> m_onContextMenu;
};

} // namespace

CustomDragAndDropListExpansion::CustomDragAndDropListExpansion(Options options)
    : m_options(std::move(options)), m_expanded(m_options.startExpanded) {
    m_expansionTimer.setSingleShot(true);
    connect(&m_expansionTimer, &QTimer::timeout, this, &CustomDragAndDropListExpansion::expand);
}

CustomDragAndDropListExpansion::~CustomDragAndDropListExpansion() = default;

QWidget* CustomDragAndDropListExpansion::generateWidget(const DragListBuildParams& params) {
    m_params = params;
    auto* body = new SectionBody(this, m_options.onContextMenu);

    CustomProgrammaticExpansionTile::Options tile;
    tile.sectionKey = m_options.sectionKey;
    tile.header = m_options.header ? m_options.header() : nullptr;
    tile.titleShift = m_options.titleShift;
    tile.sectionColor = m_options.sectionColor;
    tile.startExpanded = m_options.startExpanded;
    tile.onExpandedChanged = [this](bool expanded) { onSetExpansion(expanded); };
    tile.onAdd = m_options.onAdd;
    tile.showAdd = m_options.showAdd;
    tile.stateStore = params.stateStore;
    // The entries, or the empty content, then always the end-of-section target.
    tile.buildContent = [this, params]() -> QWidget* {
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (m_options.items.isEmpty()) {
            if (m_options.emptyContent)
                if (QWidget* empty = m_options.emptyContent())
                    layout->addWidget(empty);
        } else {
            for (int i = 0; i < m_options.items.size(); ++i)
                if (QWidget* entry = params.wrapItem(i))
                    layout->addWidget(entry);
        }
        if (params.endTarget)
            layout->addWidget(params.endTarget(kEndTargetHeight));
        return column;
    };
    auto* built = new CustomProgrammaticExpansionTile(std::move(tile), body);
    body->layout()->addWidget(built);
    m_tile = built;

    // The tile reads the remembered state; the section follows it at once (the caller hears of a
    // difference after the first frame).
    setExpandedState(built->isExpanded());
    auto follow = [body](bool expanded) { body->setClosed(!expanded); };
    follow(m_expanded);
    connect(this, &CustomDragAndDropListExpansion::expandedStateChanged, body, follow);
    return body;
}

void CustomDragAndDropListExpansion::setExpandedState(bool expanded) {
    const bool changed = expanded != m_expanded;
    m_expanded = expanded;
    if (m_params.lists)
        m_params.lists->setSectionTakesEntries(m_params.sectionIndex, expanded);
    if (changed)
        emit expandedStateChanged(expanded);
}

void CustomDragAndDropListExpansion::expand() {
    if (m_expanded)
        return;
    setExpandedState(true);
    if (m_tile)
        m_tile->expand();
}

void CustomDragAndDropListExpansion::onSetExpansion(bool expanded) {
    setExpandedState(expanded);
    if (m_options.onExpandedChanged)
        m_options.onExpandedChanged(expanded);
}

void CustomDragAndDropListExpansion::startExpansionTimer() {
    m_expansionTimer.stop();
    m_expansionTimer.start(m_options.expansionDelay);
}

void CustomDragAndDropListExpansion::stopExpansionTimer() {
    m_expansionTimer.stop();
}

} // namespace orvo
