"""What the readers of the product database rely on, written down once for the
checks: the shape-data counts of the shape drawings, the product kinds of the
product lists and the airflow limits they filter with."""

# Shape code -> values (code included) the drawing needs to show every measure.
SHAPE_MIN_COUNT = {
    101: 5, 111: 5, 102: 8, 115: 8, 103: 6, 104: 7, 105: 6, 106: 6, 107: 13, 109: 3, 110: 8,
    112: 4, 113: 5, 114: 5, 116: 9, 117: 9, 118: 9, 119: 10, 120: 5, 121: 6, 122: 6, 123: 4,
    124: 5, 125: 7, 126: 8, 127: 5, 128: 7, 129: 6, 130: 3, 131: 4, 132: 3, 133: 6, 140: 2,
    141: 4, 151: 4, 150: 2, 160: 5, 163: 8, 164: 9, 165: 6, 170: 7, 180: 5, 181: 5, 182: 4,
    183: 4, 191: 4, 192: 6,
}
# Codes whose drawing is its own (111 draws as 101, 181-183 as 180, 151 as 141).
DRAWING_OF = {111: 101, 181: 180, 182: 180, 183: 180, 151: 141}
# 107 with six values draws one of three short forms.
SHAPE_SHORT_FORMS = {107: 6}

PRODUCT_KINDS = {1: "ASD", 2: "AED", 4: "110", 8: "OTP"}
WALK_LIMIT = 1001
VENDOR_WORD = "kerlo"
DEVICE_SYMBOL_PREFIXES = ("dSupplyType", "dExtractType", "dExhaustType", "dOutdoorType",
                          "dSilencerType", "dFanType")


def word_absent(text, word=VENDOR_WORD):
    return not text or word not in text.lower()


def airflow_limits(rec):
    """GetAirflowLimits: 1658 first, 1650 for missing pressures or when 1658 is absent."""
    lim = rec.get(1658)
    duct = rec.get(1650)
    if lim:
        q0, q1, p0, p1 = lim[0]
        if duct and p0 == 0 and p1 == 0:
            p0, p1 = duct[0][5], duct[0][6]
        return (q0, q1, p0, p1)
    if duct:
        return tuple(duct[0][3:7])
    return None


def get_list(db, kind, hood_type, airflow=None):
    """The rows (family id, member id) that the product list offers."""
    rows = []
    for index, rec in enumerate(db.records()):
        if index >= WALK_LIMIT:
            break
        if rec.get(1150) != [2]:
            continue
        if not word_absent(rec.get(1550, "")):
            continue
        if hood_type > 0 and int(rec.get(1529, "0") or 0) != hood_type:
            continue
        if rec.cls != PRODUCT_KINDS.get(kind):
            continue
        if airflow is not None:
            lim = airflow_limits(rec)
            if not lim or not lim[0] <= airflow <= lim[1]:
                continue
        for member_id in rec.get(1604, []):
            member = db.find(rec.cls, member_id)
            if member is None or not word_absent(member.get(1550, "")):
                continue
            if airflow is not None:
                lim = airflow_limits(member)
                if not lim or not lim[0] <= airflow <= lim[1]:
                    continue
            rows.append((rec.oid, member.oid))
    return rows
