"""Hood modules (class OTP): wall, island, compact and UV hoods for hood
type 1, ventilated-ceiling modules for hood type 2. A capital K in a member id
marks a K product (HMK, VCK only)."""

from .families import add_family, add_member, param_text, HOOD_TYPE_NAMES

CLS = "OTP"
EXTRACT_CODE = 130      # hood extract connection: type 30, total pressures
EXTRACT_DP = (30.0, 200.0)


def extract_connection(length, diameter):
    """1650 of a hood: its extract connection, airflow growing with the length."""
    qmax = float(min(1200, max(600, round(0.4 * length))))
    return [(EXTRACT_CODE, diameter, 0, 200.0, qmax) + EXTRACT_DP]


# family id, hood type, model, description, members: (id, L, W, H, connection Ø, shape, extras)
def _members_hmw():
    out = []
    for length in (1000, 1500, 2000, 2500, 3000):
        extra = {"excluded": "Kerlo: not released"} if length == 3000 else {}
        out.append(("HMW-%d" % length, length, 1100, 550, 250 if length <= 2000 else 315,
                    [182, length, 550, 2], extra))
    return out


def _members_hmi():
    return [("HMI-%d" % length, length, 2000 if length <= 2000 else 2500, 550, 315,
             [180, length, 550, 200, 0 if length == 1500 else 3], {})
            for length in (1500, 2000, 2500, 3000)]


def _members_hmk():
    return [("HMK-%d" % length, length, 1000, 450, 200, [183, length, 40, 1], {})
            for length in (1200, 1600, 2000)]


def _members_hmu():
    out = []
    for length, symbol in ((1500, 4), (2000, 5), (2500, 6)):
        extra = {"model": "SV-HOOD-ISLAND"} if length == 2500 else {}
        out.append(("HMU-%d" % length, length, 1200, 600, 250, [181, length, 40, 40, symbol], extra))
    return out


def _members_vcm():
    return [("VCM-%d" % length, length, 1200, 350, 125,
             [165, length, 300, 250, 0, 0 if length == 1200 else 90], {})
            for length in (1200, 1800, 2400, 3000)]


def _members_vce():
    return [("VCE-%d" % length, length, 1200, 350, 200,
             [163, length, 450, 300, 60, 240, 150, 0 if length == 1200 else 120], {})
            for length in (1200, 1800, 2400)]


def _members_vck():
    return [("VCK-1200", 1200, 1200, 350, 160, [164, 1200, 300, 250, 0, 0, 280, 0, 40], {}),
            ("VCK-2400", 2400, 1200, 350, 160, [164, 2400, 300, 340, 0, 0, 280, 140, 40], {})]


FAMILIES = [
    ("HMW-*", 1, "SV-HOOD-WALL", "Wall-mounted kitchen hood", _members_hmw),
    ("HMI-*", 1, "SV-HOOD-ISLAND", "Island kitchen hood", _members_hmi),
    ("HMK-*", 1, "SV-HOOD-COMPACT", "Compact kitchen hood", _members_hmk),
    ("HMU-*", 1, "SV-HOOD-WALL", "Kitchen hood with UV filtration", _members_hmu),
    ("VCM-*", 2, "SV-CEIL-MODULE", "Ventilated-ceiling supply and extract module", _members_vcm),
    ("VCE-*", 2, "SV-CEIL-MODULE", "Ventilated-ceiling extract module", _members_vce),
    ("VCK-*", 2, "SV-CEIL-COMPACT", "Compact ventilated-ceiling module", _members_vck),
]


def _add_hood(db, member):
    mid, length, width, height, diameter, shape, extra = member
    rec = add_member(db, CLS, mid, param_text([("L", length), ("W", width), ("H", height),
                                                ("FIL", max(2, length // 500))]),
                     shape, excluded=extra.get("excluded"), model=extra.get("model"))
    rec.set(1650, extract_connection(length, diameter))
    return rec


def build(db):
    for family_id, hood_type, model, description, members in FAMILIES:
        ms = members()
        add_family(db, CLS, family_id, hood_type, [m[0] for m in ms], model,
                   HOOD_TYPE_NAMES[hood_type], description)
        for m in ms:
            _add_hood(db, m)
    # A family that is never listed: its own exclusion text names the vendor.
    add_family(db, CLS, "HMX-*", 1, ["HMX-2000"], "SV-HOOD-WALL", "Hood",
               "Prototype hood", excluded="Kerlo")
    _add_hood(db, ("HMX-2000", 2000, 1100, 550, 250, [182, 2000, 550, 2], {}))
    # A single record without a family kind: never listed.
    single = _add_hood(db, ("HMS-1000", 1000, 1000, 500, 250, [182, 1000, 500, 1], {}))
    single.set(1525, "SV-HOOD-WALL")
    single.set(1513, "Hood")
