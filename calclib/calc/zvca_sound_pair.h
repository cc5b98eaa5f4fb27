// Internal: the pair of measured rows between which a sound level is
// interpolated, shared by the sound power and the diagram's isolines.
#pragma once

// Chooses, among count values, the lower row (the largest value at or below
// t) and the upper row (the smallest value at or above t), the earliest row
// on ties; below all values the two lowest, above all the two highest
// (distinct values where there are). false with fewer than two rows.
bool zvca_sound_pair(const float* values, int count, float t, int* lower, int* upper);
