#pragma once

#include <QIcon>

namespace orvo::gallery {

// Small glyph icons drawn in code for the demos (the product brings its own icon set).
enum class DemoGlyph { Lock, Shield, Check, Bell, Gear, Trash, Person };
QIcon demoIcon(DemoGlyph glyph);

} // namespace orvo::gallery
