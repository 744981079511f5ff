#include "foundation/delta/delta_embed_handler.h"

#include "foundation/delta/delta_embed.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

namespace orvo {

DeltaEmbedHandler::DeltaEmbedHandler(QObject* parent) : QObject(parent) {}

void DeltaEmbedHandler::setRenderer(const QString& embedType, std::shared_ptr<DeltaEmbedRenderer> renderer) {
    m_renderers.insert(embedType, std::move(renderer));
}

DeltaEmbedRenderer* DeltaEmbedHandler::renderer(const QString& embedType) const {
    auto it = m_renderers.constFind(embedType);
    return it == m_renderers.constEnd() ? nullptr : it->get();
}

void DeltaEmbedHandler::install(QTextDocument& document) {
    document.documentLayout()->registerHandler(DeltaEmbed::ObjectType, this);
}

void DeltaEmbedHandler::refresh(QTextDocument& document, const QString& embedType) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const auto embed = DeltaEmbed::fromCharFormat(fragment.charFormat());
            if (embed && (embedType.isEmpty() || embed->type == embedType))
                document.markContentsDirty(fragment.position(), fragment.length());
        }
    }
}

QSizeF DeltaEmbedHandler::intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) {
    const auto embed = DeltaEmbed::fromCharFormat(format);
    if (!embed || !document)
        return {};
    if (DeltaEmbedRenderer* r = renderer(embed->type))
        return r->size(*embed, *document, position);
    const qreal side = QFontMetricsF(document->defaultFont()).height();
    return {side, side};
}

void DeltaEmbedHandler::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document,
                                   int position, const QTextFormat& format) {
    const auto embed = DeltaEmbed::fromCharFormat(format);
    if (!embed || !document || !painter)
        return;
    if (DeltaEmbedRenderer* r = renderer(embed->type)) {
        painter->save();
        r->paint(*painter, rect, *embed, *document, position);
        painter->restore();
        return;
    }
    painter->save();
    QPen pen = painter->pen();
    pen.setWidthF(1);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(rect.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    painter->restore();
}

} // namespace orvo
