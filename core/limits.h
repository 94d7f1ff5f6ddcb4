#pragma once

/*
 * How much text the program's boxes hold. The boxes refuse more, and a draft
 * that holds more than a box takes was not written by this program.
 */

namespace ui {

// The most a single-line box holds. Qt lays a line's whole text out again at every paint, so a
// box with megabytes in it would freeze the window; this much stays quick and is more than any
// answer needs.
inline constexpr int kLineLimit = 10000;
// The most one paste or drop adds to a multi-line box, for the same reason.
inline constexpr int kPasteLimit = 100000;
// The most a multi-line box holds in all, however many pastes and keys brought it there.
inline constexpr int kAreaLimit = 1000000;

} // namespace ui
