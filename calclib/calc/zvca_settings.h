// Internal: the module-wide calculation settings for the library's own readers.
#pragma once

// Room damping in dB that the sound pressure levels subtract.
float zvca_current_roomdamp();
