#pragma once

class QScrollBar;

namespace orvo {

// The kit's thin vertical scroll bar of lists and grids: 6 px wide with 3 px rounded ends, a
// handle of the text colour at 25 % on a transparent track, no arrows. Restyled on every theme
// change for as long as the bar lives.
void useThinScrollBar(QScrollBar* bar);

} // namespace orvo
