#include "platform/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>

LineSpan lines_reaching_canvas(Canvas& canvas, double y, double line_height) {
  // Line k shows when its top stands within the reach of the canvas's rows,
  // a pixel more for the callers' rounding of its place.
  const double reach = canvas.text_reach() + 1.0;
  const double above = -reach - y, below = canvas.height() + reach - y;  // the room for line_height * k
  if (line_height == 0) return above <= 0 && 0 <= below ? LineSpan{0, LLONG_MAX} : LineSpan{};
  const double first = std::max(0.0, std::ceil((line_height > 0 ? above : below) / line_height));
  const double last = std::floor((line_height > 0 ? below : above) / line_height);
  if (last < first) return {};
  return {static_cast<long long>(first), static_cast<long long>(std::min(last, 0x1p62))};
}
