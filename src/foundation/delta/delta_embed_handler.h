#pragma once

#include "foundation/delta/delta_embed_renderer.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QTextObjectInterface>
#include <memory>

class QTextDocument;

namespace orvo {

// The object handler of delta embeds in a QTextDocument's layout: sizes and draws each embed
// with the renderer registered for its kind ("image", "video", "timeStamp", …). An embed with
// no renderer is drawn as a small outlined box, so it stays visible and selectable.
class DeltaEmbedHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit DeltaEmbedHandler(QObject* parent = nullptr);

    void setRenderer(const QString& embedType, std::shared_ptr<DeltaEmbedRenderer> renderer);
    DeltaEmbedRenderer* renderer(const QString& embedType) const;

    // Registers this handler with the document's current layout (again after a layout change).
    void install(QTextDocument& document);

    // Lays out again the embeds of one kind (all kinds when empty), e.g. once an image arrived.
    static void refresh(QTextDocument& document, const QString& embedType = {});

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    QHash<QString, std::shared_ptr<DeltaEmbedRenderer>> m_renderers;
};

} // namespace orvo
