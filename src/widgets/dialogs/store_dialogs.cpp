#include "widgets/dialogs/store_dialogs.h"

#include "pages/store/cdk_page.h"
#include "pages/store/consume_record_page.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/dialog_card.h"
#include "widgets/dialogs/store_close_button.h"
#include "widgets/dialogs/texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/overlay/overlay_host.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orvo {

namespace {

// The frame of both dialogs: a title row with the store's close button over the page it holds.
class StoreDialogCard : public DialogCard {
public:
    StoreDialogCard(const QString& title, int maxWidth, QWidget* page, QWidget* parent = nullptr)
        : DialogCard(16, parent), m_maxWidth(maxWidth) {
        setObjectName(QStringLiteral("StoreDialog"));
        setMaximumWidth(maxWidth);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 24, 24, 24);
        column->setSpacing(16);
        auto* row = new QHBoxLayout;
        row->addWidget(new ThemedLabel(title, &ThemeHelper::textColor, 24, this, QFont::Bold));
        row->addStretch(1);
        row->addWidget(new StoreCloseButton([this] { closeWith(); }, this));
        column->addLayout(row);
        page->setParent(this);
        column->addWidget(page, 1);
    }
    QSize sizeHint() const override { return {m_maxWidth, DialogCard::sizeHint().height()}; }

private:
    int m_maxWidth;
};

} // namespace

DialogCard* openStoreDialog(QWidget* context, const QString& title, int maxWidth, QWidget* page) {
    OverlayHost* host = DialogCard::hostFor(context, title);
    if (!host) {
        delete page;
        return nullptr;
    }
    ModalOptions options;
    options.barrierColor = Qt::transparent;
    options.placeCard = [](const QRect& area, const QSize& hint) {
        const QRect inner = area.adjusted(24, 24, -24, -24);
        const QSize size(std::min(hint.width(), inner.width()), std::min(hint.height(), inner.height()));
        return QRect(inner.center() - QPoint(size.width() / 2, size.height() / 2), size);
    };
    auto* card = new StoreDialogCard(title, maxWidth, page);
    host->openModal(card, options);
    return card;
}

void showConsumeRecordDialog(QWidget* context) {
    openStoreDialog(context, store_dialog_texts::kConsumeRecords, 980, new ConsumeRecordPage);
}

void showCdkDialog(QWidget* context) {
    openStoreDialog(context, store_dialog_texts::kCdk, 880, new CDKPage);
}

} // namespace orvo
