#pragma once

class QLineEdit;

namespace orvo {

// Gives a frameless line edit inside an own-painted field the theme's colours: text, a secondary
// placeholder, no ground of its own and a selection in the primary colour. Call it again when
// the theme changes.
void applyLineEditColors(QLineEdit* edit);

} // namespace orvo
