"""Numeric recipes of the devices' flow data: limits, curves, sound, throw.

Airflows in l/s, pressures in Pa, sizes in mm. For the velocity-based flow
types 11 and 22 every airflow field of the record (limits, curve, sound rows,
throw rows) holds a velocity in m/s; such records also carry their limits in
l/s (attribute 1658) so that the dialogs can filter them by airflow.
"""

import math

from . import acoustics

VELOCITY_TYPES = (11, 22)
CURVE_TYPES = (10, 11, 12)
DAMPER_TYPES = (20, 22)

# Velocities (m/s) that bound a device's range: duct velocity for a round
# connection, face velocity for a rectangular one.
ROUND_VELOCITY = (1.5, 5.0)
FACE_VELOCITY = (1.0, 6.5)

REFERENCE_DP = 80.0     # Pa at the highest airflow on the k-line (types 10, 11)
FLOATING_DP = 100.0     # Pa at the highest airflow on the point curve (type 12)
FLOATING_EXPONENT = 1.9
DAMPER_OPEN_DP = 60.0   # Pa of the most open damper position at the highest airflow
DAMPER_POINT_DP = 100.0 # Pa of each damper curve's stored point
THROW_C, THROW_E = 0.04, 0.95
TYPE13_SPREAD = 1.3     # rows of a type-13 device at the middle airflow / and x this

FAN_LIMITS = (0.0, 800.0, 0.0, 400.0)
FAN_CURVE = ((50.0, 380.0), (200.0, 350.0), (400.0, 290.0), (600.0, 200.0), (800.0, 80.0))
# Sound rows of a fan-curve device: a measurement grid over its working box.
FAN_SOUND_AIRFLOWS = (100.0, 400.0, 800.0)
FAN_SOUND_PRESSURES = (30.0, 370.0)

ATTENUATION = (20, 15, 10, 6, 4, 3, 3, 3)
ATTENUATION_THROTTLED = (24, 18, 12, 8, 5, 4, 3, 3)
ATTENUATION_OPEN = (18, 13, 8, 5, 3, 2, 2, 2)


class Duct:
    """A round (diameter) or rectangular (width x height) connection."""

    def __init__(self, width, height=0):
        self.width = int(width)
        self.height = int(height)

    @property
    def round(self):
        return self.height == 0

    def area_m2(self):
        w = self.width / 1000.0
        if self.round:
            return math.pi * w * w / 4.0
        return w * self.height / 1000.0

    def velocities(self):
        return ROUND_VELOCITY if self.round else FACE_VELOCITY

    def __repr__(self):
        return "Duct(%d)" % self.width if self.round else "Duct(%dx%d)" % (self.width, self.height)


def r1(x):
    return round(float(x), 1)


def r2(x):
    return round(float(x), 2)


def airflow_limits(duct):
    """(qvmin, qvmax) in l/s from the duct velocities."""
    vmin, vmax = duct.velocities()
    a = duct.area_m2() * 1000.0
    return r1(vmin * a), r1(vmax * a)


def log_space(low, high, n):
    return [low * (high / low) ** (i / (n - 1.0)) for i in range(n)]


class FlowSpec:
    """What a device's flow data are made from."""

    def __init__(self, flow_type, duct, total, dp_range=(8.0, 160.0), positions=None,
                 shape=acoustics.SHAPE_DIFFUSER, isolines=False, throw="plain",
                 attenuation="plain"):
        self.flow_type = flow_type
        self.duct = duct
        self.total = total            # stored pressures are total (code >= 100)
        self.dpmin, self.dpmax = dp_range
        self.positions = positions
        self.shape = shape
        self.isolines = isolines      # type 12: also a reference point (isolines)
        self.throw = throw            # None, "plain" or "keyed"
        self.attenuation = attenuation  # "plain" (1654) or "rows" (1655)

    @property
    def velocity(self):
        return self.flow_type in VELOCITY_TYPES

    @property
    def code(self):
        return self.flow_type + (100 if self.total else 0)

    def limits_ls(self):
        """(qvmin, qvmax, dpmin, dpmax) in l/s and Pa: what 1658 holds."""
        if self.flow_type == 40:
            return FAN_LIMITS
        qmin, qmax = airflow_limits(self.duct)
        return (qmin, qmax, self.dpmin, self.dpmax)

    def range_units(self):
        """(qvmin, qvmax) in the record's own units (m/s for velocity types)."""
        if self.velocity:
            return self.duct.velocities()
        if self.flow_type == 40:
            return FAN_LIMITS[0], FAN_LIMITS[1]
        return airflow_limits(self.duct)

    def to_ls(self, q):
        """A value of the record's airflow unit in l/s."""
        return q * self.duct.area_m2() * 1000.0 if self.velocity else q


def _round_q(spec, q):
    return r2(q) if spec.velocity else r1(q)


def _row(spec, q, dp, t):
    return (_round_q(spec, q), r1(dp), acoustics.bands_for(acoustics.target_level(t), spec.shape))


def _target_2d(spec, q, dp, qrange, dprange):
    tq = acoustics.fraction(q, *qrange)
    tp = acoustics.fraction(dp, *dprange)
    return 0.5 * tq + 0.5 * tp


def duct_record(spec):
    """1650: code, size, limits (velocity types: m/s)."""
    d = spec.duct
    if spec.flow_type == 40:
        qmin, qmax = 50.0, 800.0
        dpmin, dpmax = 80.0, 380.0
    else:
        qmin, qmax = spec.range_units()
        dpmin, dpmax = spec.dpmin, spec.dpmax
    return [(spec.code, d.width, d.height, _round_q(spec, qmin), _round_q(spec, qmax), dpmin, dpmax)]


def curve_attributes(spec):
    """The curve of the flow type and the sound rows along it: {attr: elements}."""
    qmin, qmax = spec.range_units()
    t = spec.flow_type
    out = {}
    rows = []
    if t in CURVE_TYPES:
        qs = log_space(qmin, qmax, 4)
        if t in (10, 11):
            k = REFERENCE_DP / (qmax * qmax)
            out[1651] = [(_round_q(spec, qmax), REFERENCE_DP)]
            dp_of = lambda q: k * q * q
        else:
            c = FLOATING_DP / qmax ** FLOATING_EXPONENT
            dp_of = lambda q: c * q ** FLOATING_EXPONENT
            out[1657] = [(_round_q(spec, q), r1(dp_of(q))) for q in qs]
            if spec.isolines:
                out[1651] = [(_round_q(spec, qmax), r1(dp_of(qmax)))]
        for q in qs:
            rows.append(_row(spec, q, dp_of(q), acoustics.fraction(q, qmin, qmax)))
    elif t in DAMPER_TYPES:
        n = len(spec.positions)
        k_open = DAMPER_OPEN_DP / (qmax * qmax)
        ks = [k_open * 2 ** (n - 1 - i) for i in range(n)]  # falling resistance
        out[1652] = [(float(p), _round_q(spec, math.sqrt(DAMPER_POINT_DP / k)), DAMPER_POINT_DP)
                     for p, k in zip(spec.positions, ks)]
        # Rows from the lowest to the highest pressure of the range on each curve.
        row_dps = ((spec.dpmin, math.sqrt(spec.dpmin * spec.dpmax), spec.dpmax) if n <= 5
                   else (spec.dpmin, spec.dpmax))
        for k in ks:
            for dp in row_dps:
                q = math.sqrt(dp / k)
                rows.append(_row(spec, q, dp, _target_2d(spec, q, dp, (qmin, qmax),
                                                        (spec.dpmin, spec.dpmax))))
    elif t == 13:
        # Three resistance lines through the middle of the range, two rows on each;
        # the levels span the rows' own airflows and pressures.
        qc = math.sqrt(qmin * qmax)
        points = []
        for dp_at_centre in (spec.dpmax, math.sqrt(spec.dpmin * spec.dpmax), spec.dpmin):
            k = dp_at_centre / (qc * qc)
            points += [(q, k * q * q) for q in (qc / TYPE13_SPREAD, qc * TYPE13_SPREAD)]
        qspan = (qc / TYPE13_SPREAD, qc * TYPE13_SPREAD)
        dpspan = (min(p for _q, p in points), max(p for _q, p in points))
        for q, dp in points:
            rows.append(_row(spec, q, dp, _target_2d(spec, q, dp, qspan, dpspan)))
    elif t == 30:
        for q in (qmin, math.sqrt(qmin * qmax), qmax):
            for dp in (spec.dpmin, spec.dpmax):
                rows.append(_row(spec, q, dp, _target_2d(spec, q, dp, (qmin, qmax),
                                                        (spec.dpmin, spec.dpmax))))
    elif t == 40:
        out[1658] = [FAN_LIMITS]
        out[1666] = [(q, dp, 0.0) for q, dp in FAN_CURVE]
        qrange = (FAN_SOUND_AIRFLOWS[0], FAN_SOUND_AIRFLOWS[-1])
        for q in FAN_SOUND_AIRFLOWS:
            for dp in FAN_SOUND_PRESSURES:
                rows.append(_row(spec, q, dp, _target_2d(spec, q, dp, qrange, FAN_SOUND_PRESSURES)))
    else:
        raise ValueError("unknown flow type %r" % t)
    out[1653] = rows
    return out


def throw_rows(spec):
    qmin, qmax = spec.range_units()
    return [(_round_q(spec, q), r2(THROW_C * spec.to_ls(q) ** THROW_E)) for q in (qmin, qmax)]


def keyed_throw_rows(spec, keys=(("1", 1.0), ("2", 0.85), ("3", 0.7))):
    rows = []
    for key, factor in keys:
        for q, length in throw_rows(spec):
            rows.append((key, q, r2(length * factor)))
    return rows


def flow_attributes(spec):
    """Every flow attribute of a device member: {attr: elements}."""
    out = {1650: duct_record(spec)}
    out.update(curve_attributes(spec))
    if spec.velocity:
        out[1658] = [tuple(r1(v) for v in spec.limits_ls())]
    if spec.attenuation == "rows":
        first, last = spec.positions[0], spec.positions[-1]
        out[1655] = [(float(first), ATTENUATION_THROTTLED), (float(last), ATTENUATION_OPEN)]
    else:
        out[1654] = [ATTENUATION]
    if spec.throw == "plain":
        out[1659] = throw_rows(spec)
    elif spec.throw == "keyed":
        out[1660] = keyed_throw_rows(spec)
    return out


def family_limits(member_limits):
    """1658 of a family from its members' (qvmin, qvmax, dpmin, dpmax) in l/s."""
    return (min(m[0] for m in member_limits), max(m[1] for m in member_limits),
            min(m[2] for m in member_limits), max(m[3] for m in member_limits))
