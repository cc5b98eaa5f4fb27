// The drawings of the single shape codes, each a function of the device
// context (141 also of the code). zvdshapepic_draw picks one by shape code.
#pragma once

#include <windows.h>

// Codes 101 to 119 draw with the parts declared in shape_parts.h.
void shapepic_draw_101(HDC dc);
void shapepic_draw_102(HDC dc);
void shapepic_draw_103(HDC dc);
void shapepic_draw_104(HDC dc);
void shapepic_draw_105(HDC dc);
void shapepic_draw_106(HDC dc);
void shapepic_draw_107(HDC dc);
// The short forms of 107 draw at fixed positions. Only the full 107 reads values 1, 7 and 12 and
// the value count.
void shapepic_draw_107_1(HDC dc);
void shapepic_draw_107_2(HDC dc);
void shapepic_draw_107_3(HDC dc);
void shapepic_draw_109(HDC dc);
void shapepic_draw_110(HDC dc);
void shapepic_draw_112(HDC dc);
void shapepic_draw_113(HDC dc);
void shapepic_draw_114(HDC dc);
void shapepic_draw_115(HDC dc);
void shapepic_draw_116(HDC dc);
void shapepic_draw_117(HDC dc);
void shapepic_draw_118(HDC dc);
void shapepic_draw_119(HDC dc);

// Panels, stacked boxes, a bend and a stepped profile follow, each with its dimensions.
void shapepic_draw_120(HDC dc);
void shapepic_draw_121(HDC dc);
void shapepic_draw_122(HDC dc);
void shapepic_draw_123(HDC dc);
void shapepic_draw_124(HDC dc);
void shapepic_draw_125(HDC dc);
void shapepic_draw_126(HDC dc);
void shapepic_draw_127(HDC dc);
void shapepic_draw_128(HDC dc);
void shapepic_draw_129(HDC dc);
void shapepic_draw_130(HDC dc);
void shapepic_draw_131(HDC dc);
void shapepic_draw_132(HDC dc);
void shapepic_draw_133(HDC dc);

void shapepic_draw_140(HDC dc);
// The code decides whether the lower rectangle gets its diagonal, which is drawn only for 141.
void shapepic_draw_141(int code, HDC dc);
void shapepic_draw_150(HDC dc);
// Connection on the left face, on the front, and on top. Each form switches between its full and
// short layouts at 6 values.
void shapepic_draw_160_1(HDC dc);
void shapepic_draw_160_2(HDC dc);
void shapepic_draw_160_3(HDC dc);
void shapepic_draw_163(HDC dc);
void shapepic_draw_164(HDC dc);
void shapepic_draw_165(HDC dc);
void shapepic_draw_170(HDC dc);
void shapepic_draw_180(HDC dc);
void shapepic_draw_191(HDC dc);
void shapepic_draw_192(HDC dc);
