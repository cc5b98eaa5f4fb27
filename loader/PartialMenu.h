#pragma once

// Loads "Kerlo.cuix" from the vendor's ProgramData folder, else from the
// loader's folder (skipped when that folder is unknown).
void LoadPartialMenu(const char* loaderFolder);
