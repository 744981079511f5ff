#include "widgets/drag_list/drag_and_drop_lists.h"

#include "theme/theme_helper.h"
#include "widgets/drag_list/drag_list_end_target.h"
#include "widgets/drag_list/drag_list_entry.h"
#include "widgets/drag_list/drag_list_section_frame.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QUuid>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kAutoScrollBand = 28;
constexpr int kAutoScrollStep = 8;
constexpr int kAutoScrollMs = 16;
constexpr qreal kFeedbackOpacity = 0.85;

class Indicator : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ThemeHelper::primaryColor());
    }
};

// "token:a:b": the list that made it, then the indexes.
QList<QByteArray> payload(const QMimeData* mime, const char* type, const QByteArray& token, int fields) {
    if (!mime || !mime->hasFormat(QLatin1String(type)))
        return {};
    const QList<QByteArray> parts = mime->data(QLatin1String(type)).split(':');
    if (parts.size() != fields + 1 || parts[0] != token)
        return {};
    return parts.mid(1);
}

std::optional<int> index(const QByteArray& text, int size) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 0 || v >= size)
        return std::nullopt;
    return v;
}

} // namespace

DragAndDropLists::DragAndDropLists(QWidget* parent)
    : QScrollArea(parent), m_token(QUuid::createUuid().toByteArray(QUuid::Id128)) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    m_content = new QWidget(this);
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addStretch();
    setWidget(m_content);
    // setWidget turns the background on; the list stays see-through over what lies behind it.
    m_content->setAutoFillBackground(false);
    m_indicator = new Indicator(m_content);
    m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_indicator->hide();
    m_autoScroll.setInterval(kAutoScrollMs);
    connect(&m_autoScroll, &QTimer::timeout, this, [this] {
        QScrollBar* bar = verticalScrollBar();
        bar->setValue(bar->value() + m_autoScrollStep);
    });
}

DragAndDropLists::~DragAndDropLists() = default;

void DragAndDropLists::setSections(std::vector<std::shared_ptr<DragListSection>> sections) {
    m_sections = std::move(sections);
    rebuild();
}

QWidget* DragAndDropLists::sectionWidget(int index) const {
    if (index < 0 || index >= int(m_frames.size()) || !m_frames[index])
        return nullptr;
    return m_frames[index]->content();
}

void DragAndDropLists::setSectionSpacing(int spacing) {
    m_column->setSpacing(spacing);
}

void DragAndDropLists::setLeadingSpace(int height) {
    m_column->setContentsMargins(0, std::max(0, height), 0, 0);
}

void DragAndDropLists::setDragLook(DragLook look) {
    m_look = std::move(look);
    delete m_sectionTarget;
    m_sectionTarget = nullptr;
    if (m_look.sectionTarget) {
        m_sectionTarget = m_look.sectionTarget();
        m_sectionTarget->setParent(m_content);
        m_sectionTarget->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_sectionTarget->hide();
    }
}

DragListBuildParams DragAndDropLists::paramsFor(int index) {
    DragListBuildParams params;
    params.lists = this;
    params.sectionIndex = index;
    params.stateStore = &m_store;
    params.wrapItem = [this, index](int item) -> QWidget* {
        QList<DragListItem>& items = m_sections[index]->items();
        if (item < 0 || item >= items.size())
            return nullptr;
        const DragListItem& entry = items[item];
        return new DragListEntry(this, index, item, entry.canDrag, entry.build ? entry.build() : nullptr);
    };
    params.endTarget = [this, index](int height) -> QWidget* {
        return new DragListEndTarget(this, index, height);
    };
    return params;
}

void DragAndDropLists::rebuild() {
    m_rebuildQueued = false;
    hideIndicator();
    // Old widgets go after the event that may be running inside one of them.
    for (const auto& frame : m_frames)
        if (frame) {
            frame->hide();
            frame->deleteLater();
        }
    m_frames.clear();
    m_takesEntries = QList<bool>(int(m_sections.size()), true);
    for (int i = 0; i < int(m_sections.size()); ++i) {
        auto* frame = new DragListSectionFrame(this, i, m_sections[i]->sectionDraggable(), m_content);
        m_column->insertWidget(m_column->count() - 1, frame);
        frame->setContent(m_sections[i]->generateWidget(paramsFor(i)));
        m_frames.push_back(frame);
    }
    m_indicator->raise();
    if (m_sectionTarget)
        m_sectionTarget->raise();
}

void DragAndDropLists::scheduleRebuild() {
    if (m_dragging || m_rebuildQueued) {
        m_rebuildQueued = true; // runDrag rebuilds once the drag has ended
        return;
    }
    m_rebuildQueued = true;
    QTimer::singleShot(0, this, [this] {
        if (m_rebuildQueued && !m_dragging)
            rebuild();
    });
}

QMimeData* DragAndDropLists::itemMime(int section, int item) const {
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kItemMime),
                  m_token + ':' + QByteArray::number(section) + ':' + QByteArray::number(item));
    return mime;
}

QMimeData* DragAndDropLists::sectionMime(int section) const {
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(kSectionMime), m_token + ':' + QByteArray::number(section));
    return mime;
}

std::optional<std::pair<int, int>> DragAndDropLists::readItem(const QMimeData* mime) const {
    const QList<QByteArray> parts = payload(mime, kItemMime, m_token, 2);
    if (parts.isEmpty())
        return std::nullopt;
    const auto section = index(parts[0], int(m_sections.size()));
    if (!section)
        return std::nullopt;
    const auto item = index(parts[1], int(m_sections[*section]->items().size()));
    if (!item)
        return std::nullopt;
    return std::pair{*section, *item};
}

std::optional<int> DragAndDropLists::readSection(const QMimeData* mime) const {
    const QList<QByteArray> parts = payload(mime, kSectionMime, m_token, 1);
    if (parts.isEmpty())
        return std::nullopt;
    const auto section = index(parts[0], int(m_sections.size()));
    if (!section || !m_sections[*section]->sectionDraggable())
        return std::nullopt;
    return section;
}

void DragAndDropLists::dropItem(int fromSection, int fromItem, int toSection, int insertAt) {
    const int sections = int(m_sections.size());
    if (fromSection < 0 || fromSection >= sections || toSection < 0 || toSection >= sections)
        return;
    QList<DragListItem>& source = m_sections[fromSection]->items();
    QList<DragListItem>& target = m_sections[toSection]->items();
    if (fromItem < 0 || fromItem >= source.size() || insertAt < 0 || insertAt > target.size())
        return;
    const int finalIndex = fromSection == toSection && fromItem < insertAt ? insertAt - 1 : insertAt;
    if (fromSection == toSection && finalIndex == fromItem)
        return;
    DragListItem moved = source.takeAt(fromItem);
    target.insert(finalIndex, std::move(moved));
    scheduleRebuild();
    emit itemReordered(fromItem, fromSection, finalIndex, toSection);
}

void DragAndDropLists::dropSection(int fromSection, int insertAt) {
    const int sections = int(m_sections.size());
    if (fromSection < 0 || fromSection >= sections || insertAt < 0 || insertAt > sections)
        return;
    const int finalIndex = fromSection < insertAt ? insertAt - 1 : insertAt;
    if (finalIndex == fromSection)
        return;
    auto moved = m_sections[fromSection];
    m_sections.erase(m_sections.begin() + fromSection);
    m_sections.insert(m_sections.begin() + finalIndex, std::move(moved));
    scheduleRebuild();
    emit sectionReordered(fromSection, finalIndex);
}

void DragAndDropLists::setSectionTakesEntries(int section, bool takes) {
    if (section >= 0 && section < m_takesEntries.size())
        m_takesEntries[section] = takes;
}

bool DragAndDropLists::sectionTakesEntries(int section) const {
    return section >= 0 && section < m_takesEntries.size() && m_takesEntries[section];
}

void DragAndDropLists::showIndicator(QWidget* target, bool atTop, bool section) {
    if (!target)
        return;
    const QPoint topLeft = target->mapTo(m_content, QPoint(0, 0));
    const int y = atTop ? topLeft.y() : topLeft.y() + target->height();
    if (section && m_sectionTarget) {
        m_indicator->hide();
        const int h = m_sectionTarget->sizeHint().height();
        m_sectionTarget->setGeometry(topLeft.x(), std::max(0, y - h / 2), target->width(), h);
        m_sectionTarget->show();
        m_sectionTarget->raise();
        return;
    }
    if (m_sectionTarget)
        m_sectionTarget->hide();
    m_indicator->setGeometry(topLeft.x(), std::max(0, y - kIndicatorHeight / 2), target->width(),
                             kIndicatorHeight);
    m_indicator->show();
    m_indicator->raise();
}

void DragAndDropLists::hideIndicator() {
    m_indicator->hide();
    if (m_sectionTarget)
        m_sectionTarget->hide();
}

void DragAndDropLists::dragMovedAt(const QPoint& globalPos) {
    const int y = viewport()->mapFromGlobal(globalPos).y();
    if (y < kAutoScrollBand)
        m_autoScrollStep = -kAutoScrollStep;
    else if (y > viewport()->height() - kAutoScrollBand)
        m_autoScrollStep = kAutoScrollStep;
    else
        m_autoScrollStep = 0;
    if (m_autoScrollStep == 0)
        m_autoScroll.stop();
    else if (!m_autoScroll.isActive())
        m_autoScroll.start();
}

QPixmap DragAndDropLists::dragPixmap(QWidget* source, bool section) const {
    const QPixmap shot = source->grab();
    QPixmap feedback(shot.size());
    feedback.setDevicePixelRatio(shot.devicePixelRatio());
    feedback.fill(Qt::transparent);
    QPainter p(&feedback);
    p.setOpacity(kFeedbackOpacity);
    p.drawPixmap(0, 0, shot);
    p.setOpacity(1.0);
    const auto& dress = section ? m_look.sectionFeedback : m_look.entryFeedback;
    if (dress)
        dress(p, source->rect());
    return feedback;
}

void DragAndDropLists::runDrag(QMimeData* mime, const QPixmap& pixmap, const QPoint& hotSpot) {
    if (m_dragging) {
        delete mime;
        return;
    }
    m_dragging = true;
    // Parented here: the widget that started the drag may be rebuilt while it runs.
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    drag->setHotSpot(hotSpot);
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    if (drag)
        drag->deleteLater();
    m_dragging = false;
    m_autoScroll.stop();
    hideIndicator();
    emit dragFinished();
    if (m_rebuildQueued) {
        m_rebuildQueued = false;
        scheduleRebuild();
    }
}

} // namespace orvo
