"""Companion fixture databases: small databases in the sample's format, each
showing one kind of data the sample does not carry (broken headers, the
1001-record walk, member-list kinds, id sets, old duct records, the
calculation-only classes, parameter edge tables, broken models, over-long
arrays) and a dictionary variant."""

from . import flow, sample, shapes
from .devices import Device, add_device_family, connection_params
from .families import add_family, add_member, param_text
from .flow import Duct, FlowSpec
from .records import Database

# name -> (builder, outputs): "zvd" a database, "wlx" a dictionary, "both".
FIXTURES = {}
# Symbols of each fixture's dictionary (the sample's unless given).
SYMBOLS = {}


def fixture(name, outputs="zvd", symbols=None):
    def register(fn):
        FIXTURES[name] = (fn, outputs)
        SYMBOLS[name] = symbols or sample.SYMBOLS
        return fn
    return register


def _small_body(db):
    """A hood family with one member, a supply family with one member with flow
    data, and their models: enough for the lists, the diagram and a preview."""
    add_family(db, "OTP", "HMW-*", 1, ["HMW-2000"], "SV-HOOD-WALL", "Hood", "Wall-mounted kitchen hood")
    hood = add_member(db, "OTP", "HMW-2000", "L=2000;W=1100;H=550;", [182, 2000, 550, 2])
    hood.set(1650, [(130, 250, 0, 200.0, 800.0, 30.0, 200.0)])
    s = FlowSpec(10, Duct(160), False)
    add_device_family(db, "ASD", "CDR-*", 1, "SV-DIFF-ROUND", "Ceiling mounting", "Round ceiling diffuser",
                      [Device("CDR-160", s, shapes.round_diffuser(101, 160), connection_params(s, [("A", 370), ("H", 40)]))])
    sample.add_models(db, ("SV-HOOD-WALL", "SV-DIFF-ROUND"))


def _header_variant(name, vendor="Kerlo", charset=sample.CHARSET_ANSI):
    db = Database(name)
    sample.add_header(db, vendor=vendor, charset=charset)
    _small_body(db)
    return db


@fixture("hdr-vendor-lower")
def _hdr_vendor_lower():
    return _header_variant("hdr-vendor-lower", vendor="kerlo")


@fixture("hdr-vendor-blank")
def _hdr_vendor_blank():
    return _header_variant("hdr-vendor-blank", vendor="Kerlo ")


@fixture("hdr-vendor-missing")
def _hdr_vendor_missing():
    return _header_variant("hdr-vendor-missing", vendor=None)


@fixture("hdr-charset-utf8")
def _hdr_charset_utf8():
    db = _header_variant("hdr-charset-utf8", charset=1)
    # Ids and texts read through the database charset hold UTF-8 here.
    family_id, member_id = "DÜS-*".encode("utf-8"), "DÜS-200".encode("utf-8")
    s = FlowSpec(10, Duct(200), False)
    fam = add_family(db, "ASD", family_id, 1, [member_id], "SV-DIFF-ROUND", "Ceiling mounting",
                     "Düsendiffusor", code="DUS")
    fam.set(1658, [s.limits_ls()])
    rec = add_member(db, "ASD", member_id, connection_params(s), shapes.round_diffuser(101, 200), code="DUS-200")
    for number, value in flow.flow_attributes(s).items():
        rec.set(number, value)
    rec.set(1511, "DÜS-{D:3mm}".encode("utf-8"))
    rec.set(1562, "DÜS-200 Ø200")
    return db


@fixture("hdr-charset-5")
def _hdr_charset_5():
    return _header_variant("hdr-charset-5", charset=5)


@fixture("hdr-charset-missing")
def _hdr_charset_missing():
    return _header_variant("hdr-charset-missing", charset=None)


@fixture("walk-1001")
def _walk_1001():
    """Key order: #1 the header, #2 HMA-*, #3 HMA-1000, #4..#1000 plain records,
    #1001 HMY-* (the last record GetList visits), #1002 HMY-1000, #1003 HMZ-*
    (never visited, so never listed), #1004 HMZ-1000, then the model."""
    db = Database("walk-1001")
    sample.add_header(db)
    for series in ("HMA", "HMY", "HMZ"):
        add_family(db, "OTP", series + "-*", 1, [series + "-1000"], "SV-HOOD-WALL", "Hood", "Hood " + series)
        add_member(db, "OTP", series + "-1000", "L=1000;W=1000;H=500;", [182, 1000, 500, 0])
    for i in range(1, 998):
        add_member(db, "OTP", "HMB-%04d" % i, "L=1000;", [182, 1000, 500, 0])
    sample.add_models(db, ("SV-HOOD-WALL",))
    order = [(r.cls, r.oid) for r in db.records()]
    assert order.index(("OTP", "HMY-*")) == 1000 and order.index(("OTP", "HMZ-*")) == 1002, \
        "walk-1001 fixture lost its key positions"
    return db


def _list_member(db, oid, d=160, installation=None, kind=None):
    rec = add_member(db, "ASD", oid, param_text([("D", d)]), [101, d, 2 * d + 50, d + d // 2, 40],
                     installation=installation)
    rec.set(1650, [(110, d, 0, 30.0, 100.0, 8.0, 160.0)])
    if kind is not None:
        rec.set(1150, [kind])
    return rec


@fixture("member-lists")
def _member_lists():
    db = Database("member-lists")
    sample.add_header(db)
    _list_member(db, "X0-NOKIND")                      # 1150 missing: its own only member
    _list_member(db, "X0-KIND0", kind=0)
    _list_member(db, "X3-KIND3", kind=3)               # 3 and above: its own only member
    _list_member(db, "XN-NEGATIVE", kind=-1)           # negative: no members
    fam = _list_member(db, "X1-*-200", 200, installation="Wildcard family installation", kind=1)
    fam.set(1505, "X1 family")
    for oid in ("X1-5-200", "X1-15-2000", "X1-5-200-B",   # members
                "X1-5+200", "X1-5",                      # not members
                "X1-*-200-OLD"):                         # begins with the family id: skipped
        _list_member(db, oid, 200, installation="Own installation" if oid == "X1-15-2000" else None)
    _list_member(db, "X2-1-200", 200)                  # behind the X1- range: ends the scan
    add_family(db, "ASD", "X2-*", 1, ["X2-100", "X2-MISSING", "X2-200"], "SV-DIFF-ROUND",
               "Explicit family installation", "Explicit member list with a missing record")
    _list_member(db, "X2-100", 100)
    _list_member(db, "X2-200", 200)
    return db


@fixture("id-sets")
def _id_sets():
    db = Database("id-sets")
    sample.add_header(db)

    def rec(oid, kind, **attrs):
        r = db.new("ASD", oid)
        if kind is not None:
            r.set(1150, [kind])
        for number, value in attrs.items():
            r.set(int(number[1:]), value)
        return r

    rec("AB-*", 10, a1513="main AB-*", a1505="AB main", a1507="D=160;")
    rec("AB-1*", 11, a1513="sub AB-1*", a1507="D=125;")
    rec("AB-12", 11, a1513="sub AB-12")
    rec("AB-123", None, a1562="AB-123 own code")
    rec("AB-9", 3, a1513="not part of the set")
    rec("CD-*", 10, a1513="main CD-*")
    rec("CD-M*", 10, a1513="second main CD-M*")     # a duplicate main record under CD-
    return db


@fixture("duct-variants")
def _duct_variants():
    db = Database("duct-variants")
    sample.add_header(db)
    old = db.new("ASD", "DV-1649")
    # Old duct record: pressures in kPa, no static-to-total conversion.
    old.set(1649, [(10, 160, 30.0, 100.0, 0.006, 0.16)])
    old.set(1651, [(100.0, 0.08)])
    old.set(1653, [(30.0, 0.0072, (22, 20, 18, 16, 14, 11, 6, 0)), (100.0, 0.08, (52, 50, 48, 46, 44, 41, 36, 30))])
    fan = db.new("ASD", "DV-1649-FAN")
    fan.set(1649, [(40, 315, 0.0, 800.0, 0.0, 0.4)])
    fan.set(1658, [(0.0, 800.0, 0.0, 400.0)])
    fan.set(1666, [(q, dp, 0.0) for q, dp in flow.FAN_CURVE])   # the fan curve stays in Pa
    only_1102 = db.new("ASD", "DV-1102")
    only_1102.set(1102, [160, 0, 0, 0])
    none = db.new("ASD", "DV-NONE")
    none.set(1505, "DV-NONE")
    return db


@fixture("calc-classes")
def _calc_classes():
    """Static pressures stored in the calculation-only classes (converted with
    their sign) and a class-110 record with flow data (end reflection applies)."""
    db = Database("calc-classes")
    sample.add_header(db)
    for cls, oid, d in (("AEX", "EXH-200", 200), ("AOD", "ODA-250", 250), ("CCB", "CCB-160", 160),
                        ("ASD", "SUP-200", 200), ("AED", "EXT-200", 200)):
        rec = db.new(cls, oid)
        for number, value in flow.flow_attributes(FlowSpec(10, Duct(d), False, throw=None)).items():
            rec.set(number, value)
    light = db.new("110", "LFD-200")
    for number, value in flow.flow_attributes(FlowSpec(20, Duct(200), False, positions=(0, 45, 90),
                                                       throw=None)).items():
        light.set(number, value)
    return db


def _param_record(db, oid, names, table1, table2=None):
    rec = db.new("ASD", oid)
    for number, value in flow.flow_attributes(FlowSpec(10, Duct(160), True, throw="plain")).items():
        rec.set(number, value)
    if names is not None:
        rec.set(1514, names)
    rec.set(1661, table1)
    if table2 is not None:
        rec.set(1662, table2)
    return rec


@fixture("param-edges")
def _param_edges():
    db = Database("param-edges")
    sample.add_header(db)
    rising = [("1", 0.0, 0, 0, 1.0), ("2", 0.001, 2, 1, 0.85), ("3", 0.002, 4, 2, 0.7)]
    _param_record(db, "PE-RISING", "G", rising)
    _param_record(db, "PE-FALLING", "G", list(reversed(rising)))
    _param_record(db, "PE-QUOTES", "FRONT", [('"P"', 0.0, 0, 0, 1.0), ('"S"', 0.0005, 1, 0, 1.1),
                                             ("ABCDEF", 0.001, 2, 0, 1.2)])
    _param_record(db, "PE-LONGNAME", "GRILLEPOS,FRONT", rising, [("P", 0.0, 0, 0, 1.0)])
    _param_record(db, "PE-FIRSTCUT", "ABCDEFGHIJKL,B", rising, [("P", 0.0, 0, 0, 1.0)])
    _param_record(db, "PE-NONAMES", None, rising, [("P", 0.0, 0, 0, 1.0)])
    _param_record(db, "PE-COMMA", "G,", rising, [("P", 0.0, 0, 0, 1.0)])
    _param_record(db, "PE-EMPTYFIRST", ",FRONT", rising, [("P", 0.0, 0, 0, 1.0)])
    return db


@fixture("model-errors")
def _model_errors():
    db = Database("model-errors")
    sample.add_header(db)
    members = ["ME-NOMODEL", "ME-MISSING", "ME-NOBLOCK", "ME-BADBLOCK", "ME-ALTID", "ME-GOOD"]
    add_family(db, "OTP", "ME-*", 1, members, None, "Hood", "Hoods with model faults")
    models = {"ME-MISSING": "SV-NOT-THERE", "ME-NOBLOCK": "SV-NO-BLOCK", "ME-BADBLOCK": "SV-BAD-BLOCK",
              "ME-GOOD": "SV-HOOD-WALL"}
    for oid in members:
        rec = add_member(db, "OTP", oid, "L=2000;W=1100;H=550;", [182, 2000, 550, 0], model=models.get(oid))
        if oid == "ME-ALTID":
            rec.set(1669, "SV-HOOD-WALL")
    sample.add_models(db, ("SV-HOOD-WALL",))
    db.new("SVD", "SV-NO-BLOCK").set(1505, "model record without a block")
    db.new("SVD", "SV-BAD-BLOCK").model = "this is not a model block\n"
    return db


@fixture("overlong-arrays")
def _overlong_arrays():
    """Arrays one element longer than the readers hold: 21 damper curves, 61 sound
    rows, 11 throw rows, 31 keyed throw rows, 11 attenuation rows, 21 parameter rows."""
    db = Database("overlong-arrays")
    sample.add_header(db)
    positions = tuple(range(0, 105, 5))                 # 21 positions
    s = FlowSpec(20, Duct(200), True, positions=positions, throw=None)
    rec = db.new("ASD", "OL-DAMPER")
    attrs = flow.flow_attributes(s)
    attrs[1653] = (attrs[1653] * 2)[:61]
    qmin, qmax = s.range_units()
    attrs[1659] = [(flow.r1(q), flow.r2(0.04 * q ** 0.95)) for q in flow.log_space(qmin, qmax, 11)]
    attrs[1660] = [(str(1 + i // 2), flow.r1(q), 1.0 + i) for i, q in enumerate(flow.log_space(qmin, qmax, 31))]
    attrs[1655] = [(float(i * 10), flow.ATTENUATION) for i in range(11)]
    attrs[1661] = [(str(i), 0.0001 * i, i % 3, 0, 1.0) for i in range(21)]
    attrs[1514] = "G"
    for number, value in attrs.items():
        rec.set(number, value)
    return db


@fixture("Tarnzvd-silencer", outputs="wlx",
         symbols=dict(sample.SYMBOLS, ASD="dSilencerType"))
def _dictionary_silencer():
    return Database("Tarnzvd-silencer")


@fixture("Kerlo_17b")
def _served_update():
    """The sample as the update service serves it: another version and another
    default-market code on the round diffusers, so that a switch shows."""
    db = sample.build()
    db.name = "Kerlo_17b"
    db.find("000", "FILEHEADER").set(1040, "17b")
    for rec in db.of_class("ASD"):
        if rec.oid.startswith("CDR-") and not rec.oid.endswith("*") and "*" not in rec.oid:
            rec.set(1562, rec.get(1562) + " (17b)")
    return db


def _rename(db, cls, oid, new_oid):
    """The record under another id, with every member list naming it."""
    old = db.find(cls, oid)
    db.remove(old)
    rec = db.new(cls, new_oid)
    rec.attrs, rec.model, rec.comment = old.attrs, old.model, old.comment
    for fam in db.of_class(cls):
        members = fam.get(1604)
        if members and oid in members:
            fam.set(1604, [new_oid if m == oid else m for m in members])


@fixture("Kerlo_ansi")
def _ansi_ids():
    """The sample with the first island hood and the pendant light LHP-900 under
    ids with letters of the ANSI code page beyond ASCII (their product codes, and
    so their places in the lists, as before), for the texts made of ids."""
    db = sample.build()
    db.name = "Kerlo_ansi"
    _rename(db, "OTP", "HMI-1500", "H\u00d6\u00d6D-1500")
    _rename(db, "110", "LHP-900", "L\u00c4MP-900")
    return db


def build(name):
    fn, _ = FIXTURES[name]
    return fn()
