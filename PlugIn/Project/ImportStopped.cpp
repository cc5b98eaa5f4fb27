/*
 * Builds the line an import ends with when a block stops it; the " of N" part is built once and
 * used twice.
 */
#include "ImportStopped.h"

std::string ImportStoppedText(int stoppedAt, int blocks, int imported, ImportStop why) {
  const std::string of = " of " + std::to_string(blocks);
  return "Import stopped at block " + std::to_string(stoppedAt) + of +
         (why == IMPORT_STOP_CANCELLED ? " (cancelled): " : " (it failed): ") + std::to_string(imported) + of +
         " blocks imported.";
}
