"""Sound levels of the sound rows.

Each row's eight octave-band sound power levels follow a spectrum shape
relative to 500 Hz; the 500 Hz level is chosen so that the A-weighted sound
pressure level (room damping 4 dB, as the calculation library computes it)
hits a target that runs log-linearly from about 15 dB at the low end of a
product's range to about 45 dB at the high end.
"""

import math

A_WEIGHTING = (-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1)
ROOM_DAMPING = 4.0

SHAPE_DIFFUSER = (6, 4, 2, 0, -2, -5, -10, -16)
SHAPE_VALVE = (2, 3, 3, 0, -1, -3, -7, -12)

LEVEL_LOW = 15.0   # dB(A) at the low end of a product's range
LEVEL_HIGH = 45.0  # dB(A) at the high end


def lpa(levels, room_damping=ROOM_DAMPING):
    """A-weighted sound pressure level of eight band levels (pairwise energetic sum)."""
    total = None
    for lw, a in zip(levels, A_WEIGHTING):
        level = lw + a - room_damping
        if total is None:
            total = level
        else:
            hi, lo = max(total, level), min(total, level)
            total = hi + 10.0 * math.log10(1.0 + 10.0 ** (-(hi - lo) / 10.0))
    return total


def fraction(value, low, high):
    """Position of value between low and high on a log scale, clamped to 0..1."""
    if high <= low or value <= 0 or low <= 0:
        return 0.0
    t = math.log(value / low) / math.log(high / low)
    return min(1.0, max(0.0, t))


def target_level(t):
    """Target dB(A) at fraction t (0..1) of the product's range."""
    return LEVEL_LOW + (LEVEL_HIGH - LEVEL_LOW) * min(1.0, max(0.0, t))


def bands_for(target, shape):
    """Whole-dB band levels (0..99) with the given shape whose A-level is near target."""
    offset = target - lpa([float(s) for s in shape])
    l500 = round(offset)
    return tuple(int(min(99, max(0, l500 + s))) for s in shape)
