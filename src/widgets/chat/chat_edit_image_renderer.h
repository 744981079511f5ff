#pragma once

#include "foundation/delta/delta_embed_renderer.h"

#include <QImage>
#include <QSet>
#include <QSize>
#include <QString>
#include <memory>

namespace orvo {

class ImageSource;

// The editor's image embeds: the picture scaled down to at most kMaxSize, a faint box while it
// loads and the broken-picture box when it cannot be had. A web address is loaded from the
// network, anything else as a local file (the loader decides which files it reads). The
// document is laid out again once a picture arrives.
class ChatEditImageRenderer : public DeltaEmbedRenderer {
public:
    static constexpr QSize kMaxSize{160, 100};

    static ImageSource sourceOf(const QString& address);

    QSizeF size(const DeltaEmbed& embed, QTextDocument& document, int position) override;
    void paint(QPainter& painter, const QRectF& rect, const DeltaEmbed& embed, QTextDocument& document,
               int position) override;

private:
    // The picture as loaded for the editor, null while it loads or when it failed.
    QImage picture(const DeltaEmbed& embed, QTextDocument& document);

    // Sources that could not be loaded (shared with the loads in flight).
    std::shared_ptr<QSet<QString>> m_failed = std::make_shared<QSet<QString>>();
};

} // namespace orvo
