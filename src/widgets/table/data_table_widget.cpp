#include "widgets/table/data_table_widget.h"

#include "app/app_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/table/table_cell_delegate.h"
#include "widgets/table/table_cell_painter.h"
#include "widgets/table/table_pager.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kRadius = 8;
constexpr int kOuterPad = 24;  // left of the first column, right of the last
constexpr int kColumnGap = 56; // between two columns, half on each side
constexpr int kHeadingHeight = 56;
constexpr int kRowMinHeight = 48;
constexpr int kRowPadY = 8;
constexpr int kHeadingPixelSize = 14;
constexpr int kSpinnerDiameter = 36;
constexpr int kSpinnerPadding = 24;

int leftPad(int column) {
    return column == 0 ? kOuterPad : kColumnGap / 2;
}
int rightPad(int column, int columns) {
    return column == columns - 1 ? kOuterPad : kColumnGap / 2;
}

QFont headingFont() {
    QFont f;
    f.setPixelSize(kHeadingPixelSize);
    f.setBold(true);
    return f;
}

} // namespace

class DataTableWidget::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_headings.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole)
            if (const TableCell* c = cell(index))
                return c->text;
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_headings.size())
            return m_headings[section];
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    const TableCell* cell(const QModelIndex& index) const {
        if (!index.isValid() || index.row() >= m_rows.size())
            return nullptr;
        const TableRow& row = m_rows[index.row()];
        return index.column() < row.size() ? &row[index.column()] : nullptr;
    }
    const QStringList& headings() const { return m_headings; }
    const QList<TableRow>& rows() const { return m_rows; }

    void setHeadings(QStringList headings) {
        beginResetModel();
        m_headings = std::move(headings);
        endResetModel();
    }
    void setRows(QList<TableRow> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

private:
    QStringList m_headings;
    QList<TableRow> m_rows;
};

class DataTableWidget::Delegate : public TableCellDelegate {
public:
    Delegate(QTableView* view, Model* model) : TableCellDelegate(view), m_model(model) {}

    QRect cellRect(const QRect& rect, int column) const {
        const int columns = m_model->columnCount();
        return rect.adjusted(leftPad(column), kRowPadY, -rightPad(column, columns), -kRowPadY);
    }

    QList<Placed> placedCells(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (const TableCell* c = m_model->cell(index))
            return {Placed{c, cellRect(option.rect, index.column())}};
        return {};
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const TableCell* c = m_model->cell(index);
        const QSize content = c ? TableCellPainter::sizeHint(*c, c->maxWidth) : QSize();
        const int columns = m_model->columnCount();
        return {content.width() + leftPad(index.column()) + rightPad(index.column(), columns),
                std::max(kRowMinHeight, content.height() + 2 * kRowPadY)};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->fillRect(option.rect, ThemeHelper::cardColor());
        if (index.row() < m_model->rowCount() - 1)
            p->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1),
                        ThemeHelper::data().dividerThemeColor);
        const TableCellPainter::ImageLookup images = imageLookup();
        for (const Placed& placed : placedCells(option, index))
            TableCellPainter::paint(*p, placed.rect, *placed.cell, images);
    }

private:
    Model* m_model;
};

class DataTableWidget::Heading : public QHeaderView {
public:
    Heading(Model* model, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), m_model(model) {
        setSectionsClickable(false);
        setHighlightSections(false);
        setFixedHeight(kHeadingHeight);
        setSectionResizeMode(QHeaderView::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter p(viewport());
            p.fillRect(viewport()->rect(), ThemeHelper::cardColor());
        }
        QHeaderView::paintEvent(event);
        QPainter p(viewport());
        p.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::data().dividerThemeColor);
    }
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override {
        p->save();
        p->fillRect(rect, ThemeHelper::cardColor());
        const int columns = m_model->columnCount();
        const QRect text = rect.adjusted(leftPad(logicalIndex), 0, -rightPad(logicalIndex, columns), 0);
        p->setFont(headingFont());
        p->setPen(ThemeHelper::textColor());
        p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(headingFont())
                        .elidedText(m_model->headings().value(logicalIndex), Qt::ElideRight, text.width()));
        p->restore();
    }

private:
    Model* m_model;
};

DataTableWidget::DataTableWidget(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_body = new QStackedWidget(this);
    m_spinnerPage = new QWidget(m_body);
    auto* spinnerLayout = new QVBoxLayout(m_spinnerPage);
    spinnerLayout->setContentsMargins(kSpinnerPadding, kSpinnerPadding, kSpinnerPadding, kSpinnerPadding);
    m_spinner = new Spinner(kSpinnerDiameter, 4, m_spinnerPage);
    spinnerLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_body->addWidget(m_spinnerPage);

    m_table = new QTableView(m_body);
    m_model = new Model(m_table);
    m_table->setModel(m_model);
    m_table->setHorizontalHeader(new Heading(m_model, m_table));
    m_delegate = new Delegate(m_table, m_model);
    m_table->setItemDelegate(m_delegate);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setShowGrid(false);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setWordWrap(false);
    m_table->setMouseTracking(true);
    m_table->viewport()->setAutoFillBackground(false);
    m_table->setStyleSheet(QStringLiteral("QTableView { background: transparent; }"));
    m_table->viewport()->installEventFilter(this);
    m_body->addWidget(m_table);

    m_emptyPage = new QWidget(m_body);
    auto* emptyLayout = new QVBoxLayout(m_emptyPage);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    m_body->addWidget(m_emptyPage);
    column->addWidget(m_body, 1);

    m_pager = new TablePager(this);
    column->addWidget(m_pager);
    connect(m_pager, &TablePager::pageRequested, this, &DataTableWidget::pageChanged);

    if (auto* theme = AppContext::current().find<ThemeProvider>())
        connect(theme, &ThemeProvider::changed, this, [this] {
            update();
            m_table->viewport()->update();
            m_table->horizontalHeader()->viewport()->update();
        });
    updateBody();
}

DataTableWidget::~DataTableWidget() = default;

void DataTableWidget::setColumns(QStringList headings) {
    m_model->setHeadings(std::move(headings));
    relayoutColumns();
}

void DataTableWidget::setRows(QList<TableRow> rows) {
    m_model->setRows(std::move(rows));
    relayoutColumns();
    updateBody();
}

void DataTableWidget::setLoading(bool loading) {
    m_loading = loading;
    updateBody();
}

void DataTableWidget::setPages(int currentPage, int totalPages) {
    m_pager->setPages(currentPage, totalPages);
}

void DataTableWidget::setEmptyWidget(QWidget* widget) {
    delete m_empty;
    m_empty = widget;
    if (widget)
        m_emptyPage->layout()->addWidget(widget);
}

const QList<TableRow>& DataTableWidget::rows() const {
    return m_model->rows();
}

QWidget* DataTableWidget::currentBody() const {
    if (m_body->currentWidget() == m_emptyPage)
        return m_empty;
    return m_body->currentWidget() == m_spinnerPage ? static_cast<QWidget*>(m_spinner) : m_table;
}

QWidget* DataTableWidget::spinner() const {
    return m_spinner;
}

void DataTableWidget::updateBody() {
    const bool hasRows = !m_model->rows().isEmpty();
    if (m_loading)
        m_body->setCurrentWidget(m_spinnerPage);
    else
        m_body->setCurrentWidget(hasRows ? static_cast<QWidget*>(m_table) : m_emptyPage);
    m_pager->setVisible(hasRows);
}

void DataTableWidget::relayoutColumns() {
    const int columns = m_model->columnCount();
    if (columns == 0)
        return;
    QList<int> widths(columns, 0);
    const QFontMetrics heading(headingFont());
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        int w = heading.horizontalAdvance(m_model->headings()[c]) + 1 + leftPad(c) + rightPad(c, columns);
        for (int r = 0; r < m_model->rowCount(); ++r)
            w = std::max(w, m_delegate->sizeHint({}, m_model->index(r, c)).width());
        widths[c] = w;
        total += w;
    }
    // At least as wide as the card: what is left is shared evenly.
    const int available = m_table->viewport()->width();
    if (total < available) {
        const int extra = available - total;
        for (int c = 0; c < columns; ++c)
            widths[c] += extra * (c + 1) / columns - extra * c / columns;
    }
    for (int c = 0; c < columns; ++c)
        m_table->horizontalHeader()->resizeSection(c, widths[c]);
}

void DataTableWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

void DataTableWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayoutColumns();
}

bool DataTableWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport()) {
        if (event->type() == QEvent::MouseMove)
            m_delegate->updateCursor(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::Resize)
            relayoutColumns();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvo
