"""Supply air devices (class ASD): one family per series, hood type 1 for
kitchens with hoods and 2 for ventilated ceilings. Flow type and whether the
stored pressures are total (code >= 100) or static are mixed on purpose."""

from . import acoustics, shapes
from .devices import Device, add_device_family, connection_params
from .flow import Duct, FlowSpec

CLS = "ASD"
CEILING, WALL, DUCT, FLOOR, PANEL = ("Ceiling mounting", "Wall mounting", "Duct mounting",
                                     "Floor standing", "Ventilated ceiling")


def spec(flow_type, duct, total, **kw):
    return FlowSpec(flow_type, duct, total, **kw)


def _round_devices(series, diameters, flow_type, total, shape_of, dims_of=lambda d: (), **kw):
    out = []
    for i, d in enumerate(diameters):
        s = spec(flow_type, Duct(d), total, dp_range=(5.0 + i, 150.0 + 10 * i), **kw)
        out.append(Device("%s-%d" % (series, d), s, shape_of(d), connection_params(s, dims_of(d))))
    return out


def _cdr(db):
    """Round diffuser with product parameters, size exponent, code template and market texts."""
    devices = []
    for i, d in enumerate((125, 160, 200, 250, 315)):
        code = 101 if d <= 200 else 111
        s = spec(10, Duct(d), False, dp_range=(5.0 + i, 150.0 + 10 * i))
        extra = {
            1514: "G,FRONT",
            1661: [("1", 0.0, 0, 0, 1.0), ("2", 0.001, 2, 0, 0.85), ("3", 0.002, 4, 0, 0.7)],
            1662: [("P", 0.0, 0, 0, 1.0), ("S", 0.0005, 1, 0, 1.1)],
            1302: [5.0],
            1511: "CDR-{D:3mm}",
            9501: "CDR-%d" % d, 9551: "Rund takdiffusor för tilluft, Ø%d" % d,
            9502: "CDR-%d" % d, 9552: "Round ceiling diffuser %d" % d,
            8502: "https://products.kerlo.example/gb/cdr-%d" % d,
        }
        if d == 160:
            extra[1670] = [3, 7]
            extra[1671] = [0.5, 1.25]
        shape = shapes.round_diffuser(code, d)
        devices.append(Device("CDR-%d" % d, s, shape, connection_params(s, [("A", shape[2]), ("H", 40)]),
                              excluded="Kerlo" if d == 315 else None, extra=extra))
    family_extra = {1511: "CDR-{D:3mm}", 1514: "G,FRONT", 9501: "CDR", 9551: "Rund takdiffusor",
                    9502: "CDR", 8502: "https://products.kerlo.example/gb/cdr"}
    add_device_family(db, CLS, "CDR-*", 1, "SV-DIFF-ROUND", CEILING, "Round ceiling diffuser",
                      devices, family_extra=family_extra)
    # The same products offered for ventilated ceilings.
    add_device_family(db, CLS, "CDR-*-VC", 2, "SV-DIFF-ROUND", PANEL,
                      "Round ceiling diffuser for ventilated ceilings", devices,
                      member_ids=[d.id for d in devices])


def _displacement(db, hood_type, codes):
    for n, (series, code) in enumerate(codes):
        devices = []
        for i, d in enumerate((200, 250)):
            s = spec(30, Duct(d), (n + i) % 2 == 1, dp_range=(5.0 + i, 150.0 + 10 * i))
            shape = shapes.displacement(code, d, band=(i == 1))
            height = 900 if d <= 200 else 1200
            devices.append(Device("%s-%d" % (series, d), s, shape, connection_params(s, [("HB", height)])))
        add_device_family(db, CLS, series + "-*", hood_type, "SV-DISPL", FLOOR,
                          "Displacement unit, form %d" % code, devices)


def build(db):
    _cdr(db)
    add_device_family(db, CLS, "CDP-*", 1, "SV-DIFF-ROUND", CEILING, "Plenum diffuser with damper",
                      _round_devices("CDP", (160, 200, 250), 20, True,
                                     lambda d: shapes.plenum_diffuser(102, d),
                                     lambda d: [("A", 2 * d + 50), ("HB", d + 100)],
                                     positions=(10, 30, 50, 70, 90), attenuation="rows"))
    add_device_family(db, CLS, "SQD-*", 1, "SV-DIFF-SQUARE", CEILING, "Square ceiling diffuser",
                      _round_devices("SQD", (160, 200, 250), 10, True, shapes.square_diffuser,
                                     lambda d: [("A", 2 * d + 100), ("HB", d + 80)], throw="keyed"))
    lvn = _round_devices("LVN", (125, 160, 200), 12, False, shapes.nozzle_box,
                         lambda d: [("A", d + 150), ("B", d + 100), ("HB", d + 120)])
    lvn[-1].spec.isolines = True
    add_device_family(db, CLS, "LVN-*", 1, "SV-DIFF-SQUARE", WALL, "Nozzle box", lvn)

    wgr = []
    for i, (w, h) in enumerate(((200, 100), (300, 150), (400, 200))):
        s = spec(10, Duct(w, h), False, dp_range=(5.0 + i, 150.0 + 10 * i))
        wgr.append(Device("WGR-%dx%d" % (w, h), s, shapes.wall_grille(w, h),
                          connection_params(s, [("B", w), ("H", h)]), extra={1511: "WGR-{B}x{H}"}))
    add_device_family(db, CLS, "WGR-*", 1, "SV-GRILLE", WALL, "Wall grille", wgr,
                      family_extra={1511: "WGR-{B}x{H}"})
    add_device_family(db, CLS, "WGS-*", 1, "SV-GRILLE", WALL, "Stepped wall grille",
                      _round_devices("WGS", (125, 160), 13, True, shapes.stepped_grille,
                                     lambda d: [("B", 4 * d), ("H", d + 60)]))

    pbx = []
    forms = {160: ("full", 1, 0, 13), 200: ("full", 2, 1, 17), 250: ("full", 3, 2, 17),
             315: ("short", 1), 355: ("short", 2), 400: ("short", 3)}
    for i, d in enumerate((160, 200, 250, 315, 355, 400)):
        s = spec(20, Duct(d), False, dp_range=(8.0, 160.0 + 5 * i), positions=(20, 60, 100))
        form = forms[d]
        shape = (shapes.plenum_box_full(d, form[1], form[2], form[3]) if form[0] == "full"
                 else shapes.plenum_box_short(d, form[1]))
        pbx.append(Device("PBX-%d" % d, s, shape, connection_params(s, [("A", int(2.5 * d)), ("HB", d + 100)])))
    add_device_family(db, CLS, "PBX-*", 1, "SV-PLENUM", CEILING, "Plenum box with damper", pbx)

    fpg = []
    for w, h in ((400, 200), (600, 300)):
        s = spec(11, Duct(w, h), True, dp_range=(6.0, 170.0))
        fpg.append(Device("FPG-%dx%d" % (w, h), s, shapes.face_grille(w, h),
                          connection_params(s, [("B", w), ("H", h)])))
    add_device_family(db, CLS, "FPG-*", 1, "SV-GRILLE", WALL, "Face-plate grille", fpg)
    add_device_family(db, CLS, "CPR-*", 1, "SV-DIFF-ROUND", CEILING, "Round plenum with damper",
                      _round_devices("CPR", (160, 200), 22, True,
                                     lambda d: shapes.plenum_diffuser(110, d),
                                     lambda d: [("A", d + 200), ("HB", d + 100)],
                                     positions=(25, 50, 75, 100)))

    dvs = []
    for i, d in enumerate((100, 125, 160)):
        s = spec(20, Duct(d), False, dp_range=(10.0, 200.0), positions=(-10, -5, 0, 5, 10, 15),
                 shape=acoustics.SHAPE_VALVE)
        dvs.append(Device("DVS-%d" % d, s, shapes.disc_valve(d, d == 160),
                          connection_params(s, [("A", int(1.3 * d))])))
    add_device_family(db, CLS, "DVS-*", 1, "SV-VALVE", CEILING, "Supply disc valve", dvs)
    add_device_family(db, CLS, "GRO-*", 1, "SV-GRILLE", WALL, "Grille with round outlet",
                      _round_devices("GRO", (160, 200), 10, True, shapes.round_outlet_grille,
                                     lambda d: [("B", int(2.2 * d)), ("H", d + 80)]))
    add_device_family(db, CLS, "CDT-*", 1, "SV-DIFF-ROUND", CEILING, "Diffuser with top spigot",
                      _round_devices("CDT", (160, 200), 10, True,
                                     lambda d: shapes.plenum_diffuser(115, d),
                                     lambda d: [("A", 2 * d + 50), ("HB", d + 100)]))
    for series, code, flow_type, total in (("LBS", 116, 12, False), ("LBQ", 117, 10, True),
                                           ("LBR", 118, 10, False), ("LBP", 119, 10, True)):
        add_device_family(db, CLS, series + "-*", 1, "SV-PLENUM", CEILING, "Low plenum box, form %d" % code,
                          _round_devices(series, (160, 200), flow_type, total,
                                         lambda d, c=code: shapes.low_box(c, d),
                                         lambda d: [("A", 3 * d), ("HB", d + 100)]))
    _displacement(db, 1, (("DUR", 120), ("DUG", 121), ("DUD", 122), ("DUC", 123), ("DUQ", 124)))
    _displacement(db, 2, (("DUF", 125), ("DUT", 126), ("DUE", 127), ("DUW", 128), ("DUA", 129)))

    psp = []
    for w in (600, 1200, 1800):
        s = spec(11, Duct(w, 100), False, dp_range=(5.0, 150.0))
        psp.append(Device("PSP-%d" % w, s, shapes.panel_one_view(30, w),
                          connection_params(s, [("B", w), ("H", 30)])))
    add_device_family(db, CLS, "PSP-*", 2, "SV-PANEL", PANEL, "Perforated supply panel", psp)
    add_device_family(db, CLS, "SSP-*", 2, "SV-PANEL", PANEL, "Slot supply panel",
                      [Device("SSP-%d" % w, s, shapes.two_rects(131, w, 60, 40),
                              connection_params(s, [("B", w), ("H", 100)]))
                       for w, s in ((1200, spec(13, Duct(160), False)), (1800, spec(13, Duct(200), False)))])

    lux = []
    for name, length, d in (("Arvena Lux 1 1200", 1200, 160), ("Arvena Lux 1 1800", 1800, 200),
                            ("Arvena Lux 2 1800", 1800, 200), ("Arvena Lux 2 2400", 2400, 250)):
        s = spec(10, Duct(d), False)
        lux.append(Device(name, s, shapes.stepped_panel(length),
                          connection_params(s, [("B", length), ("H", 120)])))
    add_device_family(db, CLS, "ARVENA LUX *", 2, "SV-PANEL", PANEL, "Lit supply panel", lux)
    add_device_family(db, CLS, "BND-*", 2, "SV-PLENUM", PANEL, "Supply bend",
                      _round_devices("BND", (160, 200), 10, True, shapes.bend,
                                     lambda d: [("A", 2 * d + 100)]))

    plb = []
    for d, count, variant in ((125, 5, 1), (160, 7, 1), (200, 7, 2), (250, 5, 3), (315, 7, 3)):
        s = spec(13, Duct(d), True)
        plb.append(Device("PLB-%d" % d, s, shapes.plenum_160(d, variant, count),
                          connection_params(s, [("A", 4 * d), ("HB", d + 100)])))
    add_device_family(db, CLS, "PLB-*", 1, "SV-PLENUM", CEILING, "Plenum box", plb)
    add_device_family(db, CLS, "TCB-*", 2, "SV-PLENUM", PANEL, "Top-connection box",
                      _round_devices("TCB", (160, 200), 10, True, shapes.top_box,
                                     lambda d: [("A", 3 * d), ("HB", d + 120)]))
    duh = []
    for d, count in ((200, 6), (250, 7), (315, 8)):
        s = spec(30, Duct(d), True)
        duh.append(Device("DUH-%d" % d, s, shapes.half_round(d, count),
                          connection_params(s, [("HB", 900 if d <= 200 else 1200)])))
    add_device_family(db, CLS, "DUH-*", 2, "SV-DISPL", FLOOR, "Half-round displacement unit", duh)
