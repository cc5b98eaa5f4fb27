"""Shape data (attribute 1110) of the devices: value 0 is the shape code,
then the measures in mm in the order the shape drawing reads them. Each
function gives the full list for a connection diameter d (or a rectangular
size); callers cut it where a variant asks for fewer values."""


def _r5(x):
    return int(round(x / 5.0) * 5)


def round_diffuser(code, d):            # 101, 111: neck, rim, disc, skirt
    return [code, d, 2 * d + 50, _r5(1.6 * d), 40]


def plenum_diffuser(code, d):           # 102, 115, 110: box, neck, rim, disc, box h, neck h, skirt
    return [code, d + 200, d, 2 * d + 50, _r5(1.6 * d), d + 100, 60, 40]


def square_diffuser(d):                 # 103: spigot, box, plate, box h, plate t
    return [103, d, _r5(2 * d), _r5(2 * d + 100), d + 80, 20]


def nozzle_box(d):                      # 104: depth, plate, plate edge->end, upper h, lower h, plate t
    return [104, d + 100, d + 150, d + 300, d + 40, 80, 15]


def wall_grille(w, h):                  # 105: box length, face length, depth, box h, face h
    return [105, w, w + 50, 150, h, h + 50]


def stepped_grille(d):                  # 106: length, step, overall width, box h, step h
    return [106, _r5(4 * d), 40, d + 120, d + 60, 30]


def plenum_box_full(d, kind, end_kind, count):
    """107 full form: connection kind, size, box heights, width, necks, end piece,
    two extra measures and the connection position."""
    values = [107, kind, d, d + 100, d + 60, _r5(2.5 * d), 60, 40, 120, 80, 60, 150, end_kind,
              30, 20, 100, 150]
    return values[:count]


def plenum_box_short(d, kind):
    """107 with 6 values: kind 1 spigot/length/heights, 2 outlet/front/height/side,
    3 outlet/front/side/height."""
    if kind == 1:
        return [107, 1, d, _r5(3 * d), d + 100, d + 60]
    if kind == 2:
        return [107, 2, d, _r5(2 * d), d + 120, _r5(1.5 * d)]
    return [107, 3, d, _r5(2 * d), _r5(1.5 * d), d + 120]


def face_grille(w, h):                  # 109: front width, front height
    return [109, w, h]


def disc_valve(d, with_offset):         # 112 / 113: neck, disc, disc t (113: centre -> disc edge)
    values = [113 if with_offset else 112, d, _r5(1.3 * d), 12]
    if with_offset:
        values.append(_r5(0.65 * d + 40))
    return values


def round_outlet_grille(d):             # 114: outlet, front width, height, box depth
    return [114, d, _r5(2.2 * d), d + 80, 200]


def low_box(code, d):
    """116-119: box length, depth, end -> centre, lower part, plate (119: plate depth
    and width), upper h, lower h, plate thickness."""
    if code == 119:
        return [119, _r5(3 * d), _r5(1.8 * d), _r5(0.9 * d), d + 20, _r5(1.8 * d), _r5(2.5 * d),
                d + 40, 60, 12]
    return [code, _r5(3 * d), _r5(1.8 * d), _r5(0.9 * d), d + 20, _r5(2 * d), d + 40, 60, 12]


def displacement(code, d, band):
    """120-129: displacement units; `band` adds the base band value (its slot)."""
    h = 900 if d <= 200 else 1200
    table = {
        120: ([120, d, h, _r5(2.5 * d), _r5(1.5 * d)], 5),
        121: ([121, d, h, _r5(2.5 * d), _r5(0.8 * d), _r5(0.8 * d + 20)], 6),
        122: ([122, d, h, _r5(2.5 * d), _r5(1.6 * d), _r5(0.8 * d + 20)], 6),
        123: ([123, d, _r5(2.6 * d), h], 4),
        124: ([124, d, h, _r5(3 * d), _r5(1.5 * d), 0], 6),
        125: ([125, d, d, h, _r5(2.8 * d), _r5(1.4 * d), 120], 7),
        126: ([126, d, d, d, h, _r5(2.8 * d), _r5(1.4 * d), 30, 0, 0], 10),
        127: ([127, d, h, _r5(2.2 * d), _r5(1.1 * d)], 5),
        128: ([128, d, d, h, _r5(2.8 * d), _r5(1.4 * d), 30, 0, 0], 9),
        129: ([129, d, h, _r5(3 * d), _r5(2.2 * d), 80], 6),
    }
    values, band_slot = table[code]
    if band:
        values = values[:band_slot] + [100]
    else:
        values = values[:{120: 5, 121: 6, 122: 6, 123: 4, 124: 5, 125: 7, 126: 8, 127: 5,
                          128: 7, 129: 6}[code]]
    return values


def panel_one_view(offset, w):          # 130: top edge -> inner line, width
    return [130, offset, w]


def two_rects(code, w, lower, upper):   # 131, 141, 151: width, lower h, upper h
    return [code, w, lower, upper]


def bend(d):                            # 132: gap, span
    return [132, 50, _r5(2 * d + 100)]


def stepped_panel(w):                   # 133: (unused), four steps
    return [133, 0, w, _r5(w * 0.9), 60, 30]


def plenum_160(d, variant, count):
    """160: length, plan depth, elevation height, variant, left end -> connection, extra."""
    values = [160, _r5(4 * d), _r5(1.6 * d), d + 100, variant, _r5(1.2 * d), 40]
    return values[:count]


def top_box(d):                         # 170: length, depth, height, end -> conn, top -> conn, conn
    return [170, _r5(3 * d), _r5(2 * d), d + 120, _r5(1.5 * d), d, d]


def slotted_disc(d):                    # 191: disc height, face -> slot end, slot width
    return [191, _r5(0.4 * d), _r5(0.25 * d), 8]


def half_round(d, count):               # 192: conn, height, width, depth, top -> circle, (6), band
    values = [192, d, 900 if d <= 200 else 1200, _r5(3 * d), _r5(1.5 * d), 150, 120, 100]
    return values[:count]
