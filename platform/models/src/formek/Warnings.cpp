// The library never shows a warning box; the mode is only remembered.
#include "Formek640.h"

static int g_warningMode = 0;

extern "C" FK_API int fk_warningmode_set(int mode)
{
    int previous = g_warningMode;
    g_warningMode = mode;
    return previous;
}
