"""Extract air devices (class AED): valves, UV extract modules with a fan
curve, grilles and ceiling panels. Extract devices carry no throw data."""

from . import acoustics, shapes
from .devices import Device, add_device_family, connection_params
from .flow import Duct, FlowSpec

CLS = "AED"
CEILING, WALL, HOOD, PANEL = "Ceiling mounting", "Wall mounting", "Hood mounting", "Ventilated ceiling"

# Label texts of the UV modules: PL-180W for all of them but the plain QTS-8.
QTS_IDS = ("QTS-2+6+UV", "QTS-3+5+UV", "QTS-4+4+UV", "QTS-5+3+UV", "QTS-6+2+UV", "QTS-7+1+UV",
           "QTS-8+UV", "QTS-8+UV-02", "QTS-8")


def spec(flow_type, duct, total, **kw):
    kw.setdefault("throw", None)
    return FlowSpec(flow_type, duct, total, **kw)


def build(db):
    evd = []
    for d in (100, 125, 160):
        s = spec(20, Duct(d), False, dp_range=(10.0, 200.0), positions=(0, 5, 10, 15, 20),
                 shape=acoustics.SHAPE_VALVE, attenuation="rows")
        evd.append(Device("EVD-%d" % d, s, shapes.disc_valve(d, d == 160),
                          connection_params(s, [("A", int(1.3 * d))])))
    add_device_family(db, CLS, "EVD-*", 1, "SV-VALVE", CEILING, "Extract disc valve", evd)
    add_device_family(db, CLS, "EVD-*-VC", 2, "SV-VALVE", PANEL,
                      "Extract disc valve for ventilated ceilings", evd, member_ids=[d.id for d in evd])

    evs = []
    for i, d in enumerate((100, 125, 160)):
        s = spec(12, Duct(d), True, dp_range=(8.0 + i, 170.0 + 10 * i), isolines=True,
                 shape=acoustics.SHAPE_VALVE)
        evs.append(Device("EVS-%d" % d, s, shapes.slotted_disc(d), connection_params(s, [("A", int(1.2 * d))])))
    add_device_family(db, CLS, "EVS-*", 1, "SV-VALVE", CEILING, "Slotted extract valve", evs)

    qts = []
    for i, name in enumerate(QTS_IDS):
        s = spec(40, Duct(315), True)
        qts.append(Device(name, s, shapes.two_rects(131, 400, 250, 150),
                          connection_params(s, [("B", 400), ("H", 400), ("UV", 0 if name == "QTS-8" else 1)])))
    add_device_family(db, CLS, "QTS-*", 1, "SV-UV-MODULE", HOOD, "UV extract module", qts)

    egr = []
    for w, h in ((400, 200), (600, 300)):
        s = spec(10, Duct(w, h), True)
        egr.append(Device("EGR-%dx%d" % (w, h), s, shapes.face_grille(w, h),
                          connection_params(s, [("B", w), ("H", h)])))
    add_device_family(db, CLS, "EGR-*", 1, "SV-GRILLE", WALL, "Extract grille", egr)
    add_device_family(db, CLS, "ECP-*", 2, "SV-PANEL", PANEL, "Ceiling extract panel",
                      [Device("ECP-%d" % w, s, shapes.panel_one_view(40, w),
                              connection_params(s, [("B", w), ("H", 40)]))
                       for w, s in ((600, spec(13, Duct(160), False)), (1200, spec(13, Duct(200), False)))])
    ece = []
    for d in (160, 200):
        s = spec(10, Duct(d), False)
        ece.append(Device("ECE-%d" % d, s, shapes.stepped_panel(3 * d),
                          connection_params(s, [("B", 3 * d), ("H", 80)])))
    add_device_family(db, CLS, "ECE-*", 2, "SV-PANEL", PANEL, "Ceiling extract element", ece)

    exa = []
    for code, d in ((108, 125), (134, 160), (161, 200), (184, 250)):
        s = spec(30, Duct(d), True)
        exa.append(Device("EXA-%d" % code, s, [code], connection_params(s, [("L", 2 * d)])))
    add_device_family(db, CLS, "EXA-*", 2, "SV-ACCESSORY", PANEL, "Extract accessory", exa)

    s = spec(10, Duct(160), False)
    add_device_family(db, CLS, "EDX-*", 1, "SV-VALVE", CEILING, "Extract valve (withdrawn)",
                      [Device("EDX-160", s, shapes.disc_valve(160, False), connection_params(s))],
                      excluded="Kerlo")
