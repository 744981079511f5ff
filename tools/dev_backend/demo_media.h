#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

namespace orvo::dev {

class DevBackend;

// The demo pictures of the development backend, served at GET "/dev/media/<kind>/<name>".
// Each kind is one row of a table, drawn with QPainter from the name alone (shapes and
// gradients, no text, since the backend has no GUI), so an address always shows the same
// picture. A name is any text ending in the row's extension; anything else answers 404.
// Seeded records point at these addresses (demoMediaUrl); a new kind of picture is a new row.
struct DemoMediaKind {
    const char* kind;
    const char* extension; // "png", "jpg" or "svg"
    QSize size;            // empty for the broken bytes
    const char* use;       // what the pictures stand for, for --help
};

// The rows, in the order --help lists them.
QList<DemoMediaKind> demoMediaKinds();

struct DemoPicture {
    QByteArray bytes;
    QByteArray contentType;
};
// The picture of `kind` named `name`; nothing for an unknown kind or a name without the kind's
// extension.
std::optional<DemoPicture> drawDemoMedia(const QString& kind, const QString& name);

// "http://127.0.0.1:<port>/dev/media/<kind>/<name>" on this backend.
QString demoMediaUrl(const DevBackend& backend, const QString& kind, const QString& name);

// One line per kind, for --help.
QString demoMediaHelp();

} // namespace orvo::dev
