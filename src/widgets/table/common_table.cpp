#include "widgets/table/common_table.h"

#include "app/app_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/table/selectable_cell_text.h"
#include "widgets/table/table_cell_delegate.h"
#include "widgets/table/table_cell_painter.h"

#include <QAbstractListModel>
#include <QHash>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kPadX = 16;
constexpr int kPadY = 12;
constexpr int kSpinnerSide = 24;
constexpr int kSpinnerPadY = 16;
constexpr int kEmptyPadding = 24;
constexpr int kEmptyAlpha = 153;
constexpr int kSpinnerFrameMs = 33;
constexpr int kEmptyIconSide = 48;
constexpr int kEmptyHintPixels = 12;

// `minContent`: the height host-painted cells need.
int rowHeight(const QList<TableCell>& cells, int width, int minContent = 0) {
    int h = minContent;
    const QList<QRect> rects = TableCellPainter::layoutRow(cells, QRect(0, 0, width - 2 * kPadX, 1));
    for (int i = 0; i < cells.size(); ++i)
        h = std::max(h, TableCellPainter::sizeHint(cells[i], rects[i].width()).height());
    return h + 2 * kPadY;
}

} // namespace

class CommonTable::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_rows.size()) + (m_loading ? 1 : 0);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && !isSpinner(index) && index.row() < m_rows.size()) {
            QStringList texts;
            for (const TableCell& c : m_rows[index.row()])
                texts << c.text;
            return texts.join(u' '); // for accessibility and searching, not drawn
        }
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    bool isSpinner(const QModelIndex& index) const { return m_loading && index.row() == m_rows.size(); }
    const TableRow* row(const QModelIndex& index) const {
        return index.row() >= 0 && index.row() < m_rows.size() ? &m_rows[index.row()] : nullptr;
    }
    const QList<TableRow>& rows() const { return m_rows; }
    bool loading() const { return m_loading; }

    // Rows already shown change in place; further ones are appended, so the view keeps its place.
    void setRows(QList<TableRow> rows) {
        const int oldCount = int(m_rows.size());
        const int newCount = int(rows.size());
        if (newCount < oldCount) {
            beginRemoveRows({}, newCount, oldCount - 1);
            m_rows.resize(newCount);
            endRemoveRows();
        }
        const int common = std::min(oldCount, newCount);
        for (int i = 0; i < common; ++i)
            m_rows[i] = rows[i];
        if (common > 0)
            emit dataChanged(index(0), index(common - 1));
        if (newCount > oldCount) {
            beginInsertRows({}, oldCount, newCount - 1);
            for (int i = oldCount; i < newCount; ++i)
                m_rows.append(std::move(rows[i]));
            endInsertRows();
        }
    }
    void setLoading(bool loading) {
        if (loading == m_loading)
            return;
        const int at = int(m_rows.size());
        if (loading) {
            beginInsertRows({}, at, at);
            m_loading = true;
            endInsertRows();
        } else {
            beginRemoveRows({}, at, at);
            m_loading = false;
            endRemoveRows();
        }
    }

private:
    QList<TableRow> m_rows;
    bool m_loading = false;
};

class CommonTable::Delegate : public TableCellDelegate {
public:
    Delegate(QListView* view, Model* model) : TableCellDelegate(view), m_model(model) {}

    struct HostPainted {
        CellPainter paint;
        int height = 0;
    };

    void setCellPainter(int column, CellPainter painter, int height) {
        m_painters.insert(column, HostPainted{std::move(painter), height});
        m_minContent = 0;
        for (const HostPainted& hosted : std::as_const(m_painters))
            m_minContent = std::max(m_minContent, hosted.height);
    }

    QRect cellRect(const QRect& rowRect, const TableRow& row, int column) const {
        const QList<QRect> rects =
            TableCellPainter::layoutRow(row, rowRect.adjusted(kPadX, kPadY, -kPadX, -kPadY));
        return column >= 0 && column < rects.size() ? rects[column] : QRect();
    }

    QList<Placed> placedCells(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QList<Placed> out;
        const TableRow* row = m_model->row(index);
        if (!row)
            return out;
        const QList<QRect> rects =
            TableCellPainter::layoutRow(*row, option.rect.adjusted(kPadX, kPadY, -kPadX, -kPadY));
        for (int i = 0; i < row->size(); ++i)
            out.push_back({&(*row)[i], rects[i]});
        return out;
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const int width = m_view->viewport()->width();
        if (m_model->isSpinner(index))
            return {width, kSpinnerSide + 2 * kSpinnerPadY};
        const TableRow* row = m_model->row(index);
        return {width, row ? rowHeight(*row, width, m_minContent) : 0};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (m_model->isSpinner(index)) {
            const QRect box(option.rect.center().x() - kSpinnerSide / 2, option.rect.top() + kSpinnerPadY,
                            kSpinnerSide, kSpinnerSide);
            Spinner::paintFrame(*p, box, ThemeHelper::primaryColor(), 2, Spinner::sharedPhase());
            return;
        }
        const bool hovered = option.state & QStyle::State_MouseOver;
        if (hovered)
            p->fillRect(option.rect, ThemeHelper::hoverColor());
        p->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1),
                    ThemeHelper::dividerColor());
        const TableCellPainter::ImageLookup images = imageLookup();
        const QList<Placed> placed = placedCells(option, index);
        for (int column = 0; column < placed.size(); ++column) {
            // A cell outside what is being repainted (one cell of the row, a column) is left alone,
            // and so is the one the selectable text field covers.
            if (!m_dirty.isEmpty() && !m_dirty.intersects(placed[column].rect))
                continue;
            if (index.row() == m_coveredRow && column == m_coveredColumn)
                continue;
            const auto hosted = m_painters.constFind(column);
            if (hosted == m_painters.cend()) {
                TableCellPainter::paint(*p, placed[column].rect, *placed[column].cell, images);
                continue;
            }
            p->save();
            p->setClipRect(placed[column].rect, Qt::IntersectClip);
            hosted->paint(*p, placed[column].rect, index.row(), hovered);
            p->restore();
        }
    }

    // The region of the paint under way (viewport coordinates).
    void setDirtyRegion(const QRegion& region) { m_dirty = region; }
    // The cell under the selectable text field, which shows its text instead (-1: none).
    void setCovered(int row, int column) {
        m_coveredRow = row;
        m_coveredColumn = column;
    }

private:
    Model* m_model;
    int m_coveredRow = -1;
    int m_coveredColumn = -1;
    QRegion m_dirty;
    QHash<int, HostPainted> m_painters;
    int m_minContent = 0;
};

class CommonTable::Header : public QWidget {
public:
    using QWidget::QWidget;
    void setCells(QList<TableCell> cells) {
        m_cells = std::move(cells);
        updateGeometry();
        update();
    }
    // Room kept at the right for the list's scroll bar, so header and row cells line up.
    void setTrailingInset(int inset) {
        m_inset = inset;
        update();
    }
    QSize sizeHint() const override { return {width(), m_cells.isEmpty() ? 0 : rowHeight(m_cells, width())}; }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return m_cells.isEmpty() ? 0 : rowHeight(m_cells, w) + 1; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::dividerColor());
        const QList<QRect> rects =
            TableCellPainter::layoutRow(m_cells, rect().adjusted(kPadX, kPadY, -kPadX - m_inset, -kPadY - 1));
        for (int i = 0; i < m_cells.size(); ++i)
            TableCellPainter::paint(p, rects[i], m_cells[i]);
    }

private:
    QList<TableCell> m_cells;
    int m_inset = 0;
};

CommonTable::CommonTable(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new Header(this);
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    column->addWidget(m_header);

    m_emptyBox = new QWidget(this);
    auto* emptyColumn = new QVBoxLayout(m_emptyBox);
    emptyColumn->setContentsMargins(kEmptyPadding, kEmptyPadding, kEmptyPadding, kEmptyPadding);
    emptyColumn->setSpacing(8);
    emptyColumn->addStretch(1);
    m_emptyIcon = new QLabel(m_emptyBox);
    m_emptyIcon->setAlignment(Qt::AlignCenter);
    m_emptyIcon->hide();
    emptyColumn->addWidget(m_emptyIcon);
    m_empty = new QLabel(m_emptyBox);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    emptyColumn->addWidget(m_empty);
    m_emptyHint = new QLabel(m_emptyBox);
    m_emptyHint->setAlignment(Qt::AlignCenter);
    m_emptyHint->setWordWrap(true);
    QFont hintFont = m_emptyHint->font();
    hintFont.setPixelSize(kEmptyHintPixels);
    m_emptyHint->setFont(hintFont);
    m_emptyHint->hide();
    emptyColumn->addWidget(m_emptyHint);
    emptyColumn->addStretch(1);
    column->addWidget(m_emptyBox);

    m_list = new QListView(this);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMouseTracking(true);
    m_list->viewport()->setAttribute(Qt::WA_Hover);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_model = new Model(m_list);
    m_list->setModel(m_model);
    m_delegate = new Delegate(m_list, m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->viewport()->installEventFilter(this);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        const QModelIndex index = m_list->indexAt(pos);
        if (m_model->row(index))
            emit rowMenuRequested(index.row(), m_list->viewport()->mapToGlobal(pos));
    });
    m_list->setFixedHeight(310);
    column->addWidget(m_list);

    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &CommonTable::scrolled);
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &CommonTable::hideSelectableCell);
    // Rows that arrive move the end away from where the user stopped: that re-arms the band.
    connect(m_list->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (maximum > 0)
            scrolled(m_list->verticalScrollBar()->value());
    });
    m_spinnerTick.setInterval(kSpinnerFrameMs);
    connect(&m_spinnerTick, &QTimer::timeout, this, [this] {
        if (m_model->loading())
            m_list->viewport()->update(m_list->visualRect(m_model->index(int(m_model->rows().size()))));
    });
    auto applyTheme = [this] {
        QPalette p = m_empty->palette();
        p.setColor(QPalette::WindowText,
                   ThemeHelper::withOpacity(ThemeHelper::secondaryTextColor(), kEmptyAlpha / 255.0));
        m_empty->setPalette(p);
        m_emptyHint->setPalette(p);
        updateEmptyIcon();
        update();
        m_list->viewport()->update();
    };
    applyTheme();
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        connect(theme, &ThemeProvider::changed, this, applyTheme);
    updateBody();
}

CommonTable::~CommonTable() = default;

void CommonTable::setHeaders(QList<TableCell> headers) {
    m_header->setCells(std::move(headers));
}

void CommonTable::setRows(QList<TableRow> rows) {
    hideSelectableCell();
    m_model->setRows(std::move(rows));
    updateBody();
}

void CommonTable::setEmptyText(const QString& text) {
    m_empty->setText(text);
}

void CommonTable::setEmptyIcon(const QIcon& icon) {
    m_emptyIconSource = icon;
    updateEmptyIcon();
}

void CommonTable::updateEmptyIcon() {
    m_emptyIcon->setVisible(!m_emptyIconSource.isNull());
    if (m_emptyIconSource.isNull())
        return;
    TintedIcon tinted(m_emptyIconSource);
    const QColor colour = ThemeHelper::withOpacity(ThemeHelper::secondaryTextColor(), kEmptyAlpha / 255.0);
    m_emptyIcon->setPixmap(tinted.pixmap(QSize(kEmptyIconSide, kEmptyIconSide), colour, devicePixelRatioF()));
}

void CommonTable::setEmptyHint(const QString& hint) {
    m_emptyHint->setText(hint);
    m_emptyHint->setVisible(!hint.isEmpty());
}

QString CommonTable::emptyHint() const {
    return m_emptyHint->text();
}

void CommonTable::setEndMargin(int pixels) {
    m_arming = LoadMoreArming(pixels);
}

void CommonTable::setCellPainter(int column, CellPainter painter, int height) {
    m_delegate->setCellPainter(column, std::move(painter), height);
    m_list->doItemsLayout();
}

void CommonTable::setSelectableColumn(int column) {
    hideSelectableCell();
    m_selectableColumn = column;
    if (column >= 0 && !m_selectable)
        m_selectable = new SelectableCellText(m_list->viewport());
}

void CommonTable::showSelectableCell(int row) {
    if (!m_selectable || row < 0 || row >= m_model->rows().size() ||
        m_selectableColumn >= m_model->rows()[row].size())
        return;
    const QRect rect = cellRect(row, m_selectableColumn);
    if (rect.isEmpty())
        return;
    if (m_selectable->isVisible() && m_selectable->geometry() == rect)
        return;
    m_delegate->setCovered(row, m_selectableColumn);
    m_selectable->showCell(m_model->rows()[row][m_selectableColumn], rect);
    m_list->viewport()->update(rect);
}

void CommonTable::hideSelectableCell() {
    if (!m_selectable || m_selectable->isHidden())
        return;
    m_selectable->hide();
    m_selectable->deselect();
    const QRect was = m_selectable->geometry();
    m_delegate->setCovered(-1, -1);
    m_list->viewport()->update(was);
}

QRect CommonTable::cellRect(int row, int column) const {
    const TableRow* cells = m_model->row(m_model->index(row));
    if (!cells)
        return {};
    const QRect rowRect = m_list->visualRect(m_model->index(row));
    return rowRect.isValid() ? m_delegate->cellRect(rowRect, *cells, column) : QRect();
}

void CommonTable::updateCell(int row, int column) {
    const QRect rect = cellRect(row, column);
    if (rect.intersects(m_list->viewport()->rect()))
        m_list->viewport()->update(rect);
}

void CommonTable::updateColumn(int column) {
    const QRect visible = m_list->viewport()->rect();
    const QModelIndex first = m_list->indexAt(visible.topLeft());
    if (!first.isValid())
        return;
    for (int row = first.row(); row < m_model->rows().size(); ++row) {
        const QRect rowRect = m_list->visualRect(m_model->index(row));
        if (rowRect.top() > visible.bottom())
            break;
        m_list->viewport()->update(m_delegate->cellRect(rowRect, m_model->rows()[row], column));
    }
}

int CommonTable::hoveredRow() const {
    return m_hoveredRow;
}

void CommonTable::setListHeight(int height) {
    if (height > 0) {
        m_list->setFixedHeight(height);
        return;
    }
    m_list->setMinimumHeight(0);
    m_list->setMaximumHeight(QWIDGETSIZE_MAX);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without rows the empty state takes that height, centred in it, and the header keeps its own.
    m_emptyBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void CommonTable::setLoadingMore(bool loading) {
    m_model->setLoading(loading);
    if (loading)
        m_spinnerTick.start();
    else
        m_spinnerTick.stop();
    updateBody();
}

const QList<TableRow>& CommonTable::rows() const {
    return m_model->rows();
}

bool CommonTable::isLoadingMore() const {
    return m_model->loading();
}

QString CommonTable::emptyText() const {
    return m_empty->text();
}

bool CommonTable::isShowingEmptyText() const {
    return m_model->rows().isEmpty() && !m_model->loading();
}

void CommonTable::updateBody() {
    const bool empty = isShowingEmptyText();
    m_emptyBox->setVisible(empty);
    m_list->setVisible(!empty);
    m_header->setTrailingInset(empty ? 0 : m_list->verticalScrollBar()->sizeHint().width());
}

bool CommonTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport() && event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        m_delegate->updateCursor(pos);
        const QModelIndex index = m_list->indexAt(pos);
        m_hoveredRow = m_model->row(index) ? index.row() : -1;
        if (m_selectable && m_hoveredRow >= 0 && cellRect(m_hoveredRow, m_selectableColumn).contains(pos))
            showSelectableCell(m_hoveredRow);
        else if (m_selectable && !m_selectable->hasSelectedText())
            hideSelectableCell();
        emit pointerMoved(m_hoveredRow, pos);
    } else if (watched == m_list->viewport() && event->type() == QEvent::Paint) {
        // Seen before the view paints; every paint of the rows comes with such an event.
        m_delegate->setDirtyRegion(static_cast<QPaintEvent*>(event)->region());
    } else if (watched == m_list->viewport() && event->type() == QEvent::Leave) {
        m_hoveredRow = -1;
        emit pointerMoved(-1, {});
    }
    return QWidget::eventFilter(watched, event);
}

void CommonTable::scrolled(int value) {
    if (m_model->rows().isEmpty())
        return; // the list is not shown
    if (m_arming.onScroll(value, m_list->verticalScrollBar()->maximum()))
        emit loadMore();
}

} // namespace orvo
