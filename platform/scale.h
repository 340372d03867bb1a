#pragma once
// Internal: the desktop's scale as the whole factor by which the design's pixels are enlarged:
// each design pixel becomes an N x N block of screen pixels. The backends read the desktop's dots
// per inch their own way; the factor is the same on both.

namespace kronvel {

// 96 dots per inch is 100 %. The scale rounded to the nearest whole number, halves up, at least
// 1: 120 (125 %) gives 1, 144 (150 %) and 192 (200 %) give 2, 288 (300 %) gives 3.
int WholeScale(int dotsPerInch);

} // namespace kronvel
