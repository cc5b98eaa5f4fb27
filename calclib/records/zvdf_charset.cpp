// In which charset the database stores each text attribute.
#include "zvdf.h"

namespace {
struct CharsetRange {
  unsigned short first, last;
  short charset;
};

// Closed ranges searched in order, the first one holding the attribute winning; a single attribute
// is a range whose first equals last.
const CharsetRange kCharsets[] = {
    {1562, 1562, 1}, {1674, 1674, 1}, {8520, 8528, 1}, {8530, 8533, 1}, {9520, 9528, 1},
    {9530, 9533, 1}, {9569, 9574, 1}, {9590, 9594, 1},
    {8515, 8517, 6}, {9515, 9517, 6}, {9565, 9567, 6},
    {8508, 8508, 7}, {8510, 8510, 7}, {8512, 8512, 7}, {9508, 9508, 7}, {9510, 9510, 7},
    {9512, 9512, 7}, {9558, 9558, 7}, {9560, 9560, 7}, {9562, 9562, 7},
    {8518, 8518, 8}, {9518, 9518, 8}, {9568, 9568, 8},
};
}  // namespace

// Example: 8525 lies in 8520..8528 and gives 1; 8529 lies in no range and gives 0.
short zvdf_charsetId(unsigned short attribute) {
  for (const CharsetRange& range : kCharsets)
    if (attribute >= range.first && attribute <= range.last) return range.charset;
  return 0;
}
