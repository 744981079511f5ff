#pragma once

#include "foundation/delta/delta_embed_renderer.h"

#include <QImage>
#include <QSize>

namespace orvo {

// The editor's image embeds: the picture at its own size up to kMaxSize, a faint box while it
// loads and the broken-picture box when it cannot be had. The address is read as message
// addresses are (ImageSource::fromAddress): a web address from the network, a local file only
// inside the client's own folders. ChatTextEdit lays the document out again once a picture
// arrives.
class ChatEditImageRenderer : public DeltaEmbedRenderer {
public:
    static constexpr QSize kMaxSize{160, 100};

    QSizeF size(const DeltaEmbed& embed, QTextDocument& document, int position) override;
    void paint(QPainter& painter, const QRectF& rect, const DeltaEmbed& embed, QTextDocument& document,
               int position) override;

private:
    // The picture as loaded for the editor, null while it loads or when it failed.
    static QImage picture(const DeltaEmbed& embed);
};

} // namespace orvo
