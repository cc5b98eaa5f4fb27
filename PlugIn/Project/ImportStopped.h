// The line an import ends with when a block stopped it: how many of the
// project's blocks are in the host, at which block it stopped and why, so
// that the blocks never imported are not passed over in silence. Pure,
// tested without Win32.
#pragma once

#include <string>

// Why a block stopped the import.
enum ImportStop {
  IMPORT_STOP_FAILED,     // the host could not be reached, or a hood, light or device failed
  IMPORT_STOP_CANCELLED,  // the designer cancelled the block's dialog
};

// "Import stopped at block 2 of 6 (it failed): 1 of 6 blocks imported." for
// the block number stoppedAt (from 1) of blocks, imported of them imported.
// A block counts as imported when the import went on after it: its hoods,
// lights and devices are parts of the host; a text or package of it that
// failed was reported on its own.
std::string ImportStoppedText(int stoppedAt, int blocks, int imported, ImportStop why);
